/*
 * Checks how one window holds several numbered workspaces while they are switched, filled,
 * renamed, closed, detached and saved. A workspace that is not shown is either Pending, held only
 * as session data, or Stashed, with its tiles alive but hidden; one that has been closed reports
 * None. Many tests start from the small session built by onePanelIn and compare tile pointers or
 * ids, to tell tiles that were kept from tiles that were made anew.
 */
#include "WindowFixture.h"

#include "Operations/TransferQueue.h"
#include "Support/Toast.h"
#include "Terminal/TerminalTile.h"
#include "Workspace/PlaceholderTile.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace WindowTest;
using VennadelTest::TempTree;
using Form = WorkspaceWindowController::WorkspaceForm;

namespace {

// The same id has to appear as the layout's leaf, as the focused tile and as the key in the tile
// map, since it is what ties the three together. The folder is only recorded here, so it need not
// exist.
Session onePanelIn(int workspace, const QString &folder)
{
    const TileID id = TileID::make();
    Session session;
    session.layout.root = LayoutNode::tile(id);
    session.layout.focused = id;
    session.tiles = { { id, TileState::filePanel(folder, FileSort(), PanelView::Automatic) } };
    session.workspace = workspace;
    return session;
}

} // namespace

TEST(Workspaces, SwitchingAwayKeepsTheTilesAliveAndSwitchingBackShowsTheSameOnes)
{
    TempTree tree;
    auto window = openWindow({}, onePanelIn(1, tree.folder("left")));
    window->perform(TileAction::NewPanel);
    const QList<Tile *> first = window->tiles();
    const TileID focused = *window->layout().focused;
    TileContainer *container = window->tilingView()->container(focused);
    // Guarded pointers turn null when a tile is destroyed. Comparing plain addresses alone could
    // be fooled by a new tile at a reused address.
    QList<QPointer<Tile>> guards;
    for (Tile *tile : first)
        guards.append(tile);

    // Workspace 4 has not been used yet, so it starts with a single panel in the folder that had
    // the focus.
    window->perform(TileAction::Workspace4);
    EXPECT_EQ(window->currentWorkspace(), 4);
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_EQ(window->tiles()[0]->directory(), tree.path("left")) << "the folder that was focused";
    EXPECT_EQ(window->workspaceForm(1), Form::Stashed);
    EXPECT_EQ(window->occupiedWorkspaces(), (QList<int>{ 1, 4 }));
    for (const QPointer<Tile> &tile : guards) {
        ASSERT_FALSE(tile.isNull());
        EXPECT_FALSE(tile->isVisible());
    }
    expectContainersAtFrames(*window);

    window->switchToWorkspace(1);
    // The workspace switched to is named without a warning sign: nothing went wrong.
    ASSERT_TRUE(Toast::current());
    for (const QLabel *label : Toast::current()->findChildren<QLabel *>())
        EXPECT_TRUE(label->pixmap().isNull()) << "a sign beside " << label->text().toStdString();
    EXPECT_EQ(window->tiles(), first);
    EXPECT_EQ(window->layout().focused, focused);
    // The container is the same object too, so switching back does not rebuild the view around the
    // tile.
    EXPECT_EQ(window->tilingView()->container(focused), container) << "shown again, not built again";
    EXPECT_EQ(window->workspaceForm(4), Form::Stashed);
    expectContainersAtFrames(*window);
}

TEST(Workspaces, MovingTheOnlyTileRefillsTheWorkspaceAndTheMovedTileWaitsFocusedInTheOther)
{
    TempTree tree;
    auto window = openWindow({}, onePanelIn(2, tree.folder("moved")));
    Tile *moved = window->tiles()[0];
    // The blanks at both ends are dropped. The workspace title then joins number and name, while
    // the window title further on is the name alone.
    window->setWorkspaceName(5, QStringLiteral("  Photos\t"));
    // Workspace 2 would be left without a tile, so it gets a new panel in the same folder, and the
    // old tile object turns up in workspace 5.
    window->perform(TileAction::MoveToWorkspace5);
    EXPECT_EQ(window->currentWorkspace(), 2);
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_NE(window->tiles()[0], moved);
    EXPECT_EQ(window->tiles()[0]->directory(), tree.path("moved"));
    EXPECT_EQ(window->workspaceTiles(5), QList<Tile *>{ moved });
    EXPECT_EQ(window->workspaceTitle(5), QStringLiteral("5 \u00b7 Photos"));
    EXPECT_EQ(window->occupiedWorkspaces(), (QList<int>{ 2, 5 }));

    window->switchToWorkspace(5);
    EXPECT_EQ(window->tiles(), QList<Tile *>{ moved });
    EXPECT_EQ(window->layout().focused, moved->id());
    EXPECT_EQ(window->window()->windowTitle(), "Photos");
    expectContainersAtFrames(*window);
}

TEST(Workspaces, WorkspacesNeverShownAreSavedAsReadAndBuiltOnFirstUse)
{
    TempTree tree;
    Session session = onePanelIn(1, tree.folder("shown"));
    // Only the path is made up, the folder is not created. That makes a workspace that was built
    // distinguishable from one still kept as read.
    const Session pending = onePanelIn(3, tree.path("gone"));
    WorkspaceState three{ QStringLiteral("Later"), pending.layout, pending.tiles };
    session.otherWorkspaces = QMap<int, WorkspaceState>{ { 3, three } };
    auto window = openWindow({}, session);
    EXPECT_EQ(window->workspaceForm(3), Form::Pending);
    // While pending, the state is written back unchanged, including the path of the missing
    // folder.
    EXPECT_EQ(window->session().otherWorkspaces->value(3), three);
    EXPECT_EQ(window->workspaceFolderName(3), "gone");

    // A tile moved into it builds it, hidden.
    window->perform(TileAction::NewPanel);
    // The new panel is the one that moves, so workspace 1 still has a tile. Workspace 3 ends up
    // with two: its saved panel and the moved one.
    window->moveFocusedTile(3);
    EXPECT_EQ(window->workspaceForm(3), Form::Stashed);
    EXPECT_EQ(window->workspaceTiles(3).size(), 2);
    const WorkspaceState saved = window->session().otherWorkspaces->value(3);
    EXPECT_EQ(saved.name, "Later");
    EXPECT_EQ(saved.tiles.size(), 2);
    // Building the panel replaces the missing "gone" with the closest folder that exists, its
    // parent, and that is what gets saved from now on.
    EXPECT_EQ(saved.tiles.value(pending.tiles.firstKey()).path, tree.root()) << "built: the nearest ancestor";
}

TEST(Workspaces, TheFirstEmptyWorkspaceCountsTheShownOneAsUsed)
{
    auto window = openWindow();
    EXPECT_EQ(window->firstEmptyWorkspace(), 2);
    // Closing the only tile leaves the workspace empty, with no refill as there is after a move.
    // The answer stays 2, because the shown workspace is passed over even when empty.
    window->perform(TileAction::CloseTile);
    EXPECT_TRUE(window->occupiedWorkspaces().isEmpty());
    EXPECT_EQ(window->firstEmptyWorkspace(), 2);
    // Each switch to an unused workspace puts a panel in it, so 2 to 9 are occupied afterwards and
    // only 1 is not.
    for (int number = 2; number <= 9; ++number)
        window->switchToWorkspace(number);
    EXPECT_EQ(window->occupiedWorkspaces(), (QList<int>{ 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(window->firstEmptyWorkspace(), 1) << "workspace 1 was left empty";
    window->switchToWorkspace(1);
    // With 1 shown and 2 to 9 occupied, none of the nine numbers is left.
    EXPECT_EQ(window->firstEmptyWorkspace(), std::nullopt);
}

TEST(Workspaces, RenamingTrimsTheNameAndBlanksRemoveIt)
{
    TempTree tree;
    auto window = openWindow({}, onePanelIn(1, tree.folder("Music")));
    window->perform(TileAction::RenameWorkspace);
    // The action returns with the dialog still open, so the test can find it by object name and
    // fill it in.
    auto *dialog = window->window()->findChild<QDialog *>("renameWorkspace");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(window->hasSheet());
    auto *field = dialog->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("  Songs  "));
    dialog->accept();
    EXPECT_EQ(window->workspaceName(1), "Songs");
    EXPECT_EQ(window->window()->windowTitle(), "Songs");
    EXPECT_TRUE(window->sessionNoticePending());

    // A name of blanks only is trimmed to nothing and counts as no name, so the window title goes
    // back to the folder's name.
    window->setWorkspaceName(1, QStringLiteral(" \t "));
    EXPECT_EQ(window->workspaceName(1), std::nullopt);
    EXPECT_EQ(window->window()->windowTitle(), "Music");
}

TEST(Workspaces, ClosingAHiddenWorkspaceAsksThenClosesItsTilesAndLeavesTheShownOne)
{
    auto window = openWindow();
    window->switchToWorkspace(3);
    // Guarded, since the tile is expected to be destroyed and its end is what the test waits for.
    QPointer<Tile> hidden = window->tiles()[0];
    window->switchToWorkspace(1);
    const QList<Tile *> shown = window->tiles();

    window->closeWorkspace(3);
    auto *question = window->window()->findChild<QMessageBox *>("closeWorkspace");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "Close workspace 3?");
    // The button is looked up by its label, so this also checks the wording of the answer.
    QAbstractButton *close = nullptr;
    for (QAbstractButton *button : question->buttons())
        if (button->text() == "Close")
            close = button;
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(window->workspaceForm(3), Form::None);
    // The workspace is gone right after the click, but the tile is deleted later and needs the
    // event loop to run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hidden.isNull(); }));
    EXPECT_EQ(window->tiles(), shown);
}

TEST(Workspaces, ClosingTheShownWorkspaceSwitchesToTheLowestOtherOrRefillsIt)
{
    auto window = openWindow();
    window->setWorkspaceName(1, "One");
    window->switchToWorkspace(6);
    window->switchToWorkspace(4);
    // Removes without asking, unlike closeWorkspace. Of the workspaces left, 1 and 6, the lowest
    // is shown; after removing 1 that is 6, and after removing 6 there is no other, so 6 stays and
    // is refilled.
    window->removeWorkspace(4);
    EXPECT_EQ(window->currentWorkspace(), 1);
    EXPECT_EQ(window->workspaceForm(4), Form::None);
    EXPECT_FALSE(window->session().otherWorkspaces->contains(4));
    window->removeWorkspace(1);
    EXPECT_EQ(window->currentWorkspace(), 6);
    window->removeWorkspace(6);
    EXPECT_EQ(window->currentWorkspace(), 6);
    EXPECT_EQ(window->tiles().size(), 1) << "the only workspace gets a fresh panel";
    // The name "One" went away together with its workspace.
    EXPECT_EQ(window->workspaceName(1), std::nullopt);
}

TEST(Workspaces, MovingTheWorkspaceToANewWindowHandsItsSessionOverOnlyWhenSomeoneTakesIt)
{
    TempTree tree;
    auto window = openWindow({}, onePanelIn(2, tree.folder("away")));
    window->setWorkspaceName(2, "Away");
    const Session before = window->session();
    // No handler is set yet, so the call must leave the window as it was.
    window->detachWorkspace();
    EXPECT_EQ(window->session(), before) << "nobody opens the new window: nothing is lost";

    std::optional<Session> handed;
    window->onDetachWorkspace = [&](const Session &session) { handed = session; };
    EXPECT_TRUE(window->validate(TileAction::MoveWorkspaceToWindow));
    window->perform(TileAction::MoveWorkspaceToWindow);
    ASSERT_TRUE(handed);
    // The workspace was number 2 here but is handed over as number 1, the first of its new window.
    // Name, tiles and layout go along unchanged.
    EXPECT_EQ(handed->workspace, 1);
    EXPECT_EQ(handed->workspaceName, "Away");
    EXPECT_EQ(handed->tiles, before.tiles);
    EXPECT_EQ(handed->layout, before.layout);
    EXPECT_EQ(window->currentWorkspace(), 2);
    ASSERT_EQ(window->tiles().size(), 1);
    // The panel left behind has a new id, so the two windows do not both hold the tile that was
    // handed over.
    EXPECT_FALSE(window->tiles()[0]->id() == before.layout.tiles()[0]);
    EXPECT_EQ(window->workspaceName(2), std::nullopt);
}

TEST(Workspaces, ClosingTheWindowClosesTheTilesOfEveryWorkspace)
{
    Session session = onePanelIn(1, QDir::homePath());
    // Serves only to carry a layout and a tile map, which are put into the state of workspace 2
    // below.
    const Session terminal = [] {
        Session s;
        const TileID id = TileID::make();
        s.layout.root = LayoutNode::tile(id);
        s.tiles = { { id, TileState::terminal(QDir::homePath()) } };
        return s;
    }();
    session.otherWorkspaces = QMap<int, WorkspaceState>{ { 2, WorkspaceState{ {}, terminal.layout, terminal.tiles } } };
    auto window = openWindow({}, session);
    // Showing workspace 2 once builds its terminal. Without that it would stay Pending, and there
    // would be no hidden tile to close.
    window->switchToWorkspace(2);
    auto *hidden = qobject_cast<TerminalTile *>(window->tiles()[0]);
    ASSERT_NE(hidden, nullptr);
    window->switchToWorkspace(1);
    ASSERT_EQ(window->workspaceForm(2), Form::Stashed);

    // Has to be connected before the window closes, or the signal would be missed.
    QSignalSpy closed(window.get(), &WorkspaceWindowController::closed);
    window->window()->close();
    EXPECT_EQ(closed.count(), 1);
    // The controller is still held by the test, and the closed tile can still be asked for its
    // state.
    EXPECT_TRUE(hidden->isClosed()) << "a hidden workspace's tiles end with the window";
    EXPECT_FALSE(window->sessionNoticePending());
}
