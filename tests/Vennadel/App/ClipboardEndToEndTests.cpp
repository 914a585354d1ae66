// The real binary with the real X clipboard and a real mouse drag: files copied in Vennadel are what another
// program reads as text/uri-list and as GNOME's copied files, files another file manager put on the clipboard paste
// in, and a file dragged from one panel onto the other moves there.
#include "Support/XSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using VennadelTest::XSession;

namespace {

class ClipboardAndDragEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        QDir().mkpath(session.path(QStringLiteral("work")));
        QDir().mkpath(session.path(QStringLiteral("elsewhere")));
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The clipboard's data of a type as another program reads it, once it says `expected`.
    QString clipboard(const QString &type, const QString &expected)
    {
        QString got;
        for (int waited = 0; waited < 10000; waited += 200) {
            got = session.run(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                         QStringLiteral("-o"), QStringLiteral("-t"), type });
            if (got == expected)
                break;
            QThread::msleep(200);
        }
        return got;
    }

    XSession session;
    QProcess app;
};

TEST_F(ClipboardAndDragEndToEndTest, FilesCopiedInVennadelPasteElsewhereAndFilesCopiedElsewherePasteInVennadel)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    const QString work = session.path(QStringLiteral("work"));
    write(work + QStringLiteral("/one.txt"), "one");
    const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { work });
    ASSERT_FALSE(window.isEmpty()) << session.evidence(QStringLiteral("clipboard-start"));
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("clipboard-listing"));

    ASSERT_TRUE(session.keys(window, { QStringLiteral("End"), QStringLiteral("ctrl+c") }));
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(work + QStringLiteral("/one.txt")).toEncoded());
    EXPECT_EQ(clipboard(QStringLiteral("text/uri-list"), url), url);
    EXPECT_EQ(clipboard(QStringLiteral("x-special/gnome-copied-files"), QStringLiteral("copy\n") + url),
              QStringLiteral("copy\n") + url);

    // Another file manager copies a file: Ctrl+V copies it into the panel's folder.
    const QString other = session.path(QStringLiteral("elsewhere/two.txt"));
    write(other, "two");
    const QString copied = QStringLiteral("copy\n") + QString::fromLatin1(QUrl::fromLocalFile(other).toEncoded());
    int status = -1;
    session.run(QStringLiteral("sh"),
                { QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" | xclip -selection clipboard -t "
                                                       "x-special/gnome-copied-files -i"),
                  QStringLiteral("sh"), copied },
                &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(clipboard(QStringLiteral("x-special/gnome-copied-files"), copied), copied);
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+v")));
    ASSERT_TRUE(session.waitForFile(work + QStringLiteral("/two.txt"), 20000));
    QFile pasted(work + QStringLiteral("/two.txt"));
    ASSERT_TRUE(pasted.open(QIODevice::ReadOnly));
    EXPECT_EQ(pasted.readAll(), "two");
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(ClipboardAndDragEndToEndTest, AFileDraggedWithTheMouseOntoTheOtherPanelMovesIntoItsFolder)
{
    // The window shows the home folder and "work"; "work" is filled with files, so that the middle of its panel
    // is a file whatever the layout.
    const QString work = session.path(QStringLiteral("work"));
    QStringList names;
    for (int i = 0; i < 80; ++i) {
        names << QStringLiteral("file-%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        write(work + u'/' + names.last(), "x");
    }
    const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { work });
    ASSERT_FALSE(window.isEmpty()) << session.evidence(QStringLiteral("drag-start"));
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("drag-listing"));
    const QRect frame = session.geometry(window);
    ASSERT_FALSE(frame.isEmpty());
    const auto mouse = [&](const QStringList &arguments) {
        int code = -1;
        session.run(QStringLiteral("xdotool"), arguments, &code);
        return code == 0 && session.settle(window);
    };
    const auto at = [&](double x, double y) {
        return QStringList{ QStringLiteral("mousemove"), QString::number(frame.x() + int(frame.width() * x)),
                            QString::number(frame.y() + int(frame.height() * y)) };
    };
    ASSERT_TRUE(mouse(at(0.75, 0.5)));
    ASSERT_TRUE(mouse({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    for (double x = 0.74; x > 0.25; x -= 0.05)
        ASSERT_TRUE(mouse(at(x, 0.55)));
    ASSERT_TRUE(mouse(at(0.25, 0.6)));
    // The drag's messages between the dragged-from and the dragged-over panel go through the X server: each settle
    // lets one more of them round-trip before the button is let go.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(session.settle(window));
    ASSERT_TRUE(mouse({ QStringLiteral("mouseup"), QStringLiteral("1") }));

    // Exactly one file left "work" for the home folder, whole.
    QStringList moved;
    session.waitUntil(
        [&] {
            moved = QDir(session.home()).entryList({ QStringLiteral("file-*.txt") }, QDir::Files);
            return !moved.isEmpty();
        },
        15000);
    ASSERT_TRUE(session.waitForIdle(app.processId()));
    moved = QDir(session.home()).entryList({ QStringLiteral("file-*.txt") }, QDir::Files);
    ASSERT_EQ(moved.size(), 1) << session.evidence(QStringLiteral("drag-moved"));
    EXPECT_FALSE(QFile::exists(work + u'/' + moved.first()));
    EXPECT_EQ(QDir(work).entryList(QDir::Files).size(), names.size() - 1);
    QFile file(session.home() + u'/' + moved.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "x");
}

} // namespace
