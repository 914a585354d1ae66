/*
 * Checks how a FileListModel turns a new listing, filter or sort into Qt model signals, and that
 * persistent indexes stay with their items. Short entries such as "c:7" become file items, Shown
 * resets a model to them, and Signals records the row signals as text in the order sent. A test
 * empties that record, changes the model, then compares the record and often the rows. Row 0 is
 * the parent row unless a filter hides it, so the first item is in row 1.
 */
#include "Panel/FileListModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// "c:7" gives the name c, the path /f/c and the size 7; an entry with no colon gets size 0. A new
// size is how the tests make an item differ while its name stays the same.
FileItems items(const QStringList &entries)
{
    FileItems list;
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(u':');
        FileItem item;
        item.name = fields[0];
        item.path = QStringLiteral("/f/") + item.name;
        item.size = fields.value(1, QStringLiteral("0")).toLongLong();
        list.append(item);
    }
    return list;
}

QStringList rows(const FileListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The model gives no item for the parent row, so null is written as "..".
        const FileItem *item = model.item(row);
        names.append(item ? item->name : QStringLiteral(".."));
    }
    return names;
}

// The model's signals as text: "-1+2" a removal of rows 1 and 2, "+3+4" an insertion, "~0~5" changed rows, "reset",
// "layout".
class Signals
{
public:
    // The connections capture this object's address and have no receiver that would end them, so
    // it must stay where it is for as long as the model sends signals.
    explicit Signals(FileListModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            seen.append(QStringLiteral("-%1-%2").arg(first).arg(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            seen.append(QStringLiteral("+%1+%2").arg(first).arg(last));
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &first, const QModelIndex &last) {
                             seen.append(QStringLiteral("~%1~%2").arg(first.row()).arg(last.row()));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { seen.append(QStringLiteral("reset")); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { seen.append(QStringLiteral("layout")); });
    }
    // Empties the record as it reads it, so that the next expectation sees only the signals sent
    // after this call.
    QStringList take() { return std::exchange(seen, {}); }
    QStringList seen;
};

// A model showing `names` with the parent row, checked by Qt's model tester throughout.
struct Shown
{
    // The body runs after the members are built, so the tester checks this reset and the spy
    // already holds "reset" when a test begins. That is why the tests call take() before the
    // change they measure.
    explicit Shown(const QStringList &names)
    {
        model.reset(ListingUpdate::plain(items(names), FileSort()), std::nullopt, true);
    }
    // The tester and the spy are given the model's address, so the model must be declared before
    // them; it is then also destroyed after them.
    FileListModel model;
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    Signals spy { model };
};

} // namespace

TEST(PanelModel, AnotherListOfTheFolderChangesOnlyTheRowsThatDiffer)
{
    struct Case
    {
        const char *what;
        QStringList before;
        QStringList after;
        bool prepared; // compared off the main thread (else by the model itself)
        QStringList signalled;
    };
    // Rows are numbered as they stand when each signal is sent: removals first, then insertions,
    // then changes. In the first case a goes in at row 1, which moves d to row 3, and c then takes
    // that row. In the second b leaves row 2, e is added at row 4, and c, now in row 2 with size
    // 7, is reported as changed.
    const Case cases[] = {
        { "a later batch", { "b", "d" }, { "a", "b", "c", "d" }, true, { "+1+1", "+3+3" } },
        { "a reload", { "a", "b", "c", "d" }, { "a", "c:7", "d", "e" }, false, { "-2-2", "+4+4", "~2~2" } },
        { "a reload compared elsewhere", { "a", "b", "c" }, { "b", "c:1" }, true, { "-1-1", "~2~2" } },
        { "nothing changed", { "a", "b" }, { "a", "b" }, false, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Shown shown(c.before);
        shown.spy.take();
        // Each case keeps the last name of its old list in the new one, so this index has to
        // survive the update. In the first case d moves from row 2 to row 4.
        const QPersistentModelIndex kept = shown.model.index(shown.model.rowOfName(c.before.last()), 0);
        const FileItems before = shown.model.allItems();
        ListingUpdate update = c.prepared
            ? ListingUpdate::prepared(items(c.after), FileSort(), &before, shown.model.listingNumber(), true)
            : ListingUpdate::plain(items(c.after), FileSort());
        shown.model.update(std::move(update), std::nullopt, true);
        EXPECT_EQ(shown.spy.take(), c.signalled);
        QStringList expected = QStringList { ".." } + c.after;
        // Only names are compared here, so "c:7" is cut to c; the new size shows up in the changed
        // row alone.
        for (QString &name : expected)
            name = name.section(u':', 0, 0);
        EXPECT_EQ(rows(shown.model), expected);
        // A persistent index (the cursor's) stays on its item.
        ASSERT_TRUE(kept.isValid());
        EXPECT_EQ(shown.model.item(kept.row())->name, c.before.last());
    }
}

TEST(PanelModel, AChangeInTooManyRangesMovesTheCursorToItsItem)
{
    // Every other name is new: far more ranges than are signalled one by one.
    QStringList before;
    QStringList after;
    // The names at odd k are the old list and all of them the new one, so the new names lie singly
    // between old ones: about one and a half times MaxRanges separate insertions.
    for (int k = 0; k < 3 * int(ListingUpdate::MaxRanges); ++k) {
        // Leading zeros make the names sort as text in the order of k: n00009 comes before n00010.
        const QString name = QStringLiteral("n%1").arg(k, 5, 10, QLatin1Char('0'));
        if (k % 2)
            before.append(name);
        after.append(name);
    }
    Shown shown(before);
    shown.spy.take();
    const QString name = before[before.size() / 2];
    const QPersistentModelIndex cursor = shown.model.index(shown.model.rowOfName(name), 0);
    const FileItems base = shown.model.allItems();
    // With twelve names, for example, six are old: rows 1 to 6 are reported as changed and 7 to 12
    // as inserted, though the cursor's n00007 moves from row 4 to row 8.
    shown.model.update(ListingUpdate::prepared(items(after), FileSort(), &base, shown.model.listingNumber(), true),
                       std::nullopt, true);
    // The rows from the first difference on changed, and the new ones came at the end.
    EXPECT_EQ(shown.spy.take(),
              QStringList({ QStringLiteral("~1~%1").arg(before.size()),
                            QStringLiteral("+%1+%2").arg(before.size() + 1).arg(after.size()) }));
    // A changed row does not tell Qt that an item moved, so the model itself has to move the
    // persistent index. Otherwise the cursor would stay in its old row, on another file.
    ASSERT_TRUE(cursor.isValid());
    EXPECT_EQ(shown.model.item(cursor.row())->name, name);
    EXPECT_EQ(shown.model.rowOfName(name), cursor.row());
    EXPECT_EQ(shown.model.rowCount(), after.size() + 1);

    // And back: the rows past the new end go first, then the others change; an index on a row that went is gone.
    const QPersistentModelIndex gone = shown.model.index(shown.model.rowOfName(after.first()), 0);
    const FileItems longer = shown.model.allItems();
    shown.model.update(
        ListingUpdate::prepared(items(before), FileSort(), &longer, shown.model.listingNumber(), false), std::nullopt,
        true);
    EXPECT_EQ(shown.spy.take(), QStringList({ QStringLiteral("-%1-%2").arg(before.size() + 1).arg(after.size()),
                                              QStringLiteral("~1~%1").arg(before.size()) }));
    EXPECT_EQ(shown.model.item(cursor.row())->name, name);
    // This name was in row 1, which is not among the rows removed at the end, so Qt's row removal
    // alone would leave the index valid. The model has to drop it because its item went.
    EXPECT_FALSE(gone.isValid());
    EXPECT_EQ(shown.model.rowCount(), before.size() + 1);
}

TEST(PanelModel, TheFilterShowsAndHidesRowsInRanges)
{
    Shown shown({ "a", "b", "c", "d", "e" });
    shown.spy.take();
    const QPersistentModelIndex cursor = shown.model.index(shown.model.rowOfName("d"), 0);
    // Typing a filter hides the parent row and the items that do not match.
    shown.model.setShown(std::vector<qint32> { 1, 3 }, false);
    // The vector holds positions in the full item list, without the parent row: 1 and 3 are b and
    // d. Removals run from the bottom up, e, then c, then the parent row with a, so that one
    // removal does not shift the rows of the next.
    EXPECT_EQ(shown.spy.take(), QStringList({ "-5-5", "-3-3", "-0-1" }));
    EXPECT_EQ(rows(shown.model), QStringList({ "b", "d" }));
    EXPECT_EQ(shown.model.item(cursor.row())->name, "d");
    shown.model.setShown(std::vector<qint32> { 3 }, false);
    EXPECT_EQ(shown.spy.take(), QStringList({ "-0-0" }));
    shown.model.setShown(std::nullopt, true);
    // Only d was in view, in row 0. The parent row, a, b and c go in above it as rows 0 to 3,
    // which puts d in row 4, and e follows in row 5.
    EXPECT_EQ(shown.spy.take(), QStringList({ "+0+3", "+5+5" }));
    EXPECT_EQ(rows(shown.model), QStringList({ "..", "a", "b", "c", "d", "e" }));
    EXPECT_EQ(shown.model.item(cursor.row())->name, "d");
}

TEST(PanelModel, ANewSortMovesTheRowsWithTheirItems)
{
    Shown shown({ "a:3", "b:1", "c:2" });
    shown.spy.take();
    const QPersistentModelIndex cursor = shown.model.index(shown.model.rowOfName("a"), 0);
    const FileSort bySize { FileSort::Key::Size, true };
    shown.model.update(
        ListingUpdate::reordering(bySize.apply(shown.model.allItems()), bySize, shown.model.listingNumber()),
        std::nullopt, true);
    // The same items in another order are one layout change, with no row removed or inserted. By
    // size the order is b 1, c 2, a 3, so the index on a goes from row 1 to row 3.
    EXPECT_EQ(shown.spy.take(), QStringList({ "layout" }));
    EXPECT_EQ(rows(shown.model), QStringList({ "..", "b", "c", "a" }));
    EXPECT_EQ(cursor.row(), 3);
}

TEST(PanelModel, OnlyANewFolderResetsTheRows)
{
    Shown shown({ "a", "b" });
    shown.spy.take();
    shown.model.reset(ListingUpdate::plain(items({ "x" }), FileSort()), std::nullopt, true);
    EXPECT_EQ(shown.spy.take(), QStringList({ "reset" }));
    // Into an empty folder's rows the first batch comes as one insertion.
    shown.model.reset(ListingUpdate::plain({}, FileSort()), std::nullopt, true);
    shown.spy.take();
    // An empty folder still has its parent row, so the three items go in as rows 1 to 3.
    shown.model.update(ListingUpdate::prepared(items({ "a", "b", "c" }), FileSort()), std::nullopt, true);
    EXPECT_EQ(shown.spy.take(), QStringList({ "+1+3" }));
}

TEST(PanelModel, RefreshedItemsRedrawExactlyTheirRows)
{
    Shown shown({ "a", "b", "c", "d", "e" });
    shown.spy.take();
    shown.model.refreshRows({ "/f/b", "/f/c", "/f/e", "/elsewhere/a" });
    // Whole paths are matched, so /elsewhere/a redraws nothing although an item named a is listed.
    // b and c are in adjoining rows and share one signal; e gets its own.
    EXPECT_EQ(shown.spy.take(), QStringList({ "~2~3", "~5~5" }));
    EXPECT_EQ(shown.model.rowOfPath("/f/d"), 4);
    EXPECT_EQ(shown.model.rowOfName("e"), 5);
    // An unknown name gives -1 and not 0, which is the parent row.
    EXPECT_EQ(shown.model.rowOfName("z"), -1);
}
