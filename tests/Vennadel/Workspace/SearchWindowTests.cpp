/*
 * Drives file searching through a workspace window from the find action to its outcome: the dialog
 * runs a search, fills its table, and then either goes to one hit in its folder or lists the hits
 * in the panel. Loading, searching and closing end in the event loop, so the tests wait for a
 * condition after such a step before they read state. Other tests hand SearchResult values
 * straight to a panel and check what such a listing refuses, by the message shown and by what is
 * on disk afterwards.
 */
#include "WindowFixture.h"

#include "Panel/FileListModel.h"
#include "Panel/FileTableView.h"
#include "Panel/ItemActions/PanelCompression.h"
#include "Panel/PanelCommander.h"
#include "Panel/SearchListing.h"
#include "Search/SearchDialog.h"
#include "Search/SearchHistoryStore.h"
#include "Search/SearchResultsModel.h"
#include "Search/SearchResultsTableView.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include "Base/NativePath.h"
#include <QMessageBox>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// Polls until the condition holds and returns false on timeout instead of failing the test, so
// callers wrap it in ASSERT_TRUE. The condition runs many times and must bear being called while
// objects are still loading or already gone.
template<typename Condition> bool waitFor(Condition condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        // The deadline is looked at only after a failed check, so a condition that already holds
        // succeeds even with 0 milliseconds.
        if (deadline.hasExpired())
            return false;
        // qWait runs the event loop. A plain sleep would hold up the very events the condition is
        // waiting for.
        QTest::qWait(10);
    }
    return true;
}

// Gives the focused tile, so with two panels it is whichever has the focus. The layout must have a
// focused tile, since the value is dereferenced unchecked; a focused tile of another kind gives
// null.
FilePanelTile *onlyPanel(WorkspaceWindowController &window)
{
    return qobject_cast<FilePanelTile *>(window.tile(*window.layout().focused));
}

// Names come in the model's order, so a test that doesn't care about order sorts them first. The
// parent row isn't among them: the first test counts 2 items while showsParentRow() is true.
QStringList listedNames(FilePanelTile *panel)
{
    QStringList names;
    for (const FileItem &item : panel->model()->allItems())
        names.append(item.name);
    return names;
}

// Reads the disk, not the panel. Hidden entries are included so that a leftover with a leading dot
// would show up too, and sorting makes the result comparable with a literal list.
QStringList listing(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// Finds the dialog as long as the object exists, hidden or not. A null result after closing
// therefore means that it has been deleted.
SearchDialog *searchDialog(WorkspaceWindowController &window)
{
    return window.window()->findChild<SearchDialog *>();
}

// Runs a search of `masks` in the open search window and waits for its end.
void search(SearchDialog *dialog, const QString &masks)
{
    // setText replaces the masks of an earlier search. The ASSERT below leaves only this helper
    // when it fails, so the calling test runs on to its own checks.
    dialog->maskField()->setText(masks);
    QTest::keyClick(dialog->maskField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !dialog->isSearching(); }));
}

// The search history outlives a single dialog, so it is cleared before each test, against what ran
// earlier, and after it, to leave nothing behind.
class SearchWindowTest : public testing::Test
{
protected:
    void SetUp() override { SearchHistoryStore::forget(); }
    void TearDown() override { SearchHistoryStore::forget(); }
};

} // namespace

TEST_F(SearchWindowTest, FindFilesSearchesThePanelsFolderAndShowsTheHitsInThePanel)
{
    TempTree tree;
    tree.file("docs/a.txt", "alpha");
    tree.file("docs/deep/b.txt", "beta");
    tree.file("docs/c.md", "gamma");
    auto window = openWindow({}, {}, tree.path("docs"));
    FilePanelTile *panel = onlyPanel(*window);
    ASSERT_NE(panel, nullptr);
    // The folder shows 3 entries: a.txt, c.md and the subfolder deep. The file b.txt inside deep
    // isn't counted.
    ASSERT_TRUE(waitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 3; }));
    ASSERT_TRUE(window->validate(TileAction::FindFiles));
    window->perform(TileAction::FindFiles);
    SearchDialog *dialog = searchDialog(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->folder(), tree.path("docs"));
    EXPECT_FALSE(window->validate(TileAction::FindFiles)) << "one search window at a time";

    search(dialog, QStringLiteral("*.txt"));
    EXPECT_EQ(dialog->model()->rowCount(), 2);
    // Ctrl+Return lists all hits in the panel, while plain Return, used in the next test, goes to
    // the current hit only.
    QTest::keyClick(dialog->tableView(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return searchDialog(*window) == nullptr; })) << "the window closes";
    ASSERT_NE(panel->searchResults(), nullptr);
    // Two of the three files match *.txt: docs/a.txt and docs/deep/b.txt. The count tells this
    // listing from the folder's own 3 entries.
    ASSERT_TRUE(waitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 2; }));
    QStringList names = listedNames(panel);
    names.sort();
    EXPECT_EQ(names, (QStringList{ QStringLiteral("a.txt"), QStringLiteral("b.txt") }));
    EXPECT_EQ(panel->pathText(), QStringLiteral("Search results: *.txt in ") + tree.path("docs"));
    // A location is given relative to the searched folder: docs/deep/b.txt searched from docs
    // gives "deep".
    EXPECT_EQ(panel->searchResults()->location(tree.path("docs/deep/b.txt")), QStringLiteral("deep"));
    EXPECT_TRUE(panel->showsParentRow());

    // Creating an item has no folder to go into: refused with a message.
    EXPECT_TRUE(panel->perform(Command::NewFolder));
    // The command counts as handled, hence the true above, although it is refused. The message is
    // a child of the window and is found by its object name.
    auto *box = window->window()->findChild<QMessageBox *>(QStringLiteral("panelMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("This isn't possible in search results."));
    EXPECT_TRUE(box->informativeText().startsWith(QStringLiteral("Go back to “docs” with "))) << box->informativeText().toStdString();
    box->close();
    box->deleteLater();
    // The searched folder is the likeliest place for a misdirected new folder, so it is checked on
    // disk.
    EXPECT_FALSE(tree.exists("docs/untitled folder"));

    // The parent row leads back to the searched folder.
    panel->perform(Command::GoToParent);
    ASSERT_TRUE(waitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 3; }));
    EXPECT_EQ(panel->searchResults(), nullptr);
    EXPECT_EQ(panel->directory(), tree.path("docs"));
}

TEST_F(SearchWindowTest, GoToShowsTheHitInItsFolderWithTheCursorOnIt)
{
    TempTree tree;
    tree.file("top/one/x.log", "");
    tree.file("top/two/y.txt", "");
    auto window = openWindow({}, {}, tree.path("top"));
    FilePanelTile *panel = onlyPanel(*window);
    window->perform(TileAction::FindFiles);
    SearchDialog *dialog = searchDialog(*window);
    ASSERT_NE(dialog, nullptr);
    // The mask has no wildcard and still finds y.txt, so it isn't compared with the whole name;
    // x.log has no "y" and stays out.
    search(dialog, QStringLiteral("y"));
    ASSERT_EQ(dialog->model()->rowCount(), 1);
    // The first hit becomes current without a click, which is what lets Return act on it at once.
    EXPECT_EQ(dialog->tableView()->currentIndex().row(), 0);
    QTest::keyClick(dialog->tableView(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return searchDialog(*window) == nullptr; }));
    // The folder and the cursor may arrive at different moments, so both are checked in one
    // condition. The row may have no item while the panel loads, hence the test of the pointer
    // before its name is read.
    ASSERT_TRUE(waitFor([&] {
        const FileItem *item = panel->model()->item(panel->cursorRow());
        return panel->directory() == tree.path("top/two") && item && item->name == QStringLiteral("y.txt");
    }));
}

TEST(SearchListing, LeavesOutHitsInsideArchivesAndNamesTheSearch)
{
    SearchCriteria criteria;
    criteria.masks = QStringLiteral("  ");
    criteria.containingText = QStringLiteral("todo");
    const QString home = QDir::homePath();
    // The second value is the path inside an archive. It is set for b.txt only, which makes that a
    // hit within p.zip rather than a file on disk.
    const QList<SearchResult> hits{
        SearchResult(home + QStringLiteral("/w/a.txt"), std::nullopt, QStringLiteral("a.txt"), false, 1, {}, {}),
        SearchResult(home + QStringLiteral("/w/p.zip"), QStringLiteral("in/b.txt"), QStringLiteral("b.txt"), false,
                     1, {}, {}),
    };
    // Blank masks and the trailing slash are given on purpose: the title below shows "*" for the
    // masks and "~/w" for the folder.
    const SearchListing listing = SearchListing::make(hits, criteria, home + QStringLiteral("/w/"));
    EXPECT_EQ(listing.paths, QStringList{ home + QStringLiteral("/w/a.txt") });
    EXPECT_EQ(listing.leftOut, 1);
    EXPECT_EQ(listing.title, QStringLiteral("Search results: * containing “todo” in ~/w"));
    // Four cases of a location: directly in the searched folder gives an empty string, below it a
    // relative path, outside it the full folder path, and outside it but under the home folder a
    // path shortened with "~".
    EXPECT_EQ(listing.location(home + QStringLiteral("/w/a.txt")), QString());
    EXPECT_EQ(listing.location(home + QStringLiteral("/w/x/y/a.txt")), QStringLiteral("x/y"));
    EXPECT_EQ(listing.location(QStringLiteral("/elsewhere/a.txt")), QStringLiteral("/elsewhere"));
    EXPECT_EQ(listing.location(home + QStringLiteral("/other/a.txt")), QStringLiteral("~/other"));
    // The root's path is itself a slash, so cutting off folder plus separator would go wrong here.
    // /usr/bin/ls must give "usr/bin", with no letter lost and no leading slash.
    SearchListing root = SearchListing::make({}, criteria, QStringLiteral("/"));
    EXPECT_EQ(root.location(QStringLiteral("/usr/bin/ls")), QStringLiteral("usr/bin"));
}

TEST_F(SearchWindowTest, NothingIsCopiedIntoAPanelThatShowsSearchResults)
{
    TempTree tree;
    tree.file("from/item.txt", "x");
    tree.file("found/hit.txt", "y");
    auto window = openWindow({}, {}, tree.path("from"));
    FilePanelTile *source = onlyPanel(*window);
    window->perform(TileAction::NewPanel);
    // The new panel takes the focus, so the same helper now returns the second panel. The check
    // below guards against getting the source again.
    FilePanelTile *results = onlyPanel(*window);
    ASSERT_NE(results, source);
    results->showSearchResults({ SearchResult(tree.path("found/hit.txt"), std::nullopt, QStringLiteral("hit.txt"),
                                              false, 1, {}, {}) },
                               SearchCriteria(), tree.path("found"));
    ASSERT_TRUE(waitFor([&] { return !results->isLoading() && results->model()->allItems().size() == 1; }));
    // The copy starts from the focused source panel, with the results panel as the other one.
    window->focusTile(source->id());
    // Naming item.txt in the navigation puts the cursor on it, which gives the copy its one item.
    source->navigate(tree.path("from"), QStringLiteral("item.txt"));
    ASSERT_TRUE(waitFor([&] { return !source->isLoading() && source->selectedItems().size() == 1; }));
    EXPECT_TRUE(source->perform(Command::CopyToOtherPanel));
    auto *box = window->window()->findChild<QMessageBox *>(QStringLiteral("panelMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Items can't be copied into search results."));
    box->close();
    EXPECT_FALSE(tree.exists("found/item.txt"));
}

TEST_F(SearchWindowTest, AHitInsideAnArchiveIsGoneToInsideTheArchiveAndLeftOutOfThePanelListing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("bsdtar")).isEmpty())
        GTEST_SKIP() << "bsdtar is not installed";
    TempTree tree;
    tree.file("src/docs/inner/found.txt", "x");
    tree.folder("work");
    QProcess tar;
    // Running in src makes the entries start at docs/, so the hit's address below is
    // pack.zip/docs/inner.
    tar.setWorkingDirectory(tree.path("src"));
    // With -a, bsdtar picks the archive format from the file name's ending, here .zip.
    tar.start(QStringLiteral("bsdtar"), { "-a", "-cf", tree.path("work/pack.zip"), "docs" });
    ASSERT_TRUE(tar.waitForFinished(30000));
    ASSERT_EQ(tar.exitCode(), 0);
    tree.file("work/plain.txt", "y");
    auto window = openWindow({}, {}, tree.path("work"));
    FilePanelTile *panel = onlyPanel(*window);
    window->perform(TileAction::FindFiles);
    SearchDialog *dialog = searchDialog(*window);
    ASSERT_NE(dialog, nullptr);
    // The box is set only for this search. The second one below leaves it alone and still expects
    // the hit inside the archive to be found and left out.
    dialog->archivesBox()->setChecked(true);
    search(dialog, QStringLiteral("*.txt"));
    ASSERT_EQ(dialog->model()->rowCount(), 2);
    // The order of the two hits isn't relied on: if row 0 has a path inside an archive it is the
    // one wanted, otherwise it is row 1.
    int inArchive = dialog->model()->results().at(0).pathInArchive ? 0 : 1;
    EXPECT_EQ(dialog->model()->index(inArchive, SearchResultsModel::Location).data().toString(),
              NativePath::displayText(tree.path("work/pack.zip/docs/inner")));
    dialog->tableView()->selectRow(inArchive);
    dialog->goToResult();
    // Going to the hit opens the archive in the panel, and the address joins the archive's own
    // path with the folder inside it.
    ASSERT_TRUE(waitFor([&] {
        const FileItem *item = panel->model()->item(panel->cursorRow());
        return panel->archive() && panel->address() == tree.path("work/pack.zip/docs/inner") && item
            && item->name == QStringLiteral("found.txt");
    })) << panel->address().toStdString();
    // The dialog must be gone before the next find action, which isn't available while one is
    // open.
    ASSERT_TRUE(waitFor([&] { return searchDialog(*window) == nullptr; }));

    window->perform(TileAction::FindFiles);
    dialog = searchDialog(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->folder(), tree.path("work")) << "the folder holding the archive is searched";
    search(dialog, QStringLiteral("*.txt"));
    dialog->showInPanel();
    ASSERT_TRUE(waitFor([&] { return panel->searchResults() && !panel->isLoading(); }));
    // Both hits are found again, but only plain.txt can be listed; the one in the archive is
    // counted in leftOut.
    EXPECT_EQ(panel->searchResults()->leftOut, 1);
    EXPECT_EQ(listedNames(panel), QStringList{ QStringLiteral("plain.txt") });
}

TEST_F(SearchWindowTest, AHitRenamedInTheResultsKeepsItsPlaceThere)
{
    TempTree tree;
    const QString first = tree.file("found/one/first.txt", "1");
    const QString second = tree.file("found/two/second.txt", "2");
    auto window = openWindow({}, {}, tree.path("found"));
    FilePanelTile *panel = onlyPanel(*window);
    // Builds a hit as a search would, taking the name from what follows the last slash:
    // found/one/first.txt gives first.txt.
    const auto hitAt = [](const QString &path) {
        return SearchResult(path, std::nullopt, path.mid(path.lastIndexOf(u'/') + 1), false, 1, {}, {});
    };
    panel->showSearchResults({ hitAt(first), hitAt(second) }, SearchCriteria(), tree.path("found"));
    ASSERT_TRUE(waitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 2; }));
    // The cursor starts on the first hit, and that is the one F2 renames.
    ASSERT_EQ(panel->model()->item(panel->cursorRow())->name, QStringLiteral("first.txt"));
    panel->tableView()->setFocus();
    QTest::keyClick(panel->tableView(), Qt::Key_F2);
    // The name editor is recognised as the line edit that has the keyboard focus, so typing must
    // wait until it has appeared.
    ASSERT_TRUE(waitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }));
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Everything is selected so that the typed text replaces the whole name, ending included.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("renamed.txt"));
    QTest::keyClick(field, Qt::Key_Return);
    // Waits for the file on disk as well as the reloaded list, as either may be ready first.
    ASSERT_TRUE(waitFor([&] { return tree.exists("found/one/renamed.txt") && !panel->isLoading()
                                      && listedNames(panel).contains(QStringLiteral("renamed.txt")); }))
        << listedNames(panel).join(u' ').toStdString();
    ASSERT_NE(panel->searchResults(), nullptr);
    // The new path stands where the old one was, ahead of the second hit. A listing that dropped
    // or appended the renamed file would fail here.
    EXPECT_EQ(panel->searchResults()->paths, (QStringList{ tree.path("found/one/renamed.txt"), second }));
}

TEST_F(SearchWindowTest, DuplicateAndCompressAreRefusedInSearchResultsAndMakeNothing)
{
    // The searched folder holds a file of the same name as the hit in its subfolder: neither may be copied or
    // packed in place of the hit.
    TempTree tree;
    tree.file("root/note.txt", "top");
    tree.file("root/deep/note.txt", "hit");
    auto window = openWindow({}, {}, tree.path("root"));
    FilePanelTile *panel = onlyPanel(*window);
    panel->showSearchResults({ SearchResult(tree.path("root/deep/note.txt"), std::nullopt, QStringLiteral("note.txt"),
                                            false, 3, {}, {}) },
                             SearchCriteria(), tree.path("root"));
    ASSERT_TRUE(waitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 1; }));
    // With nothing marked, the item under the cursor is the selection, so moving the cursor is
    // enough to select the hit.
    panel->setCursorRow(panel->model()->rowOfName(QStringLiteral("note.txt")));
    ASSERT_EQ(panel->selectedItems().size(), 1);
    // Both entry points are called directly rather than through a key or menu, so the refusal has
    // to come from the actions themselves.
    const std::function<void()> actions[] = {
        [&] { PanelCommander::of(panel)->duplicateSelection(); },
        [&] { PanelCompression::start(panel, panel->selectedItems()); },
    };
    for (const auto &act : actions) {
        act();
        QMessageBox *box = nullptr;
        ASSERT_TRUE(waitFor([&] {
            box = window->window()->findChild<QMessageBox *>(QStringLiteral("panelMessage"));
            return box && box->isVisible();
        }));
        EXPECT_EQ(box->text(), QStringLiteral("This isn't possible in search results."));
        // Deleted at once, not later: otherwise the second round could find the first round's box
        // and pass without a message of its own.
        delete box;
        // Work that was started in spite of the message would have to end first, so the listings
        // below can't miss its output.
        ASSERT_TRUE(waitFor([&] { return window->transfers()->isIdle(); }));
    }
    EXPECT_EQ(listing(tree.path("root")), (QStringList{ "deep", "note.txt" }));
    EXPECT_EQ(listing(tree.path("root/deep")), QStringList{ "note.txt" });
}
