/*
 * Feeds batches of hits to a SearchResultsModel and reads the order of its rows, before and after
 * a sort column is chosen. The helper order() turns the rows into short "folder:name" strings, so
 * an expected order can be written as a list.
 */
#include "Search/SearchResultsModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

SearchResult hit(const QString &folder, const QString &name, std::optional<qint64> size,
                 std::optional<QDateTime> modified = std::nullopt)
{
    return SearchResult(folder + u'/' + name, std::nullopt, name, false, size, modified, std::nullopt);
}

QStringList order(const SearchResultsModel &model)
{
    QStringList list;
    for (const SearchResult &result : model.results())
        list.append(result.location() + u':' + result.name);
    return list;
}

} // namespace

TEST(SearchResultsModel, AppendsRowsWithoutResettingAndKeepsTheOrderFoundUntilAColumnIsChosen)
{
    SearchResultsModel model;
    // The spies tell inserting from resetting; a reset would make an attached view lose its
    // selection and scroll position.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.append({ hit("/b", "z.txt", 1), hit("/a", "a.txt", 2) });
    model.append({ hit("/c", "m.txt", std::nullopt) });
    EXPECT_EQ(resets.count(), 0);
    // One signal per batch, not per row: three hits arrive in two appends.
    EXPECT_EQ(inserts.count(), 2);
    EXPECT_EQ(order(model), (QStringList{ "/b:z.txt", "/a:a.txt", "/c:m.txt" }));
    EXPECT_EQ(model.index(2, SearchResultsModel::Size).data().toString(), QStringLiteral("—"));
}

TEST(SearchResultsModel, SortsStablyAndMergesLaterHitsIntoTheChosenOrder)
{
    SearchResultsModel model;
    // Two equal sizes and one unknown: ascending, the unknown one leads and the equal ones stay as
    // appended.
    model.append({ hit("/b", "file10", 5), hit("/a", "file2", 5), hit("/c", "File1", std::nullopt) });
    model.sort(SearchResultsModel::Size, Qt::AscendingOrder);
    EXPECT_EQ(order(model), (QStringList{ "/c:File1", "/b:file10", "/a:file2" })) << "no size first; equal keep order";
    model.sort(SearchResultsModel::Name, Qt::AscendingOrder);
    EXPECT_EQ(order(model), (QStringList{ "/c:File1", "/a:file2", "/b:file10" })) << "numbers read as numbers";
    // Both land inside the sorted rows: file0 at the top, and the second file2 behind the first.
    model.append({ hit("/d", "file2", 1), hit("/e", "file0", 1) });
    EXPECT_EQ(order(model), (QStringList{ "/e:file0", "/c:File1", "/a:file2", "/d:file2", "/b:file10" }))
        << "a later equal name goes after the earlier one";
    model.sort(SearchResultsModel::Location, Qt::DescendingOrder);
    EXPECT_EQ(order(model).first(), QStringLiteral("/e:file0"));
    const QDateTime day(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    SearchResultsModel dates;
    dates.append({ hit("/x", "new", 1, day), hit("/x", "undated", 1), hit("/x", "old", 1, day.addDays(-1)) });
    dates.sort(SearchResultsModel::Modified, Qt::AscendingOrder);
    EXPECT_EQ(order(dates), (QStringList{ "/x:undated", "/x:old", "/x:new" }));
    // Column -1 ends the sorting. By date the next hit would belong right after the undated one;
    // now it goes last.
    dates.sort(-1);
    dates.append({ hit("/x", "later", 1, day.addDays(-5)) });
    EXPECT_EQ(order(dates).last(), QStringLiteral("/x:later")) << "no column: appended at the end";
}
