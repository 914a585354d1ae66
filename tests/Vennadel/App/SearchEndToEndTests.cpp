// The real binary in a desktop session of its own, driven by keys: Find Files over a real tree, a search typed and
// run, its hits listed in the panel, and one of them opened in a viewer window.
#include "Support/XSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using VennadelTest::XSession;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SearchEndToEndTest, ASearchTypedInTheWindowListsItsHitsInThePanelAndOneOpensInTheViewer)
{
    XSession session;
    if (!session.isRunning())
        GTEST_SKIP() << session.problem().toStdString();
    const QString work = session.path(QStringLiteral("work"));
    write(work + QStringLiteral("/src/alpha.txt"), "alpha\n");
    write(work + QStringLiteral("/docs/deep/beta.txt"), "beta\n");
    write(work + QStringLiteral("/docs/other.md"), "other\n");
    ASSERT_TRUE(QDir().mkpath(session.supportPath(QString())));
    write(session.supportPath(QStringLiteral("config.json")),
          QJsonDocument(QJsonObject{ { "viewerOpensIn", "window" } }).toJson());

    QProcess app;
    const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { work });
    ASSERT_FALSE(window.isEmpty()) << session.evidence(QStringLiteral("search-start"));
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("search-listing"));
    QString failed;
    ASSERT_TRUE(session.keys(window, { QStringLiteral("ctrl+f") }, &failed)) << failed.toStdString();
    const QStringList withDialog = session.waitForWindows(app.processId(), 2);
    ASSERT_EQ(withDialog.size(), 2) << session.evidence(QStringLiteral("search-window"));
    const QString dialog = withDialog.at(0) == window ? withDialog.at(1) : withDialog.at(0);
    // The name field has the keyboard with its text selected: typing replaces it.
    ASSERT_TRUE(session.keys(dialog, { QStringLiteral("asterisk"), QStringLiteral("period"), QStringLiteral("t"),
                                       QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("Return") },
                             &failed))
        << failed.toStdString();
    const QString history = session.supportPath(QStringLiteral("search-history.json"));
    ASSERT_TRUE(session.waitForFile(history)) << session.evidence(QStringLiteral("search-run"));
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("search-hits"));
    // Ctrl+Return lists the hits in the panel and closes the window.
    ASSERT_TRUE(session.keys(dialog, { QStringLiteral("ctrl+Return") }, &failed)) << failed.toStdString();
    ASSERT_TRUE(session.waitUntil([&] { return session.waitForWindows(app.processId(), 1, 2000).size() == 1; }))
        << session.evidence(QStringLiteral("search-shown"));
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("search-panel"));
    // The cursor is on the first hit: F3 views it in a window of its own.
    ASSERT_TRUE(session.keys(window, { QStringLiteral("F3") }, &failed)) << failed.toStdString();
    EXPECT_EQ(session.waitForWindows(app.processId(), 2).size(), 2) << session.evidence(QStringLiteral("search-view"));
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0) << session.log().toStdString();
    QFile recorded(history);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_TRUE(recorded.readAll().contains("*.txt"));
}

} // namespace
