/*
 * Sends the file keys to panels in a real window and checks the result both on disk and in the
 * panels' models. Each test builds a session over a temporary tree, waits for the listing, focuses
 * a panel and sets its cursor, since the keys act on the row under the cursor. File operations run
 * asynchronously, so a wait on a model, the undo stack or the transfer list comes before each look
 * at the disk that depends on one.
 */
#include "WindowFixture.h"

#include "Panel/FileListModel.h"
#include "Panel/FileTableView.h"
#include "Transfers/ConflictDialog.h"
#include "Transfers/TransfersIndicator.h"

#include <QToolButton>
#include "Operations/TransferQueue.h"
#include "Workspace/UndoStack.h"

#include <QDir>
#include <QLineEdit>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// Reads the disk directly, independent of any panel. Sorting makes the comparison independent of
// the order QDir gives; hidden entries are left out.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

TEST(CommanderWindow, F5AndF6WorkBetweenTheWindowsPanelsAndTheWindowUndoesTheMove)
{
    TempTree tree;
    tree.file("left/one", "1");
    tree.file("left/two", "2");
    tree.folder("right");
    Session session;
    const TileID a = TileID::make(), b = TileID::make();
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(tree.path("left")) }, { b, TileState::filePanel(tree.path("right")) } };
    auto window = openWindow({}, session);
    // The cast gives null if the tile is not a file panel, which the assertion below catches.
    FilePanelTile *left = qobject_cast<FilePanelTile *>(window->tile(a));
    FilePanelTile *right = qobject_cast<FilePanelTile *>(window->tile(b));
    ASSERT_TRUE(left && right);
    // rowOfName() is negative while the name is not listed; a cursor set before loading ends would
    // have no row to stand on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !left->isLoading() && left->model()->rowOfName("one") >= 0; }, 30000));
    left->focus();

    // The row is looked up by name each time, because copies and moves change the listing.
    left->setCursorRow(left->model()->rowOfName("one"));
    QTest::keyClick(left->tableView(), Qt::Key_F5);
    // Waiting on the other panel's model also proves that it picks up the new file by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return right->model()->rowOfName("one") >= 0; }, 30000));
    // Both names are still on the left, which tells the copy from the move that follows.
    EXPECT_EQ(entries(tree.path("left")), QStringList({ "one", "two" }));

    left->setCursorRow(left->model()->rowOfName("two"));
    QTest::keyClick(left->tableView(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return right->model()->rowOfName("two") >= 0; }, 30000));
    EXPECT_EQ(entries(tree.path("left")), QStringList({ "one" }));
    EXPECT_EQ(entries(tree.path("right")), QStringList({ "one", "two" }));

    // One step is undone, the move of "two"; the earlier copy of "one" stays on the right.
    window->undo();
    // The row may appear before the undo has finished, so the stack has to be idle as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->undoStack().isBusy() && left->model()->rowOfName("two") >= 0; },
                                30000));
    EXPECT_EQ(entries(tree.path("left")), QStringList({ "one", "two" }));
    EXPECT_EQ(tree.read("left/two"), "2");
    EXPECT_EQ(entries(tree.path("right")), QStringList({ "one" }));
}

TEST(CommanderWindow, RenameNewFolderAndTrashByKeysInTheWindow)
{
    TempTree tree;
    tree.file("work/draft.txt", "text");
    Session session;
    const TileID a = TileID::make();
    session.layout.root = LayoutNode::tile(a);
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(tree.path("work")) } };
    auto window = openWindow({}, session);
    FilePanelTile *panel = qobject_cast<FilePanelTile *>(window->tile(a));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("draft.txt") >= 0; }, 30000));
    panel->focus();
    panel->setCursorRow(panel->model()->rowOfName("draft.txt"));

    // F2, and a new base name typed over the selected one: the letters go to the field, not to the filter.
    QTest::keyClick(panel->tableView(), Qt::Key_F2);
    // The rename field is reached through the keyboard focus, which shows that it is ready for
    // typing at once after F2.
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(field);
    QTest::keyClicks(field, "jk");
    QTest::keyClick(field, Qt::Key_Return);
    // With just the base name selected, "jk" replaces "draft" and the ending stays: draft.txt
    // becomes jk.txt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("jk.txt") >= 0; }, 30000));
    EXPECT_EQ(entries(tree.path("work")), QStringList({ "jk.txt" }));

    // F7: a new folder, named at once.
    QTest::keyClick(panel->tableView(), Qt::Key_F7);
    // Unlike after F2, the field is waited for here, as the folder has to be made before it can be
    // named.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }, 30000));
    // Fetched again, because the pointer from the rename belongs to an editor that has ended.
    field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QTest::keyClicks(field, "box");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("box") >= 0; }, 30000));
    EXPECT_EQ(entries(tree.path("work")), QStringList({ "box", "jk.txt" }));

    // The trash by its key, and undo brings the item back.
    panel->setCursorRow(panel->model()->rowOfName("jk.txt"));
    QTest::keyClick(panel->tableView(), Qt::Key_Backspace, Qt::ControlModifier);
    // Waits for the reload to end too, so that the row is gone for good and not just during a
    // refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("jk.txt") < 0 && !panel->isLoading(); }, 30000));
    EXPECT_EQ(entries(tree.path("work")), QStringList({ "box" }));
    window->undo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->model()->rowOfName("jk.txt") >= 0; }, 30000));
    // The file returns as jk.txt: undo took back the trashing and left the earlier rename alone.
    EXPECT_EQ(tree.read("work/jk.txt"), "text");
}

TEST(CommanderWindow, AConflictAsksInTheWindowAndTheToolbarShowsTheWaitingCopyUntilItIsAnswered)
{
    TempTree tree;
    // Different contents under one name show afterwards which file survived.
    tree.file("left/one", "mine");
    tree.file("right/one", "theirs");
    Session session;
    const TileID a = TileID::make(), b = TileID::make();
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(tree.path("left")) }, { b, TileState::filePanel(tree.path("right")) } };
    auto window = openWindow({}, session);
    FilePanelTile *left = qobject_cast<FilePanelTile *>(window->tile(a));
    ASSERT_TRUE(left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !left->isLoading() && left->model()->rowOfName("one") >= 0; }, 30000));
    auto *indicator = window->window()->findChild<TransfersIndicator *>(QStringLiteral("transfersIndicator"));
    ASSERT_NE(indicator, nullptr);
    // Disabled while nothing is being transferred, so being enabled later can be put down to the
    // copy.
    EXPECT_FALSE(indicator->button()->isEnabled());

    left->focus();
    left->setCursorRow(left->model()->rowOfName("one"));
    QTest::keyClick(left->tableView(), Qt::Key_F5);
    ConflictDialog *question = nullptr;
    // The assignment inside the condition is intended: findChild() gives null until the dialog
    // exists, and the pointer found is kept for the key press below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = window->window()->findChild<ConflictDialog *>()); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator->button()->isEnabled(); }, 5000));
    EXPECT_FALSE(indicator->summary().isEmpty());
    // Nothing is overwritten while the question is open.
    EXPECT_EQ(tree.read("right/one"), "theirs");

    QTest::keyClick(question, Qt::Key_Escape); // Stop
    // The job leaves the list first; the button follows in its own time and gets its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->transfers()->jobs().isEmpty(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !indicator->button()->isEnabled(); }, 5000));
    // Stopping changes neither side: the target keeps its text and the source stays in place.
    EXPECT_EQ(tree.read("right/one"), "theirs");
    EXPECT_EQ(tree.read("left/one"), "mine");
}
