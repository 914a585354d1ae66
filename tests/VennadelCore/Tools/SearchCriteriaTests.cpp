/*
 * Pins down how search criteria, date filters and the search history pass through JSON, and how a
 * date filter becomes the span of time a file's date is tested against. Absent optional keys fall
 * back to defaults, while values of a wrong type or an unknown kind make the decoder return
 * nothing. The date tests hand a fixed "now" and a fixed time zone to the code, so their expected
 * times can be written as constants. The history tests build on the criteria, which serve as the
 * key of an entry, and one of them goes through a real file in the support folder.
 */
#include "Tools/DateFilter.h"
#include "Tools/FileSearch.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchHistory.h"

#include "Config/SupportFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Berlin changes its clocks, which the day arithmetic below relies on. The zone is passed on
// explicitly, so the date expectations do not depend on the zone of the machine.
const QTimeZone berlin("Europe/Berlin");

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), berlin);
}

SearchCriteria fullCriteria()
{
    // Every optional part is set here, so toJson has to write all its optional keys. The size, 1LL
    // << 40, is 1099511627776: more than 32 bits hold, but below 2^53, so a JSON number carries it
    // exactly.
    return SearchCriteria(
        QStringLiteral("*.txt; a/b"), false, true, true, SearchCriteria::Kind::Files, QStringLiteral("  needle "),
        SearchCriteria::Size { SearchCriteria::SizeComparison::AtMost, 1LL << 40 },
        DateFilter(DateFilter::Attribute::Created, DateFilter::OnOrBefore { local(2026, 3, 1, 14, 30, 45) }), true);
}

} // namespace

TEST(SearchCriteria, EmptyObjectDecodesToTheDefaults)
{
    const auto criteria = SearchCriteria::fromJson(QJsonObject {});
    // Stops the test here on failure, because the lines below dereference the optional.
    ASSERT_TRUE(criteria.has_value());
    EXPECT_EQ(*criteria, SearchCriteria());
    EXPECT_EQ(criteria->masks, "*");
    EXPECT_TRUE(criteria->includeSubfolders);
    EXPECT_FALSE(criteria->includeArchives || criteria->includeHidden || criteria->useSpotlight);
    EXPECT_FALSE(criteria->size || criteria->date);
}

// A key left out must read back as the default that caused it to be left out. The two round trips
// at the end check both halves of that agreement, so a changed default has to change in writer and
// reader alike.
TEST(SearchCriteria, OptionalKeysAreWrittenOnlyWhenSet)
{
    const QJsonObject plain = SearchCriteria().toJson();
    for (const char *key : { "useSpotlight", "sizeComparison", "sizeBytes", "date" })
        EXPECT_FALSE(plain.contains(key)) << key;
    const QJsonObject full = fullCriteria().toJson();
    for (const char *key : { "useSpotlight", "sizeComparison", "sizeBytes", "date" })
        EXPECT_TRUE(full.contains(key)) << key;
    EXPECT_EQ(SearchCriteria::fromJson(full), fullCriteria());
    EXPECT_EQ(SearchCriteria::fromJson(plain), SearchCriteria());
}

// Two outcomes are told apart. Half a size is dropped and the rest of the criteria still decode,
// so the first two checks reach through the result to its size. A wrong type or an unknown word
// makes the whole result empty, which the later checks test on the outer optional.
TEST(SearchCriteria, SizeNeedsBothKeysAndWrongTypesFail)
{
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "sizeBytes", 10 } })->size);
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "sizeComparison", "atLeast" } })->size);
    EXPECT_EQ(SearchCriteria::fromJson(QJsonObject { { "sizeComparison", "exactly" }, { "sizeBytes", 10 } })->size,
              (SearchCriteria::Size { SearchCriteria::SizeComparison::Exactly, 10 }));
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "kind", "everything" } }));
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "includeHidden", "yes" } }));
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "masks", 3 } }));
    // 1.5 is a JSON number but not a whole count of bytes; it is refused, not rounded.
    EXPECT_FALSE(SearchCriteria::fromJson(QJsonObject { { "sizeComparison", "atLeast" }, { "sizeBytes", 1.5 } }));
}

TEST(DateFilter, UnknownConditionReadsAsWithinLastAndNeedsAmountAndUnit)
{
    const auto filter = DateFilter::fromJson(
        QJsonObject { { "attribute", "modified" }, { "condition", "lately" }, { "amount", 7 }, { "unit", "days" } });
    ASSERT_TRUE(filter);
    EXPECT_EQ(*filter,
              DateFilter(DateFilter::Attribute::Modified, DateFilter::WithinLast { 7, DateFilter::Unit::Days }));
    EXPECT_FALSE(DateFilter::fromJson(
        QJsonObject { { "attribute", "modified" }, { "condition", "lately" }, { "unit", "days" } }));
    // A condition that needs a day has no default for it, so the filter fails as a whole.
    EXPECT_FALSE(DateFilter::fromJson(QJsonObject { { "attribute", "modified" }, { "condition", "onOrAfter" } }));
    EXPECT_FALSE(
        DateFilter::fromJson(QJsonObject { { "attribute", "accessed" }, { "condition", "onOrAfter" }, { "day", 0 } }));
}

// An empty side of the result means no limit on that side. Amounts of zero or less give "now"
// itself, never a time in the future. A month back from 31 March lands on 28 February, the last
// day that exists. Chosen times work in whole minutes: 14:30:45 starts at 14:30:00 as a lower
// bound and ends before 14:31:00 as an upper one, and 14:59:10 carries over into 15:00:00.
TEST(DateFilter, BoundsFollowTheCalendar)
{
    using F = DateFilter;
    const QDateTime now = local(2026, 3, 31, 10, 15, 30);
    struct Case
    {
        F::Condition condition;
        // The earliest time that still passes.
        std::optional<QDateTime> from;
        // The first time that no longer passes.
        std::optional<QDateTime> before;
    } cases[] = {
        { F::WithinLast { 2, F::Unit::Hours }, local(2026, 3, 31, 8, 15, 30), std::nullopt },
        { F::WithinLast { 0, F::Unit::Days }, now, std::nullopt },
        { F::WithinLast { -3, F::Unit::Days }, now, std::nullopt },
        { F::WithinLast { 1, F::Unit::Months }, local(2026, 2, 28, 10, 15, 30), std::nullopt },
        { F::WithinLast { 1, F::Unit::Years }, local(2025, 3, 31, 10, 15, 30), std::nullopt },
        // The night of 29 March 2026 loses an hour in Berlin: one day back keeps the wall-clock time.
        { F::WithinLast { 3, F::Unit::Days }, local(2026, 3, 28, 10, 15, 30), std::nullopt },
        { F::WithinLast { 1, F::Unit::Weeks }, local(2026, 3, 24, 10, 15, 30), std::nullopt },
        { F::OnOrAfter { local(2026, 3, 1, 14, 30, 45) }, local(2026, 3, 1, 14, 30, 0), std::nullopt },
        { F::OnOrBefore { local(2026, 3, 1, 14, 30, 45) }, std::nullopt, local(2026, 3, 1, 14, 31, 0) },
        { F::OnOrBefore { local(2026, 3, 1, 14, 59, 10) }, std::nullopt, local(2026, 3, 1, 15, 0, 0) },
    };
    for (const Case &c : cases) {
        const auto [from, before] = F(F::Attribute::Modified, c.condition).bounds(now, berlin);
        // The message has to cope with an empty bound, since a mismatch may be exactly that one
        // side is missing.
        EXPECT_EQ(from, c.from) << (from ? from->toString(Qt::ISODate).toStdString() : "none");
        EXPECT_EQ(before, c.before) << (before ? before->toString(Qt::ISODate).toStdString() : "none");
    }
}

TEST(DateFilter, RangeTestsTheChosenDateWithAnExclusiveEnd)
{
    const auto range = FileSearch::DateRange::make(
        DateFilter(DateFilter::Attribute::Modified, DateFilter::OnOrBefore { local(2026, 3, 1, 14, 30, 45) }),
        local(2026, 4, 1, 0, 0, 0), berlin);
    ASSERT_TRUE(range);
    SearchResult result;
    // Later than the chosen 14:30:45 but within the same minute, so it still counts.
    result.modified = local(2026, 3, 1, 14, 30, 59);
    EXPECT_TRUE(range->contains(result));
    result.modified = local(2026, 3, 1, 14, 31, 0);
    EXPECT_FALSE(range->contains(result));
    // A result without the date asked for fails, even though this range has no lower bound that it
    // could violate.
    result.modified.reset();
    EXPECT_FALSE(range->contains(result));

    const auto created = FileSearch::DateRange::make(
        DateFilter(DateFilter::Attribute::Created, DateFilter::OnOrAfter { local(2026, 3, 1, 14, 30, 45) }),
        local(2026, 4, 1, 0, 0, 0), berlin);
    // The modification date would lie within the range, so this shows that it does not stand in
    // for a missing creation date.
    result.modified = local(2026, 3, 2, 0, 0, 0);
    EXPECT_FALSE(created->contains(result)) << "no creation date fails a created filter";
    // Earlier than the chosen 14:30:45, yet accepted because the lower bound is cut to 14:30:00.
    result.created = local(2026, 3, 1, 14, 30, 0);
    EXPECT_TRUE(created->contains(result));
    // Without a filter there is no range at all, which differs from a range that refuses
    // everything.
    EXPECT_FALSE(FileSearch::DateRange::make(std::nullopt, QDateTime::currentDateTimeUtc()));
}

TEST(SearchHistory, RecordingMovesToTheFrontAndKeepsAHundred)
{
    SearchHistory history;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // One entry more than the history holds: "0", the oldest, drops out, leaving "100" at the
    // front and "1" at the end. The folder is cleaned on the way in, from /tmp/x/../y/. to /tmp/y.
    for (int i = 0; i < 101; ++i)
        history.record(SearchCriteria(QString::number(i), true, false, false, SearchCriteria::Kind::Files, {}),
                       QStringLiteral("/tmp/x/../y/."), when.addSecs(i));
    ASSERT_EQ(history.entries.size(), 100);
    EXPECT_EQ(history.entries.first().criteria.masks, "100");
    EXPECT_EQ(history.entries.last().criteria.masks, "1");
    EXPECT_EQ(history.entries.first().folder, "/tmp/y");

    // Equal to the criteria recorded for "50", but with another folder and an earlier date than
    // the front entry. The entry is replaced and moved, not doubled, so criteria alone identify it
    // and order follows the recording, not the date.
    const SearchCriteria again(QStringLiteral("50"), true, false, false, SearchCriteria::Kind::Files, {});
    history.record(again, QStringLiteral("/elsewhere"), when);
    EXPECT_EQ(history.entries.size(), 100);
    EXPECT_EQ(history.entries.first().criteria, again);
    EXPECT_EQ(history.entries.first().folder, "/elsewhere");

    const SearchHistory before = history;
    history.remove(SearchCriteria(QStringLiteral("absent"), true, false, false, SearchCriteria::Kind::Files, {}));
    EXPECT_EQ(history, before);
    history.remove(again);
    EXPECT_EQ(history.entries.size(), 99);
}

TEST(SearchHistory, FileRoundTripsAndABadFileIsKeptAside)
{
    SearchHistory history;
    // 789.25 has an exact binary form, so its text in the file can be compared literally.
    history.record(fullCriteria(), QStringLiteral("/home/u/docs"), DateFilter::fromReferenceSeconds(789.25));
    ASSERT_TRUE(history.save());
    EXPECT_EQ(SearchHistory::load(), history);
    const QByteArray json = *SupportFiles::read(SupportFiles::path("search-history.json"));
    EXPECT_TRUE(json.contains("\"date\":789.25")) << json.toStdString();
    // The file is compact JSON on one line; the replacement below also relies on there being no
    // space after the colon.
    EXPECT_FALSE(json.contains('\n'));

    // One entry with an unknown kind spoils the whole file; it is renamed aside, not lost.
    QByteArray bad = json;
    bad.replace("\"kind\":\"files\"", "\"kind\":\"documents\"");
    ASSERT_TRUE(SupportFiles::writeAtomically(SupportFiles::path("search-history.json"), bad).ok());
    // Loading has a side effect: besides returning an empty history it moves the unreadable file
    // away, so the next two checks must come after it.
    EXPECT_EQ(SearchHistory::load(), SearchHistory());
    EXPECT_EQ(SupportFiles::read(SupportFiles::path("search-history.json.bad")).valueOr(""), bad);
    EXPECT_FALSE(QFile::exists(SupportFiles::path("search-history.json")));

    // Plain slashes and any key order are read.
    const QByteArray plain = R"({"entries":[{"date":0,"folder":"/a/b","criteria":{"masks":"x/y"}}]})";
    const auto read = SearchHistory::fromJson(plain);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries.first().folder, "/a/b");
    EXPECT_EQ(read->entries.first().criteria.masks, "x/y");
    // Empty criteria are fine, as they decode to the defaults; it is the absent date that makes
    // this entry, and with it the whole history, fail.
    EXPECT_FALSE(SearchHistory::fromJson(R"({"entries":[{"criteria":{},"folder":"/a"}]})"));
}
