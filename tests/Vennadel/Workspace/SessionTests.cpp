/*
 * Builds sessions by hand, opens workspace windows from them and compares what the windows show
 * and would save again. A sound session must come back unchanged, directly and through JSON, while
 * one with missing folders, stray tiles or bad workspace numbers is repaired in a set way. Layout
 * and tile states are kept apart and joined by tile id, so each session uses the same ids in both.
 * One test opens a window over a mount that has stopped answering, to show that neither opening
 * nor closing waits for it.
 */
#include "WindowFixture.h"

#include "Support/FileProbe.h"
#include "Support/StoppableMount.h"
#include "Terminal/TerminalTile.h"
#include "Workspace/PlaceholderTile.h"

#include <QDir>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// The defaults matter to the comparisons: a panel moved to another folder is expected to equal
// panelState() of that folder, so its sorting and view must have survived.
TileState panelState(const QString &path, FileSort::Key key = FileSort::Key::Name, bool ascending = true,
                     PanelView view = PanelView::Brief)
{
    FileSort sort;
    sort.key = key;
    sort.ascending = ascending;
    return TileState::filePanel(path, sort, view);
}

// Workspace 2 shown (a panel, a terminal and a viewer, split at 0.3 and 0.7, the viewer focused), workspace 5
// named and never shown (a quick view beside a panel on a folder that is gone), workspace 7 never shown.
Session richSession(TempTree &tree)
{
    const TileID a = TileID::make(), b = TileID::make(), c = TileID::make();
    Session session;
    // Tile a stands beside a second split that holds b and c. Each id placed here needs an entry
    // in the tiles below; a mismatch makes the window discard this layout.
    session.layout.root = LayoutNode::split(
        Axis::Horizontal, 0.3, LayoutNode::tile(a),
        LayoutNode::split(Axis::Vertical, 0.7, LayoutNode::tile(b), LayoutNode::tile(c)));
    session.layout.focused = c;
    session.tiles = { { a, panelState(tree.folder("one"), FileSort::Key::Size, false, PanelView::Detailed) },
                      { b, TileState::terminal(tree.folder("two")) },
                      { c, TileState::viewer(tree.file("two/notes.txt", "text"), true) } };
    session.workspace = 2;
    session.workspaceName = QStringLiteral("Work");

    const TileID d = TileID::make(), e = TileID::make();
    WorkspaceState five;
    five.name = QStringLiteral("Photos");
    five.layout.root = LayoutNode::split(Axis::Vertical, 0.25, LayoutNode::tile(d), LayoutNode::tile(e));
    five.layout.focused = e;
    five.layout.isFullscreen = true;
    // The folder doesn't exist, yet a workspace that was never shown must be saved back with this
    // path. Missing folders are replaced only when the tiles are built.
    five.tiles = { { d, TileState::quickView() }, { e, panelState(tree.path("gone/deeper")) } };

    const TileID f = TileID::make();
    WorkspaceState seven;
    // This workspace has neither a name nor a focused tile, so the round trip also covers those
    // unset values.
    seven.layout.root = LayoutNode::tile(f);
    seven.tiles = { { f, panelState(tree.root(), FileSort::Key::Modified) } };
    // The map holds the workspaces besides the shown one; number 2 lives in the session's own
    // fields and must not appear here.
    session.otherWorkspaces = QMap<int, WorkspaceState>{ { 5, five }, { 7, seven } };
    return session;
}

} // namespace

TEST(Sessions, ARestoredWindowSavesExactlyTheSessionItWasBuiltFrom)
{
    TempTree tree;
    const Session saved = richSession(tree);
    auto window = openWindow({}, saved);
    // Holds only because workspaces 5 and 7 stay pending: their states are handed back as they
    // were read, the missing folder of 5 included.
    EXPECT_EQ(window->session(), saved);
    EXPECT_EQ(window->currentWorkspace(), 2);
    EXPECT_EQ(window->workspaceForm(5), WorkspaceWindowController::WorkspaceForm::Pending);
    EXPECT_EQ(window->workspaceForm(7), WorkspaceWindowController::WorkspaceForm::Pending);
    EXPECT_EQ(window->window()->windowTitle(), "Work");
    EXPECT_EQ(window->focusHistory(), QList<TileID>{ *saved.layout.focused }) << "the focused tile alone";
    expectContainersAtFrames(*window);

    // The same through the file's JSON, as a restart does it.
    const std::optional<Session> read = Session::fromJson(window->session().toJson());
    ASSERT_TRUE(read);
    auto restarted = openWindow({}, *read);
    EXPECT_EQ(restarted->session(), saved);
}

TEST(Sessions, TilesOfKindsNotShownYetKeepTheirSavedStates)
{
    TempTree tree;
    const Session saved = richSession(tree);
    auto window = openWindow({}, saved);
    ASSERT_EQ(window->tiles().size(), 3);
    for (Tile *tile : window->tiles()) {
        // States are looked up by tile id, so the order in which the window lists its tiles
        // doesn't matter.
        EXPECT_EQ(tile->state(), saved.tiles.value(tile->id())) << int(tile->kind());
        // Every kind of tile is built now: none is left as a placeholder.
        EXPECT_EQ(qobject_cast<PlaceholderTile *>(tile), nullptr) << int(tile->kind());
    }
    // Switching builds the pending tiles of workspace 5. Only the first is compared with its saved
    // state, since the second was saved on a folder that is gone and can't come back unchanged.
    window->switchToWorkspace(5);
    ASSERT_EQ(window->tiles().size(), 2);
    EXPECT_EQ(window->tiles()[0]->state(), TileState::quickView());
    EXPECT_EQ(window->tiles()[0]->kind(), TileState::Kind::QuickView);
}

TEST(Sessions, AMissingFolderBecomesItsNearestExistingAncestor)
{
    TempTree tree;
    tree.folder("kept");
    const TileID a = TileID::make(), b = TileID::make();
    Session saved;
    saved.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    saved.layout.focused = a;
    // Two levels are missing: kept/gone/deeper and kept/gone don't exist, so the panel ends up in
    // kept.
    saved.tiles = { { a, panelState(tree.path("kept/gone/deeper")) },
                    { b, TileState::viewer(tree.path("kept/deleted.txt"), false) } };
    auto window = openWindow({}, saved);
    EXPECT_EQ(window->tile(a)->state(), panelState(tree.path("kept")));
    EXPECT_EQ(window->tile(b)->kind(), TileState::Kind::FilePanel) << "a viewer whose file is gone";
    EXPECT_EQ(window->tile(b)->directory(), tree.path("kept"));

    // The same rule holds for a start folder without a session: nothing/of/this has no existing
    // part below the tree's root, so the root is opened.
    auto lost = openWindow({}, {}, tree.path("nothing/of/this"));
    EXPECT_EQ(lost->tiles()[0]->directory(), tree.root());
}

TEST(Sessions, ARestoredWindowGivesItsFocusedTerminalTheKeyboard)
{
    TempTree tree;
    const TileID a = TileID::make(), b = TileID::make();
    Session saved;
    saved.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    saved.layout.focused = b;
    saved.tiles = { { a, panelState(tree.root()) }, { b, TileState::terminal(tree.root()) } };
    auto window = openWindow({}, saved);
    // The focus reaches the terminal through the event loop, so this waits up to 5 seconds instead
    // of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->terminalHasKeyboard(); }, 5000))
        << "the keyboard is in " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

// A saved terminal on a mount that stopped answering: the window opens and takes keys; the terminal waits alone.
TEST(Sessions, ASavedTerminalOnAMountThatDoesNotAnswerLetsTheWindowOpen)
{
    // The mount depends on external tools, and without them the test is skipped rather than
    // failed.
    if (const QString missing = VennadelTest::StoppableMount::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    TempTree tree;
    tree.folder("source/project");
    // What lies in source appears under mount, so source/project is reached as mount/project, the
    // terminal's saved folder.
    VennadelTest::StoppableMount mount(tree.path("source"), tree.folder("mount"));
    const QString problem = mount.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    FileProbe::Testing::reset(); // the mount table is read afresh, with the new mount in it
    const TileID a = TileID::make(), b = TileID::make();
    Session saved;
    saved.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    saved.layout.focused = a;
    saved.tiles = { { a, panelState(tree.root()) }, { b, TileState::terminal(tree.path("mount/project")) } };
    // Stopped after the session is built and before the window opens. The 30 seconds are a limit
    // after which the mount resumes by itself, so a blocking call ends in a failed check rather
    // than a hang.
    mount.stop(std::chrono::seconds(30));

    auto window = openWindow({}, saved);
    // If the limit had been reached, something in opening the window had sat waiting for the
    // mount.
    ASSERT_FALSE(mount.resumedByDeadline()) << "the window waited for the mount";
    EXPECT_TRUE(window->window()->isVisible());
    auto *terminal = qobject_cast<TerminalTile *>(window->tile(b));
    ASSERT_NE(terminal, nullptr);
    // A folder that doesn't answer isn't treated as missing: the saved path stays instead of
    // giving way to an ancestor.
    EXPECT_EQ(terminal->directory(), tree.path("mount/project"));
    window->perform(TileAction::FocusRight);
    EXPECT_EQ(window->layout().focused, b);
    // Destroyed here and not at the end of the scope, so that the next check covers closing while
    // the mount is still stopped.
    window.reset();
    EXPECT_FALSE(mount.resumedByDeadline()) << "closing the window waited for the mount";
    // Probing starts afresh for later tests, without anything learnt about this mount.
    FileProbe::Testing::reset();
}

TEST(Sessions, AWorkspaceWhoseLayoutAndTilesDisagreeOpensOneFreshPanelAndKeepsTheOthers)
{
    TempTree tree;
    Session saved = richSession(tree);
    // The session now has four tile states for a layout with three places. Workspace 2 is given up
    // as a whole, not patched, though its number and name stay.
    saved.tiles.insert(TileID::make(), panelState(tree.root())); // a tile without a place in the layout
    auto window = openWindow({}, saved, tree.folder("start"));
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_EQ(window->tiles()[0]->directory(), tree.path("start"));
    EXPECT_EQ(window->currentWorkspace(), 2);
    EXPECT_EQ(window->workspaceName(2), "Work");
    const Session now = window->session();
    // Only the other workspaces can be compared, as the shown one has a new panel with a new id.
    EXPECT_EQ(now.otherWorkspaces, saved.otherWorkspaces);
}

TEST(Sessions, WorkspaceNumbersOutsideOneToNineAreDropped)
{
    TempTree tree;
    Session saved = richSession(tree);
    saved.workspace = 12;
    // Number 0 is out of range. Number 1 is within it, but the shown workspace falls back from 12
    // to 1, so a saved state under 1 would clash with it and is dropped as well.
    saved.otherWorkspaces->insert(0, saved.otherWorkspaces->value(5));
    saved.otherWorkspaces->insert(1, saved.otherWorkspaces->value(7));
    auto window = openWindow({}, saved);
    EXPECT_EQ(window->currentWorkspace(), 1);
    EXPECT_EQ(window->session().otherWorkspaces->keys(), (QList<int>{ 5, 7 }))
        << "no saved state under the shown number or outside 1 … 9";
}

TEST(Sessions, AWindowWithOneWorkspaceSavesAnEmptyMapOfOthers)
{
    auto window = openWindow();
    const Session session = window->session();
    // The map must be present though empty, which is different from a session that has no such map
    // at all.
    ASSERT_TRUE(session.otherWorkspaces);
    EXPECT_TRUE(session.otherWorkspaces->isEmpty());
    EXPECT_EQ(session.workspace, 1);
    EXPECT_FALSE(session.workspaceName);
    EXPECT_EQ(session.tiles.size(), 1);
    EXPECT_EQ(session.layout.tiles(), QList<TileID>{ window->tiles()[0]->id() });
}
