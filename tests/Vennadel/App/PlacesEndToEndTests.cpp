// The real binary in a desktop session of its own, driven by keys: the go-to popover opens a place picked by its
// filter, follows a bookmark that GTK's bookmarks file gains while it runs, and mounts a saved SFTP server of the
// test through sshfs into a panel; the folder-history popover goes back to a folder visited before.
#include "Support/SshServer.h"
#include "Support/TempTree.h"
#include "Support/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

#include <functional>

#include <cstdio>

#include <unistd.h>

using VennadelTest::SshServer;
using VennadelTest::TempTree;
using VennadelTest::XSession;

namespace {

bool write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// Whether a folder is a mount point now.
bool mounted(const QString &folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The fifth field, with blanks as \040.
    QByteArray escaped = QFile::encodeName(folder);
    escaped.replace(' ', "\\040");
    for (const QByteArray &line : table.readAll().split('\n'))
        if (line.split(' ').value(4) == escaped)
            return true;
    return false;
}

class PlacesEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        QDir().mkpath(session.supportPath(QString()));
        QDir().mkpath(session.path(QStringLiteral(".config/gtk-3.0")));
        for (const char *folder : { "work/alpha", "work/bzulu", "work/first" })
            QDir().mkpath(session.path(QString::fromLatin1(folder)));
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
    }

    // Starts the program on a folder; its main window once windows.json shows the panel there.
    QString start(const QString &folder)
    {
        const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { folder });
        EXPECT_FALSE(window.isEmpty()) << "no window appeared" << session.evidence(QStringLiteral("places-start"));
        if (window.isEmpty() || !waitForPanel(folder))
            return {};
        return window;
    }

    // Keys to the main window.
    void keys(const QString &window, const QString &sequence) { ASSERT_TRUE(session.key(window, sequence)); }
    // Keys or text to whatever has the keyboard now (an open popover holds it).
    void type(const QString &key, bool text = false)
    {
        int code = -1;
        session.run(QStringLiteral("xdotool"), { text ? QStringLiteral("type") : QStringLiteral("key"), key }, &code);
        ASSERT_EQ(code, 0) << key.toStdString();
    }

    // The program's other visible window (a popover) once one is shown; empty when none came.
    QString waitForPopover(const QString &window)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const QString found = session.run(QStringLiteral("xdotool"),
                                              { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--pid"), QString::number(app.processId()) });
            for (const QString &id : found.split(u'\n', Qt::SkipEmptyParts))
                if (id != window)
                    return id;
            QThread::msleep(50);
        }
        ADD_FAILURE() << "no popover appeared" << session.evidence(QStringLiteral("places-no-popover"));
        return {};
    }

    // Waits until a window's frame satisfies `ready`.
    bool waitForFrame(const QString &window, const std::function<bool(const QRect &)> &ready)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (ready(session.geometry(window)))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Waits until windows.json (written about 2 s after a change) shows the focused panel in `folder`.
    bool waitForPanel(const QString &folder, int timeoutMs = 15000)
    {
        QString last;
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QFile file(session.supportPath(QStringLiteral("windows.json")));
            if (file.open(QIODevice::ReadOnly)) {
                const QJsonObject saved =
                    QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
                const QString focused = saved.value(u"layout").toObject().value(u"focused").toString();
                last = saved.value(u"tiles").toObject().value(focused).toObject().value(u"filePanel").toObject()
                           .value(u"path").toString();
                if (last == folder)
                    return true;
            }
            QThread::msleep(100);
        }
        ADD_FAILURE() << "windows.json shows the focused panel in " << last.toStdString() << ", not in "
                      << folder.toStdString() << session.evidence(QStringLiteral("places-panel"));
        return false;
    }

    void screenshot(const QString &name)
    {
        const QString shots = qEnvironmentVariable("VENNADEL_SCREENSHOTS");
        if (!shots.isEmpty())
            session.screenshot(shots + u'/' + name + QStringLiteral(".png"));
    }

    static QByteArray bookmark(const QString &folder) { return QUrl::fromLocalFile(folder).toEncoded() + '\n'; }

    XSession session;
    QProcess app;
};

TEST_F(PlacesEndToEndTest, TheGoToPopoverOpensThePlaceItsFilterLeaves)
{
    const QString alpha = session.path(QStringLiteral("work/alpha"));
    ASSERT_TRUE(write(session.path(QStringLiteral(".config/gtk-3.0/bookmarks")),
                      bookmark(alpha) + bookmark(session.path(QStringLiteral("work/bzulu")))));
    const QString window = start(session.path(QStringLiteral("work")));
    ASSERT_FALSE(window.isEmpty());

    keys(window, QStringLiteral("F1"));
    ASSERT_FALSE(waitForPopover(window).isEmpty());
    type(QStringLiteral("alph"), true);
    screenshot(QStringLiteral("go-to-filtered"));
    type(QStringLiteral("Return"));
    EXPECT_TRUE(waitForPanel(alpha));
}

TEST_F(PlacesEndToEndTest, ABookmarkAddedWhileTheProgramRunsAppearsInTheOpenGoToPopoverAndCanBeChosen)
{
    const QString bookmarks = session.path(QStringLiteral(".config/gtk-3.0/bookmarks"));
    const QString alpha = session.path(QStringLiteral("work/alpha")), bzulu = session.path(QStringLiteral("work/bzulu"));
    ASSERT_TRUE(write(bookmarks, bookmark(alpha)));
    const QString window = start(session.path(QStringLiteral("work")));
    ASSERT_FALSE(window.isEmpty());

    // Filtered by the folder's name before it is a bookmark, the list shrinks to nothing; it grows by the
    // bookmark's section and row when another program adds it (GTK replaces the file whole).
    keys(window, QStringLiteral("F1"));
    const QString popover = waitForPopover(window);
    ASSERT_FALSE(popover.isEmpty());
    const int whole = session.geometry(popover).height();
    // Names that nothing else on the machine is likely to match: the volumes of the list are the machine's, and
    // other tests mount servers while this one runs.
    type(QStringLiteral("bzulu"), true);
    ASSERT_TRUE(waitForFrame(popover, [&](const QRect &frame) { return frame.height() < whole; }))
        << "the filter did not narrow the list";
    const int empty = session.geometry(popover).height();
    const QString written = bookmarks + QStringLiteral(".new");
    ASSERT_TRUE(write(written, bookmark(alpha) + bookmark(bzulu)));
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(bookmarks).constData()), 0);
    ASSERT_TRUE(waitForFrame(popover, [&](const QRect &frame) { return frame.height() > empty; }))
        << "the popover did not show the new bookmark";
    screenshot(QStringLiteral("go-to-new-bookmark"));
    type(QStringLiteral("Return"));
    EXPECT_TRUE(waitForPanel(bzulu));
}

TEST_F(PlacesEndToEndTest, TheFolderHistoryPopoverGoesBackToAFolderVisitedBefore)
{
    const QString window = start(session.path(QStringLiteral("work")));
    ASSERT_FALSE(window.isEmpty());
    // Into work/first (after the parent row and alpha, bzulu), then home through the go-to popover's 1.
    const QString first = session.path(QStringLiteral("work/first"));
    keys(window, QStringLiteral("End"));
    keys(window, QStringLiteral("Return"));
    ASSERT_TRUE(waitForPanel(first));
    keys(window, QStringLiteral("F1"));
    ASSERT_FALSE(waitForPopover(window).isEmpty());
    type(QStringLiteral("1"));
    ASSERT_TRUE(waitForPanel(session.home()));

    keys(window, QStringLiteral("ctrl+Escape"));
    ASSERT_FALSE(waitForPopover(window).isEmpty());
    type(QStringLiteral("first"), true);
    screenshot(QStringLiteral("folder-history"));
    type(QStringLiteral("Return"));
    EXPECT_TRUE(waitForPanel(first));
}

// A saved SFTP server on an OpenSSH server of the test's own. ssh finds its keys through the configuration file
// that a small ssh in front of the real one on the session's PATH hands to it: ssh reads ~/.ssh of the account,
// not of the session's home.
class PlacesServerEndToEndTest : public PlacesEndToEndTest
{
protected:
    void SetUp() override
    {
        PlacesEndToEndTest::SetUp();
        if (IsSkipped())
            return;
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "FUSE is not usable here (/dev/fuse)";
        for (const char *tool : { "/usr/bin/sshfs", "/usr/bin/fusermount3" })
            if (::access(tool, X_OK) != 0)
                GTEST_SKIP() << tool << " is not installed";
        if (const QString missing = SshServer::missingTools(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        bool accountCannotLogIn = false;
        const QString problem = server.start(&accountCannotLogIn);
        if (accountCannotLogIn)
            GTEST_SKIP() << problem.toStdString();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

        const QString ssh = tree.file(QStringLiteral("bin/ssh"),
                                      QStringLiteral("#!/bin/sh\nexec /usr/bin/ssh -F '%1' \"$@\"\n")
                                          .arg(server.clientConfig())
                                          .toUtf8());
        ASSERT_TRUE(QFile::setPermissions(ssh, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        session.setVariable(QStringLiteral("PATH"),
                            tree.path(QStringLiteral("bin")) + u':' + qEnvironmentVariable("PATH"));

        tree.file(QStringLiteral("remote/hello.txt"), "hello");
        const QJsonObject connection { { "id", QUuid::createUuid().toString(QUuid::WithoutBraces) },
                                       { "name", "Zulu end-to-end server" },
                                       { "kind", "sftp" },
                                       { "host", "127.0.0.1" },
                                       { "port", server.port() },
                                       { "path", tree.path(QStringLiteral("remote")).mid(1) },
                                       { "user", server.user() } };
        ASSERT_TRUE(write(session.supportPath(QStringLiteral("connections.json")),
                          QJsonDocument(QJsonObject { { "connections", QJsonArray { connection } } }).toJson()));
        mountFolder = session.supportPath(QStringLiteral("Mounts/Zulu end-to-end server (127.0.0.1)"));
    }
    void TearDown() override
    {
        PlacesEndToEndTest::TearDown();
        if (!mountFolder.isEmpty() && mounted(mountFolder))
            QProcess::execute(QStringLiteral("/usr/bin/fusermount3"), { "-u", "-z", "--", mountFolder });
    }

    TempTree tree;
    SshServer server { tree.root() };
    QString mountFolder;
};

TEST_F(PlacesServerEndToEndTest, ASavedServerChosenInTheGoToPopoverIsMountedAndListedInThePanel)
{
    // A user command that writes the path under the cursor.
    const QString chosen = session.path(QStringLiteral("work/chosen.txt"));
    const QJsonObject command { { "name", "Where" },
                                { "command", QStringLiteral("printf '%s\\n' %F > %1").arg(chosen) },
                                { "key", "cmd+shift+f12" } };
    ASSERT_TRUE(write(session.supportPath(QStringLiteral("config.json")),
                      QJsonDocument(QJsonObject { { "userCommands", QJsonArray { command } } }).toJson()));
    const QString window = start(session.path(QStringLiteral("work")));
    ASSERT_FALSE(window.isEmpty());

    keys(window, QStringLiteral("F1"));
    ASSERT_FALSE(waitForPopover(window).isEmpty());
    type(QStringLiteral("zulu end"), true); // the Navigation tests mount a "Test server" meanwhile
    screenshot(QStringLiteral("go-to-server"));
    type(QStringLiteral("Return"));
    ASSERT_TRUE(waitForPanel(mountFolder, 30000));
    EXPECT_TRUE(mounted(mountFolder));

    // The file made on the server is in the panel: the filter finds it and the cursor is on it.
    keys(window, QStringLiteral("h"));
    keys(window, QStringLiteral("e"));
    keys(window, QStringLiteral("l"));
    keys(window, QStringLiteral("ctrl+shift+F12"));
    ASSERT_TRUE(session.waitForFile(chosen, 15000));
    QFile out(chosen);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()).trimmed(), mountFolder + QStringLiteral("/hello.txt"));

    // The window may be gone before xdotool is done with it: only the program's end counts.
    session.key(window, QStringLiteral("ctrl+q"));
    EXPECT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(QProcess::execute(QStringLiteral("/usr/bin/fusermount3"), { "-u", "--", mountFolder }), 0);
    EXPECT_FALSE(mounted(mountFolder));
}

} // namespace
