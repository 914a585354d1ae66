// The real binary in a desktop session of its own: an X server, a private session bus and home, driven with the
// tools a user's desktop uses (xdotool keys, gdbus calls, xdg-mime).
#include "App/SessionBus.h"
#include "Support/XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using VennadelTest::XSession;

namespace {

class DesktopSessionTest : public testing::Test
{
protected:
    // A skip here keeps the test body from running, but gtest still calls TearDown, which then
    // finds both processes not running and does nothing.
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("gdbus")).isEmpty())
            GTEST_SKIP() << "gdbus is not installed";
    }
    void TearDown() override
    {
        // kill() only sends the signal; waiting for the end keeps a process from outliving its
        // QProcess object and the session it draws in.
        for (QProcess *process : { &first, &second }) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // Starts the first instance and waits for its window.
    QString startFirst(const QStringList &arguments = {})
    {
        // The check is an EXPECT because ASSERT macros need a void function. The test goes on with
        // an empty string, so callers assert on the returned window themselves.
        const QString window = session.startWindow(first, QStringLiteral(VENNADEL_BINARY), arguments);
        EXPECT_FALSE(window.isEmpty()) << "no window appeared" << session.evidence(QStringLiteral("desktop-start"));
        return window;
    }

    // gdbus call on the session bus; the reply, or the error text when `exitCode` is not 0.
    QString gdbus(const QString &destination, const QString &path, const QString &method, const QStringList &arguments,
                  int *exitCode)
    {
        // gdbus takes each parameter as an argument of its own, written in GVariant text form: an
        // array of strings is ['a', 'b'], a variant holding a boolean is <true>.
        QStringList call { "call", "--session", "--dest", destination, "--object-path", path, "--method", method };
        call << arguments;
        QProcess process;
        // The session's environment names its private bus. Without it "--session" would mean the
        // bus of whoever runs the tests.
        process.setProcessEnvironment(session.environment());
        process.start(QStringLiteral("gdbus"), call);
        process.waitForFinished(30000);
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // gdbus prints a reply to standard output and a D-Bus error to standard error, so the exit
        // code decides which one is worth reading. Trimming drops the final newline, which lets
        // callers compare the whole reply.
        return QString::fromUtf8(*exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError())
            .trimmed();
    }

    // The records of windows.json (a JSON array, one object per window).
    qsizetype savedWindows() const
    {
        // -1 means there is no readable file, which differs from an empty array. Text that is not
        // a JSON array counts as 0, so a test expecting 1 or 2 fails in both cases.
        QFile file(session.supportPath(QStringLiteral("windows.json")));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return QJsonDocument::fromJson(file.readAll()).array().size();
    }

    // Asks the desktop's own tools, not Vennadel, which application opens folders, so the answer
    // shows what other programs would get.
    QString folderHandler()
    {
        // The exit code is required by run() but not looked at: a failed query shows up as an
        // answer that differs from the expected desktop id.
        int code = -1;
        if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            return session.run(QStringLiteral("xdg-mime"), { "query", "default", "inode/directory" }, &code);
        // gio mime names the default in its first line: Default application for “inode/directory”: <id>
        const QString answer = session.run(QStringLiteral("gio"), { "mime", "inode/directory" }, &code);
        // Only the first line counts; gio lists further applications below it. From "...:
        // files.desktop" the part after the last colon is taken and trimmed to "files.desktop". A
        // first line that begins otherwise means no default and gives an empty string.
        const QString line = answer.section(u'\n', 0, 0);
        return line.startsWith(u"Default application") ? line.section(u':', -1).trimmed() : QString();
    }

    // Declared before the processes, so it is destroyed after them and the X server and bus
    // outlast the programs that use them.
    XSession session;
    QProcess first;
    QProcess second;
};

TEST_F(DesktopSessionTest, ASecondStartHandsItsFolderOverAndExits)
{
    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    // Started without waiting for a window, since this process is expected to pass its folder to
    // the first one and end.
    ASSERT_TRUE(session.start(second, QStringLiteral(VENNADEL_BINARY), { session.home() }));
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    // The window is looked up by the first process's id: the request must leave that process with
    // exactly one window.
    EXPECT_EQ(session.waitForWindows(first.processId()).size(), 1);
}

TEST_F(DesktopSessionTest, TheDesktopsShowFoldersRequestIsAnsweredOrRefusedWithTheReason)
{
    ASSERT_FALSE(startFirst().isEmpty());
    int code = -1;
    const QString fm = QStringLiteral("org.freedesktop.FileManager1");
    const QString path = QStringLiteral("/org/freedesktop/FileManager1");
    // ShowFolders takes an array of URIs and a startup id, hence the two arguments. The reply
    // carries no values, which gdbus prints as "()".
    const QString shown =
        gdbus(fm, path, fm + ".ShowFolders", { QStringLiteral("['file://%1']").arg(session.home()), "" }, &code);
    EXPECT_EQ(code, 0) << shown.toStdString();
    EXPECT_EQ(shown, u"()");
    // No scheme and no leading slash: the request must fail, and the reason must reach the caller
    // in the error text.
    const QString refused = gdbus(fm, path, fm + ".ShowItems", { "['Documents/a.txt']", "" }, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(refused.contains(u"is a relative path")) << refused.toStdString();
    // A well-formed URI this time, refused because its scheme is not a local one, so the reason
    // differs from the one above.
    const QString remote = gdbus(fm, path, fm + ".ShowFolders", { "['smb://server/share']", "" }, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(remote.contains(u"is not a local file")) << remote.toStdString();
}

TEST_F(DesktopSessionTest, SigtermWritesTheWindowsBeforeTheProcessEnds)
{
    ASSERT_FALSE(startFirst().isEmpty());
    // Removes what may have been saved since the start, so the one record counted below can only
    // have been written after this point.
    QFile::remove(session.supportPath(QStringLiteral("windows.json")));
    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    // An exit code of 0 shows that the signal led to an orderly end.
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(savedWindows(), 1);
}

TEST_F(DesktopSessionTest, AKeyOfTheMenuBarIsPerformedInTheWindow)
{
    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+n"))); // "New Window"
    EXPECT_EQ(session.waitForWindows(first.processId(), 2).size(), 2);
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+q"))); // "Quit Vennadel"
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
    // Quitting with two windows open must record both, not just the one that received the key.
    EXPECT_EQ(savedWindows(), 2);
}

TEST_F(DesktopSessionTest, MakingVennadelTheDefaultFileManagerAndGivingItBack)
{
    // Installed for this user: its desktop entry where the desktop finds it, beside the former file manager's.
    const QString applications = session.path(QStringLiteral(".local/share/applications/"));
    QDir().mkpath(applications);
    // Writes a minimal desktop entry that claims folders. arg() replaces only % followed by a
    // digit, so %1 and %2 are filled in while the %U of the Exec line stays as the desktop expects
    // it.
    const auto entry = [&](const QString &id, const QString &exec) {
        QFile file(applications + id);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %U\nMimeType=inode/directory;\n")
                       .arg(id, exec)
                       .toUtf8());
    };
    entry(QStringLiteral("org.vennadel.Vennadel.desktop"), QStringLiteral(VENNADEL_BINARY));
    // The former file manager is only a name to be restored; "true" gives its entry a program that
    // exists.
    entry(QStringLiteral("files.desktop"), QStandardPaths::findExecutable(QStringLiteral("true")));
    {
        QFile list(session.path(QStringLiteral(".config/mimeapps.list")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // The text/plain line has nothing to do with folders. It is there to show at the end that
        // switching back and forth leaves other defaults alone.
        list.write("[Default Applications]\ninode/directory=files.desktop\ntext/plain=files.desktop\n");
    }
    // Checked before the binary starts: it proves that the tools read the files just written, so a
    // later change of the answer comes from the action.
    ASSERT_EQ(folderHandler(), u"files.desktop");
    ASSERT_FALSE(startFirst().isEmpty());

    const QString app = QString::fromLatin1(SessionBus::serviceName);
    const QString path = QString::fromLatin1(SessionBus::objectPath);
    int code = -1;
    // ActivateAction takes the action's name, an array of variants and a dictionary of platform
    // data. Here the array holds one boolean: true takes the role, false gives it back.
    QString reply = gdbus(app, path, "org.freedesktop.Application.ActivateAction",
                          { "default-file-manager", "[<true>]", "{}" }, &code);
    ASSERT_EQ(code, 0) << reply.toStdString();
    EXPECT_EQ(folderHandler(), u"org.vennadel.Vennadel.desktop");
    // A D-Bus service file in the user's data folder lets the bus start a program when the name is
    // called. It has to appear with the role and go with it, or the bus would keep starting
    // Vennadel.
    const QString service =
        session.path(QStringLiteral(".local/share/dbus-1/services/org.freedesktop.FileManager1.service"));
    EXPECT_TRUE(QFile::exists(service));

    reply = gdbus(app, path, "org.freedesktop.Application.ActivateAction",
                  { "default-file-manager", "[<false>]", "{}" }, &code);
    ASSERT_EQ(code, 0) << reply.toStdString();
    // The handler from before the switch must return, not merely an empty default.
    EXPECT_EQ(folderHandler(), u"files.desktop");
    EXPECT_FALSE(QFile::exists(service));
    QFile list(session.path(QStringLiteral(".config/mimeapps.list")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(list.readAll().contains("text/plain=files.desktop\n"));
}

} // namespace

namespace {

TEST_F(DesktopSessionTest, ARestartWaitsForTheOldProcessAndOpensTheSavedWindowsAgain)
{
    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    // Two windows, so that the restart is seen to restore the saved set and not just to open a
    // first window.
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+n")));
    ASSERT_EQ(session.waitForWindows(first.processId(), 2).size(), 2);

    const QString app = QString::fromLatin1(SessionBus::serviceName);
    int code = -1;
    const QString reply = gdbus(app, QString::fromLatin1(SessionBus::objectPath),
                                "org.freedesktop.Application.ActivateAction", { "restart", "[]", "{}" }, &code);
    ASSERT_EQ(code, 0) << reply.toStdString();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);

    // The new process is not our child: find it as the owner of the name.
    qint64 pid = 0;
    // Between the old process's exit and the new one's claim the name has no owner and the call
    // fails. Up to 300 tries with 100 ms between them allow about 30 seconds.
    for (int i = 0; i < 300 && pid == 0; ++i) {
        const QString owner = gdbus("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus.GetConnectionUnixProcessID", { app }, &code);
        // The reply looks like "(uint32 1234,)". The part after the last space is "1234,)", and
        // without the bracket and comma it converts to 1234.
        if (code == 0)
            pid = owner.section(u' ', -1).remove(u')').remove(u',').toLongLong();
        else
            QThread::msleep(100);
    }
    ASSERT_GT(pid, 0);
    EXPECT_NE(pid, first.processId());
    EXPECT_EQ(session.waitForWindows(pid, 2).size(), 2); // both windows are back
    ::kill(pid_t(pid), SIGTERM);
    // Signal 0 delivers nothing and only tells whether the process still exists. TearDown knows
    // only first and second, so the end of this process has to be awaited here.
    for (int i = 0; i < 300 && ::kill(pid_t(pid), 0) == 0; ++i)
        QThread::msleep(100);
}

} // namespace

namespace {

TEST_F(DesktopSessionTest, KeysAreTheUnshiftedCharactersOfTheKeyboardLayout)
{
    // "cmd+shift+1" is Ctrl+Shift+1, which the X server reports as "!"; "cmd+option+#" is typed with Shift on a US
    // keyboard and reached from the main keyboard all the same.
    QDir().mkpath(session.supportPath(QString()));
    // Written before the binary starts, and closed so that buffered text has reached the disk when
    // the bindings are read.
    QFile config(session.supportPath(QStringLiteral("config.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"bindings": {"newWindow": ["cmd+shift+1", "cmd+option+#"]}})");
    config.close();

    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+shift+1")));
    ASSERT_EQ(session.waitForWindows(first.processId(), 2).size(), 2);
    // On a US layout Shift+3 types "#", so this is the second binding, "cmd+option+#".
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+alt+shift+3")));
    EXPECT_EQ(session.waitForWindows(first.processId(), 3).size(), 3);
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+n"))); // its default binding was replaced
    ASSERT_TRUE(session.settle(window)); // a window it opened would be mapped by now
    EXPECT_EQ(session.waitForWindows(first.processId(), 3).size(), 3);
    // Asks for a fourth window without waiting. An empty list means that the number was not
    // reached, although three windows are open.
    EXPECT_EQ(session.waitForWindows(first.processId(), 4, 0).size(), 0) << session.evidence(QStringLiteral("ctrl-n"));
}

} // namespace

namespace {

TEST_F(DesktopSessionTest, OnAGermanKeyboardShiftAndThreeIsStillThree)
{
    int code = -1;
    // Changes the layout of the session's own X server, before the program connects to it.
    session.run(QStringLiteral("setxkbmap"), { QStringLiteral("de") }, &code);
    if (code != 0)
        GTEST_SKIP() << "setxkbmap cannot switch the layout";
    QDir().mkpath(session.supportPath(QString()));
    QFile config(session.supportPath(QStringLiteral("config.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"bindings": {"newWindow": ["cmd+shift+3"]}})");
    config.close();

    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    // Shift+3 types "§" on this layout; the binding names the key's own character.
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+shift+3")));
    EXPECT_EQ(session.waitForWindows(first.processId(), 2).size(), 2);
}

} // namespace

namespace {

// The picture of the window under the X server; kept in $VENNADEL_SCREENSHOTS when that names a folder.
TEST_F(DesktopSessionTest, AScreenshotShowsTheWindowWithItsMenuBar)
{
    if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        GTEST_SKIP() << "ImageMagick's import is not installed";
    const QString window = startFirst();
    ASSERT_FALSE(window.isEmpty());
    const QRect frame = session.geometry(window);
    ASSERT_FALSE(frame.isEmpty());
    // A point 20 pixels right of and 5 below the window's corner, in the coordinates geometry()
    // reports. It is used on the picture unchanged, so the picture must share that origin.
    const QPoint menuBar = frame.topLeft() + QPoint(20, 5);
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariableIsEmpty("VENNADEL_SCREENSHOTS")
        ? scratch.path()
        : qEnvironmentVariable("VENNADEL_SCREENSHOTS");
    const QString png = folder + QStringLiteral("/window.png");
    // The window's menu bar is painted at its top-left corner: not the server's black background (a window just
    // mapped may not be painted yet).
    QImage shot;
    // Up to 50 pictures, 100 ms apart, each overwriting the last. A picture that fails to load
    // also ends the loop, since its pixel colour is invalid and not black; the size check below
    // catches that.
    for (int attempt = 0; attempt < 50; ++attempt) {
        ASSERT_TRUE(session.screenshot(png));
        shot = QImage(png);
        if (shot.pixelColor(menuBar) != QColor(Qt::black))
            break;
        QThread::msleep(100);
    }
    ASSERT_EQ(shot.size(), QSize(1600, 1000));
    EXPECT_NE(shot.pixelColor(menuBar), QColor(Qt::black));
}

} // namespace
