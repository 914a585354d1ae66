/*
 * Checks how the panels and terminals of a window relate: which panel is the target, which is the
 * other one, and what a focus change or navigation does to commands, address and title. Two
 * sources decide most of it, the focus history and, where that has no answer, the order of tiles
 * in the layout. Tests therefore set the history by calls to focusTile in a chosen order, often
 * starting from threePanels(), which restores a session with nothing focused.
 */
#include "WindowFixture.h"

#include <QDir>
#include <QSignalSpy>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// Panels A, B, C side by side (a terminal placeholder T after them when asked), none focused.
Session threePanels(const TempTree &tree, TileID &a, TileID &b, TileID &c, std::optional<TileID> terminal = {})
{
    // The ids are made here and handed back through the references, so the caller can name each
    // panel later without relying on its index.
    a = TileID::make();
    b = TileID::make();
    c = TileID::make();
    Session session;
    LayoutNode right = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(b), LayoutNode::tile(c));
    if (terminal)
        right = LayoutNode::split(Axis::Horizontal, 0.5, right, LayoutNode::tile(*terminal));
    // Each split holds two children, so the row is nested: a takes 0.3 of the width and the rest
    // goes to b and c, or to that pair beside the terminal. Read from left to right, the order is
    // a, b, c, terminal.
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.3, LayoutNode::tile(a), right);
    session.tiles = { { a, TileState::filePanel(tree.root()) },
                      { b, TileState::filePanel(tree.root()) },
                      { c, TileState::filePanel(tree.root()) } };
    if (terminal)
        session.tiles.insert(*terminal, TileState::terminal(tree.root()));
    return session;
}

} // namespace

TEST(Relations, TheOtherPanelIsTheNewestOtherInTheFocusHistoryElseTheFirstInLayoutOrder)
{
    TempTree tree;
    TileID a, b, c;
    auto window = openWindow({}, threePanels(tree, a, b, c));
    // No panel has been focused, so the first in layout order that is not the one asked about is
    // taken: a for b, and b for a.
    EXPECT_EQ(window->previousFilePanel(b)->id(), a) << "never focused: layout order";
    EXPECT_EQ(window->previousFilePanel(a)->id(), b);
    window->focusTile(a);
    window->focusTile(c);
    window->focusTile(b);
    // The history is now a, c, b. Leaving out the panel asked about, the newest entry is c for b,
    // and b for both c and a.
    EXPECT_EQ(window->previousFilePanel(b)->id(), c);
    EXPECT_EQ(window->previousFilePanel(c)->id(), b);
    EXPECT_EQ(window->previousFilePanel(a)->id(), b);

    auto alone = openWindow();
    EXPECT_EQ(alone->previousFilePanel(alone->tiles()[0]->id()), nullptr);
}

TEST(Relations, WithATerminalFocusedTheTargetPanelIsTheLastFocusedPanelAndFileItemsAreDisabled)
{
    TempTree tree;
    TileID a, b, c;
    const TileID t = TileID::make();
    auto window = openWindow({}, threePanels(tree, a, b, c, t));
    EXPECT_EQ(window->targetPanel()->id(), a) << "nothing focused: the first panel";
    window->focusTile(b);
    EXPECT_EQ(window->focusedFilePanel()->id(), b);
    EXPECT_TRUE(window->validate(Command::CopyToOtherPanel));
    EXPECT_TRUE(window->isChecked(Command::ViewAutomatic));
    EXPECT_FALSE(window->isChecked(Command::ViewBrief));
    EXPECT_TRUE(window->isChecked(Command::SortByName));

    window->focusTile(t);
    // The two questions differ once a terminal has the focus: no file panel is focused, while the
    // target panel remains b, the last one that was.
    EXPECT_EQ(window->focusedFilePanel(), nullptr);
    EXPECT_EQ(window->targetPanel()->id(), b);
    for (const Command command : { Command::CopyToOtherPanel, Command::ViewDetailed, Command::SortBySize,
                                   Command::Refresh, Command::OpenWith, Command::NewFolderWithSelection })
        EXPECT_FALSE(window->validate(command)) << command.rawValue().toStdString();
    // Check marks describe the focused panel, so without one they go out, although b still has its
    // view and sorting.
    EXPECT_FALSE(window->isChecked(Command::ViewAutomatic));
    EXPECT_FALSE(window->isChecked(Command::SortByName));
    EXPECT_TRUE(window->validate(Command::GoTo)) << "the target panel answers go-to";
    EXPECT_TRUE(window->validate(Command::FolderHistory));
    EXPECT_FALSE(window->performCommand(Command::Refresh));
    EXPECT_FALSE(window->validate(Command::DownloadFromCloud)) << "no cloud items on Linux";
    EXPECT_FALSE(window->validate(Command::Quit)) << "the application's own command";
}

TEST(Relations, BackAndForwardAreEnabledOnlyWithAPlaceToGoTo)
{
    TempTree tree;
    const QString first = tree.folder("first");
    const QString second = tree.folder("second");
    auto window = openWindow({}, {}, first);
    FilePanelTile *panel = window->focusedFilePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(window->validate(Command::GoBack)) << "a new panel has no history";
    EXPECT_FALSE(window->validate(Command::GoForward));
    panel->navigate(second);
    // The folder can change before its listing is complete, so the test waits for both before it
    // asks about the history.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == second && !panel->isLoading(); }, 10000));
    EXPECT_TRUE(window->validate(Command::GoBack));
    EXPECT_FALSE(window->validate(Command::GoForward));
    ASSERT_TRUE(window->performCommand(Command::GoBack));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == first && !panel->isLoading(); }, 10000));
    // Going back from second to first uses up the only step back and leaves one step forward.
    EXPECT_FALSE(window->validate(Command::GoBack));
    EXPECT_TRUE(window->validate(Command::GoForward));
}

TEST(Relations, AChangedTileSchedulesTheSessionNoticeAndUpdatesTheAddress)
{
    TempTree tree;
    TileID a, b, c;
    auto window = openWindow({}, threePanels(tree, a, b, c));
    window->focusTile(a);
    QSignalSpy address(window.get(), &WorkspaceWindowController::addressChanged);
    // Restoring a session and moving the focus schedule no notice, so the one awaited below must
    // come from the navigation.
    EXPECT_FALSE(window->sessionNoticePending());
    auto *panel = qobject_cast<FilePanelTile *>(window->tile(c));
    // Panel c navigates while a has the focus. The session changes all the same, but the address
    // must go on showing the folder of a.
    panel->navigate(tree.folder("inner"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->sessionNoticePending() && address.count() >= 1; }));
    EXPECT_EQ(address.last().at(1).toString(), tree.root()) << "the target panel's folder, not the changed one";
}

TEST(Relations, ShowingAFolderFocusesThePanelShowingItElseOpensOne)
{
    TempTree tree;
    const QString folder = tree.folder("shown");
    tree.file("shown/item.txt");
    auto window = openWindow({}, {}, folder);
    window->perform(TileAction::NewPanel);
    window->focusTile(window->tiles()[0]->id());
    window->perform(TileAction::FocusRight);
    ASSERT_EQ(window->tiles().size(), 2);

    // The trailing slash must not turn the folder into a different one, which would open a third
    // panel.
    window->show(folder + QStringLiteral("/"));
    EXPECT_EQ(window->tiles().size(), 2);
    EXPECT_EQ(window->layout().focused, window->tiles()[0]->id()) << "the left panel shows it already";

    window->showItem(tree.path("shown/item.txt"));
    // An item whose folder is already on show is presented in that panel, without opening another.
    EXPECT_EQ(window->tiles().size(), 2);

    window->show(tree.folder("other"));
    ASSERT_EQ(window->tiles().size(), 3);
    EXPECT_EQ(window->tile(*window->layout().focused)->directory(), tree.path("other"));
    EXPECT_EQ(window->shownFolders().size(), 3);
    // The entry pairs the folder with the item that showItem asked for, so the item is still known
    // after another panel took the focus.
    EXPECT_EQ(window->shownFolders()[1], (WorkspaceWindowController::ShownFolder{ folder, tree.path("shown/item.txt") }));
}

TEST(Relations, ANamedWorkspaceKeepsItsNameAsTheTitle)
{
    TempTree tree;
    auto window = openWindow({}, {}, tree.folder("Projects"));
    EXPECT_EQ(window->window()->windowTitle(), "Projects");
    window->setWorkspaceName(1, "Work");
    // This moves the focus to a panel on another folder, which would change the title of a
    // workspace without a name.
    window->show(tree.folder("Elsewhere"));
    EXPECT_EQ(window->window()->windowTitle(), "Work");
    window->setWorkspaceName(1, "");
    EXPECT_EQ(window->window()->windowTitle(), "Elsewhere");
}

TEST(Relations, OpeningInTheActivePanelSendsTheTargetPanelThere)
{
    TempTree tree;
    auto window = openWindow({}, {}, tree.root());
    window->perform(TileAction::NewPanel);
    const TileID second = *window->layout().focused;
    // Unlike show(), this opens no panel even though none shows the folder: the target panel goes
    // there itself and keeps the focus.
    window->openInActivePanel(tree.folder("mounted/share"));
    EXPECT_EQ(window->tiles().size(), 2);
    EXPECT_EQ(window->layout().focused, second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->tile(second)->directory() == tree.path("mounted/share"); }));
}
