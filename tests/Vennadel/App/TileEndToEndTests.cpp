// The real binary in a desktop session of its own, with the viewer and the terminal tiles driven by keys as a
// user drives them: a 2 GiB log opens at once, jumps to its end and finds a rare line; a terminal runs `ls`, a
// full-screen editor and a full-screen program, and the screen is what the commands left there.
#include "Support/StoppableMount.h"
#include "Support/EndToEndTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>


namespace {

constexpr qint64 gibibyte = qint64(1) << 30;
constexpr qint64 mebibyte = qint64(1) << 20;

class TileEndToEndTest : public VennadelTest::EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        if (IsSkipped())
            return;
        // New viewers open as tiles, so that the keys go on reaching the one window.
        configure(QJsonObject{ { "viewerOpensIn", "tile" } });
    }

    void type(const QString &text)
    {
        int code = -1;
        session.run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text },
                    &code);
        ASSERT_EQ(code, 0) << text.toStdString();
    }

    QImage screen(const QString &name)
    {
        const QString png = session.path(QStringLiteral("work/") + name + QStringLiteral(".png"));
        EXPECT_TRUE(session.screenshot(png));
        const QString shots = qEnvironmentVariable("VENNADEL_SCREENSHOTS");
        if (!shots.isEmpty())
            QFile::copy(png, shots + u'/' + name + QStringLiteral(".png"));
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    // The screen once it holds what `ready` looks for and has stopped changing (two shots in a row alike but for
    // a blinking cursor); the last shot when that does not happen within `timeoutMs`. A loaded machine may take
    // its time to paint, so the tests wait for what they check instead of sleeping a fixed time.
    QImage settledScreen(const QString &name, const std::function<bool(const QImage &)> &ready = {},
                         int timeoutMs = 20000)
    {
        QImage previous;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QImage shot = screen(name);
            const bool settled = !previous.isNull() && differing(previous, shot) < 400;
            if ((settled && (!ready || ready(shot))) || clock.elapsed() > timeoutMs)
                return shot;
            previous = std::move(shot);
            QThread::msleep(250);
        }
    }

    // The first screen for which `ready` holds, taken as often as the screenshots allow; the last one when it
    // never does within `timeoutMs`.
    QImage screenWhen(const QString &name, const std::function<bool(const QImage &)> &ready, int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QImage shot = screen(name);
            if (ready(shot) || clock.elapsed() > timeoutMs)
                return shot;
            QThread::msleep(50);
        }
    }

    // The pixels of an image for which `test` holds.
    static qint64 count(const QImage &image, const std::function<bool(QRgb)> &test)
    {
        qint64 found = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                found += test(line[x]) ? 1 : 0;
        }
        return found;
    }

    // The pixels that differ between two screens, within `area` (the whole screen when empty).
    static qint64 differing(const QImage &a, const QImage &b, QRect area = {})
    {
        if (a.size() != b.size())
            return qint64(a.width()) * a.height();
        area = area.isEmpty() ? a.rect() : area & a.rect();
        qint64 found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *one = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *two = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                found += one[x] != two[x] ? 1 : 0;
        }
        return found;
    }

    // The smallest rectangle holding every pixel for which `test` holds.
    static QRect bounds(const QImage &image, const std::function<bool(QRgb)> &test)
    {
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (test(line[x]))
                    found |= QRect(x, y, 1, 1);
        }
        return found;
    }

    // The error colour of the log highlighting (light and dark), and the find match's yellow over any background.
    static bool isRed(QRgb pixel) { return qRed(pixel) > 150 && qRed(pixel) - qGreen(pixel) > 80 && qRed(pixel) - qBlue(pixel) > 80; }
    static bool isYellow(QRgb pixel)
    {
        return qRed(pixel) > 150 && qGreen(pixel) > 120 && qBlue(pixel) < 100 && qRed(pixel) - qBlue(pixel) > 100;
    }
    static bool isBlue(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60; }

    // The first saved window's session once `ready` holds for it; an empty object when it never does.
    QJsonObject savedSession(const std::function<bool(const QJsonObject &)> &ready, int timeoutMs = 15000)
    {
        QJsonObject last;
        for (int waited = 0; waited < timeoutMs; waited += 100) {
            QFile file(session.supportPath(QStringLiteral("windows.json")));
            if (file.open(QIODevice::ReadOnly)) {
                last = QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
                if (ready(last))
                    return last;
            }
            QThread::msleep(100);
        }
        ADD_FAILURE() << "windows.json never showed the change: "
                      << QJsonDocument(last).toJson(QJsonDocument::Compact).toStdString();
        return {};
    }

    static bool hasTile(const QJsonObject &saved, const QString &kind)
    {
        const QJsonObject tiles = saved.value(u"tiles").toObject();
        for (auto it = tiles.begin(); it != tiles.end(); ++it)
            if (it.value().toObject().contains(kind))
                return true;
        return false;
    }
};

TEST_F(TileEndToEndTest, ATwoGigabyteLogOpensAtOnceShowsItsEndAndFindsARareLine)
{
    const QString folder = session.path(QStringLiteral("work/logs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct statvfs space;
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0 || qint64(space.f_bavail) * qint64(space.f_frsize) < 64 * mebibyte)
        GTEST_SKIP() << "less than 64 MiB free for the log's written parts";
    // 2 GiB, sparse: a written line at the start of every MiB and a line break closing each hole; a rare line at
    // 90 %; error lines at the end. Only the error lines are red in the log colours.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/big.log"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const qint64 blocks = 2 * gibibyte / mebibyte;
    for (qint64 block = 0; block < blocks; ++block) {
        const QByteArray text = block == blocks * 9 / 10
            ? QByteArrayLiteral("2026-01-01 00:00:00.000 INFO RARE-NEEDLE-4711 found here\n")
            : QByteArrayLiteral("2026-01-01 00:00:00.000 DEBUG block ") + QByteArray::number(block) + '\n';
        ASSERT_EQ(::pwrite(fd, text.constData(), size_t(text.size()), block * mebibyte), text.size());
        ASSERT_EQ(::pwrite(fd, "\n", 1, (block + 1) * mebibyte - 1), 1);
    }
    QByteArray tail;
    for (int line = 0; line < 60; ++line)
        tail += QByteArrayLiteral("2026-01-01 23:59:59.000 ERROR disk full on write ") + QByteArray::number(line) + '\n';
    ASSERT_EQ(::pwrite(fd, tail.constData(), size_t(tail.size()), 2 * gibibyte), tail.size());
    ::close(fd);

    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    // The cursor to the log, the viewer on it.
    keys(window, { "End", "F3" });
    const QJsonObject saved = savedSession([](const QJsonObject &s) { return hasTile(s, QStringLiteral("viewer")); });
    ASSERT_FALSE(saved.isEmpty());
    const QImage top = settledScreen(QStringLiteral("viewer-top"));

    keys(window, { "End" });
    const qint64 redAtTop = count(top, isRed);
    const QImage end = settledScreen(QStringLiteral("viewer-end"),
                                     [&](const QImage &shot) { return count(shot, isRed) > redAtTop + 300; });
    // The end of the log shows its error lines, which its start has none of.
    EXPECT_GT(count(end, isRed), count(top, isRed) + 300);

    keys(window, { "slash" });
    type(QStringLiteral("RARE-NEEDLE-4711"));
    const qint64 yellowAtEnd = count(end, isYellow);
    const QImage found = settledScreen(QStringLiteral("viewer-found"), [&](const QImage &shot) {
        return count(shot, isYellow) > yellowAtEnd + 300;
    }, 60000); // searches 2 GiB
    // The match is marked (the find colour), and the error lines of the end are out of sight.
    EXPECT_GT(count(found, isYellow), count(end, isYellow) + 300);
    EXPECT_LT(count(found, isRed), count(end, isRed) - 300);
}

TEST_F(TileEndToEndTest, TerminalShowsWhatCommandsPrintAndGetsItsScreenBackAfterFullScreenPrograms)
{
    const QString folder = session.path(QStringLiteral("work/project"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : { "alpha.txt", "beta.c", "gamma folder" })
        QFile(folder + u'/' + QLatin1String(name)).open(QIODevice::WriteOnly);
    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    keys(window, { "alt+t" });
    const QJsonObject saved = savedSession([](const QJsonObject &s) { return hasTile(s, QStringLiteral("terminal")); });
    ASSERT_FALSE(saved.isEmpty());
    settledScreen(QStringLiteral("terminal-prompt")); // the login shell has started and shows its prompt

    // A plain prompt, so that the screens depend on the commands only.
    type(QStringLiteral("PS1='$ '; clear\n"));
    const QImage empty = settledScreen(QStringLiteral("terminal-empty"));
    type(QStringLiteral("clear; ls -1\n"));
    const QImage listed = settledScreen(QStringLiteral("terminal-ls"),
                                        [&](const QImage &shot) { return differing(empty, shot) > 600; });

    // A full-screen editor (when the system has one) takes the whole tile and gives the screen back when it ends.
    QImage editor;
    if (!QStandardPaths::findExecutable(QStringLiteral("vi")).isEmpty()) {
        type(QStringLiteral("vi alpha.txt\n"));
        editor = settledScreen(QStringLiteral("terminal-vi"),
                               [&](const QImage &shot) { return differing(listed, shot) > 1500; });
        type(QStringLiteral(":q\n"));
        settledScreen(QStringLiteral("terminal-vi-left"));
    }

    // A full-screen program of escape sequences: the alternate screen painted blue, then left.
    type(QStringLiteral("printf '\\033[?1049h\\033[44m\\033[2J\\033[H'; sleep 1.5; printf '\\033[0m\\033[?1049l'\n"));
    const qint64 blueListed = count(listed, isBlue);
    const QImage blue = screenWhen(QStringLiteral("terminal-fullscreen"),
                                   [&](const QImage &shot) { return count(shot, isBlue) > blueListed + 20000; });
    EXPECT_GT(count(blue, isBlue), count(listed, isBlue) + 20000);
    // The program filled the terminal: that is where the terminal's text is (the panels' free space may change).
    const QRect terminal = bounds(blue, isBlue);
    ASSERT_FALSE(terminal.isEmpty());
    // Three names and a prompt more: several hundred pixels of text with the smallest monospace font a system
    // may have (a cursor is about a hundred); the editor's screen replaced it.
    EXPECT_GT(differing(empty, listed, terminal), 600);
    if (!editor.isNull()) {
        EXPECT_GT(differing(listed, editor, terminal), 1500);
    }
    // The program's screen is left again.
    settledScreen(QStringLiteral("terminal-fullscreen-left"),
                  [&](const QImage &shot) { return count(shot, isBlue) < blueListed + 500; });

    // The same commands again give the same screen (only the blinking cursor may differ).
    type(QStringLiteral("clear; ls -1\n"));
    const QImage again = settledScreen(QStringLiteral("terminal-ls-again"), [&](const QImage &shot) {
        return differing(listed, shot, terminal) < 400;
    });
    EXPECT_LT(differing(listed, again, terminal), 400);
    EXPECT_LT(count(again, isBlue), count(listed, isBlue) + 500);
}

TEST_F(TileEndToEndTest, AControlSequenceTooLongForTheTerminalLibraryLeavesTheProgramRunning)
{
    session.setVariable(QStringLiteral("SHELL"), QStringLiteral("/bin/bash"));
    const QString folder = session.path(QStringLiteral("work"));
    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    keys(window, { "alt+t" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return hasTile(s, QStringLiteral("terminal")); }).isEmpty());
    // Forty parameters, then a request for the cursor's place: the terminal answers it only once it has read
    // what came before, and the shell writes the answer down. Typed ahead, the line waits for the shell.
    QString parameters;
    for (int value = 1; value <= 40; ++value)
        parameters += (value > 1 ? QStringLiteral(";") : QString()) + QString::number(value);
    type(QStringLiteral("printf '\\033[%1m\\033[0m\\033[6n'; read -rs -d R answer; echo \"${answer:1}\" > answered\n")
             .arg(parameters));
    const QString answered = folder + QStringLiteral("/answered");
    const bool written = session.waitForFile(answered);
    screen(QStringLiteral("terminal-long-sgr"));
    ASSERT_TRUE(written) << "the shell never got the terminal's answer; running: " << (app.state() == QProcess::Running);
    QFile answer(answered);
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(answer.readAll().startsWith("["));
    EXPECT_EQ(app.state(), QProcess::Running);
    // The window still takes keys.
    type(QStringLiteral("echo again > again\n"));
    EXPECT_TRUE(session.waitForFile(folder + QStringLiteral("/again")));
}

TEST_F(TileEndToEndTest, AProgramInATerminalGetsItsCtrlKeysAndCtrlShiftQQuits)
{
    session.setVariable(QStringLiteral("SHELL"), QStringLiteral("/bin/bash"));
    const QString folder = session.path(QStringLiteral("work"));
    QFile notes(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("hello\n");
    notes.close();
    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    keys(window, { "alt+t" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return hasTile(s, QStringLiteral("terminal")); }).isEmpty());

    // A program reading its keys raw: Ctrl+F, Ctrl+L and Ctrl+Q (find files, the address and quit in a panel).
    type(QStringLiteral("stty raw -echo; echo > ready; head -c 3 > keys; stty sane\n"));
    ASSERT_TRUE(session.waitForFile(folder + QStringLiteral("/ready")));
    keys(window, { "ctrl+f", "ctrl+l", "ctrl+q" });
    ASSERT_TRUE(session.waitForFile(folder + QStringLiteral("/keys"))) << "running: " << (app.state() == QProcess::Running);
    QFile got(folder + QStringLiteral("/keys"));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("\x06\x0c\x11"));

    // vim, when the system has it, with the three keys mapped to writing a file each.
    if (!QStandardPaths::findExecutable(QStringLiteral("vim")).isEmpty()) {
        type(QStringLiteral("vim -u NONE -N -i NONE -c 'nnoremap <C-F> :w! got-f<CR>' -c 'nnoremap <C-L> :w! got-l<CR>' "
                            "-c 'nnoremap <C-Q> :w! got-q<Bar>qa!<CR>' -c 'w! vim-ready' notes.txt\n"));
        ASSERT_TRUE(session.waitForFile(folder + QStringLiteral("/vim-ready")));
        screen(QStringLiteral("terminal-vim"));
        keys(window, { "ctrl+f", "ctrl+l", "ctrl+q" });
        for (const char *name : { "got-f", "got-l", "got-q" })
            EXPECT_TRUE(session.waitForFile(folder + u'/' + QLatin1String(name))) << name;
    }
    EXPECT_EQ(app.state(), QProcess::Running);

    quitWith(window, QStringLiteral("ctrl+shift+q"));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

TEST_F(TileEndToEndTest, AWindowWithATerminalOnAMountThatStoppedAnsweringOpensAndTakesKeys)
{
    if (const QString missing = VennadelTest::StoppableMount::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    session.setVariable(QStringLiteral("SHELL"), QStringLiteral("/bin/bash"));
    ASSERT_TRUE(QDir().mkpath(session.path(QStringLiteral("work/remote/project"))));
    VennadelTest::StoppableMount mount(session.path(QStringLiteral("work/remote")), session.path(QStringLiteral("work/mount")));
    ASSERT_TRUE(QDir().mkpath(session.path(QStringLiteral("work/mount"))));
    const QString problem = mount.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    // A window with a terminal is saved, and the terminal's folder is then one on the mount.
    QString window = start({ session.path(QStringLiteral("work")) });
    ASSERT_FALSE(window.isEmpty());
    keys(window, { "alt+t" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return hasTile(s, QStringLiteral("terminal")); }).isEmpty());
    quitWith(window, QStringLiteral("ctrl+shift+q"));
    ASSERT_EQ(app.state(), QProcess::NotRunning);
    QFile saved(session.supportPath(QStringLiteral("windows.json")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray windows = saved.readAll();
    saved.close();
    const QByteArray before = "\"directory\":\"" + QFile::encodeName(session.path(QStringLiteral("work"))) + "\"";
    ASSERT_TRUE(windows.contains(before)) << windows.toStdString();
    windows.replace(before, "\"directory\":\"" + QFile::encodeName(session.path(QStringLiteral("work/mount/project"))) + "\"");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write(windows);
    saved.close();

    mount.stop(std::chrono::seconds(60));
    window = start({});
    ASSERT_FALSE(window.isEmpty()) << "no window while the terminal's folder does not answer";
    EXPECT_FALSE(mount.resumedByDeadline());
    // The window takes keys: a new panel shows in the saved session.
    keys(window, { "alt+Return" });
    const QJsonObject more = savedSession([](const QJsonObject &s) { return s.value(u"tiles").toObject().size() == 3; });
    EXPECT_FALSE(more.isEmpty());
    screen(QStringLiteral("terminal-mount-stopped"));
    EXPECT_FALSE(mount.resumedByDeadline()) << "the window waited for the mount";
    mount.resume();
}

} // namespace
