/*
 * Drives real file panels over temporary folders and checks marking, type-to-filter, selecting by
 * mask, sorting, column widths, grid layout and command handling. Most tests build a folder, open
 * a panel on it with makePanel, place the cursor by name, send keys, clicks or commands, and then
 * compare names, rows and footer texts. A second group calls the rules behind the panel directly,
 * with plain numbers or strings and no window. Work that the panel does in the background is
 * awaited with qWaitFor, so those checks depend on a condition and not on timing. The defaults for
 * masks and column widths are shared by all panels of the process and outlive a test, so tests
 * that depend on them reset, forget or overwrite them first.
 */
#include "Support/App/PanelTestSupport.h"

#include "Panel/FileGridView.h"
#include "Panel/FileItemDelegate.h"
#include "Panel/GridGeometry.h"
#include "Panel/MarkSet.h"
#include "Config/SupportFiles.h"
#include "Panel/MaskSelectionDialog.h"
#include "Panel/PanelDefaults.h"
#include "Panel/PanelFilter.h"
#include "Panel/PanelFooter.h"
#include "Panel/PanelListing.h"
#include "Panel/PathLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

using namespace PanelTest;
using VennadelTest::TempTree;

namespace {

// Ten files f0 … f9 of growing sizes (f9 the largest) and one folder.
struct TenFiles
{
    // Tests declare the fixture before the panel, so the panel is destroyed first and never
    // outlives the tree object it shows.
    TempTree tree;
    TenFiles()
    {
        // Size is i + 1 bytes, so f0 holds 1 byte and f9 holds 10. No file is empty and no two
        // sizes are equal, which makes footer sums and size sorting unambiguous.
        for (int i = 0; i < 10; ++i)
            tree.file(QStringLiteral("f%1").arg(i), QByteArray(i + 1, 'x'));
        // The folder sorts before the files, so with the parent row at 0 and dir at 1, file fN
        // sits at row N + 2 in name order.
        tree.folder("dir");
    }
};

} // namespace

TEST(PanelMarks, InsertMarksAndMovesDownAndSelectedItemsAreTheMarkedOnesInListingOrder)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    // No marks: the cursor item, never the parent row.
    EXPECT_TRUE(panel->selectedItems().isEmpty());
    // With nothing marked, selectedItems falls back to the item under the cursor. At the start the
    // cursor is on the parent row, so the result is empty.
    selectName(*panel, "f4");
    EXPECT_EQ(names(panel->selectedItems()), QStringList({ "f4" }));

    key(*panel, Qt::Key_Insert);
    EXPECT_EQ(cursorName(*panel), "f5");
    selectName(*panel, "f1");
    key(*panel, Qt::Key_Insert);
    // f4 was marked first, yet f1 comes first here: the order is that of the rows, not that of
    // marking. The cursor is on f2 by now and is not included, because marks replace the cursor
    // fallback.
    EXPECT_EQ(names(panel->selectedItems()), QStringList({ "f1", "f4" }));
    EXPECT_EQ(panel->footer()->nameLabel->fullText(), "2 selected");
    // Sum of the marked sizes: f1 has 2 bytes and f4 has 5.
    EXPECT_EQ(panel->footer()->sizeLabel->text(), "7");

    // Insert on the parent row marks nothing and moves down; on the last row it stays.
    panel->setCursorRow(0);
    key(*panel, Qt::Key_Insert);
    EXPECT_EQ(panel->cursorRow(), 1);
    // The last row is f9. Insert there still marks the item although the cursor has nowhere to go,
    // which is why f9 joins the marks below.
    panel->setCursorRow(panel->model()->rowCount() - 1);
    key(*panel, Qt::Key_Insert);
    EXPECT_EQ(panel->cursorRow(), panel->model()->rowCount() - 1);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f1", "f4", "f9" }));
}

TEST(PanelMarks, ShiftRunsTakeTheirDirectionFromTheFirstItem)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    selectName(*panel, "f0");
    // Each step marks the row being left and then moves on, so three steps from f0 mark f0 to f2
    // and leave the cursor on the unmarked f3.
    for (int i = 0; i < 3; ++i)
        key(*panel, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f0", "f1", "f2" }));
    EXPECT_EQ(cursorName(*panel), "f3");

    // A run that starts on a marked item unmarks, also items that were not marked.
    key(*panel, Qt::Key_Up);
    key(*panel, Qt::Key_Up);
    ASSERT_EQ(cursorName(*panel), "f1");
    // The run starts on the marked f1, so all three steps unmark: f1, f2 and also f3, which had no
    // mark. Deciding anew at each row would have marked f3 instead. The cursor ends on f4.
    key(*panel, Qt::Key_Down, Qt::ShiftModifier);
    key(*panel, Qt::Key_Down, Qt::ShiftModifier);
    key(*panel, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f0" }));

    // Another key ends the run: the next step decides again (f4 is unmarked: mark).
    key(*panel, Qt::Key_Down);
    // The plain Down took the cursor from f4 to f5, so f5 is the row this new run starts on, and
    // the only one it marks.
    key(*panel, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f0", "f5" }));
}

TEST(PanelMarks, ShiftEndMarksToTheLastRowInclusive)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    // Rows: .., dir, f0 … f9. From f1 (row 3) to the end.
    selectName(*panel, "f1");
    // Unlike Shift+Down, this includes the row the cursor lands on. No row follows the last one,
    // so f9 could not otherwise be reached by such a range.
    key(*panel, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9" }));
    EXPECT_EQ(cursorName(*panel), "f9");
    key(*panel, Qt::Key_Home);
    EXPECT_EQ(panel->cursorRow(), 0);
}

TEST(PanelMarks, ShiftClickMarksFromTheCursorAndCtrlClickToggles)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    selectName(*panel, "f2");
    // The second argument of click tells the two gestures apart: false extends a range from the
    // cursor to the clicked row, both ends included, and true toggles just the clicked item.
    panel->click(panel->model()->rowOfName("f4"), false);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f2", "f3", "f4" }));
    panel->click(panel->model()->rowOfName("f3"), true);
    EXPECT_EQ(markedNames(*panel), QStringList({ "f2", "f4" }));
    // Toggling moves the cursor to the clicked item even when it takes the mark away.
    EXPECT_EQ(cursorName(*panel), "f3");
}

TEST(PanelMarks, MarksSurviveSortingAndFiltering)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    for (const char *name : { "f2", "f7" }) {
        selectName(*panel, name);
        key(*panel, Qt::Key_Insert);
    }
    selectName(*panel, "f5");
    // The false in FileSort means descending, so the largest file leads. The parent row and the
    // folder stay on top whatever the sort.
    panel->apply(FileSort{ FileSort::Key::Size, false });
    EXPECT_EQ(shownNames(*panel).mid(0, 4), QStringList({ "..", "dir", "f9", "f8" }));
    EXPECT_EQ(cursorName(*panel), "f5");
    // markedNames does not follow the shown order: it gives f2 before f7 although f7 is now listed
    // first. Use selectedItems where the row order matters.
    EXPECT_EQ(markedNames(*panel), QStringList({ "f2", "f7" }));
    // Listing order is the shown sort.
    EXPECT_EQ(names(panel->selectedItems()), QStringList({ "f7", "f2" }));

    // A filter hides f2; its mark stays, and Invert keeps it while flipping the shown ones.
    panel->setFilter("7");
    // A filter also removes the parent row and the folder, so row numbers from the unfiltered
    // listing no longer apply.
    EXPECT_EQ(shownNames(*panel), QStringList({ "f7" }));
    EXPECT_EQ(names(panel->selectedItems()), QStringList({ "f7", "f2" }));
    // Only shown rows are flipped: f7 loses its mark, while the hidden f2 is neither unmarked nor
    // lost.
    panel->invertMarks();
    EXPECT_EQ(markedNames(*panel), QStringList({ "f2" }));
    panel->setFilter({});
    EXPECT_EQ(markedNames(*panel), QStringList({ "f2" }));

    // Select All with a filter drops the hidden marks.
    panel->setFilter("f3");
    // Select All replaces the marks instead of adding to them. The mark on f2, hidden by this
    // filter, would survive an approach that only touched shown rows.
    ASSERT_TRUE(panel->perform(Command::SelectAll));
    EXPECT_EQ(markedNames(*panel), QStringList({ "f3" }));
}

TEST(PanelFilterTyping, TypingNarrowsUnderlinesAndEscapeClears)
{
    TempTree tree;
    for (const char *name : { "README.md", "Thread.txt", "notes-read-later", "other" })
        tree.file(name);
    auto panel = makePanel(tree.root());
    selectName(*panel, "Thread.txt");
    type(*panel, "re");
    EXPECT_EQ(panel->filterText(), "re");
    // Matching ignores case and finds the text anywhere in the name: at position 0 in README.md, 2
    // in Thread.txt and 6 in notes-read-later.
    EXPECT_EQ(shownNames(*panel), QStringList({ "notes-read-later", "README.md", "Thread.txt" }));
    EXPECT_EQ(cursorName(*panel), "Thread.txt");
    // While a filter is active, plain keys belong to it, so the panel reports that it does not
    // take them for itself.
    EXPECT_FALSE(panel->takesPlainKeys());

    // Painting measures the underline under the match.
    panel->tableView()->viewport()->grab();
    // The delegate records its measurements while painting, so the grab above has to come first;
    // it forces a paint at once, without an event loop. The static_cast relies on the table using
    // a FileItemDelegate.
    auto *delegate = static_cast<FileItemDelegate *>(panel->tableView()->itemDelegate());
    const auto measured = delegate->measured(panel->model()->rowOfName("README.md"));
    ASSERT_TRUE(measured);
    // The match in README.md begins with the first letter, so the underline starts at 0. In
    // Thread.txt two letters come before it, so its start must be greater.
    EXPECT_EQ(measured->underlineX, 0);
    EXPECT_GT(measured->underlineWidth, 0);
    const auto thread = delegate->measured(panel->model()->rowOfName("Thread.txt"));
    ASSERT_TRUE(thread);
    EXPECT_GT(thread->underlineX, 0);

    type(*panel, "ad-");
    // The filter is now "read-". Thread.txt no longer matches, so the cursor cannot stay on it and
    // moves to the one remaining row.
    EXPECT_EQ(shownNames(*panel), QStringList({ "notes-read-later" }));
    EXPECT_EQ(cursorName(*panel), "notes-read-later");
    key(*panel, Qt::Key_Backspace);
    EXPECT_EQ(panel->filterText(), "read");
    // Back at "read", all three names match again, since Thread.txt also contains it. The cursor
    // does not jump back to its earlier item, as the check after Escape shows.
    EXPECT_EQ(shownNames(*panel).size(), 3);
    key(*panel, Qt::Key_Escape);
    EXPECT_EQ(panel->filterText(), "");
    EXPECT_EQ(shownNames(*panel).first(), "..");
    EXPECT_EQ(cursorName(*panel), "notes-read-later");
    // With no filter, Escape is no filter key and Backspace goes to the parent folder.
    key(*panel, Qt::Key_Backspace);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->directory() != tree.root(); }, 5000));
}

TEST(PanelFilterTyping, KeysWaitForTheRowsOfALongListingAndActOnTheRowsTheyWereMeantFor)
{
    TempTree tree;
    // 5000 files above syncLimit force the background path. The parent row makes the row count one
    // higher than the number of files.
    makeEmptyFiles(tree.root(), "n", int(PanelListing::syncLimit) + 5000);
    auto panel = makePanel(tree.root());
    ASSERT_EQ(panel->model()->rowCount(), PanelListing::syncLimit + 5001);
    // No event loop runs between these keys: the filter's index is still being built in the background when
    // Insert and Escape come, and they must act on the filtered rows, not on the rows shown before.
    type(*panel, "n24999");
    // Insert has to wait until the filter has been applied. Acting at once, it would mark whatever
    // row the cursor had in the full listing instead of n24999.
    key(*panel, Qt::Key_Insert);
    key(*panel, Qt::Key_Escape);
    type(*panel, "n13579");
    key(*panel, Qt::Key_Insert);
    key(*panel, Qt::Key_Escape);
    // Both conditions are needed: the second mark appears before the last Escape has cleared the
    // filter, and stopping there would leave a key unprocessed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedNames(*panel).size() >= 2 && panel->filterText().isEmpty(); }, 30000))
        << markedNames(*panel).join(' ').toStdString() << " / filter " << panel->filterText().toStdString();
    EXPECT_EQ(markedNames(*panel), QStringList({ "n13579", "n24999" }));

    // While a long listing is sorted in the background, the keys move through the new order.
    selectName(*panel, "n0");
    panel->apply(FileSort{ FileSort::Key::Name, false });
    // In descending order n0 is last, with n1 just above it. Up goes to n1, Insert marks it and
    // moves back down to n0. In the old ascending order, Up would have reached the parent row,
    // where Insert marks nothing.
    key(*panel, Qt::Key_Up);
    key(*panel, Qt::Key_Insert);
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedNames(*panel).size() >= 3; }, 30000))
        << markedNames(*panel).join(' ').toStdString();
    EXPECT_EQ(markedNames(*panel), QStringList({ "n1", "n13579", "n24999" }));
    EXPECT_EQ(cursorName(*panel), "n0");
}

TEST(PanelFilterTyping, AFilterMatchingNothingShowsAnEmptyPanel)
{
    TempTree tree;
    tree.file("a");
    auto panel = makePanel(tree.root());
    panel->setFilter("zzz");
    EXPECT_EQ(panel->model()->rowCount(), 0);
    // With no rows at all the cursor is -1, not 0, so code that uses cursorRow as an index has to
    // allow for that.
    EXPECT_EQ(panel->cursorRow(), -1);
    // The total counts real items only; the parent row is not among them.
    EXPECT_EQ(panel->footer()->countLabel->text(), "(0 of 1)");
}

TEST(PanelFilterRules, KeysThatReachTheFilter)
{
    const KeyStroke shiftA(Modifiers::Shift, Key::character("a"));
    // Shift is part of typing a capital and is let through. The next three are refused: a Command
    // shortcut, Space, and a stroke whose text is a control character.
    EXPECT_EQ(PanelFilter::typedText(shiftA, "A"), "A");
    EXPECT_FALSE(PanelFilter::typedText(KeyStroke(Modifiers::Command, Key::character("a")), "a"));
    EXPECT_FALSE(PanelFilter::typedText(KeyStroke({}, Key(Key::Space)), " "));
    EXPECT_FALSE(PanelFilter::typedText(KeyStroke({}, Key::character("a")), "\x01"));
    EXPECT_EQ(PanelFilter::withoutLastCharacter("ab"), "a");
    EXPECT_EQ(PanelFilter::withoutLastCharacter("a"), "");
    // The accented letter here is two code units, an "e" and a combining accent. Both must go in
    // one step; cutting a single unit would leave "xe".
    EXPECT_EQ(PanelFilter::withoutLastCharacter(QString::fromUtf8("xe\u0301")), "x");
}

TEST(PanelMaskSelection, TheSheetPreviewsCountsAndAppliesOrRestores)
{
    TempTree tree;
    for (const char *name : { "a.txt", "b.txt", "C.TXT", "d.md" })
        tree.file(name);
    tree.folder("folder.txt");
    auto panel = makePanel(tree.root());
    // d.md gets a mark before the sheet opens, so the test can see that previews add to earlier
    // marks and that cancelling brings exactly those back.
    selectName(*panel, "d.md");
    key(*panel, Qt::Key_Insert);

    panel->showMaskSelection(true);
    auto *dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The sheet opens with the newest recent mask, which an earlier test may have left.
    dialog->maskField()->setCurrentText(QString());
    // The field was emptied first so that this text is a change in any case. Setting a text the
    // field already holds would trigger no update of the preview.
    dialog->maskField()->setCurrentText("*.txt");
    // Folders are no candidates: 3 of the 4 files.
    EXPECT_EQ(dialog->countLabel()->text(), "Matching: 3 of 4");
    // C.TXT matches as well, so masks ignore case. The mark on d.md stays although the mask does
    // not cover it.
    EXPECT_EQ(markedNames(*panel), QStringList({ "C.TXT", "a.txt", "b.txt", "d.md" }));
    dialog->maskField()->setCurrentText("a*");
    // Each preview starts from the marks present when the sheet opened, not from the preview
    // before it. Otherwise b.txt and C.TXT would still be marked.
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.txt", "d.md" }));
    dialog->reject();
    EXPECT_EQ(markedNames(*panel), QStringList({ "d.md" }));

    // A closed sheet is deleted through a deferred event, and no event loop runs here to deliver
    // it. Without this call findChild could return the old sheet instead of the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(panel->window()->findChild<MaskSelectionDialog *>(), nullptr);
    panel->showMaskSelection(true);
    dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    dialog->expressionBox()->setChecked(true);
    // An unclosed group is no valid expression, so the sheet reports that and blocks Apply instead
    // of showing a count of zero.
    dialog->maskField()->setCurrentText("(");
    EXPECT_EQ(dialog->countLabel()->text(), "Not a valid regular expression");
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    dialog->maskField()->setCurrentText("^b");
    dialog->applyButton()->click();
    EXPECT_EQ(markedNames(*panel), QStringList({ "b.txt", "d.md" }));
    // The message counts what the mask matched, here b.txt alone, and not the two marks that now
    // exist.
    EXPECT_EQ(panel->progressText().value_or(QString()), "1 items selected by the mask");

    // The mask applied and the switch are kept for the next sheet, also of a later run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PanelDefaults::forgetForTesting();
    panel->showMaskSelection(true);
    dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    // After forgetForTesting the history is loaded again in the background, so the sheet may open
    // with an empty list that fills in later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->maskField()->count() > 0; }, 10000));
    EXPECT_EQ(dialog->maskField()->itemText(0), "^b");
    EXPECT_TRUE(dialog->expressionBox()->isChecked());
    dialog->expressionBox()->setChecked(false);
    dialog->reject();
}

TEST(PanelMaskSelection, TheSheetOpensWithTheNewestMaskAndKeepsSixteenTrimmed)
{
    TempTree tree;
    for (const char *name : { "a.jpg", "b.png", "c.txt" })
        tree.file(name);
    auto panel = makePanel(tree.root());
    PanelDefaults::forgetForTesting();
    PanelDefaults *defaults = PanelDefaults::instance();
    defaults->clearMaskHistory();
    defaults->setMaskIsRegularExpression(false);
    // Wait for the load to end before adding masks, so that the history being counted below has
    // settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return defaults->isLoaded(); }, 10000));
    // The masks run from "*.0" to "*.16", one more than the history holds, so the oldest, "*.0",
    // falls out. Remembering "*.3" again moves it to the front without a duplicate, and the size
    // stays 16.
    for (int i = 0; i < 17; ++i)
        defaults->rememberMask(QStringLiteral("*.%1").arg(i));
    defaults->rememberMask("*.3");
    EXPECT_EQ(defaults->maskHistory().size(), 16);
    EXPECT_EQ(defaults->maskHistory().first(), "*.3");
    EXPECT_FALSE(defaults->maskHistory().contains("*.0"));

    panel->showMaskSelection(true);
    auto *dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->maskField()->currentText(), "*.3");
    // The mask offered is also selected, so typing replaces it at once.
    EXPECT_EQ(dialog->maskField()->lineEdit()->selectedText(), "*.3");
    EXPECT_EQ(dialog->countLabel()->text(), "Matching: 0 of 3");
    // A valid mask that matches nothing may still be applied; only an invalid one blocks the
    // sheet.
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
    // In mask mode a text that gives no mask says so as a mask.
    dialog->maskField()->setCurrentText(" ;, ");
    EXPECT_EQ(dialog->countLabel()->text(), "Not a valid mask");
    // Return must not get past the invalid text: the sheet stays open.
    QTest::keyClick(dialog->maskField()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // Entries without a wildcard stand for extensions, with or without the dot, so "jpg" finds
    // a.jpg and ".png" finds b.png. The history keeps the text as typed, with only the outer
    // spaces removed.
    dialog->maskField()->setCurrentText("  jpg; .png ");
    EXPECT_EQ(dialog->countLabel()->text(), "Matching: 2 of 3");
    QTest::keyClick(dialog->maskField()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.jpg", "b.png" }));
    EXPECT_EQ(defaults->maskHistory().first(), "jpg; .png");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    panel->showMaskSelection(false);
    dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    QAction *clear = nullptr;
    // The menu gives no direct access to its entry, so it is found by its visible text. Changing
    // that text makes the assertion below fail.
    for (QAction *action : dialog->optionsMenu()->actions())
        if (action->text() == "Clear Recent Masks")
            clear = action;
    ASSERT_TRUE(clear);
    clear->trigger();
    EXPECT_TRUE(defaults->maskHistory().isEmpty());
    // Clearing empties the list of the open sheet too, not just the stored history.
    EXPECT_EQ(dialog->maskField()->count(), 0);
    QTest::keyClick(dialog->maskField()->lineEdit(), Qt::Key_Escape);
    // Escape cancels like reject, so the marks from the previous sheet are back whatever the
    // deselecting preview had done.
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.jpg", "b.png" }));
}

TEST(PanelMaskSelection, SameExtensionMarksAndUnmarks)
{
    TempTree tree;
    for (const char *name : { "a.txt", "b.TXT", "c.md", "plain", "other" })
        tree.file(name);
    auto panel = makePanel(tree.root());
    selectName(*panel, "b.TXT");
    panel->selectSameExtension(true);
    // The extension is compared without regard to case, and the cursor item itself is included.
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.txt", "b.TXT" }));
    EXPECT_EQ(cursorName(*panel), "b.TXT");
    selectName(*panel, "plain");
    panel->selectSameExtension(true);
    // Having no extension counts as an extension of its own, so "plain" also brings in "other".
    // The earlier marks are kept.
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.txt", "b.TXT", "other", "plain" }));
    selectName(*panel, "a.txt");
    panel->selectSameExtension(false);
    // Starting from a.txt, both spellings of the extension lose their marks, which gives the 2 in
    // the message below.
    EXPECT_EQ(markedNames(*panel), QStringList({ "other", "plain" }));
    EXPECT_EQ(panel->progressText().value_or(QString()), "2 items deselected by the mask");
}

TEST(PanelHeader, ClickingAColumnHeaderSortsAndTheStateFollows)
{
    TenFiles files;
    auto panel = makePanel(files.tree.root());
    QHeaderView *header = panel->tableView()->horizontalHeader();
    auto clickSection = [&](int logical) {
        // Clicking the middle of the section keeps clear of its edges, where a press would begin a
        // resize instead of a sort.
        const int x = header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    clickSection(FileListModel::Size);
    // The first click on Size sorts descending, and a second click on the same column reverses it.
    // Name starts ascending instead, so the first direction depends on the column.
    EXPECT_EQ(panel->sort(), (FileSort{ FileSort::Key::Size, false }));
    EXPECT_EQ(panel->state().sort, (FileSort{ FileSort::Key::Size, false }));
    EXPECT_EQ(header->sortIndicatorSection(), int(FileListModel::Size));
    // Row 2 is the first file, after the parent row and the folder.
    EXPECT_EQ(shownNames(*panel).at(2), "f9");
    clickSection(FileListModel::Size);
    EXPECT_EQ(panel->sort(), (FileSort{ FileSort::Key::Size, true }));
    EXPECT_EQ(shownNames(*panel).at(2), "f0");
    clickSection(FileListModel::Name);
    EXPECT_EQ(panel->sort(), (FileSort{ FileSort::Key::Name, true }));
    // A sort by extension has no column and shows no indicator.
    panel->apply(FileSort{ FileSort::Key::Extension, true });
    EXPECT_EQ(header->sortIndicatorSection(), -1);
}

TEST(PanelHeader, ColumnWidthsAreKept)
{
    TempTree tree;
    {
        // The inner block destroys this panel before the next one is made, so the width has to
        // come from state that outlives a panel.
        auto panel = makePanel(tree.root());
        panel->tableView()->horizontalHeader()->resizeSection(FileListModel::Modified, 211);
    }
    auto panel = makePanel(tree.root());
    EXPECT_EQ(panel->tableView()->horizontalHeader()->sectionSize(FileListModel::Modified), 211);
}

TEST(PanelHeader, ColumnWidthsReachTheUserDefaultsAndComeBackFromThemInALaterRun)
{
    TempTree tree;
    {
        auto panel = makePanel(tree.root());
        panel->tableView()->horizontalHeader()->resizeSection(FileListModel::Size, 133);
    }
    // Written off the main thread; then forgotten, as by a new run.
    PanelDefaults::forgetForTesting();
    // The file is read directly and without waiting, so forgetForTesting must not return before
    // the pending width has been written.
    const QSettings stored(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("PanelColumnWidths").toMap().value("size").toInt(), 133);
    auto panel = makePanel(tree.root());
    QHeaderView *header = panel->tableView()->horizontalHeader();
    // The new panel may first show another width, as the stored ones arrive in the background and
    // are applied then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(FileListModel::Size) == 133; }, 10000))
        << header->sectionSize(FileListModel::Size);
}

// One layout case: the first three fields go into GridGeometry::layout, the other three are the
// results expected from it.
struct GridCase
{
    GridGeometry::Mode mode;
    QSize visible;
    int rows;
    // Items along the filling direction: across a row for Icons, down a column for Brief.
    int itemsPerLine;
    QSize cell;
    QSize content;
};

// Adds nothing to the base; it only ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class GridLayoutCases : public testing::TestWithParam<GridCase>
{
};

TEST_P(GridLayoutCases, CellsFillTheVisibleArea)
{
    const GridCase c = GetParam();
    GridGeometry geometry;
    geometry.layout(c.mode, c.visible, c.rows);
    EXPECT_EQ(geometry.itemsPerLine(), c.itemsPerLine);
    EXPECT_EQ(geometry.cellSize(), c.cell);
    // The content is never smaller than the visible area. In Icons, 7 items make 2 lines of 128,
    // or 256, which is raised to 300; 11 items make 3 lines, or 384. In Brief, 400 / 20 gives 20
    // per column and 650 / 3 gives a width of 216; 65 items need 4 columns, or 864. An area of
    // zero still yields one item per line and a cell width of 1, which avoids a division by zero.
    EXPECT_EQ(geometry.contentSize(), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, GridLayoutCases,
    testing::Values(GridCase{ GridGeometry::Mode::Icons, { 560, 300 }, 7, 5, { 112, 128 }, { 560, 300 } },
                    GridCase{ GridGeometry::Mode::Icons, { 600, 300 }, 11, 5, { 120, 128 }, { 600, 384 } },
                    GridCase{ GridGeometry::Mode::Brief, { 650, 400 }, 45, 20, { 216, 20 }, { 650, 400 } },
                    GridCase{ GridGeometry::Mode::Brief, { 650, 400 }, 65, 20, { 216, 20 }, { 864, 400 } },
                    GridCase{ GridGeometry::Mode::Brief, { 0, 0 }, 3, 1, { 1, 20 }, { 3, 0 } }),
    [](const testing::TestParamInfo<GridCase> &info) {
        // Test names must be unique and may hold only letters, digits and underscores, hence names
        // such as "Icons560x300Rows7". The row count is needed because two Brief cases share one
        // size.
        const GridCase &c = info.param;
        return std::string(c.mode == GridGeometry::Mode::Icons ? "Icons" : "Brief") + std::to_string(c.visible.width())
            + "x" + std::to_string(c.visible.height()) + "Rows" + std::to_string(c.rows);
    });

TEST(GridHitTests, PointsMapToRowsAndBack)
{
    GridGeometry brief;
    brief.layout(GridGeometry::Mode::Brief, { 650, 400 }, 45);
    EXPECT_EQ(brief.rowAt({ 10, 10 }), 0);
    EXPECT_EQ(brief.rowAt({ 220, 30 }), 21);
    EXPECT_EQ(brief.rowAt({ 440, 90 }), 44);
    EXPECT_EQ(brief.rowAt({ 440, 100 }), -1); // below the last item of the last column
    EXPECT_EQ(brief.rowAt({ -1, 5 }), -1);
    EXPECT_EQ(brief.rectOfRow(21), QRect(216, 20, 216, 20));
    // Three columns of 20 fit in the visible width.
    EXPECT_EQ(brief.itemsPerPage(), 60);

    GridGeometry icons;
    icons.layout(GridGeometry::Mode::Icons, { 560, 300 }, 12);
    EXPECT_EQ(icons.rowAt({ 130, 140 }), 6);
    EXPECT_EQ(icons.rowAt({ 400, 260 }), -1); // beyond the last row
    EXPECT_EQ(icons.rowAt({ 600, 10 }), -1); // right of the last column
    EXPECT_EQ(icons.rectOfRow(6), QRect(112, 128, 112, 128));
}

TEST(GridHitTests, TheBriefViewOfARealPanelHitsAndMovesByColumns)
{
    TempTree tree;
    // Together with the parent row this makes 61 rows. The moves below reach row 2 * perLine + 3,
    // so a column may hold at most 28 items for the test to work.
    for (int i = 0; i < 60; ++i)
        tree.file(QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')));
    auto panel = makePanel(tree.root(), {}, PanelView::Brief);
    FileGridView *grid = panel->gridView();
    ASSERT_TRUE(grid->isVisible());
    const int perLine = grid->geometry().itemsPerLine();
    ASSERT_GT(perLine, 1);
    // A click in the second column's third cell puts the cursor on that row.
    const QRect cell = grid->viewportRectOfRow(perLine + 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(panel->cursorRow(), perLine + 2);
    // Right moves by one whole column, which is perLine rows, and Down moves by a single row.
    key(*panel, Qt::Key_Right);
    EXPECT_EQ(panel->cursorRow(), 2 * perLine + 2);
    key(*panel, Qt::Key_Down);
    EXPECT_EQ(panel->cursorRow(), 2 * perLine + 3);
    // Ctrl-click marks the clicked item.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, grid->viewportRectOfRow(1).center());
    EXPECT_EQ(markedNames(*panel), QStringList({ "n00" }));
}

TEST(PanelRules, ShiftRangesAndPages)
{
    // The arguments are the start row, the target row and whether the target belongs to the range.
    // The result has both ends included and the lower row first, so a range going up from 5 to 0
    // becomes 0 to 5. Leaving out the target never empties the range: from 9 to 9 still gives row
    // 9.
    EXPECT_EQ(MarkSet::shiftRange(3, 9, true), std::pair(3, 9));
    EXPECT_EQ(MarkSet::shiftRange(3, 8, false), std::pair(3, 7));
    EXPECT_EQ(MarkSet::shiftRange(5, 4, false), std::pair(5, 5));
    EXPECT_EQ(MarkSet::shiftRange(5, 0, true), std::pair(0, 5));
    EXPECT_EQ(MarkSet::shiftRange(9, 9, false), std::pair(9, 9));
    // A page is one row less than fits, so one row stays in view across the jump: 400 / 20 = 20
    // gives 19, and 40 / 20 = 2 gives 1.
    EXPECT_EQ(MarkSet::tablePage(400, 20), 19);
    EXPECT_EQ(MarkSet::tablePage(40, 20), 1);
}

TEST(PanelCommands, TheWindowsCommandsAreNotThePanels)
{
    TempTree tree;
    tree.file("a");
    auto panel = makePanel(tree.root());
    selectName(*panel, "a");
    // A false return means the panel does not handle the command, which leaves it to the caller.
    for (const Command command : { Command::Undo, Command::Quit, Command::NewWindow, Command::Connections,
                                   Command::OtherPanel })
        EXPECT_FALSE(panel->perform(command)) << command.rawValue().toStdString();
    for (const Command command : { Command::FirstItem, Command::InvertMarks, Command::SortBySize, Command::Refresh,
                                   Command::ViewBrief, Command::UnmarkAll })
        EXPECT_TRUE(panel->perform(command)) << command.rawValue().toStdString();
}

TEST(PanelCommands, HiddenItemsAppearWithTheirSwitchAndKeepTheCursor)
{
    TempTree tree;
    tree.file(".secret");
    tree.file("plain");
    auto panel = makePanel(tree.root());
    ASSERT_FALSE(panel->showHidden());
    EXPECT_EQ(panel->model()->rowOfName(".secret"), -1);
    selectName(*panel, "plain");
    ASSERT_TRUE(panel->perform(Command::ToggleHiddenFiles));
    // The switch takes effect through a listing that may finish later, so wait for the row itself.
    // The cursor is kept by item and not by row number, since the new row can shift the others.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName(".secret") >= 0; }, 5000));
    EXPECT_TRUE(panel->showHidden());
    EXPECT_EQ(cursorName(*panel), "plain");
}

TEST(PanelCommands, PageKeysMoveByTheVisibleRows)
{
    TempTree tree;
    for (int i = 0; i < 100; ++i)
        tree.file(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')));
    auto panel = makePanel(tree.root());
    // The 20 is the row height used for the page. The cursor starts on row 0, so the first Page
    // Down lands exactly on row page.
    const int page = MarkSet::tablePage(panel->tableView()->viewport()->height(), 20);
    ASSERT_GT(page, 2);
    key(*panel, Qt::Key_PageDown);
    EXPECT_EQ(panel->cursorRow(), page);
    // Shift+Page Down marks the rows passed over, not the one the cursor lands on.
    key(*panel, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(panel->cursorRow(), 2 * page);
    // The marked rows run from page to 2 * page - 1, which is page items. The parent row is not
    // among them, so none is lost from the count.
    EXPECT_EQ(panel->marked().size(), page);
    EXPECT_FALSE(panel->marked().contains(panel->model()->item(2 * page)->path));
    key(*panel, Qt::Key_End);
    EXPECT_EQ(cursorName(*panel), "n099");
}

TEST(PanelMarks, InvertIsReachedFromTheMainKeyboardAndTheKeypad)
{
    // "cmd+option+*": Ctrl+Alt+Shift+8 on the main keyboard, Ctrl+Alt and the keypad's "*".
    TempTree tree;
    tree.file("a");
    tree.file("b");
    auto panel = makePanel(tree.root());
    selectName(*panel, "a");
    key(*panel, Qt::Key_Insert);
    ASSERT_EQ(markedNames(*panel), QStringList({ "a" }));
    // Sent straight to the table view with the exact modifiers, because both ways of typing the
    // asterisk must lead to the same shortcut. With two files, each inversion moves the mark to
    // the other one.
    QTest::keyClick(panel->tableView(), Qt::Key_Asterisk, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "b" }));
    QTest::keyClick(panel->tableView(), Qt::Key_Asterisk, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(markedNames(*panel), QStringList({ "a" }));
}
