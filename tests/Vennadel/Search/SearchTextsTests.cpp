/*
 * Checks the wording that describes a search in the history, and the SearchHistoryStore that keeps
 * the history in memory and in a file. The store is static, so its tests drop the memory around
 * each run and wait for background writes before they look at the file.
 */
#include "Search/SearchHistoryStore.h"
#include "Search/SearchTexts.h"

#include "Support/SupportFolderTest.h"

#include <gtest/gtest.h>

TEST(SearchTexts, DescribesADateConditionAndSumsUpAnEntryBesidesItsMasks)
{
    EXPECT_EQ(SearchTexts::describe(DateFilter(DateFilter::Attribute::Modified,
                                               DateFilter::WithinLast{ 7, DateFilter::Unit::Days })),
              QStringLiteral("Modified within the last 7 days"));
    EXPECT_EQ(SearchTexts::describe(DateFilter(DateFilter::Attribute::Created,
                                               DateFilter::WithinLast{ 1, DateFilter::Unit::Hours })),
              QStringLiteral("Created within the last 1 hours")) << "the unit stays plural";
    const QDateTime day(QDate(2024, 3, 5), QTime(14, 30));
    // Compares just the opening words, which leaves the format of the moment itself open.
    EXPECT_TRUE(SearchTexts::describe(DateFilter(DateFilter::Attribute::Modified, DateFilter::OnOrBefore{ day }))
                    .startsWith(QStringLiteral("Modified on or before ")));

    SearchHistory::Entry entry;
    entry.criteria.masks = QStringLiteral("*.md");
    EXPECT_EQ(SearchTexts::detail(entry), QString()) << "masks, folder and switches are not part of it";
    entry.criteria.containingText = QStringLiteral("notes");
    entry.criteria.kind = SearchCriteria::Kind::Files;
    // 5000000 bytes read as 5 MB, since the units count in thousands. The expected text also fixes
    // the order of the parts: text, kind, size, date.
    entry.criteria.size = SearchCriteria::Size{ SearchCriteria::SizeComparison::AtLeast, 5000000 };
    entry.criteria.date = DateFilter(DateFilter::Attribute::Modified,
                                     DateFilter::WithinLast{ 2, DateFilter::Unit::Weeks });
    EXPECT_EQ(SearchTexts::detail(entry),
              QStringLiteral("containing “notes” · Files · At least 5 MB · Modified within the last 2 weeks"));
}

// Forgets the history before and after each test, so none starts with what another left in memory.
class SearchHistoryStoreTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        SearchHistoryStore::forget();
    }
    void TearDown() override
    {
        SearchHistoryStore::forget();
        SupportFolderTest::TearDown();
    }
};

TEST_F(SearchHistoryStoreTest, SavesAtomicallyOffTheWindowAndReadsOncePerRun)
{
    SearchHistory history;
    SearchCriteria criteria;
    criteria.masks = QStringLiteral("*.txt");
    history.record(criteria, QStringLiteral("/tmp"), QDateTime::currentDateTimeUtc());
    SearchHistoryStore::save(history);
    EXPECT_EQ(SearchHistoryStore::history(), history) << "the history in memory changes at once";
    SearchHistoryStore::waitForWrites();
    EXPECT_EQ(SearchHistory::fromJson(get(SearchHistory::fileName())), history);
    // Changes the file behind the store's back. history() must still answer from memory, and the
    // empty history shows up only once forget() has made it read again.
    put(SearchHistory::fileName(), SearchHistory{}.toJson());
    EXPECT_EQ(SearchHistoryStore::history(), history) << "read once per run";
    SearchHistoryStore::forget();
    EXPECT_TRUE(SearchHistoryStore::history().entries.isEmpty());
}

TEST_F(SearchHistoryStoreTest, ADamagedFileIsKeptAsideAndReportedOnce)
{
    put(SearchHistory::fileName(), "{\"entries\": [damaged");
    EXPECT_TRUE(SearchHistoryStore::history().entries.isEmpty());
    // Taking the notice also clears it, so the second call returns false and the user is told
    // once.
    EXPECT_TRUE(SearchHistoryStore::takeDamageNotice());
    EXPECT_FALSE(SearchHistoryStore::takeDamageNotice());
    EXPECT_EQ(get(SearchHistory::fileName() + QStringLiteral(".bad")), "{\"entries\": [damaged");
    // Saving writes the regular file anew; the copy set aside must survive that.
    SearchHistoryStore::save(SearchHistory{});
    SearchHistoryStore::waitForWrites();
    EXPECT_EQ(get(SearchHistory::fileName() + QStringLiteral(".bad")), "{\"entries\": [damaged")
        << "a save never overwrites the damaged file";
}
