#include "Files/ListingChange.h"

#include "ItemNames.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

FileItem item(const QString &name, qint64 size = 0)
{
    FileItem result;
    result.name = name;
    result.path = QStringLiteral("/f/") + name;
    result.size = size;
    return result;
}

// "b" or "b:5" (a size).
FileItems items(const QStringList &entries)
{
    FileItems list;
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(u':');
        list.append(item(fields[0], fields.value(1, QStringLiteral("0")).toLongLong()));
    }
    return list;
}

using Ranges = QList<ListingChange::Range>;

// The new list as a view would build it from the old one: the removals from the bottom, then the insertions from
// the top; kept items stay as they were unless the change says they changed.
QStringList replay(const FileItems &before, const FileItems &after, const ListingChange &change)
{
    QList<FileItem> rows = before;
    for (qsizetype r = change.removed.size(); r-- > 0;)
        rows.remove(change.removed[r].first, change.removed[r].count);
    for (const ListingChange::Range &range : change.inserted) {
        for (qsizetype k = range.first; k < range.end(); ++k)
            rows.insert(k, after[k]);
    }
    for (const ListingChange::Range &range : change.changed) {
        for (qsizetype k = range.first; k < range.end(); ++k)
            rows[k] = after[k];
    }
    QStringList shown;
    for (const FileItem &row : rows)
        shown.append(row.name + u':' + QString::number(row.size.value_or(-1)));
    return shown;
}

QStringList shown(const FileItems &list)
{
    return replay(list, list, {});
}

} // namespace

TEST(ListingChange, GivesTheRangesThatTurnOneSortedListIntoTheOther)
{
    const FileSort byName;
    const FileSort bySize { FileSort::Key::Size, true };
    struct Case
    {
        const char *what;
        QStringList before;
        QStringList after;
        FileSort sort;
        bool extends;
        Ranges removed;
        Ranges inserted;
        Ranges changed;
        qsizetype firstDifference;
    };
    const Case cases[] = {
        { "a later batch",
          { "b", "d" },
          { "a", "b", "c", "d", "e" },
          byName,
          true,
          {},
          { { 0, 1 }, { 2, 1 }, { 4, 1 } },
          {},
          0 },
        { "a reload: one gone, one new, one grown",
          { "a", "b", "c", "d" },
          { "a", "c:7", "d", "e" },
          byName,
          false,
          { { 1, 1 } },
          { { 3, 1 } },
          { { 1, 1 } },
          1 },
        { "a batch that lost an item",
          { "a", "b", "c" },
          { "a", "c", "d" },
          byName,
          true,
          { { 1, 1 } },
          { { 2, 1 } },
          {},
          1 },
        { "an item that grew past others",
          { "a:1", "x:2", "b:3", "c:4" },
          { "a:1", "b:3", "c:4", "x:9" },
          bySize,
          false,
          { { 1, 1 } },
          { { 3, 1 } },
          {},
          1 },
        { "runs next to each other merge",
          { "a", "d" },
          { "a", "b", "c", "d", "e", "f" },
          byName,
          false,
          {},
          { { 1, 2 }, { 4, 2 } },
          {},
          1 },
        { "the same list", { "a", "b" }, { "a", "b" }, byName, false, {}, {}, {}, 2 },
        { "from nothing", {}, { "a", "b" }, byName, true, {}, { { 0, 2 } }, {}, 0 },
        { "to nothing", { "a", "b" }, {}, byName, false, { { 0, 2 } }, {}, {}, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FileItems before = items(c.before);
        const FileItems after = items(c.after);
        const ListingChange change = ListingChange::between(before, after, c.sort, c.extends, 100);
        EXPECT_TRUE(change.ranged);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.inserted, c.inserted);
        EXPECT_EQ(change.changed, c.changed);
        EXPECT_EQ(change.firstDifference, c.firstDifference);
        EXPECT_EQ(replay(before, after, change), shown(after));
    }
}

TEST(ListingChange, AnyEditOfALongListReplaysToTheNewList)
{
    QRandomGenerator random(26);
    const FileSort byName;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Names in order ("n00000" …), some left out of each side, some of both grown.
        FileItems before;
        FileItems after;
        for (int k = 0; k < 600; ++k) {
            const QString name = QStringLiteral("n%1").arg(k, 5, 10, QLatin1Char('0'));
            const quint32 roll = random.bounded(10);
            if (roll != 0)
                before.append(item(name, 1));
            if (roll != 1)
                after.append(item(name, roll == 2 ? 2 : 1));
        }
        const bool extends = round % 2 == 0;
        const ListingChange change = ListingChange::between(before, after, byName, extends, 10000);
        ASSERT_TRUE(change.ranged);
        EXPECT_EQ(replay(before, after, change), shown(after));
    }
}

TEST(ListingChange, ABatchThatChangesTooMuchOnlySaysWhereTheListsPart)
{
    // Every other item is new: 50 ranges of insertions, more than the limit of 10.
    FileItems before;
    FileItems after;
    for (int k = 0; k < 100; ++k) {
        const FileItem each = item(QStringLiteral("n%1").arg(k, 3, 10, QLatin1Char('0')));
        if (k % 2)
            before.append(each);
        after.append(each);
    }
    for (const bool extends : { true, false }) {
        const ListingChange change = ListingChange::between(before, after, FileSort(), extends, 10);
        EXPECT_FALSE(change.ranged);
        EXPECT_TRUE(change.inserted.isEmpty());
        EXPECT_EQ(change.firstDifference, 0);
    }
}
