/*
 * Checks the decisions of FolderSync on entries made by hand, without touching the disk. The first
 * test covers which rows are shown, how many take part in a sync and what the summary counts. The
 * second builds Expectations from compared entries and asks it about conflicts: a target is
 * replaced only if it still matches what was recorded, and otherwise it is skipped and remembered.
 */
#include "Tools/FolderSync.h"

#include <gtest/gtest.h>

using Entry = FolderComparison::Entry;
using Status = FolderComparison::Status;
using Direction = FolderComparison::Direction;

namespace {

// The left and right sides stay unset, which is enough for shown and summary. The conflict test
// fills them in itself.
Entry entry(const char *path, Status status)
{
    Entry e;
    e.path = QString::fromUtf8(path);
    e.status = status;
    return e;
}

} // namespace

TEST(FolderSync, RowsTakePartByDirectionAndTicksAndTheSummaryCountsEveryEntry)
{
    const QList<Entry> entries = { entry("a", Status::LeftOnly), entry("b", Status::RightNewer),
                                   entry("c", Status::Different), entry("d", Status::Same),
                                   entry("e", Status::LeftNewer) };
    // Without the flag the "same" entry d is hidden, which leaves four of five.
    EXPECT_EQ(FolderSync::shown(entries, false).size(), 4);
    EXPECT_EQ(FolderSync::shown(entries, true).size(), 5);
    // Left to right takes a and e, right to left only b, and both directions all three. Excluding
    // a and b leaves e, while excluding c and d changes nothing, since neither would be copied
    // anyway.
    const struct
    {
        Direction direction;
        QSet<QString> excluded;
        int included;
    } cases[] = {
        { Direction::LeftToRight, {}, 2 },
        { Direction::Both, {}, 3 },
        { Direction::RightToLeft, {}, 1 },
        { Direction::Both, { "a", "b" }, 1 },
        { Direction::Both, { "c", "d" }, 3 },
    };
    for (const auto &c : cases) {
        const FolderSync::Summary summary = FolderSync::summary(entries, c.direction, c.excluded);
        EXPECT_EQ(summary.included, c.included);
        // The counts by status are the same in each case: they depend on neither the direction nor
        // the excluded paths.
        EXPECT_EQ(summary.leftOnly, 1);
        EXPECT_EQ(summary.rightNewer, 1);
        EXPECT_EQ(summary.different, 1);
        EXPECT_FALSE(summary.allSame);
    }
    EXPECT_TRUE(FolderSync::summary({ entry("d", Status::Same) }, Direction::Both, {}).allSame);
    EXPECT_TRUE(FolderSync::summary({}, Direction::Both, {}).empty);
}

TEST(FolderSync, AConflictIsReplacedOnlyWhileTheTargetIsWhatTheComparisonSaw)
{
    const QDateTime compared = QDateTime::fromSecsSinceEpoch(1700000000);
    Entry newer = entry("sub/file", Status::LeftNewer);
    newer.left = FolderComparison::Side{ "/l/sub/file", 10, compared.addSecs(60) };
    newer.right = FolderComparison::Side{ "/r/sub/file", 5, compared };
    Entry only = entry("new", Status::LeftOnly);
    only.left = FolderComparison::Side{ "/l/new", 1, compared };
    FolderSync::Expectations expectations({ newer, only }, Direction::LeftToRight, "/l", "/r");

    // Only the existing item is described, as the answers checked here turn on its path, size and
    // time.
    auto conflict = [](const char *path, qint64 size, const QDateTime &modified) {
        Conflict c;
        c.existing.url = QString::fromUtf8(path);
        c.existing.size = size;
        c.existing.modified = modified;
        return c;
    };
    using Kind = ConflictResolution::Kind;
    // One second of difference is still taken as the same file, 30 seconds is not. A size of 6
    // where 5 was recorded is enough to skip, even with an equal time.
    EXPECT_EQ(expectations.answer(conflict("/r/sub/file", 5, compared.addSecs(1))).kind, Kind::Replace);
    EXPECT_EQ(expectations.answer(conflict("/r/sub/file", 5, compared.addSecs(30))).kind, Kind::Skip);
    EXPECT_EQ(expectations.answer(conflict("/r/sub/file", 6, compared)).kind, Kind::Skip);
    // Nothing was there when compared: whatever is there now appeared since.
    EXPECT_EQ(expectations.answer(conflict("/r/new", 1, compared)).kind, Kind::Skip);
    // A path that belongs to no compared entry is skipped too.
    EXPECT_EQ(expectations.answer(conflict("/r/elsewhere", 1, compared)).kind, Kind::Skip);
    // Every skip is recorded in the order asked, and repeats are kept: /r/sub/file was refused
    // twice. The one Replace leaves no trace.
    EXPECT_EQ(expectations.skipped(), QStringList({ "/r/sub/file", "/r/sub/file", "/r/new", "/r/elsewhere" }));
}
