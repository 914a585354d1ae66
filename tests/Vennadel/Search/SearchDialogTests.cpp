/*
 * Drives a SearchDialog through its widgets and accessors and checks the form, the recent
 * searches, the result table and the calls made to its SearchTarget. Several tests replace the
 * search itself with a lambda given to setEngineForTesting; it runs off the test's thread, so the
 * tests poll with waitFor, which keeps the event loop turning while hits arrive. The tests that
 * set no lambda and start a search walk real files in a TempTree. The engine and the history store
 * are static state shared between tests, and the fixture resets both. What the dialog reports to
 * its surroundings is collected in Calls.
 */
#include "Search/SearchDialog.h"
#include "Search/SearchHistoryStore.h"
#include "Search/SearchResultsModel.h"
#include "Search/SearchResultsTableView.h"

#include "Support/SupportFolderTest.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempTree.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using VennadelTest::TempTree;

namespace {

// Polls the condition about every 10 ms until it holds or the time is up, and returns whether it
// held. The condition is tested before the deadline, so one that already holds succeeds without a
// wait, even with a limit of 0.
template<typename Condition> bool waitFor(Condition condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // qWait processes events while it waits. A plain sleep would block the test's thread, and
        // hits queued for the dialog would not be delivered.
        QTest::qWait(10);
    }
    return true;
}

// Records what the dialog passes to its target. The lambdas made by targetRecording keep a
// reference to it, so it has to be declared before the dialog and outlive it.
struct Calls
{
    QList<SearchResult> wentTo;
    // Replaced at each hand-over, unlike the other lists, which grow by one hit per call; it holds
    // the latest list handed to a panel.
    QList<SearchResult> shown;
    QString shownFolder;
    QList<SearchResult> viewed;
    QList<SearchResult> edited;
};

// Builds a target whose callbacks write into the given Calls instead of opening anything.
SearchTarget targetRecording(Calls &calls)
{
    SearchTarget target;
    target.goTo = [&calls](const SearchResult &hit) { calls.wentTo.append(hit); };
    target.showResults = [&calls](const QList<SearchResult> &hits, const SearchCriteria &, const QString &folder) {
        calls.shown = hits;
        calls.shownFolder = folder;
    };
    target.view = [&calls](const SearchResult &hit) { calls.viewed.append(hit); };
    target.edit = [&calls](const SearchResult &hit) { calls.edited.append(hit); };
    // The key presses on the result table in the tests depend on this mapping: F3 stands for the
    // viewer and F4 for the editor. Other commands get no key stroke.
    target.keyStroke = [](Command command) -> std::optional<KeyStroke> {
        if (command == Command::Viewer)
            return KeyStroke::fromQt(Qt::Key_F3, Qt::NoModifier, {});
        if (command == Command::Edit)
            return KeyStroke::fromQt(Qt::Key_F4, Qt::NoModifier, {});
        return std::nullopt;
    };
    return target;
}

// Makes a file hit whose name is the part after the last slash, so "/r/one.txt" is named
// "one.txt". Without a slash lastIndexOf gives -1, and mid(0) takes the whole path as the name.
SearchResult hit(const QString &path, std::optional<qint64> size = std::nullopt)
{
    return SearchResult(path, std::nullopt, path.mid(path.lastIndexOf(u'/') + 1), false, size, std::nullopt,
                        std::nullopt);
}

// Gives each test an empty in-memory history and takes its engine away afterwards, so that the
// order of the tests does not matter.
class SearchDialogTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        // Drops the history held in memory, so that the next access reads the file again instead
        // of showing what an earlier test recorded.
        SearchHistoryStore::forget();
    }
    void TearDown() override
    {
        // An empty function brings back the built-in search. The test lambdas refer to local
        // variables of the test body, which are gone by now, so they must not stay installed.
        SearchDialog::setEngineForTesting({});
        SearchHistoryStore::forget();
        SupportFolderTest::TearDown();
    }
    // The names in the model's present order, which is the order of the table rows after a sort.
    QStringList names(const SearchDialog &dialog) const
    {
        QStringList list;
        for (const SearchResult &result : dialog.model()->results())
            list.append(result.name);
        return list;
    }
};

} // namespace

TEST_F(SearchDialogTest, OpensWithTheDefaultsAndTheFolderOfThePanel)
{
    TempTree tree;
    SearchDialog dialog(tree.folder("a/b"), {});
    const Result<SearchCriteria> read = dialog.criteria();
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, SearchCriteria());
    // isHidden tells whether a control was hidden explicitly. The dialog is not shown here, so
    // isVisible would be false for every control and prove nothing.
    EXPECT_TRUE(dialog.sizeField()->isHidden());
    EXPECT_TRUE(dialog.dateCondition()->isHidden());
    EXPECT_TRUE(dialog.datePicker()->isHidden());
    // The chooser starts with the panel's folder and goes on with its parent: first a/b, then a.
    EXPECT_EQ(dialog.folderChooser()->itemData(0).toString(), tree.path("a/b"));
    EXPECT_EQ(dialog.folderChooser()->itemData(1).toString(), tree.path("a"));
    QMenu *menu = dialog.historyMenu();
    // With no history the menu holds one disabled item as a placeholder rather than being empty.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("No recent searches"));
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    // An implication written as a negation: an enabled box requires an available index. The test
    // thus passes on machines with and without one.
    EXPECT_FALSE(dialog.indexBox()->isEnabled() && !SearchDialog::indexAvailable());
    EXPECT_FALSE(dialog.indexBox()->toolTip().isEmpty());
}

// Round trip between form and criteria: showCriteria fills the controls and criteria() reads them
// back, and the two must agree. The accessors in between check which controls are shown for each
// kind of condition.
TEST_F(SearchDialogTest, ReadsAndShowsEveryControlOfTheForm)
{
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    SearchCriteria criteria(QStringLiteral("*.md; notes"), false, true, true, SearchCriteria::Kind::Folders,
                            QStringLiteral("todo"),
                            SearchCriteria::Size{ SearchCriteria::SizeComparison::AtMost, 1500000 },
                            DateFilter(DateFilter::Attribute::Created,
                                       DateFilter::WithinLast{ 3, DateFilter::Unit::Months }));
    dialog.showCriteria(criteria);
    // The units count in thousands, and the amount is shown as a whole number: 1500000 bytes are
    // not a whole number of MB, but 1500 × 1000, hence 1500 KB.
    EXPECT_EQ(dialog.sizeField()->text(), QStringLiteral("1500"));
    EXPECT_EQ(dialog.sizeUnit()->currentText(), QStringLiteral("KB"));
    EXPECT_FALSE(dialog.sizeField()->isHidden());
    EXPECT_FALSE(dialog.dateAmount()->isHidden());
    EXPECT_TRUE(dialog.datePicker()->isHidden());
    EXPECT_EQ(dialog.criteria().valueOr({}), criteria);

    // Built in local time and stored in UTC; the picker has to give back the same instant whatever
    // time zone the test runs in.
    const QDateTime moment(QDate(2024, 1, 2), QTime(3, 4));
    criteria.date = DateFilter(DateFilter::Attribute::Modified, DateFilter::OnOrBefore{ moment.toUTC() });
    // Without a size the field must disappear again, although the previous criteria had just shown
    // it.
    criteria.size.reset();
    dialog.showCriteria(criteria);
    EXPECT_TRUE(dialog.sizeField()->isHidden()) << "any size hides the amount";
    EXPECT_TRUE(dialog.dateAmount()->isHidden());
    EXPECT_FALSE(dialog.datePicker()->isHidden());
    EXPECT_EQ(dialog.criteria().valueOr({}), criteria);

    // Index 0 stands for any date. The condition and the picker keep their contents, but
    // criteria() must leave them out.
    dialog.dateAttribute()->setCurrentIndex(0);
    EXPECT_EQ(dialog.criteria().valueOr({}).date, std::nullopt) << "any date, whatever the other controls hold";
    // Index 1 of the comparison is "at least", and index 1 of the unit is KB, so the amount 1 is
    // read as 1 × 1000 = 1000 bytes.
    dialog.sizeComparison()->setCurrentIndex(1);
    dialog.sizeField()->setText(QStringLiteral("1"));
    dialog.sizeUnit()->setCurrentIndex(1);
    EXPECT_EQ(dialog.criteria().valueOr({}).size,
              (SearchCriteria::Size{ SearchCriteria::SizeComparison::AtLeast, 1000 }));
}

// An amount that cannot be turned into a size makes criteria() fail, and startSearch must then
// give up before it touches the history or the engine.
TEST_F(SearchDialogTest, ASizeThatDoesNotFitIsRefusedWithAMessageAndNoSearchStarts)
{
    // Atomic because the engine would count on another thread than the one that reads the number.
    std::atomic<int> runs = 0;
    SearchDialog::setEngineForTesting([&runs](const QString &, const SearchCriteria &, std::stop_token,
                                              const std::function<void(const SearchResult &)> &) -> Result<void> {
        ++runs;
        return {};
    });
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    dialog.sizeComparison()->setCurrentIndex(1);
    dialog.sizeUnit()->setCurrentIndex(3);
    // Ten digits fit a 64-bit number by themselves; it is the multiplication by the unit at index
    // 3 that makes the size too large.
    dialog.sizeField()->setText(QStringLiteral("9999999999"));
    EXPECT_FALSE(dialog.criteria().ok());
    dialog.startSearch();
    EXPECT_FALSE(dialog.isSearching());
    EXPECT_TRUE(dialog.statusLabel()->text().contains(QStringLiteral("too large")))
        << dialog.statusLabel()->text().toStdString();
    EXPECT_TRUE(SearchHistoryStore::history().entries.isEmpty()) << "nothing recorded";
    EXPECT_EQ(runs, 0);
}

// Follows the recent searches from three real key presses to the menu, then through choosing,
// removing and clearing, and at last checks how many a long history shows.
TEST_F(SearchDialogTest, RecentSearchesAreRecordedChosenRemovedAndCleared)
{
    SearchDialog::setEngineForTesting([](const QString &, const SearchCriteria &, std::stop_token,
                                         const std::function<void(const SearchResult &)> &) -> Result<void> {
        return {};
    });
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    // The second mask is blank and has to be recorded as "*". Waiting for each search to end keeps
    // the next Return from replacing one that still runs.
    for (const char *masks : { "*.txt", "   ", "*.md" }) {
        dialog.maskField()->setText(QString::fromUtf8(masks));
        QTest::keyClick(dialog.maskField(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    }
    QMenu *menu = dialog.historyMenu();
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->text());
    // The heading and the three searches; other items may follow, so a minimum is checked here.
    ASSERT_GE(titles.size(), 4);
    // The newest search comes first, directly below the heading.
    EXPECT_EQ(titles.mid(0, 4), (QStringList{ QStringLiteral("Recent Searches"), QStringLiteral("*.md"),
                                              QStringLiteral("*"), QStringLiteral("*.txt") }));
    // The index counts searches from the newest, without the heading: 0 is "*.md", 1 is "*" and 2
    // is "*.txt".
    dialog.chooseRecentSearch(2);
    EXPECT_EQ(dialog.maskField()->text(), QStringLiteral("*.txt"));
    // Removing "*" moves "*.txt" from index 2 to 1. That it is found there also shows that
    // choosing it did not move it to the front.
    dialog.removeRecentSearch(1);
    ASSERT_EQ(SearchHistoryStore::history().entries.size(), 2);
    EXPECT_EQ(SearchHistoryStore::history().entries.at(1).criteria.masks, QStringLiteral("*.txt"));
    dialog.chooseRecentSearch(7); // outside: nothing
    dialog.clearRecentSearches();
    EXPECT_TRUE(SearchHistoryStore::history().entries.isEmpty());
    // The file is written in the background, so reading it without this wait could still find the
    // earlier contents.
    SearchHistoryStore::waitForWrites();
    EXPECT_EQ(SearchHistory::fromJson(get(SearchHistory::fileName())), SearchHistory{});

    SearchHistoryStore::forget();
    SearchHistory many;
    // A different mask per search gives a hundred distinct entries; "99" is recorded last and is
    // therefore the newest.
    for (int i = 0; i < 100; ++i) {
        SearchCriteria criteria;
        criteria.masks = QString::number(i);
        many.record(criteria, QStringLiteral("/"), QDateTime::currentDateTimeUtc());
    }
    SearchHistoryStore::save(many);
    SearchDialog again(QStringLiteral("/tmp"), {});
    EXPECT_EQ(again.maskField()->text(), QStringLiteral("99")) << "opens with the newest search";
    int choices = 0;
    // Counts what can be chosen directly; disabled items, separators and submenus are left out.
    for (QAction *action : again.historyMenu()->actions())
        choices += action->isEnabled() && !action->isSeparator() && !action->menu() ? 1 : 0;
    EXPECT_EQ(choices, 30 + 1) << "30 searches and the clear item";
}

// Watches a search that is still running. The engine reports two hits and then holds on until it
// is stopped, which gives the test a steady state to inspect, and reports a third hit after the
// stop.
TEST_F(SearchDialogTest, HitsStreamIntoTheTableAndStopShowsThePendingOnes)
{
    TempTree tree;
    std::atomic<bool> ended = false;
    // The root is copied into the lambda, while ended is shared by reference because the test
    // waits for it.
    SearchDialog::setEngineForTesting([&ended, root = tree.root()](const QString &, const SearchCriteria &,
                                                                  std::stop_token stop,
                                                                  const std::function<void(const SearchResult &)>
                                                                      &found) -> Result<void> {
        found(hit(root + QStringLiteral("/one.txt"), 10));
        found(hit(root + QStringLiteral("/two.txt"), 20));
        // Keeps the search alive until stopSearch asks for the stop; without this loop it could
        // end before the running state is checked.
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        found(hit(root + QStringLiteral("/three.txt"), 5));
        // Set after the late hit has been reported, so a test that sees it knows that this call is
        // over.
        ended = true;
        return {};
    });
    SearchDialog dialog(tree.root(), {});
    dialog.startSearch();
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Searching…"));
    EXPECT_EQ(dialog.searchButton()->text(), QStringLiteral("Stop"));
    ASSERT_TRUE(waitFor([&] { return dialog.model()->rowCount() == 2; })) << dialog.model()->rowCount();
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Searching… 2 found"));
    // The panel takes the whole list, so two hits suffice while the search runs. Going to a hit is
    // not offered yet at this point.
    EXPECT_TRUE(dialog.panelButton()->isEnabled());
    EXPECT_FALSE(dialog.goToButton()->isEnabled());
    dialog.stopSearch();
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Stopped, 2 items found"));
    EXPECT_EQ(dialog.searchButton()->text(), QStringLiteral("Search"));
    EXPECT_EQ(dialog.tableView()->currentIndex().row(), 0) << "the first hit is selected";
    // First the engine must have reported its late hit, then processEvents delivers whatever that
    // queued. Without both steps the count of 2 could be checked before the third hit had a chance
    // to appear.
    ASSERT_TRUE(waitFor([&] { return ended.load(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.model()->rowCount(), 2) << "the hit found after the stop is not shown";
}

// Two searches overlap: the first is replaced while it runs and still reports a hit. The engine
// tells them apart by the mask, and the flags put the late hit before the end of the second
// search.
TEST_F(SearchDialogTest, ALateHitOfAStoppedSearchNeverReachesTheNextOne)
{
    TempTree tree;
    std::atomic<bool> stopped = false;
    std::atomic<bool> lateDone = false;
    SearchDialog::setEngineForTesting([&](const QString &, const SearchCriteria &criteria, std::stop_token stop,
                                          const std::function<void(const SearchResult &)> &found) -> Result<void> {
        if (criteria.masks == QLatin1String("old")) {
            // The first search is inside one test when it is stopped, and reports that hit afterwards.
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
            // Gives the second startSearch time to take over, so that the old hit arrives when the
            // new search is the current one.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            found(hit(tree.path("old.txt")));
            lateDone = true;
            return {};
        }
        // Holds the second search open until the old hit has been reported. If it ended earlier,
        // the check below could pass without having met the late hit.
        while (!lateDone)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        found(hit(tree.path("new.txt")));
        return {};
    });
    SearchDialog dialog(tree.root(), {});
    dialog.maskField()->setText(QStringLiteral("old"));
    dialog.startSearch();
    dialog.maskField()->setText(QStringLiteral("new"));
    dialog.startSearch(); // replaces the first
    ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    EXPECT_EQ(names(dialog), QStringList{ QStringLiteral("new.txt") });
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("1 items found"));
}

// Runs the built-in search over real files, then checks sorting, the selection and the keys of the
// result table. The file lengths matter, since the later steps sort by size: 5, 1 and 3 bytes for
// the three .txt files.
TEST_F(SearchDialogTest, ASearchOverARealTreeFindsItsNamesAndTheHeaderSortsStablyKeepingTheSelection)
{
    TempTree tree;
    tree.file("b/report.txt", "12345");
    tree.file("a/report.txt", "1");
    tree.file("c/notes.txt", "123");
    tree.file("c/other.md", "x");
    Calls calls;
    SearchDialog dialog(tree.root(), targetRecording(calls));
    dialog.maskField()->setText(QStringLiteral("*.txt"));
    QTest::keyClick(dialog.maskField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("3 items found"));
    dialog.tableView()->sortByColumn(SearchResultsModel::Name, Qt::AscendingOrder);
    EXPECT_EQ(names(dialog), (QStringList{ QStringLiteral("notes.txt"), QStringLiteral("report.txt"),
                                           QStringLiteral("report.txt") }));
    // Sorting by location and then by name shows stability: the two report.txt are equal by name
    // and must keep the order by folder, a before b.
    dialog.tableView()->sortByColumn(SearchResultsModel::Location, Qt::AscendingOrder);
    dialog.tableView()->sortByColumn(SearchResultsModel::Name, Qt::AscendingOrder);
    EXPECT_EQ(dialog.model()->results().at(1).path, tree.path("a/report.txt")) << "stable: a before b";
    // Row 2 is b/report.txt with 5 bytes. Sorted by size downwards it moves to row 0, and the
    // selection has to move with it instead of staying on row 2.
    dialog.tableView()->selectRow(2);
    const SearchResult selected = dialog.model()->results().at(2);
    dialog.tableView()->sortByColumn(SearchResultsModel::Size, Qt::DescendingOrder);
    EXPECT_EQ(dialog.model()->results().at(0).name, QStringLiteral("report.txt"));
    EXPECT_EQ(dialog.model()->results().at(0).size, 5);
    ASSERT_EQ(dialog.tableView()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(dialog.model()->results().at(dialog.tableView()->selectionModel()->selectedRows().first().row()),
              selected) << "the selected hit stays selected";

    // Shown only now, because the keys need a focused table, and the final check that the window
    // has closed needs one that was open.
    dialog.show();
    dialog.tableView()->setFocus();
    // By size downwards the rows are 5, 3 and 1 bytes, so row 1 is c/notes.txt.
    dialog.tableView()->selectRow(1);
    const SearchResult second = dialog.model()->results().at(1);
    QTest::keyClick(dialog.tableView(), Qt::Key_F3);
    QTest::keyClick(dialog.tableView(), Qt::Key_F4);
    EXPECT_EQ(calls.viewed, QList<SearchResult>{ second });
    EXPECT_EQ(calls.edited, QList<SearchResult>{ second });
    // Return goes to the current hit and closes the window, so this has to be the last key sent to
    // the table.
    QTest::keyClick(dialog.tableView(), Qt::Key_Return);
    EXPECT_EQ(calls.wentTo, QList<SearchResult>{ second });
    EXPECT_FALSE(dialog.isVisible());
}

// Covers both outcomes of showing the hits in a panel: an empty list leaves the window open and
// calls nothing, a filled one is handed over in the order of the rows and closes the window.
TEST_F(SearchDialogTest, ShowInPanelHandsOverAllHitsInTableOrderAndBeepsWhenThereAreNone)
{
    TempTree tree;
    tree.file("x/a.log", "");
    tree.file("b.log", "");
    Calls calls;
    SearchDialog dialog(tree.root(), targetRecording(calls));
    dialog.show();
    dialog.maskField()->setText(QStringLiteral("nothing-like-this"));
    dialog.startSearch();
    ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("0 items found"));
    EXPECT_FALSE(dialog.panelButton()->isEnabled());
    // Called directly, because the disabled button cannot be clicked; the method has to check for
    // an empty list by itself.
    dialog.showInPanel();
    EXPECT_TRUE(dialog.isVisible()) << "nothing found: the window stays";
    EXPECT_TRUE(calls.shown.isEmpty());

    dialog.maskField()->setText(QStringLiteral("*.log"));
    dialog.startSearch();
    ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    // Downwards by name puts b.log before a.log; the first hit handed over proves that the table's
    // order is used.
    dialog.tableView()->sortByColumn(SearchResultsModel::Name, Qt::DescendingOrder);
    // Control+Return in the table does what the panel button does, while Return alone goes to one
    // hit.
    QTest::keyClick(dialog.tableView(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(calls.shown.size(), 2);
    EXPECT_EQ(calls.shown.at(0).name, QStringLiteral("b.log"));
    EXPECT_EQ(calls.shownFolder, tree.root());
}

TEST_F(SearchDialogTest, WithoutPlocateTheIndexBoxIsDisabledAndSaysWhy)
{
    TempTree tree;
    VennadelTest::ScopedEnvironment environment;
    // With an empty folder as the whole PATH no plocate can be found, whatever is installed. It
    // has to be set before the dialog is built, as the box is checked right after that.
    environment.set("PATH", tree.folder("empty-bin").toUtf8());
    SearchDialog dialog(tree.root(), {});
    EXPECT_FALSE(dialog.indexBox()->isEnabled());
    EXPECT_TRUE(dialog.indexBox()->toolTip().contains(QStringLiteral("plocate is not installed")));
    SearchCriteria criteria;
    // Criteria may come from a time when the index was available. Showing them must not turn on
    // the disabled box, so the flag reads back as false.
    criteria.useSpotlight = true;
    dialog.showCriteria(criteria);
    EXPECT_FALSE(dialog.criteria().valueOr({}).useSpotlight) << "the walk searches instead";
}

// An error returned by the engine ends the search, and its message text appears unchanged in the
// status line.
TEST_F(SearchDialogTest, AnIndexThatCannotBeAskedIsReportedInTheStatusLine)
{
    SearchDialog::setEngineForTesting([](const QString &, const SearchCriteria &, std::stop_token,
                                         const std::function<void(const SearchResult &)> &) -> Result<void> {
        return Error(ENOENT, QStringLiteral("plocate"), QStringLiteral("No file index is available: test."));
    });
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    dialog.startSearch();
    ASSERT_TRUE(waitFor([&] { return !dialog.isSearching(); }));
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("No file index is available: test."));
}

// Sends the keys to a window that is really shown. The engine runs until it is stopped, so
// isSearching stays true between key presses and changes only through them.
TEST_F(SearchDialogTest, KeysOfTheFormDownShowsTheRecentSearchesReturnSearchesEscapeStopsAndCloses)
{
    std::atomic<int> runs = 0;
    SearchDialog::setEngineForTesting([&runs](const QString &, const SearchCriteria &, std::stop_token stop,
                                              const std::function<void(const SearchResult &)> &) -> Result<void> {
        ++runs;
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return {};
    });
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    dialog.show();
    // Popups and focus need a window that is on the screen, so the keys wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.textField(), Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the down arrow keeps its meaning in the text field";
    QTest::keyClick(dialog.maskField(), Qt::Key_Down);
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
    // An open popup grabs the input; it is closed before the form gets its next keys.
    QApplication::activePopupWidget()->close();
    QTest::keyClick(dialog.textField(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isSearching());
    // Starts a second run in place of the first, which the count at the end confirms.
    QTest::keyClick(dialog.textField(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isSearching()) << "Return starts afresh also while a search runs";
    // One press does both: it stops the search and closes the window.
    QTest::keyClick(dialog.textField(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isSearching());
    EXPECT_FALSE(dialog.isVisible());
    // The count rises on the engine's thread and may lag behind the keys, hence the wait. A run
    // counts itself before it looks at the stop token, so one that is stopped at once is counted
    // too.
    EXPECT_TRUE(waitFor([&] { return runs == 2; }));
}

TEST_F(SearchDialogTest, ADamagedHistoryIsReportedAndTheFormOpensWithTheDefaults)
{
    // Has to be written before the dialog is built, since the dialog reads the history when it
    // opens.
    put(SearchHistory::fileName(), "not json");
    SearchDialog dialog(QStringLiteral("/tmp"), {});
    EXPECT_TRUE(dialog.statusLabel()->text().contains(QStringLiteral("search-history.json.bad")))
        << dialog.statusLabel()->text().toStdString();
    EXPECT_EQ(dialog.criteria().valueOr({}), SearchCriteria());
    // The damaged contents are kept byte for byte under the name with ".bad" added.
    EXPECT_EQ(get(SearchHistory::fileName() + QStringLiteral(".bad")), "not json");
}
