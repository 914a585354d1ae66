/*
 * Asks the settings writer for changes, lets the event loop run until the callbacks have answered,
 * then inspects what is on disk. One test sends overlapping changes to an existing file, the other
 * makes reading impossible and expects a failed result. The callbacks write to locals of the test
 * by reference, so each test waits for its answers before it looks at them.
 */
#include "Support/SettingsWriter.h"

#include "Support/SupportFolderTest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using SettingsWriterTest = VennadelTest::SupportFolderTest;

TEST_F(SettingsWriterTest, ChangesAskedForTogetherAllReachTheFileAndEveryOtherKeyStays)
{
    put("config.json", R"({ "theme": "Nord", "gaps": 7 })");
    QList<bool> outcomes;
    SettingsWriter *writer = SettingsWriter::instance();
    writer->change({ { "columns", QJsonArray({ "kind", "size" }) } },
                   [&](const Result<void> &written) { outcomes.append(written.ok()); });
    writer->change({ { "showHiddenFiles", true } }, [&](const Result<void> &written) { outcomes.append(written.ok()); });
    // Names columns again right after the first request, so the file must end with tags alone, not
    // with a mix of both arrays.
    writer->change({ { "columns", QJsonArray({ "tags" }) } },
                   [&](const Result<void> &written) { outcomes.append(written.ok()); });
    // The call only asks: the file is written off the main thread.
    EXPECT_TRUE(writer->isWriting());
    // Waits for the writer to be idle as well as for the three answers, so that the file read
    // below is the final one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 3 && !writer->isWriting(); }, 10000))
        << outcomes.size() << " of 3 answered";
    EXPECT_EQ(outcomes, QList<bool>({ true, true, true }));
    const QJsonObject file = QJsonDocument::fromJson(get("config.json")).object();
    EXPECT_EQ(file.value("theme").toString(), "Nord");
    EXPECT_EQ(file.value("gaps").toInt(), 7);
    EXPECT_EQ(file.value("showHiddenFiles").toBool(), true);
    EXPECT_EQ(file.value("columns").toArray(), QJsonArray({ "tags" })) << "the later change of a key wins";
}

TEST_F(SettingsWriterTest, AFileThatCannotBeReadIsReportedAndLeftAsItIs)
{
    // A folder where the file should be: reading it fails, and nothing replaces it.
    ASSERT_TRUE(QDir().mkpath(SupportFiles::configPath()));
    // Stays empty until the callback runs, which keeps "no answer yet" apart from "answered with a
    // failure".
    std::optional<Result<void>> outcome;
    SettingsWriter::instance()->change({ { "showHiddenFiles", true } },
                                       [&](const Result<void> &written) { outcome = written; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
    EXPECT_FALSE(outcome->ok());
    EXPECT_TRUE(QFileInfo(SupportFiles::configPath()).isDir());
}
