/*
 * Opens a workspace window in each test, sends it actions by perform, key press, button click or
 * the TileHost interface, and reads the outcome from layout(), tiles() and the widgets. Tests that
 * need set folders or a terminal first build a Session, which is a tree of tile ids plus a map
 * from each id to its state, and open the window on it. Focus, fades, the shell and the session
 * notice settle only while the event loop runs, so those checks poll with qWaitFor instead of
 * reading once.
 */
#include "WindowFixture.h"

#include "Terminal/Pty.h"
#include "Terminal/TerminalTile.h"
#include "Terminal/TerminalView.h"

#include "Support/Toast.h"
#include "Workspace/TileControls.h"
#include "Workspace/WorkspaceTabBar.h"
#include "Workspace/WorkspaceToolbar.h"

#include <QDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QToolButton>

using namespace WindowTest;

namespace {

// A split tree of two tiles side by side with the second focused, as a new panel leaves it.
std::unique_ptr<WorkspaceWindowController> twoPanels()
{
    auto window = openWindow();
    window->perform(TileAction::NewPanel);
    // Callers click buttons and read geometry straight after this returns, so the new panel's
    // animations are brought to their end here rather than waited for.
    window->tilingView()->finishAnimations();
    return window;
}

} // namespace

TEST(Dispatch, ANewWindowShowsOnePanelOnTheHomeFolderWithTheKeyboardInIt)
{
    auto window = openWindow();
    ASSERT_EQ(window->tiles().size(), 1);
    FilePanelTile *first = panel(*window, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->directory(), QDir::homePath());
    EXPECT_EQ(window->layout().focused, first->id());
    EXPECT_EQ(window->window()->windowTitle(), QDir::home().dirName());
    // The keyboard may sit on the tile itself or on one of its children, so both count. Focus can
    // arrive after the window opens; until then focusWidget() may be null, for which isAncestorOf
    // gives false and the wait goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->hasFocus() || first->isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_EQ(window->currentWorkspace(), 1);
    expectContainersAtFrames(*window);
}

TEST(Dispatch, ABoundKeyReachesPerform)
{
    auto window = openWindow();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The key is sent to the widget that holds the keyboard, not to the window, so the second tile
    // proves that the window picks its bindings out of keys meant for its children.
    QTest::keyClick(focus, Qt::Key_Return, Qt::AltModifier); // super+return
    ASSERT_EQ(window->tiles().size(), 2);
    EXPECT_EQ(window->layout().focused, window->tiles()[1]->id()) << "the new panel takes the focus";
    expectContainersAtFrames(*window);
}

TEST(Dispatch, TheMaximizeButtonOfAnUnfocusedTileFocusesItAndShowsItAlone)
{
    auto window = twoPanels();
    Tile *first = window->tiles()[0];
    TileControls *controls = window->tilingView()->container(first->id())->controls();
    // The controls let the mouse through until they are shown, which the close button test checks.
    // Showing them by hand replaces hovering, and the click waits for the fade to reach full
    // opacity.
    controls->setShown(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->opacity() == 1.0; }));
    QTest::mouseClick(controls->maximizeButton(), Qt::LeftButton);
    // twoPanels() leaves the second tile focused, so the click has to move the focus as well as
    // maximize. Fullscreen shows the focused tile, and without the move the wrong one would fill
    // the view.
    EXPECT_EQ(window->layout().focused, first->id());
    EXPECT_TRUE(window->layout().showsFullscreen());
    EXPECT_TRUE(controls->isMaximized());
    EXPECT_EQ(controls->maximizeButton()->accessibleName(), "Restore Tile");
    expectContainersAtFrames(*window);

    // The same button now undoes its own action; its accessible name has to follow the state both
    // ways.
    QTest::mouseClick(controls->maximizeButton(), Qt::LeftButton);
    EXPECT_FALSE(window->layout().isFullscreen);
    EXPECT_EQ(controls->maximizeButton()->accessibleName(), "Maximize Tile");
    expectContainersAtFrames(*window);
}

TEST(Dispatch, TheCloseButtonClosesItsTileAndAHiddenButtonLetsClicksThrough)
{
    auto window = twoPanels();
    Tile *first = window->tiles()[0];
    TileControls *controls = window->tilingView()->container(first->id())->controls();
    EXPECT_TRUE(controls->testAttribute(Qt::WA_TransparentForMouseEvents)) << "not hovered: clicks reach the tile";
    controls->setShown(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->opacity() == 1.0; }));
    EXPECT_FALSE(controls->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The QPointer turns null when the tile is destroyed. The plain pointer first may dangle after
    // the click, so it is used only to compare addresses and not to reach the tile.
    QPointer<Tile> closed(first);
    QTest::mouseClick(controls->closeButton(), Qt::LeftButton);
    // The tile has to leave tiles() before the click returns, while the object itself may be
    // deleted later, which is why its end is polled for.
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_NE(window->tiles()[0], first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); })) << "a closed tile is discarded";
}

TEST(Dispatch, ATileAskingItsHostEndsInTheSamePerform)
{
    auto window = openWindow();
    // From here the window is driven through its TileHost base, the side of it that a tile talks
    // to. The results must match those of calling the window directly.
    TileHost *host = window.get();
    host->perform(TileAction::NewPanel);
    ASSERT_EQ(window->tiles().size(), 2);
    // Kept as a value, because the id is used once more after the tile it belongs to has been
    // closed.
    const TileID second = window->tiles()[1]->id();
    host->focusTile(window->tiles()[0]->id());
    EXPECT_EQ(window->layout().focused, window->tiles()[0]->id());
    host->closeTile(second);
    EXPECT_EQ(window->tiles().size(), 1);
    // The id is stale by now. A tile can ask to be closed twice, and the second request must not
    // fall on whichever tile is left.
    host->closeTile(second);
    EXPECT_EQ(window->tiles().size(), 1) << "a tile no longer in the window closes nothing";
}

TEST(Dispatch, LayoutActionsOnAnEmptyWorkspaceChangeNothingAndNewPanelOpensInTheHomeFolder)
{
    auto window = openWindow();
    // Closing the only tile leaves the layout without a root, the state that the actions below
    // have to cope with.
    window->perform(TileAction::CloseTile);
    ASSERT_TRUE(window->tiles().isEmpty());
    EXPECT_TRUE(window->emptyHint()->isVisible());
    QTest::qWait(0);
    // Closing the tile was itself a change that may have a notice waiting. It has to run out
    // first, or the checks in the loop would blame the leftover notice on the action just
    // performed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->sessionNoticePending(); }, 5000));
    for (const TileAction action : { TileAction::FocusLeft, TileAction::MoveRight, TileAction::ResizeUp,
                                     TileAction::CloseTile, TileAction::ToggleSplit, TileAction::ToggleFullscreen }) {
        // None of these actions has a tile to work on. Each must leave the root null and the
        // fullscreen flag off, and must not schedule a notice, since nothing changed.
        window->perform(action);
        EXPECT_FALSE(window->layout().root) << action.rawValue().toStdString();
        EXPECT_FALSE(window->layout().isFullscreen) << action.rawValue().toStdString();
        EXPECT_FALSE(window->sessionNoticePending()) << action.rawValue().toStdString();
    }
    EXPECT_TRUE(window->emptyHint()->isVisible());
    EXPECT_EQ(window->emptyHint()->text(), "Press Alt+Return to open a file panel.");
    // With no focused tile there is no folder to take over, so the new panel falls back to the
    // home folder.
    window->perform(TileAction::NewPanel);
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_EQ(window->tiles()[0]->directory(), QDir::homePath());
    EXPECT_FALSE(window->emptyHint()->isVisible());
}

TEST(Dispatch, ResizeMovesTheDividerTowardTheDirectionWhicheverSideTheTileIsOn)
{
    auto window = twoPanels();
    window->perform(TileAction::ResizeRight);
    ASSERT_TRUE(window->layout().root->isSplit());
    // One resize step moves the ratio by 0.05, here from 0.5 to 0.55. The focused tile is the
    // right one, so moving the divider to the right makes it narrower: the direction names where
    // the divider goes, not whether the tile grows.
    EXPECT_DOUBLE_EQ(window->layout().root->ratio(), 0.55);
    window->perform(TileAction::FocusLeft);
    window->perform(TileAction::ResizeRight);
    // Now the left tile is focused and the same action still moves the divider to the right, from
    // 0.55 to 0.6, this time widening the tile.
    EXPECT_DOUBLE_EQ(window->layout().root->ratio(), 0.6);
    expectContainersAtFrames(*window);
}

TEST(Dispatch, MovingThereAndBackRestoresThePlacesAndTheFocusStaysOnTheMovedTile)
{
    auto window = twoPanels();
    const QList<TileID> before = window->layout().tiles();
    // Taken before the moves, so that the later checks can tell that the focus went along with the
    // tile instead of staying at its place. With tiles A and B, B is moved: the order goes from A,
    // B to B, A.
    const TileID moved = *window->layout().focused;
    window->perform(TileAction::MoveLeft);
    EXPECT_EQ(window->layout().tiles(), (QList<TileID>{ before[1], before[0] }));
    EXPECT_EQ(window->layout().focused, moved);
    window->perform(TileAction::MoveLeft);
    EXPECT_EQ(window->layout().tiles(), (QList<TileID>{ before[1], before[0] })) << "no tile further left";
    window->perform(TileAction::MoveRight);
    // The refused second move to the left must leave nothing behind: a single move to the right is
    // enough to get back to A, B.
    EXPECT_EQ(window->layout().tiles(), before);
    EXPECT_EQ(window->layout().focused, moved);
    expectContainersAtFrames(*window);
}

TEST(Dispatch, FocusMovesToTheNeighbourAndNeverSchedulesASave)
{
    Session session;
    const TileID a = TileID::make(), b = TileID::make();
    // The two tiles come from a restored session rather than from twoPanels(), because opening a
    // panel by action schedules a notice and would hide whether a focus move does.
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(QDir::homePath()) }, { b, TileState::filePanel(QDir::rootPath()) } };
    auto window = openWindow({}, session);
    EXPECT_FALSE(window->sessionNoticePending()) << "a restore is no change";
    window->perform(TileAction::FocusRight);
    EXPECT_EQ(window->layout().focused, b);
    // There is no neighbour to the right of b, so the focus stays where it is instead of wrapping
    // round to a.
    window->perform(TileAction::FocusRight);
    EXPECT_EQ(window->layout().focused, b);
    window->perform(TileAction::FocusLeft);
    EXPECT_EQ(window->layout().focused, a);
    // The history runs from oldest to newest and holds each tile once. Going from a to b and back
    // to a moves a to the end, giving b, a and not a, b, a.
    EXPECT_EQ(window->focusHistory(), (QList<TileID>{ b, a }));
    EXPECT_FALSE(window->sessionNoticePending());
    expectContainersAtFrames(*window);
}

TEST(Dispatch, FullscreenShowsTheFocusedTileAloneAndTogglesBack)
{
    auto window = twoPanels();
    const TileID focused = *window->layout().focused;
    window->perform(TileAction::ToggleFullscreen);
    expectContainersAtFrames(*window);
    EXPECT_TRUE(window->tilingView()->container(window->tiles()[0]->id())->isHidden());
    // The shown tile fills the view less a margin of 8 pixels on each side: a view of 800 by 600
    // gives a container of 784 by 584 at (8, 8).
    EXPECT_EQ(window->tilingView()->container(focused)->geometry(),
              window->tilingView()->rect().adjusted(8, 8, -8, -8));
    // With one tile on screen there is nothing to drag between, so the handle goes away although
    // the split is still in the tree. Leaving fullscreen brings back the one handle of that split.
    EXPECT_TRUE(window->tilingView()->dividerHandles().isEmpty());
    window->perform(TileAction::ToggleFullscreen);
    expectContainersAtFrames(*window);
    EXPECT_EQ(window->tilingView()->dividerHandles().size(), 1);
}

TEST(Dispatch, RemovingTheFocusedTileFocusesTheOneFocusedBeforeItEvenWhenItIsNoSibling)
{
    auto window = openWindow();
    const TileID a = window->tiles()[0]->id();
    window->perform(TileAction::NewPanel); // b beside a
    const TileID b = *window->layout().focused;
    window->perform(TileAction::NewPanel); // c splits b
    const TileID c = *window->layout().focused;
    // Opening the panels made the history a, b, c. Focusing a turns it into b, c, a, and focusing
    // c into b, a, c, so the tile focused before c is not its sibling in the tree.
    window->focusTile(a);
    window->focusTile(c);
    EXPECT_EQ(window->focusHistory(), (QList<TileID>{ b, a, c }));
    // Closing c takes it out of the history, and the newest entry left, a, gets the focus.
    // Choosing by the tree would have given b.
    window->perform(TileAction::CloseTile);
    EXPECT_EQ(window->layout().focused, a) << "a was focused before c, although b is c's sibling";
    EXPECT_EQ(window->focusHistory(), (QList<TileID>{ b, a }));
    expectContainersAtFrames(*window);
}

TEST(Dispatch, ActionsOfTilesAndWindowsStillToComeAreRefusedAndDisabled)
{
    auto window = openWindow();
    for (const TileAction action : { TileAction::MoveWorkspaceToWindow }) {
        EXPECT_FALSE(window->validate(action)) << action.rawValue().toStdString();
        // A refused action must do nothing even when performed without asking validate first, so
        // the whole session is compared by value before and after.
        const Session before = window->session();
        window->perform(action);
        EXPECT_EQ(window->session(), before) << action.rawValue().toStdString();
    }
    for (const TileAction action : { TileAction::NewPanel, TileAction::CloseTile, TileAction::Workspace3,
                                     TileAction::MoveToWorkspace2, TileAction::RenameWorkspace,
                                     TileAction::CommandPalette, TileAction::JumpToFolder, TileAction::CompareFolders })
        EXPECT_TRUE(window->validate(action)) << action.rawValue().toStdString();
}

TEST(Dispatch, NewTerminalOpensATerminalOnTheFocusedFolder)
{
    VennadelTest::TempTree tree;
    const QString folder = tree.folder("here");
    const TileID id = TileID::make();
    Session session;
    session.layout.root = LayoutNode::tile(id);
    session.layout.focused = id;
    session.tiles = { { id, TileState::filePanel(folder) } };
    auto window = openWindow({}, session);
    ASSERT_TRUE(window->validate(TileAction::NewTerminal));
    window->perform(TileAction::NewTerminal);
    ASSERT_EQ(window->tiles().size(), 2);
    TerminalTile *terminal = nullptr;
    // The terminal is found by its type, so the test does not depend on where in the order of
    // tiles the new one is placed.
    for (Tile *tile : window->tiles())
        if (auto *found = qobject_cast<TerminalTile *>(tile))
            terminal = found;
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(window->layout().focused, terminal->id());
    // The state carries the folder of the panel that was focused when the action ran, not the home
    // folder.
    EXPECT_EQ(terminal->state(), TileState::terminal(folder));
}

TEST(Dispatch, SyncWithoutATerminalSaysSo)
{
    auto window = openWindow();
    window->perform(TileAction::SyncTerminal);
    QWidget *toast = Toast::current();
    ASSERT_NE(toast, nullptr);
    // Toast::current() is asked without naming a window, so the test also checks that the message
    // appeared on the window that was given the action.
    EXPECT_EQ(toast->window(), window->window());
}

TEST(Dispatch, SyncSendsThePanelsFolderToTheTerminalAndAFollowingTerminalMovesWithThePanel)
{
    VennadelTest::TempTree tree;
    const QString start = tree.folder("start");
    const QString there = tree.folder("there");
    const QString later = tree.folder("later");
    const TileID panelID = TileID::make(), terminalID = TileID::make();
    Session session;
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(panelID),
                                            LayoutNode::tile(terminalID));
    session.layout.focused = panelID;
    session.tiles = { { panelID, TileState::filePanel(there) }, { terminalID, TileState::terminal(start) } };
    VennadelConfig config;
    auto window = openWindow(config, session);
    auto *panel = qobject_cast<FilePanelTile *>(window->tile(panelID));
    auto *terminal = qobject_cast<TerminalTile *>(window->tile(terminalID));
    ASSERT_TRUE(panel && terminal);
    // The terminal runs a real shell. The sync waits until the pty reports its child in the
    // foreground, and the long limit leaves a slow machine time to start it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminal->terminal()->pty()->childIsInForeground(); }, 20000));

    // The terminal takes the panel's folder once its shell is at the prompt.
    ASSERT_TRUE(window->validate(TileAction::SyncTerminal));
    window->perform(TileAction::SyncTerminal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminal->directory() == there; }, 20000));

    // Following is off: navigating the panel leaves the terminal where it is; on, the terminal follows.
    panel->navigate(later);
    // Something that must not happen cannot be polled for, so the terminal gets 300 ms in which a
    // wrong move would show.
    QTest::qWait(300);
    EXPECT_EQ(terminal->directory(), there);
    config.terminalFollowsPanel = true;
    window->applyConfig(config);
    // The terminal stands in another folder at this moment, so it can arrive in this one only by
    // following the panel.
    panel->navigate(start);
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminal->directory() == start; }, 20000));
}

TEST(Dispatch, TenChangesShareOneSessionNotice)
{
    auto window = openWindow();
    // A notice left from opening the window would be counted as well, so it has to run out before
    // the spy starts to listen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->sessionNoticePending(); }, 5000));
    QSignalSpy notices(window.get(), &WorkspaceWindowController::sessionChanged);
    // Five rounds of two actions make ten changes of the session. They run without returning to
    // the event loop in the test, and all of them must end in a single signal.
    for (int i = 0; i < 5; ++i) {
        window->perform(TileAction::NewPanel);
        window->perform(TileAction::ToggleSplit);
    }
    EXPECT_TRUE(window->sessionNoticePending());
    EXPECT_EQ(notices.count(), 0) << "the notice waits";
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 5000));
    EXPECT_FALSE(window->sessionNoticePending());
    window->perform(TileAction::FocusLeft);
    EXPECT_FALSE(window->sessionNoticePending()) << "a change of focus alone is no change of the session";
}

TEST(Dispatch, AToolbarButtonReachesPerformAndACommandButtonTheTargetPanel)
{
    // The toolbar's items are read and saved through static functions and so do not belong to one
    // window. The test keeps the present list, saves its own before the window opens, and puts the
    // old list back at the end.
    const QStringList saved = WorkspaceToolbar::savedItems();
    WorkspaceToolbar::saveItems({ "newPanel", "address", "hiddenFiles", "newTerminal" });
    auto window = openWindow();
    QToolButton *newPanel = window->toolbar()->buttonFor("newPanel");
    QToolButton *hidden = window->toolbar()->buttonFor("hiddenFiles");
    ASSERT_NE(newPanel, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(window->toolbar()->buttonFor("newTerminal")->isEnabled());
    newPanel->click();
    EXPECT_EQ(window->tiles().size(), 2);
    FilePanelTile *target = window->targetPanel();
    // The command is a toggle, so its effect is measured against the earlier value and the test
    // holds whatever the setting starts as.
    const bool before = target->showHidden();
    hidden->click();
    EXPECT_NE(target->showHidden(), before);
    WorkspaceToolbar::saveItems(saved);
}

TEST(Dispatch, TheTabBarSwitchesAddsAndClosesWorkspaces)
{
    auto window = openWindow();
    WorkspaceTabBar *bar = window->tabBar();
    ASSERT_EQ(bar->tabs().size(), 1);
    EXPECT_TRUE(bar->tabs()[0].isCurrent);
    EXPECT_EQ(bar->tabs()[0].title, QDir::home().dirName());
    bar->newButton()->click();
    EXPECT_EQ(window->currentWorkspace(), 2);
    ASSERT_EQ(bar->tabs().size(), 2);
    EXPECT_TRUE(bar->tabs()[1].isCurrent);
    // Tab views are indexed from 0 while workspaces are numbered from 1: view 0 belongs to
    // workspace 1. onClose below takes the workspace number, not the index.
    bar->tabViews()[0]->onClick();
    EXPECT_EQ(window->currentWorkspace(), 1);
    window->setWorkspaceName(2, "Two");
    EXPECT_EQ(bar->tabs()[1].title, "Two");
    bar->onClose(2);
    // Closing asks first, and onClose has to return with the question still open, or the test
    // could not get here to answer it. The box is found by its object name.
    auto *question = window->window()->findChild<QMessageBox *>("closeWorkspace");
    ASSERT_NE(question, nullptr);
    for (QAbstractButton *button : question->buttons())
        if (button->text() == "Close")
            button->click();
    EXPECT_EQ(bar->tabs().size(), 1);

    VennadelConfig hidden;
    hidden.showWorkspaceBar = false;
    // Measured while the bar is still visible. The tiling view gets the freed room when the layout
    // is next worked out, so the growth is polled for.
    const int height = window->tilingView()->height();
    window->applyConfig(hidden);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->tilingView()->height() > height; })) << "the tiles take its room";
}
