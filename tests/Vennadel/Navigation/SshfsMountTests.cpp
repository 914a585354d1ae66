/*
 * Mounts a folder of a private SSH server through sshfs and, in one test, through GVfs, and checks
 * what the user would see: the mounted folder, the error text, the panel and the volume list. The
 * fixture starts the server and fills a connection that points at it; a test may then alter the
 * connection, the time limit or the known hosts before it mounts. Most results arrive through
 * callbacks, so the tests spin the event loop until a value turns up. The mounter's options and
 * time limit and the published volume list are shared by the whole process, so tear-down puts them
 * back for the next test.
 */
#include "Navigation/ConnectionMounter.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/SftpMount.h"

#include "Config/SupportFiles.h"
#include "Layout/ConnectionList.h"
#include "Navigation/GoToPopover.h"
#include "Navigation/GvfsMount.h"
#include "Navigation/PlacesProvider.h"
#include "Operations/Volumes.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Support/SshServer.h"
#include "Support/TempTree.h"

#include "../Workspace/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// Compares the whole path as text, so the folder has to be spelled as the mount table spells it,
// without a trailing slash. The table is asked for anew on each call, which lets a test poll this
// until a mount appears or goes.
bool mounted(const QString &folder)
{
    for (const Volumes::Mount &mount : Volumes::mounts())
        if (mount.mountPoint == folder)
            return true;
    return false;
}

// An OpenSSH server of the test's own on a free local port, with a host key and a user key made for it, run as
// the current user; sshfs reaches it through an ssh configuration file of the test.
class SshfsMountTest : public testing::Test
{
protected:
    // What the machine lacks skips the test, while a server that ought to start and doesn't fails
    // it. GoogleTest runs TearDown after either, so tear-down can't assume that the server is
    // running.
    void SetUp() override
    {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "FUSE is not usable here (/dev/fuse)";
        if (!SftpMount::sshfs() || ::access("/usr/bin/fusermount3", X_OK) != 0)
            GTEST_SKIP() << "sshfs or fusermount3 is not installed";
        if (const QString missing = VennadelTest::SshServer::missingTools(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        // The start reports in two ways: the flag marks an account that can't log in here, which
        // is a reason to skip, and any other text is a real failure.
        bool accountCannotLogIn = false;
        const QString problem = server.start(&accountCannotLogIn, passwords);
        if (accountCannotLogIn)
            GTEST_SKIP() << problem.toStdString();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        port = server.port();
        // The mounts have to read the test's ssh configuration rather than the user's own, which
        // knows neither the keys nor the port.
        ConnectionMounter::setSshfsOptions({ "-F", server.clientConfig() });
        const QString user = server.user();
        remote = tree.folder("remote");
        tree.file("remote/hello.txt", "hello");
        connection.kind = Connection::Kind::Sftp;
        connection.name = QStringLiteral("Test server");
        connection.host = QStringLiteral("127.0.0.1");
        connection.port = port;
        connection.user = user;
        // The path is kept without its leading slash: "/tmp/t/remote" becomes "tmp/t/remote".
        connection.path = remote.mid(1);
        ConnectionMounter::setTimeLimit(30);
    }
    void TearDown() override
    {
        // A test that stopped the server and then failed leaves it suspended, and a file system
        // served by it would hang. It is therefore resumed before anything touches the mount; for
        // a server that runs, the signal changes nothing.
        if (server.process().state() != QProcess::NotRunning) {
            ::kill(pid_t(server.process().processId()), SIGCONT);
            // The folder is worked out from the connection as the test left it, so a test that
            // alters the connection also alters which mount is looked for here. The unmount is
            // lazy (-z), which detaches a mount that is still in use.
            const QString folder = SftpMount::mountFolder(connection);
            if (mounted(folder))
                QProcess::execute("/usr/bin/fusermount3", { "-u", "-z", "--", folder });
        }
        ConnectionMounter::setSshfsOptions({});
        ConnectionMounter::setTimeLimit(30);
        // Publishes an empty list, so that the next test doesn't begin with the volumes of this
        // one.
        MountedVolumes::instance()->publishForTesting({});
    }
    // Switches the known hosts file that ssh checks the server's key against. The options are
    // handed over again after the switch, and it has to happen before mount().
    void writeClientConfig(const char *knownHosts)
    {
        server.useKnownHosts(QString::fromLatin1(knownHosts));
        ConnectionMounter::setSshfsOptions({ "-F", server.clientConfig() });
    }
    // Turns the asynchronous mount into a plain call by running the event loop until the callback
    // has stored its outcome. The wait of 60 seconds is longer than the mounter's limit of 30, so
    // a mount that hangs is reported by the mounter itself. Should no callback come, the test is
    // marked as failed and an outcome with neither folder nor error is returned.
    ConnectionMounter::Outcome mount()
    {
        std::optional<ConnectionMounter::Outcome> outcome;
        QObject context;
        ConnectionMounter::mount(connection, &context, [&](const ConnectionMounter::Outcome &o) { outcome = o; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 60000));
        return outcome.value_or(ConnectionMounter::Outcome {});
    }

    TempTree tree;
    // Read when the server starts, so a derived fixture has to set it before it calls SetUp()
    // here.
    bool passwords = false; // the server also takes passwords
    // Built from the tree's root, so the tree has to be declared first. Members are destroyed in
    // reverse order, which also ends the server before its folder goes.
    VennadelTest::SshServer server { tree.root() };
    int port = 0;
    QString remote;
    Connection connection;
};

} // namespace

TEST_F(SshfsMountTest, MountsListsInAPanelCopiesIntoAndUnmounts)
{
    const ConnectionMounter::Outcome outcome = mount();
    // An outcome without a folder and without an error is printed as a cancelled mount.
    ASSERT_TRUE(outcome.folder) << outcome.error.value_or("cancelled").toStdString();
    // The folder is named after the connection, with the host in parentheses.
    EXPECT_EQ(*outcome.folder, SupportFiles::path("Mounts") + "/Test server (127.0.0.1)");
    EXPECT_TRUE(mounted(*outcome.folder));
    FilePanelTile panel(TileID::make(), *outcome.folder);
    // The panel lists in the background; an empty model that is no longer loading would not be
    // enough to look for the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.isLoading() && panel.model()->rowCount() > 0; }, 10000));
    QStringList names;
    for (int row = 0; row < panel.model()->rowCount(); ++row)
        if (const FileItem *item = panel.model()->item(row))
            names.append(item->name);
    EXPECT_TRUE(names.contains("hello.txt")) << names.join(' ').toStdString();
    // Written through the mount and read back from the folder behind the server, so the bytes
    // really went over the connection.
    ASSERT_TRUE(QFile::copy(tree.file("local.txt", "copied"), *outcome.folder + "/local.txt"));
    EXPECT_EQ(tree.read("remote/local.txt"), "copied");
    // Two levels: the outer value says that the callback has run, the inner one is the error.
    // Success is therefore an outer value that holds an empty inner one.
    std::optional<std::optional<QString>> unmounted;
    QObject context;
    ConnectionMounter::unmount(*outcome.folder, &context, [&](std::optional<QString> error) { unmounted = error; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return unmounted.has_value(); }, 30000));
    EXPECT_FALSE(unmounted->has_value()) << unmounted->value_or("").toStdString();
    EXPECT_FALSE(mounted(*outcome.folder));
}

TEST_F(SshfsMountTest, AnUnknownHostKeyFailsWithSshsOwnMessageAndLeavesNoFolder)
{
    // With no key on record for the host, ssh has to turn the server down.
    writeClientConfig("empty_known_hosts");
    const ConnectionMounter::Outcome outcome = mount();
    ASSERT_FALSE(outcome.folder);
    ASSERT_TRUE(outcome.error);
    // The text has two parts: the application's own beginning, which names the host, and ssh's
    // message after it.
    EXPECT_TRUE(outcome.error->contains("Host key verification failed")) << outcome.error->toStdString();
    EXPECT_TRUE(outcome.error->startsWith("sshfs couldn't connect to 127.0.0.1: "));
    EXPECT_TRUE(tree.read("empty_known_hosts").isEmpty()); // the key was not accepted on the way
    // The folder made for the mount has to be removed again when the mount fails.
    EXPECT_FALSE(QFileInfo::exists(SftpMount::mountFolder(connection)));
}

TEST_F(SshfsMountTest, AServerThatStoppedAnsweringIsGivenUpAtTheTimeLimit)
{
    // A suspended server still has its listening socket, so the kernel accepts the connection and
    // then nothing answers. That is the case of a hang; a server that had ended would refuse at
    // once and never reach the limit.
    ASSERT_EQ(::kill(pid_t(server.process().processId()), SIGSTOP), 0);
    // Two seconds keep the test short, and the same number appears in the expected message below.
    ConnectionMounter::setTimeLimit(2);
    const ConnectionMounter::Outcome outcome = mount();
    ::kill(pid_t(server.process().processId()), SIGCONT);
    EXPECT_FALSE(outcome.folder);
    EXPECT_EQ(outcome.error, ConnectionMounter::timeLimitText("127.0.0.1", 2));
    EXPECT_FALSE(mounted(SftpMount::mountFolder(connection)));
    EXPECT_FALSE(QFileInfo::exists(SftpMount::mountFolder(connection)));
}

TEST_F(SshfsMountTest, AServerNameThatReadsAsAnOptionIsRefusedBeforeAnythingRuns)
{
    // Handed to ssh as it stands, this host would be read as an option whose command creates the
    // file "ran". The absence of that file at the end shows that no such command was run.
    connection.host = "-oProxyCommand=touch " + tree.path("ran");
    const ConnectionMounter::Outcome outcome = mount();
    EXPECT_FALSE(outcome.folder);
    EXPECT_TRUE(outcome.error);
    EXPECT_FALSE(tree.exists("ran"));
}

TEST_F(SshfsMountTest, ASavedServerChosenInTheGoToPopoverIsMountedAndShown)
{
    // The server has to be in the saved list, because the popover offers places and not this
    // fixture's connection. The list goes to the default path, from which it is removed at the
    // end.
    ConnectionList saved;
    connection.id = QUuid::createUuid();
    saved.connections = { connection };
    ASSERT_TRUE(saved.save().ok());
    // The provider may hold the places of an earlier test, so it is made to read again, and the
    // window is opened only once it is up to date.
    PlacesProvider::instance()->invalidate();
    MountedVolumes::instance()->publishForTesting({});
    ASSERT_TRUE(QTest::qWaitFor([] { return PlacesProvider::instance()->isUpToDate(); }, 10000));
    auto window = WindowTest::openWindow({}, {}, tree.root());
    FilePanelTile *panel = WindowTest::panel(*window, 0);
    ASSERT_NE(panel, nullptr);
    panel->focus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    GoToPopover *popover = nullptr;
    // The popover is looked up on each try, as it may not exist yet right after the key press.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        popover = window->window()->findChild<GoToPopover *>();
        return popover && popover->isVisible();
    }));
    QTest::keyClicks(popover->field(), "Test server");
    QTest::keyClick(popover->field(), Qt::Key_Return);
    // Checked without a turn of the event loop in between: the text has to be there as soon as
    // Return has been handled, before the mount can finish.
    EXPECT_EQ(panel->progressText(), "Connecting to Test server…");
    const QString folder = SftpMount::mountFolder(connection);
    // The panel moves to the mount's folder only after the mount has succeeded, so this wait
    // covers the whole connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == folder; }, 30000))
        << panel->directory().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading() && panel->model()->rowCount() > 1; }, 10000));
    // The connecting text goes once the mount's folder is listed (the listing's own text may come and go between).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->progressText(); }, 10000))
        << panel->progressText().value_or(QString()).toStdString();
    // The window goes before the saved list is removed and the provider is told to forget it, so
    // later tests find neither.
    window.reset();
    QFile::remove(ConnectionList::defaultPath());
    PlacesProvider::instance()->invalidate();
}

namespace {

// The same server, which also takes passwords, reached through GVfs in a session bus of the test's own.
class GvfsSftpTest : public SshfsMountTest
{
protected:
    // Sets up the plain fixture first, then a session bus and a gvfsd below a runtime folder in
    // the tree. The order matters: a process takes its environment when it starts, so each
    // variable has to be set before the process that needs it.
    void SetUp() override
    {
        if (::access("/usr/libexec/gvfsd", X_OK) != 0 || ::access("/usr/bin/dbus-daemon", X_OK) != 0
            || !GvfsMount::gio())
            GTEST_SKIP() << "GVfs (gvfsd, gio) or dbus-daemon is not installed";
        passwords = true;
        SshfsMountTest::SetUp();
        // A skip or a fatal failure in the base returns only from the base's SetUp(), so it has to
        // be asked about here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = tree.folder("run");
        // The runtime folder is meant for its owner alone, so the others' permissions are taken
        // away.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        // The bus prints its address as a line on standard output, which is read below and passed
        // on through the environment. Without forking it stays this process's child and can be
        // killed in tear-down.
        bus.start("/usr/bin/dbus-daemon", { "--session", "--nofork", "--print-address=1" });
        ASSERT_TRUE(bus.waitForReadyRead(5000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
        gvfsd.start("/usr/libexec/gvfsd", {});
        ASSERT_TRUE(gvfsd.waitForStarted());
        gvfsRoot = runtime + "/gvfs";
        // The daemon having started is not enough: files are reached through its FUSE mount, which
        // appears a little later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return mounted(gvfsRoot); }, 10000)) << "gvfsd-fuse did not start";
    }
    void TearDown() override
    {
        // The mount is detached while its daemon still runs, then the daemon is ended, and the bus
        // it talks over goes last.
        if (gvfsd.state() != QProcess::NotRunning) {
            QProcess::execute("/usr/bin/fusermount3", { "-u", "-z", "--", gvfsRoot });
            gvfsd.kill();
            gvfsd.waitForFinished(3000);
        }
        if (bus.state() != QProcess::NotRunning) {
            bus.kill();
            bus.waitForFinished(3000);
        }
        if (!savedBus.isNull())
            qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!savedRuntime.isNull())
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        SshfsMountTest::TearDown();
    }

    QProcess bus, gvfsd;
    QString gvfsRoot;
    QByteArray savedBus, savedRuntime;
};

} // namespace

TEST_F(GvfsSftpTest, APasswordGvfsAsksForGoesOnlyToItsInputAndAWrongOneFailsWithoutShowingIt)
{
    QStringList asked;
    std::optional<ConnectionMounter::Outcome> outcome;
    QObject context;
    // The address names the user but carries no password, so GVfs has to ask for one.
    const QUrl url(QStringLiteral("sftp://%1@127.0.0.1:%2/").arg(connection.user).arg(port));
    ConnectionMounter::mountWithGvfs(
        url, &context, [&](const ConnectionMounter::Outcome &o) { outcome = o; },
        [&](const QString &server, const QString &question, bool secret) -> std::optional<QString> {
            // The question is recorded before its number is looked at, so the first one sees a
            // size of 1 and gets the wrong password. Every later one gets no answer, which gives
            // up.
            asked.append(server + ' ' + question + (secret ? " (hidden)" : ""));
            // A wrong password once, then the user gives up.
            if (secret && asked.size() == 1)
                return QStringLiteral("wrong-secret-4711");
            return std::nullopt;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 60000));
    ASSERT_FALSE(asked.isEmpty());
    // The question has to come with the server's name and be marked as secret, so that the answer
    // isn't shown while it is typed.
    EXPECT_EQ(asked.first(), "127.0.0.1 Password (hidden)");
    EXPECT_FALSE(outcome->folder);
    EXPECT_FALSE(outcome->error.value_or("").contains("wrong-secret-4711"));
}

TEST_F(SshfsMountTest, TheVolumeListFollowsMountsMadeOutsideTheApplication)
{
    MountedVolumes *volumes = MountedVolumes::instance();
    // An empty reader stands for the real mount table, which this test needs because it mounts
    // behind the application's back.
    volumes->setReader({});
    volumes->refresh();
    const QString outside = tree.folder("outside");
    // True only if the folder is listed as not local and with an sftp address, so a plain entry
    // for the folder would not pass.
    const auto listed = [&] {
        for (const MountedVolume &volume : volumes->current())
            if (volume.mountPoint == outside)
                return !volume.isLocal && volume.remote && volume.remote->scheme() == "sftp";
        return false;
    };
    ASSERT_FALSE(listed());
    // Mounted and unmounted by the tools themselves: only the mount table tells.
    ASSERT_EQ(QProcess::execute(*SftpMount::sshfs(),
                                SftpMount::arguments(connection, outside, { "-F", tree.path("ssh_config") })),
              0);
    // Nothing calls refresh() after the mount, so the list has to notice the change by itself; the
    // same goes for the unmount below.
    EXPECT_TRUE(QTest::qWaitFor(listed, 10000));
    EXPECT_TRUE(volumes->isOnNetworkShare(outside + "/hello.txt"));
    ASSERT_EQ(QProcess::execute("/usr/bin/fusermount3", { "-u", "--", outside }), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(); }, 10000));
}
