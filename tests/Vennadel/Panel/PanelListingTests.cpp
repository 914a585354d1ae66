/*
 * Runs a file panel on temporary folders and checks what its table, footer and path line show
 * while folders are listed, reloaded, filtered, measured or read by git. Much of that work ends
 * later, so a test typically starts it, lets qWaitFor run the event loop until the result is
 * visible, and only then checks cursor, marks and scroll position. Some tests change state shared
 * by the whole process, namely the listing's pacing, the interface language and the stored
 * favourites, and put it back before they end.
 */
#include "Support/App/PanelTestSupport.h"

#include "Panel/FolderWatcher.h"
#include "Panel/ListingJob.h"
#include "Panel/PanelFooter.h"
#include "Panel/PathLabel.h"

#include "Config/Storage.h"
#include "Support/Localization.h"
#include "Files/Git.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>

#include <cstdio>

#include <sys/stat.h>

using namespace PanelTest;
using VennadelTest::TempTree;

TEST(PanelAddress, AnAddressIsLookedAtOffTheMainThreadAndOpensItsFolderItsFileOrTheNearestFolder)
{
    TempTree tree;
    tree.file("docs/report.txt", "r");
    tree.folder("other");
    auto panel = makePanel(tree.path("other"));
    // An empty address and a relative one are refused at once. A true result only means that the
    // lookup has begun, not that the address exists.
    EXPECT_FALSE(panel->open(""));
    EXPECT_FALSE(panel->open("docs"));
    // A folder opens with the cursor on the parent row, and a file opens its folder with the
    // cursor on the file. For "docs/gone/deeper" neither "deeper" nor "gone" exists, so the panel
    // climbs to "docs".
    const struct
    {
        QString address;
        QString folder;
        QString cursor;
    } cases[] = {
        { tree.path("docs"), tree.path("docs"), ".." },
        { tree.path("docs/report.txt"), tree.path("docs"), "report.txt" },
        { tree.path("docs/gone/deeper"), tree.path("docs"), ".." },
    };
    for (const auto &c : cases) {
        // Each case starts from "other" again. Otherwise the panel would still be in "docs" from
        // the case before, and the wait below would be met without any move.
        panel->navigate(tree.path("other"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 10000));
        ASSERT_TRUE(panel->open(c.address)) << c.address.toStdString();
        // Nothing of the address was asked on the main thread: the panel moves once the answer is in.
        EXPECT_EQ(panel->directory(), tree.path("other")) << c.address.toStdString();
        // The folder can change before its rows are in, so the wait also covers the loading; the
        // cursor has its final place only after that.
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->directory() == c.folder && !panel->isLoading(); }, 10000))
            << c.address.toStdString() << " led to " << panel->directory().toStdString();
        EXPECT_EQ(cursorName(*panel), c.cursor) << c.address.toStdString();
    }
}

TEST(PanelFavorites, TheFolderIsAddedToTheFavouritesOffTheMainThreadAndTheFooterSaysSo)
{
    TempTree tree;
    const QString folder = tree.folder("kept");
    auto panel = makePanel(folder);
    ASSERT_TRUE(panel->perform(Command::AddToFavorites));
    EXPECT_FALSE(panel->progressText()) << "the file is written before the footer tells";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Storage::loadFavorites().contains(QDir::cleanPath(folder)); }, 10000));
    // progressText() is an optional: while it is empty it compares unequal to the text, so the
    // wait simply goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->progressText() == QString("Added “kept” to Favorites"); }, 10000))
        << panel->progressText().value_or(QString()).toStdString();
    // The entry is taken out again so that no later test finds it in the storage.
    ASSERT_TRUE(Storage::removeFavorite(folder).ok());
}

TEST(PanelListing, SmallFolderIsShownAtOnceWithTheParentRowFirst)
{
    TempTree tree;
    tree.folder("docs");
    tree.file("b.txt", "12345");
    tree.file("a.txt");
    auto panel = makePanel(tree.root());
    // Folders come before files and files go by name, although "b.txt" was created before "a.txt".
    // The parent row is shown but not counted, hence the "(3)" below.
    EXPECT_EQ(shownNames(*panel), QStringList({ "..", "docs", "a.txt", "b.txt" }));
    EXPECT_EQ(panel->cursorRow(), 0);
    EXPECT_EQ(panel->footer()->nameLabel->fullText(), "..");
    EXPECT_EQ(panel->footer()->countLabel->text(), "(3)");
    EXPECT_FALSE(panel->progressText());
}

TEST(PanelListing, TheCountInTheFooterIsGroupedAsTheInterfaceLanguageWrites)
{
    TempTree tree;
    for (int i = 0; i < 1234; ++i)
        tree.file(QStringLiteral("f%1").arg(i));
    struct Case
    {
        const char *language;
        const char *count;
    };
    for (const Case c : { Case { "de", "(1.234)" }, Case { "en", "(1,234)" } }) {
        // The language is set before the panel is built, and the panel is destroyed before the
        // language is reset, so no panel lives through a change of language.
        Localization::setUp(QString::fromLatin1(c.language), {});
        auto panel = makePanel(tree.root());
        EXPECT_EQ(panel->footer()->countLabel->text(), QString::fromLatin1(c.count)) << c.language;
        panel.reset();
        Localization::reset();
    }
}

TEST(PanelListing, TheRootHasNoParentRow)
{
    auto panel = makePanel("/");
    ASSERT_GT(panel->model()->rowCount(), 0);
    // The parent row has no item behind it, so an item in row 0 means that the list starts with a
    // real entry.
    EXPECT_NE(panel->model()->item(0), nullptr);
}

TEST(PanelListing, BatchesOfABigFolderKeepTheCursorOnTheItemTheUserChose)
{
    TempTree tree;
    const QString big = tree.folder("big");
    constexpr int files = 200000;
    makeEmptyFiles(big, "n", files);
    auto panel = makePanel(tree.root());
    // A batch at every group of names the lister reads, however fast it reads them.
    ListingJob::setPacing({ 0, 0, std::chrono::milliseconds(0) });
    // The pacing is static and would carry over into other tests. The guard restores the default
    // even when an ASSERT leaves the test early.
    const auto restorePacing = qScopeGuard([] { ListingJob::setPacing({}); });

    // Once the first batch is shown, the user moves to an item; every later batch and the final list keep it.
    struct Batch
    {
        int rows;
        int signalled; // the rows the model's signals account for by then
        QString cursor;
        // Insertions and resets are counted since the batch before, not since the start.
        int insertions;
        int resets;
        QString top; // the item at the top of the table once the batch is shown
    };
    QList<Batch> batches;
    int insertions = 0;
    int resets = 0;
    // The model's rows as its signals tell them: set by a reset, moved by every range inserted or removed.
    int signalled = 0;
    QString chosen;
    QString top;
    FileListModel *model = panel->model();
    // Both ends of the range belong to it: rows 16 to 20 are 20 - 16 + 1 = 5 rows.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, panel.get(), [&](const QModelIndex &, int first, int last) {
        ++insertions;
        signalled += last - first + 1;
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, panel.get(),
                     [&](const QModelIndex &, int first, int last) { signalled -= last - first + 1; });
    QObject::connect(model, &QAbstractItemModel::modelReset, panel.get(), [&] {
        ++resets;
        signalled = model->rowCount();
    });
    // The final list settles when loading is already over and is skipped here, so the list of
    // batches holds partial listings only.
    QObject::connect(model, &FileListModel::rowsSettled, panel.get(), [&] {
        if (!panel->isLoading())
            return;
        batches.append({ model->rowCount(), signalled, cursorName(*panel), std::exchange(insertions, 0),
                         std::exchange(resets, 0), {} });
        // The top row is read once control is back in the event loop, when the table has had time
        // to restore its scroll position. The batch's index is captured by value because more
        // batches may have been appended by then. A parent row at the top leaves the name empty.
        QTimer::singleShot(0, panel.get(), [&, at = batches.size() - 1] {
            if (const FileItem *item = model->item(panel->tableView()->rowAt(0)))
                batches[at].top = item->name;
        });
        // More than 20 rows make sure that row 15 exists. The move itself waits for the event
        // loop, so the cursor is not changed in the middle of the model's own signal.
        if (chosen.isEmpty() && model->rowCount() > 20) {
            QTimer::singleShot(0, panel.get(), [&] {
                panel->setCursorRow(15);
                chosen = cursorName(*panel);
                // The user scrolls it to the top of the table.
                panel->tableView()->scrollTo(model->index(15, 0), QAbstractItemView::PositionAtTop);
                top = chosen;
            });
        }
    });
    panel->navigate(big);
    // The new folder empties the rows (the one reset); its batches follow.
    EXPECT_EQ(std::exchange(resets, 0), 1);
    // Cleared as well, so that the first batch reports its own insertions only.
    insertions = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 60000))
        << "batches so far: " << batches.size() << ", rows: " << model->rowCount();
    // One row more than there are files, for the parent row. The sum kept from the signals must
    // reach the same number, or a view relying on them would be out of step with the model.
    EXPECT_EQ(model->rowCount(), files + 1);
    EXPECT_EQ(signalled, files + 1);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(cursorName(*panel), chosen);
    EXPECT_FALSE(panel->progressText());
    EXPECT_EQ(panel->footer()->countLabel->text(), u'(' + Localization::locale().toString(200000) + u')');

    EXPECT_EQ(panel->model()->item(panel->tableView()->rowAt(0))->name, top);

    // The folder came in several batches, the first of them a part of it only. They grew the rows by insertions
    // alone, the model signalled every row it holds, and from the second batch on the cursor stayed where it was
    // put, at the top of the table.
    QStringList seen;
    for (const Batch &batch : std::as_const(batches))
        seen.append(QString::number(batch.rows));
    // The first batch is recorded before the user has chosen an item, so at least two more are
    // needed to see the choice survive repeated growth.
    ASSERT_GE(batches.size(), 3) << "rows at each batch: " << seen.join(", ").toStdString();
    EXPECT_LT(batches.front().rows, files + 1);
    for (qsizetype i = 0; i < batches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(batches[i].resets, 0);
        EXPECT_GE(batches[i].insertions, 1);
        EXPECT_EQ(batches[i].signalled, batches[i].rows);
        // Batch 0 has no predecessor to compare with, and its cursor was noted before the item was
        // chosen.
        if (i > 0) {
            EXPECT_GT(batches[i].rows, batches[i - 1].rows);
            EXPECT_EQ(batches[i].cursor, chosen);
            EXPECT_EQ(batches[i].top, top);
        }
    }
}

TEST(PanelListing, ALoadSelectingAnItemPutsTheCursorOnIt)
{
    TempTree tree;
    for (const char *name : { "a", "b", "c", "d" })
        tree.file(name);
    auto panel = makePanel(tree.root());
    bool done = false;
    // The name given here is where the cursor goes; the reloads below that pass {} leave it on its
    // item. The callback runs when the load is done.
    panel->load(QStringLiteral("c"), [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(cursorName(*panel), "c");
}

TEST(PanelListing, AnOutsideChangeReloadsAndKeepsCursorAndMarks)
{
    TempTree tree;
    for (const char *name : { "b", "c", "d", "e" })
        tree.file(name);
    auto panel = makePanel(tree.root());
    // A change made before the watcher is ready could go unnoticed, and the waits below would then
    // run out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->watcher() && panel->watcher()->isReady(); }, 10000));
    selectName(*panel, "b");
    // Insert marks an item and moves one row down: "b" is marked and the cursor goes to "c", Down
    // takes it to "d", and the second Insert marks that. "c" is passed over without a mark.
    key(*panel, Qt::Key_Insert);
    key(*panel, Qt::Key_Down);
    key(*panel, Qt::Key_Insert);
    selectName(*panel, "c");
    ASSERT_EQ(markedNames(*panel), QStringList({ "b", "d" }));

    // "a" sorts above the rest and pushes every item down by one row. Marks kept by row number
    // would now sit on "a" and "c" instead of "b" and "d".
    tree.file("a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("a") >= 0; }, 10000));
    EXPECT_EQ(cursorName(*panel), "c");
    EXPECT_EQ(markedNames(*panel), QStringList({ "b", "d" }));

    // A marked item removed outside loses its mark with the reload.
    ASSERT_EQ(std::remove(NativePath::encode(tree.path("d")).constData()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("d") < 0; }, 10000));
    EXPECT_EQ(markedNames(*panel), QStringList({ "b" }));
    EXPECT_EQ(cursorName(*panel), "c");
}

TEST(PanelListing, ChangesInsideASubfolderDoNotReload)
{
    TempTree tree;
    tree.folder("sub");
    auto panel = makePanel(tree.root());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->watcher() && panel->watcher()->isReady(); }, 10000));
    QSignalSpy resets(panel->model(), &QAbstractItemModel::modelReset);
    tree.file("sub/deep.txt");
    // Time for an unwanted reload to show itself, since nothing signals that none will come.
    QTest::qWait(600);
    EXPECT_EQ(resets.count(), 0);
    // A change in the folder itself must still arrive; this rules out that the silence before came
    // from a watcher that had stopped.
    tree.file("top.txt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("top.txt") >= 0; }, 10000));
}

TEST(PanelListing, TheShownFolderRemovedMovesThePanelToItsParent)
{
    TempTree tree;
    const QString gone = tree.folder("gone/inner");
    auto panel = makePanel(gone);
    // rmdir() works because "inner" is empty. "gone" stays, so it is the nearest folder the panel
    // can move to.
    ASSERT_TRUE(::rmdir(NativePath::encode(gone).constData()) == 0);
    panel->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == tree.path("gone") && !panel->isLoading(); }, 10000));
    EXPECT_EQ(panel->progressText().value_or(QString()), "“inner” is no longer there.");
}

TEST(PanelListing, AFolderThatCannotBeReadSaysWhy)
{
    TempTree tree;
    auto panel = makePanel(tree.root());
    panel->navigate(tree.path("missing"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 10000));
    // Only the start of the message is compared, as the reason after it comes from the failure
    // itself. Navigating to a missing folder leaves just the parent row, whereas reloading a shown
    // folder that has vanished moves to its parent.
    EXPECT_TRUE(panel->progressText().value_or(QString()).startsWith("The folder can't be read: "));
    EXPECT_EQ(shownNames(*panel), QStringList({ ".." }));
}

TEST(PanelListing, AReloadThatAddsMoreRowsAboveThanTheTableCouldScrollKeepsTheTopRow)
{
    TempTree tree;
    makeEmptyFiles(tree.root(), "n", 100);
    auto panel = makePanel(tree.root());
    FileTableView *table = panel->tableView();
    // At the end of its range the scroll bar has no room left. To keep the same row on top after
    // the reload it needs a value far above this maximum, and a value set before the range has
    // grown would be cut to the old one.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    const QString top = panel->model()->item(table->rowAt(0))->name;
    selectName(*panel, top);
    // Far more rows come above it than the table could scroll past before.
    makeEmptyFiles(tree.root(), "a", 5000);
    bool done = false;
    panel->load({}, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(panel->model()->item(table->rowAt(0))->name, top);
}

TEST(PanelListing, AFilterTypedInALongFolderShowsItsMatchesWithoutHoldingTheWindow)
{
    TempTree tree;
    makeEmptyFiles(tree.root(), "n", 30000);
    auto panel = makePanel(tree.root());
    ASSERT_EQ(panel->model()->rowCount(), 30001);
    // Counts the expected matches from the names themselves. "2999" gives 13: n2999, n12999,
    // n22999 and n29990 to n29999. The parent row is not among the rows of a filtered list, so no
    // one is added.
    auto matching = [](const QString &text) {
        int count = 0;
        for (int i = 0; i < 30000; ++i)
            count += QStringLiteral("n%1").arg(i).contains(text) ? 1 : 0;
        return count;
    };
    // The matches of a long listing are found in the background; the rows follow.
    type(*panel, "2999");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowCount() == matching("2999"); }, 10000))
        << panel->model()->rowCount();
    EXPECT_EQ(cursorName(*panel), "n2999");
    EXPECT_EQ(panel->filterLabelText(), "Filter: 2999");
    // "n29995" contains both "2999" and "299", so it is still listed when Backspace widens the
    // filter, and the cursor must stay on it although the rows around it change.
    selectName(*panel, "n29995");
    key(*panel, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowCount() == matching("299"); }, 10000))
        << panel->model()->rowCount();
    EXPECT_EQ(cursorName(*panel), "n29995");
    // Clearing the filter needs no search: all rows are expected back as soon as the key has been
    // handled, without a wait.
    key(*panel, Qt::Key_Escape);
    EXPECT_EQ(panel->model()->rowCount(), 30001);
    EXPECT_EQ(cursorName(*panel), "n29995");
}

TEST(PanelListing, AKeyRightAfterAFilterInALongFolderActsOnTheFiltersRows)
{
    TempTree tree;
    makeEmptyFiles(tree.root(), "n", 30000);
    auto panel = makePanel(tree.root());
    ASSERT_EQ(panel->model()->rowCount(), 30001);
    // The matches are found in the background; a key that acts on the rows before they came acts on them, not on
    // the rows shown before.
    type(*panel, "29995");
    // Sent with no wait in between, on purpose. The key has to see the new filter's result first,
    // and only "n29995" matches it; acting on the old rows would mark whatever the cursor stood on
    // before.
    key(*panel, Qt::Key_Insert);
    EXPECT_EQ(markedNames(*panel), QStringList({ "n29995" }));
    EXPECT_EQ(panel->model()->rowCount(), 1);
}

TEST(PanelListing, ClosingCancelsTheListing)
{
    TempTree tree;
    const QString big = tree.folder("big");
    makeEmptyFiles(big, "n", 150000);
    auto panel = makePanel(tree.root());
    panel->navigate(big);
    // Makes sure the listing is still running; closing a panel that had finished would prove
    // nothing.
    ASSERT_TRUE(panel->isLoading());
    panel->close();
    EXPECT_FALSE(panel->isLoading());
    const int rows = panel->model()->rowCount();
    // Long enough for a late batch to arrive. The row count was taken after closing, so any row
    // added by a listing still alive would show.
    QTest::qWait(1500);
    EXPECT_EQ(panel->model()->rowCount(), rows);
    EXPECT_EQ(panel->watcher(), nullptr);
}

TEST(PanelListing, ANameThatIsNotUtf8IsShownEscapedAndActsOnItsBytes)
{
    TempTree tree;
    // The byte E9 would start a three-byte sequence in UTF-8, but a full stop follows it, so the
    // name is not valid UTF-8. decode() has to keep the byte in a form that encode() can turn
    // back.
    const QString name = NativePath::decode(QByteArray("caf\xE9.txt"));
    tree.file(name, "x");
    auto panel = makePanel(tree.root());
    const int row = panel->model()->rowOfName(name);
    ASSERT_GE(row, 0);
    // The shown text spells the byte out as a backslash, "x" and two hex digits. It is for display
    // only: rows are looked up by the decoded name.
    EXPECT_EQ(panel->model()->index(row, FileListModel::Name).data().toString(), "caf\\xE9.txt");
    panel->setCursorRow(row);
    EXPECT_EQ(panel->footer()->nameLabel->fullText(), "caf\\xE9.txt");
    const FileItems chosen = panel->selectedItems();
    ASSERT_EQ(chosen.size(), 1);
    // The path must lead back to the raw byte and not to the four characters shown for it, or an
    // operation would look for a file that does not exist.
    EXPECT_EQ(NativePath::encode(chosen[0].path), NativePath::encode(tree.root()) + "/caf\xE9.txt");
}

TEST(PanelListing, StateKeepsFolderSortAndView)
{
    TempTree tree;
    const FileSort bySize{ FileSort::Key::Size, false };
    auto panel = makePanel(tree.root(), bySize, PanelView::Brief);
    const TileState state = panel->state();
    EXPECT_EQ(state.kind, TileState::Kind::FilePanel);
    EXPECT_EQ(state.path, tree.root());
    EXPECT_EQ(state.sort, bySize);
    EXPECT_EQ(state.view, PanelView::Brief);
    // The state is asked for anew after these changes, so it must follow the panel and not just
    // repeat what the panel was made with.
    panel->setView(PanelView::Detailed);
    panel->apply(FileSort{});
    EXPECT_EQ(panel->state().view, PanelView::Detailed);
    EXPECT_EQ(panel->state().sort, FileSort{});
}

TEST(PanelListing, KeysEnterAFolderAndGoBackToItsParent)
{
    TempTree tree;
    tree.folder("inner");
    tree.file("inner/x");
    auto panel = makePanel(tree.root());
    selectName(*panel, "inner");
    key(*panel, Qt::Key_Return);
    // The folder changes before its rows are there, so the loading is waited for separately before
    // the names are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == tree.path("inner"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 5000));
    EXPECT_EQ(shownNames(*panel), QStringList({ "..", "x" }));
    // With no filter typed, Backspace goes to the parent folder; with one, it removes the filter's
    // last character. On the way up the cursor lands on the folder just left.
    key(*panel, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == tree.root() && !panel->isLoading(); }, 5000));
    EXPECT_EQ(cursorName(*panel), "inner");
}

TEST(PanelListing, FooterCountsTheFilteredItemsAndThePathLineAbbreviatesHome)
{
    TempTree tree;
    for (int i = 0; i < 12; ++i)
        tree.file(QStringLiteral("item%1").arg(i));
    tree.file("readme");
    auto panel = makePanel(tree.root());
    panel->setFilter("read");
    // One match, "readme", out of 12 numbered items and itself. Without a filter only the total is
    // written.
    EXPECT_EQ(panel->footer()->countLabel->text(), "(1 of 13)");
    EXPECT_EQ(panel->filterLabelText(), "Filter: read");
    panel->setFilter({});
    EXPECT_EQ(panel->footer()->countLabel->text(), "(13)");
    // The free space comes in later than the rows, and its amount depends on the machine, so only
    // the end of the text is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->footer()->freeLabel->text().endsWith(" available"); }, 5000));

    auto home = makePanel(QDir::homePath());
    EXPECT_EQ(home->pathText(), "~");
}

TEST(PanelGit, ChangesAreLetteredIgnoredItemsDimmedAndTheBranchNamed)
{
    if (Git::executable().isEmpty())
        GTEST_SKIP() << "no git";
    TempTree tree;
    tree.file("kept.txt", "one");
    tree.file("changed.txt", "one");
    tree.file(".gitignore", "*.log\n");
    auto git = [&](const QStringList &arguments) {
        QProcess process;
        process.setWorkingDirectory(tree.root());
        // A commit needs a name and an address; giving them on the command line makes the test
        // independent of the user's git settings.
        process.start(Git::executable(), QStringList{ "-c", "user.email=t@example.org", "-c", "user.name=T" } + arguments);
        return process.waitForFinished(30000) && process.exitCode() == 0;
    };
    // The branch is named explicitly because the default name depends on git's configuration, and
    // the path line is compared with "main" below.
    ASSERT_TRUE(git({ "init", "-q", "-b", "main" }));
    ASSERT_TRUE(git({ "add", "." }));
    ASSERT_TRUE(git({ "commit", "-q", "-m", "start" }));
    // Made after the commit, these give one file of each kind: "changed.txt" is modified,
    // "new.txt" is untracked, and "build.log" is ignored through the "*.log" pattern. "kept.txt"
    // stays as committed and gets no letter.
    tree.file("changed.txt", "two");
    tree.file("new.txt");
    tree.file("build.log");

    auto panel = makePanel(tree.root());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->git().has_value(); }, 30000));
    auto letter = [&](const QString &name) {
        return panel->model()->index(panel->model()->rowOfName(name), FileListModel::Git).data().toString();
    };
    EXPECT_EQ(letter("changed.txt"), "M");
    EXPECT_EQ(letter("new.txt"), "?");
    EXPECT_EQ(letter("kept.txt"), "");
    const FileItem *log = panel->model()->item(panel->model()->rowOfName("build.log"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(panel->model()->isIgnored(*log));
    EXPECT_FALSE(panel->tableView()->isColumnHidden(FileListModel::Git));
    EXPECT_TRUE(panel->pathText().endsWith("  \u2387 main"));

    // A plain folder outside the repository hides the column and the branch.
    TempTree plain;
    panel->navigate(plain.root());
    // The optional has to become empty again; a status left over from the repository would keep
    // the column and the branch on show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->model()->git().has_value(); }, 30000));
    EXPECT_TRUE(panel->tableView()->isColumnHidden(FileListModel::Git));
    EXPECT_FALSE(panel->pathText().contains("\u2387"));
}

TEST(PanelMeasuring, AMeasuredFolderShowsCalculatingThenItsSize)
{
    TempTree tree;
    // 1000 bytes here and 234 one level deeper make 1234, so the total is right only if subfolders
    // are measured too.
    tree.file("box/a", QByteArray(1000, 'a'));
    tree.file("box/deeper/b", QByteArray(234, 'b'));
    tree.file("loose", QByteArray(5, 'c'));
    auto panel = makePanel(tree.root());
    selectName(*panel, "box");
    EXPECT_EQ(panel->footer()->sizeLabel->text(), "Folder");
    const int row = panel->cursorRow();
    // A plain QModelIndex does not follow its row when rows move, so it can be read again below
    // only because the folder's contents stay the same.
    const QModelIndex size = panel->model()->index(row, FileListModel::Size);
    EXPECT_EQ(size.data().toString(), "\u2014");
    // On a folder this command starts the measuring. The footer then gives the exact size, while
    // the column rounds the same 1234 bytes to "1 KB".
    ASSERT_TRUE(panel->perform(Command::QuickLook));
    const QString measured = sizeFormatString(SizeFormat::Exact, 1234, QLocale());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->footer()->sizeLabel->text() == measured; }, 10000));
    EXPECT_EQ(size.data().toString(), "1 KB");
    // Marked items add their sizes, measured folders included.
    key(*panel, Qt::Key_Insert);
    selectName(*panel, "loose");
    key(*panel, Qt::Key_Insert);
    EXPECT_EQ(panel->footer()->nameLabel->fullText(), "2 selected");
    // 1234 bytes of the measured folder and 5 of "loose" make 1239.
    EXPECT_EQ(panel->footer()->sizeLabel->text(), sizeFormatString(SizeFormat::Exact, 1239, QLocale()));
}

TEST(PanelListing, AFolderThatBecomesUnreadableKeepsItsRowsUntilItCanBeReadAgain)
{
    // Root can read a folder whatever its mode, so the chmod below would not make the listing
    // fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    TempTree tree;
    const QString folder = tree.folder("locked");
    tree.file("locked/a");
    auto panel = makePanel(folder);
    const QByteArray native = NativePath::encode(folder);
    ASSERT_EQ(::chmod(native.constData(), 0), 0);
    panel->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading() && panel->progressText(); }, 10000));
    EXPECT_TRUE(panel->progressText()->startsWith("The folder can't be read: "));
    // Unlike a move to a folder that can't be read, a failed reload keeps the rows already shown
    // and only adds the message.
    EXPECT_EQ(shownNames(*panel), QStringList({ "..", "a" }));
    ASSERT_EQ(::chmod(native.constData(), 0755), 0);
    panel->load();
    // The message has to disappear too: a reload that succeeds takes back the failure of the one
    // before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading() && !panel->progressText(); }, 10000));
    EXPECT_EQ(shownNames(*panel), QStringList({ "..", "a" }));
}

TEST(PanelListing, AReloadKeepsTheTopRowWhenAnItemIsAddedAbove)
{
    TempTree tree;
    for (int i = 0; i < 200; ++i)
        tree.file(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')));
    auto panel = makePanel(tree.root());
    selectName(*panel, "n150");
    panel->tableView()->scrollTo(panel->model()->index(panel->cursorRow(), 0), QAbstractItemView::PositionAtTop);
    const int top = panel->tableView()->rowAt(0);
    // The name is remembered and not the row, since "a-first" sorts above all the others and moves
    // each of them down by one: "n150" goes from row 151 to row 152.
    const QString topName = panel->model()->item(top)->name;
    tree.file("a-first");
    bool done = false;
    panel->load({}, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(cursorName(*panel), "n150");
    EXPECT_EQ(panel->model()->item(panel->tableView()->rowAt(0))->name, topName);
}
