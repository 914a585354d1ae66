// The real binary and the real X clipboard: files copied in Vennadel are what another program reads as
// text/uri-list and as GNOME's copied files, and files another file manager put on the clipboard paste in.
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

class ClipboardEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "xclip is not installed";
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

TEST_F(ClipboardEndToEndTest, FilesCopiedInVennadelPasteElsewhereAndFilesCopiedElsewherePasteInVennadel)
{
    const QString work = session.path(QStringLiteral("work"));
    write(work + QStringLiteral("/one.txt"), "one");
    ASSERT_TRUE(session.start(app, QStringLiteral(VENNADEL_BINARY), { work }));
    const QStringList windows = session.waitForWindows(app.processId());
    ASSERT_FALSE(windows.isEmpty());
    const QString window = windows.first();
    QThread::msleep(900);

    ASSERT_TRUE(session.key(window, QStringLiteral("End")));
    QThread::msleep(200);
    ASSERT_TRUE(session.key(window, QStringLiteral("ctrl+c")));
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

} // namespace
