/*
 * Checks the wording and small layout rules of the transfer views as plain functions, without a
 * window, queue or file. Tests build snapshots or conflict items by hand and compare the returned
 * text, number or optional name. The last three cover the rename field: which typed names are
 * accepted, how a displayed name is read back, and how much of the proposal is selected at first.
 */
#include "Transfers/TransferTexts.h"

#include "Base/NativePath.h"

#include <gtest/gtest.h>

namespace {

// Leaves the phase at its default, which does not count as counting: running(0, 100) has a
// measurable bar.
TransferJob::Snapshot running(qint64 done, qint64 total)
{
    TransferJob::Snapshot snapshot;
    snapshot.state = TransferJob::State::Running;
    snapshot.bytesDone = done;
    snapshot.bytesTotal = total;
    return snapshot;
}

// Percentages are rounded down, so 999 of 1000 gives 99% and 100% waits for the last byte. A total
// of 0 gives 0%.
TEST(TransferTexts, SummaryShowsTheWholePercentageThePauseAndTheOtherJobs)
{
    // A job that is still waiting already reads as paused once a pause is requested. Both paused
    // forms drop the percentage.
    TransferJob::Snapshot requested = running(50, 100);
    requested.state = TransferJob::State::Waiting;
    requested.isPauseRequested = true;
    TransferJob::Snapshot paused = running(50, 100);
    paused.state = TransferJob::State::Paused;
    const struct {
        TransferJob::Snapshot snapshot;
        int others;
        const char *expected;
    } cases[] = {
        { running(0, 0), 0, "Copying “a” to “b” – 0%" },
        { running(999, 1000), 0, "Copying “a” to “b” – 99%" },
        { running(1000, 1000), 2, "Copying “a” to “b” – 100%  (+2)" },
        { requested, 0, "Paused: Copying “a” to “b”" },
        { paused, 1, "Paused: Copying “a” to “b”  (+1)" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TransferTexts::summary(QStringLiteral("Copying “a” to “b”"), c.snapshot, c.others),
                  QString::fromUtf8(c.expected));
}

// From one row on, the height is 16 plus 62 per row: 78 for one and 450 for seven. Eight would
// need 512 and are capped at 480. An empty list has its own height of 44.
TEST(TransferTexts, PopoverAsksForRowsUpTo480Points)
{
    EXPECT_EQ(TransferTexts::popoverHeight(0), 44);
    EXPECT_EQ(TransferTexts::popoverHeight(1), 78);
    EXPECT_EQ(TransferTexts::popoverHeight(7), 450);
    EXPECT_EQ(TransferTexts::popoverHeight(8), 480);
    EXPECT_EQ(TransferTexts::popoverHeight(100), 480);
}

// A running job is unmeasured when its total is 0 or it is still counting, even if a total of 100
// is already known. The default snapshot is not running, so its bar is not indeterminate.
TEST(TransferTexts, BarIsIndeterminateOnlyWhileARunningJobIsUnmeasured)
{
    TransferJob::Snapshot counting = running(0, 100);
    counting.phase = TransferJob::Snapshot::Phase::Counting;
    TransferJob::Snapshot waiting;
    EXPECT_TRUE(TransferTexts::isIndeterminate(running(0, 0)));
    EXPECT_TRUE(TransferTexts::isIndeterminate(counting));
    EXPECT_FALSE(TransferTexts::isIndeterminate(running(0, 100)));
    EXPECT_FALSE(TransferTexts::isIndeterminate(waiting));
}

TEST(TransferTexts, StatusAddsThePaceWhenThereIsOne)
{
    EXPECT_EQ(TransferTexts::status(QStringLiteral("1 MB of 2 MB"), std::nullopt), QStringLiteral("1 MB of 2 MB"));
    EXPECT_EQ(TransferTexts::status(QStringLiteral("1 MB of 2 MB"), QStringLiteral("3 MB/s")),
              QStringLiteral("1 MB of 2 MB · 3 MB/s"));
}

// Hints describe the first item compared with the second. One second apart gives nothing, two give
// "Newer", and an older or smaller side gets no hint of its own.
TEST(TransferTexts, HintsNeedTwoSecondsAndAKnownSizeOnBothSides)
{
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    auto item = [&](std::optional<qint64> size, std::optional<int> seconds) {
        Conflict::Item made;
        made.name = QStringLiteral("x");
        made.size = size;
        // Without seconds the date stays unset, which stands for an unknown modification time.
        if (seconds)
            made.modified = base.addSecs(*seconds);
        return made;
    };
    const QStringList none;
    EXPECT_EQ(TransferTexts::hints(item(1, 1), item(1, 0)), none);
    EXPECT_EQ(TransferTexts::hints(item(1, 2), item(1, 0)), QStringList{ "Newer" });
    EXPECT_EQ(TransferTexts::hints(item(1, 0), item(1, 2)), none);
    EXPECT_EQ(TransferTexts::hints(item(9, 60), item(1, 0)), (QStringList{ "Newer", "Bigger" }));
    EXPECT_EQ(TransferTexts::hints(item(1, 0), item(9, 60)), none);
    // Each comparison lacks one side here: the first item has no date and the second no size.
    EXPECT_EQ(TransferTexts::hints(item(9, std::nullopt), item(std::nullopt, 0)), none);
}

TEST(TransferTexts, SideTextsOfFoldersFilesAndUnknownSizes)
{
    Conflict::Item folder;
    folder.name = QStringLiteral("photos.2024");
    folder.isDirectory = true;
    Conflict::Item unknown;
    unknown.name = QStringLiteral("report.pdf");
    EXPECT_EQ(TransferTexts::sizeText(folder), QStringLiteral("Folder"));
    EXPECT_EQ(TransferTexts::kindText(folder), QStringLiteral("Folder"));
    EXPECT_EQ(TransferTexts::sizeText(unknown), QStringLiteral("—"));
    EXPECT_EQ(TransferTexts::dateText(unknown), QString());
    EXPECT_EQ(TransferTexts::kindText(unknown), QStringLiteral("PDF document"));
    // The exact text for an unknown suffix is left open, but it may not be empty.
    unknown.name = QStringLiteral("no-such-suffix.zzqq");
    EXPECT_FALSE(TransferTexts::kindText(unknown).isEmpty());
}

// Trimming comes before the checks, so " .. " is refused just like "..".
TEST(TransferTexts, RenameTakesTrimmedNamesAndRefusesWhatCannotBeAName)
{
    EXPECT_EQ(TransferTexts::acceptedName(QStringLiteral("  new name.txt\t")), QStringLiteral("new name.txt"));
    for (const char *refused : { "", "   ", "\t", "a/b", ".", "..", " .. " })
        EXPECT_EQ(TransferTexts::acceptedName(QString::fromUtf8(refused)), std::nullopt) << refused;
    // Each 'a' is one byte in UTF-8, so the limit of 255 is the same here in characters and bytes.
    EXPECT_EQ(TransferTexts::acceptedName(QString(256, 'a')), std::nullopt);
    EXPECT_EQ(TransferTexts::acceptedName(QString(255, 'a')), QString(255, 'a'));
}

// Covers names with a tab, a text direction override, a zero-width space, a byte that is not valid
// UTF-8, and plain backslashes, one of which already looks like an escape. An unedited field must
// give back the real name, not its displayed spelling.
TEST(TransferTexts, RenameReadsTheShownFormBackToTheNameItShows)
{
    // The conflict dialog fills its field with the shown form of the suggested name.
    const QString names[] = {
        QStringLiteral("report-\\xAB 2.txt"),
        QStringLiteral("tab\there.txt"),
        QStringLiteral("invoice\u202Etxt.exe"),
        QStringLiteral("zero\u200Bwidth"),
        NativePath::decode(QByteArray("caf\xe9 2.txt")),
        QStringLiteral("back\\slash"),
    };
    for (const QString &name : names)
        EXPECT_EQ(TransferTexts::acceptedName(NativePath::displayText(name)), name) << NativePath::displayText(name).toStdString();
}

// Lengths count from the start of the name: "report 3" is 8. The leading dot of ".bashrc" does not
// start a suffix, so all 7 characters are selected.
TEST(TransferTexts, FirstSelectionIsTheStemOfAFileAndTheWholeFolderName)
{
    EXPECT_EQ(TransferTexts::stemLength(QStringLiteral("report 3.pdf"), false), 8);
    EXPECT_EQ(TransferTexts::stemLength(QStringLiteral("photos.2024"), true), 11);
    EXPECT_EQ(TransferTexts::stemLength(QStringLiteral(".bashrc"), false), 7);
    EXPECT_EQ(TransferTexts::stemLength(QStringLiteral("README"), false), 6);
}

} // namespace
