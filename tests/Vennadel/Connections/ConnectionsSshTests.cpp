/*
 * Takes one SFTP server through the real tools, from typed address to mounted folder and back, and
 * skips itself where FUSE, sshfs, fusermount3 or the ssh tools can't be used. The window works in
 * the background, so each step is awaited before the next key. The sshfs options and the
 * MountedVolumes instance are shared by the whole process, so they are set before the window opens
 * and cleared at the end.
 */
#include "Connections/ConnectionsWindow.h"

#include "Navigation/ConnectionMounter.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/SftpMount.h"
#include "Operations/Volumes.h"
#include "Support/SshServer.h"
#include "Support/TempTree.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Asks the mount table itself, not the window, so it can contradict what the window shows. The
// path must match exactly.
bool mounted(const QString &folder)
{
    for (const Volumes::Mount &mount : Volumes::mounts())
        if (mount.mountPoint == folder)
            return true;
    return false;
}

} // namespace

// A server made in the window, by keys, on the test's own sshd: connected, its folder handed on, and disconnected;
// the window learns both from the mount table.
TEST(ConnectionsSsh, AServerTypedInTheWindowIsConnectedShownAndDisconnected)
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "FUSE is not usable here (/dev/fuse)";
    if (!SftpMount::sshfs() || ::access("/usr/bin/fusermount3", X_OK) != 0)
        GTEST_SKIP() << "sshfs or fusermount3 is not installed";
    if (const QString missing = VennadelTest::SshServer::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    VennadelTest::TempTree tree;
    VennadelTest::SshServer server(tree.root());
    // Tells an account that can't log in, which skips the test, from any other start problem,
    // which fails it.
    bool accountCannotLogIn = false;
    const QString problem = server.start(&accountCannotLogIn);
    if (accountCannotLogIn)
        GTEST_SKIP() << problem.toStdString();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // With -F, ssh reads the test server's client configuration instead of the user's own.
    ConnectionMounter::setSshfsOptions({ "-F", server.clientConfig() });
    const QString remote = tree.folder("remote");
    tree.file("remote/hello.txt", "hello");
    MountedVolumes::instance()->setReader({});
    MountedVolumes::instance()->refresh();

    QStringList opened;
    // The callback holds a reference to the opened list, which is declared first and so outlives
    // the window.
    ConnectionsWindow window([&](const QString &folder) { opened << folder; }, tree.path("connections.json"));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isLoaded(); }, 10000));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    auto *address = window.findChild<QLineEdit *>("addressField");
    ASSERT_TRUE(address->hasFocus());
    // Nothing separates port and folder in the pattern: the slash between them is the one that
    // begins the absolute remote path.
    QTest::keyClicks(address, QStringLiteral("sftp://%1@127.0.0.1:%2%3").arg(server.user()).arg(server.port()).arg(remote));
    QTest::keyClick(address, Qt::Key_Tab);
    QTest::keyClicks(window.findChild<QLineEdit *>("nameField"), "Test server");
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isBusy(); }, 60000));
    // Must hold before first() is called on the list; on failure the status text tells why nothing
    // was opened.
    ASSERT_EQ(opened.size(), 1) << window.status().text.toStdString();
    const QString folder = opened.first();
    EXPECT_EQ(folder, SftpMount::mountsFolder() + "/Test server (127.0.0.1)");
    // The file was written on the server's side, so seeing it here proves that the mount serves
    // that folder.
    EXPECT_TRUE(QFile::exists(folder + "/hello.txt"));
    auto *connect = window.findChild<QPushButton *>("connectButton");
    // The button follows the mount table, which may be read after the operation has ended, so it
    // gets a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return connect->text() == "Show in Panel"; }, 20000))
        << window.status().text.toStdString();
    EXPECT_TRUE(window.status().text.startsWith("Connected at ")) << window.status().text.toStdString();

    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isBusy(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return connect->text() == "Connect"; }, 20000))
        << window.status().text.toStdString();
    EXPECT_FALSE(mounted(folder));
    // After a failed disconnect, a lazy unmount keeps the mount from outliving the test and its
    // server.
    if (mounted(folder))
        QProcess::execute("/usr/bin/fusermount3", { "-u", "-z", "--", folder });
    ConnectionMounter::setSshfsOptions({});
    MountedVolumes::instance()->publishForTesting({});
}
