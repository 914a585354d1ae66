// The real binary in a desktop session of its own, driven by keys: the command palette opened, three letters typed
// and the command they find run; the folder jump to a visited folder by two fragments of its path.
#include "Layout/FolderHistory.h"
#include "Support/XSession.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using VennadelTest::XSession;

namespace {

// Drives the program from outside, as a child process: input goes in as key presses, and results
// are read from its windows and from the JSON files in its support folder.
class PaletteEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        // Made up front because a test may put files there before the program has run.
        ASSERT_TRUE(QDir().mkpath(session.supportPath(QString())));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when the process was never started. Otherwise
        // kill() only requests the end, so waitForFinished() is needed before the members are
        // destroyed.
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
    }

    // Returns the window's id, or an empty string after recording a failure, so callers must check
    // it before sending keys. Waiting for the process to become idle keeps those keys from
    // arriving while the folder is still being listed.
    QString start(const QString &folder)
    {
        const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { folder });
        EXPECT_FALSE(window.isEmpty()) << session.evidence(QStringLiteral("palette-start"));
        if (!window.isEmpty())
            EXPECT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("palette-listing"));
        return window;
    }

    // The folder of the focused panel as windows.json (written shortly after a change) has it.
    QString savedPanelFolder() const
    {
        QFile file(session.supportPath(QStringLiteral("windows.json")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Takes the first window's session, reads the id in layout.focused and follows tiles, that
        // id, filePanel, path. A missing or incomplete file gives an empty string, as Qt's JSON
        // classes return empty values for absent keys, so a polling caller simply tries again.
        const QJsonObject saved =
            QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
        const QString focused = saved.value(u"layout").toObject().value(u"focused").toString();
        return saved.value(u"tiles").toObject().value(focused).toObject().value(u"filePanel").toObject()
            .value(u"path").toString();
    }

    XSession session;
    // Declared after the session, so it is destroyed before the session it runs in.
    QProcess app;
};

TEST_F(PaletteEndToEndTest, ThreeLettersTypedIntoThePaletteFindTheCommandAndReturnRunsIt)
{
    const QString window = start(session.home());
    ASSERT_FALSE(window.isEmpty());
    QString failed;
    ASSERT_TRUE(session.keys(window, { QStringLiteral("ctrl+shift+p"), QStringLiteral("f"), QStringLiteral("i"),
                                       QStringLiteral("n"), QStringLiteral("Return") },
                             &failed))
        << failed.toStdString();
    // Find Files… opens the search window beside the main one.
    ASSERT_EQ(session.waitForWindows(app.processId(), 2).size(), 2) << session.evidence(QStringLiteral("palette-run"));
    const QString usage = session.supportPath(QStringLiteral("palette.json"));
    // The usage file may appear later than the search window, so it is waited for before it is
    // opened.
    ASSERT_TRUE(session.waitForFile(usage)) << session.evidence(QStringLiteral("palette-usage"));
    QFile recorded(usage);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_TRUE(recorded.readAll().contains("Find Files")) << "the use of the command run is remembered";
}

TEST_F(PaletteEndToEndTest, TheFolderJumpGoesToAVisitedFolderByTwoFragmentsOfItsPath)
{
    const QString alpha = session.path(QStringLiteral("Projects/alpha/src"));
    const QString beta = session.path(QStringLiteral("Work/beta/src"));
    ASSERT_TRUE(QDir().mkpath(alpha) && QDir().mkpath(beta));
    // Saved before the program starts, so that both folders already count as visited. Both paths
    // end in "src", and beta is recorded last; typing "alp src" must still pick
    // Projects/alpha/src, since "alp" sets it apart from Work/beta/src.
    FolderHistory history;
    history.record(alpha, QDateTime::currentDateTimeUtc());
    history.record(beta, QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(history.save(session.supportPath(QStringLiteral("history.json"))));

    const QString window = start(session.home());
    ASSERT_FALSE(window.isEmpty());
    QString failed;
    ASSERT_TRUE(session.keys(window, { QStringLiteral("ctrl+j"), QStringLiteral("a"), QStringLiteral("l"),
                                       QStringLiteral("p"), QStringLiteral("space"), QStringLiteral("s"),
                                       QStringLiteral("r"), QStringLiteral("c"), QStringLiteral("Return") },
                             &failed))
        << failed.toStdString();
    QString last;
    // Polls because windows.json lags behind the panel. Each try stores the folder it read in
    // `last`, so a failure reports where the panel was last seen.
    EXPECT_TRUE(session.waitUntil([&] { return (last = savedPanelFolder()) == alpha; }, 15000))
        << "the panel is in " << last.toStdString() << session.evidence(QStringLiteral("folder-jump"));
}

} // namespace
