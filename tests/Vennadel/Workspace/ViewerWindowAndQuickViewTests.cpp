/*
 * Checks viewers and quick views in a real workspace window, driven by the same actions, button
 * clicks and key presses a user would make. Each test fills a TempTree, opens a window on it with
 * openWindow, finds the tile to check among the window's tiles by its type, then compares widgets,
 * layout and session. Some steps finish only after the event loop has run, so those tests poll
 * with waitFor before they look again. The frame of a viewer window is kept in the user defaults
 * and outlives a test, so a test that expects the default size has to remove it first.
 */
#include "WindowFixture.h"

#include "Config/SupportFiles.h"
#include "Preview/Previewer.h"
#include "Preview/QuickViewTile.h"
#include "Viewer/TextViewerView.h"
#include "Viewer/ViewerDocument.h"
#include "Viewer/ViewerFindBar.h"
#include "Viewer/ViewerTile.h"
#include "Viewer/ViewerWindowController.h"
#include <QLineEdit>

#include <QLabel>
#include <QSettings>
#include <QToolButton>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// Null is a normal answer here: the tests use it to show that the quick view has closed. With
// several quick views the first in tile order wins.
QuickViewTile *quickView(const WorkspaceWindowController &window)
{
    for (Tile *tile : window.tiles())
        if (auto *found = qobject_cast<QuickViewTile *>(tile))
            return found;
    return nullptr;
}

// Searches only the window's own tiles, so a viewer that has moved to a viewer window is not found
// although it is still alive. The tests tell the two placements apart this way.
ViewerTile *viewerTile(const WorkspaceWindowController &window)
{
    for (Tile *tile : window.tiles())
        if (auto *found = qobject_cast<ViewerTile *>(tile))
            return found;
    return nullptr;
}

// Runs the event loop until the condition holds, for ten seconds at most, and returns early once
// it does. A false result means a timeout, so callers wrap it in ASSERT_TRUE.
bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

} // namespace

TEST(QuickViewInTheWindow, OpensBesideThePanelFollowsItsCursorAndCloses)
{
    TempTree tree;
    tree.file("a.txt", "first\n");
    tree.file("b.txt", "second\n");
    auto window = openWindow({}, {}, tree.root());
    FilePanelTile *files = panel(*window, 0);
    ASSERT_NE(files, nullptr);
    files->focus();
    // The Down keys further on need the rows to be there, so the listing has to be finished first.
    ASSERT_TRUE(waitFor([&] { return !files->isLoading(); }));
    EXPECT_TRUE(window->validate(TileAction::QuickView));

    // The cursor starts on the parent folder's row: nothing to show.
    window->perform(TileAction::QuickView);
    QuickViewTile *tile = quickView(*window);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(window->tiles().size(), 2);
    EXPECT_EQ(window->layout().focused, files->id()) << "the panel keeps the focus";
    QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == files || files->isAncestorOf(focus)));
    // Compared with the panel's own target instead of a fixed text: the target's title is
    // optional, and without one the previewer falls back to "Quick View".
    EXPECT_EQ(tile->previewer()->shownPath(), files->quickViewTarget().path);
    EXPECT_EQ(tile->previewer()->title(), files->quickViewTarget().title.value_or(QStringLiteral("Quick View")));

    // One Down key per file: from the parent folder's row the first press lands on a.txt and the
    // second on b.txt. The preview catches up later, hence the wait in each round.
    for (const char *name : { "a.txt", "b.txt" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_TRUE(waitFor([&] { return tile->previewer()->shownPath() == tree.path(QString::fromLatin1(name)); }))
            << name;
        EXPECT_EQ(tile->previewer()->title(), QString::fromLatin1(name));
        EXPECT_EQ(tile->directory(), tree.root());
        // Asked again after each key, because showing a new preview must not pull the focus out of
        // the panel. If it did, the next Down would go to the wrong widget.
        focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == files || files->isAncestorOf(focus)));
    }

    // The action is a toggle: performed a second time, it closes the tile it opened.
    window->perform(TileAction::QuickView);
    EXPECT_EQ(quickView(*window), nullptr);
    EXPECT_EQ(window->tiles().size(), 1);
}

TEST(ViewerWindows, ATileGoesToAWindowAndBackAsTheSameRunningViewer)
{
    TempTree tree;
    const QString path = tree.file("notes.log", "one\ntwo\n");
    auto window = openWindow({}, {}, tree.root());
    window->openViewer(path, ViewerPlacement::Tile);
    ViewerTile *viewer = viewerTile(*window);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(window->layout().focused, viewer->id());
    EXPECT_EQ(viewer->placementButton()->accessibleName(), QStringLiteral("Open in Window"));
    EXPECT_EQ(viewer->host(), window.get());
    // A copy taken before the move, to show later that the viewer keeps its id on the way out and
    // back.
    const TileID id = viewer->id();

    // Leaving the tiling takes effect within the click, so the checks follow without a wait.
    viewer->placementButton()->click();
    EXPECT_EQ(viewerTile(*window), nullptr);
    ASSERT_EQ(window->viewerWindows().size(), 1);
    ViewerWindowController *controller = window->viewerWindows().first();
    // Compares pointers: the running viewer itself has moved, it is not a second one opened on the
    // same file.
    EXPECT_EQ(controller->viewer(), viewer);
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(controller->window()->windowTitle(), QStringLiteral("notes.log"));
    EXPECT_EQ(viewer->placement(), ViewerPlacement::Window);
    EXPECT_EQ(viewer->placementButton()->accessibleName(), QStringLiteral("Show as Tile"));
    EXPECT_EQ(viewer->host(), nullptr);
    EXPECT_EQ(window->session().tiles.size(), 1) << "a viewer window is not part of the session";

    // The way back needs a wait, since the viewer window leaves the list later. The controller
    // pointer is not used from here on, as its object may be gone by then.
    viewer->placementButton()->click();
    ASSERT_TRUE(waitFor([&] { return window->viewerWindows().isEmpty(); }));
    EXPECT_EQ(viewerTile(*window), viewer) << "the same viewer comes back";
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->id(), id);
    EXPECT_EQ(viewer->placement(), ViewerPlacement::Tile);
    EXPECT_EQ(viewer->host(), window.get());
    EXPECT_EQ(window->layout().focused, id);
    EXPECT_EQ(window->session().tiles.value(id), TileState::viewer(path, false));
    // It still watches its file.
    tree.file("notes.log", "one\ntwo\nthree\n");
    // Asks for the check at once instead of waiting for the change to be noticed. Three lines then
    // prove the new text was read; the newline at the end does not count as a fourth.
    viewer->document()->checkNow();
    ASSERT_TRUE(waitFor([&] { return viewer->textView()->lineCount() == 3; }));
    expectContainersAtFrames(*window);
}

TEST(ViewerWindows, OpenInTheConfiguredPlacementCloseByEscapeAndKeepTheFrame)
{
    TempTree tree;
    const QString path = tree.file("alone.txt", "text\n");
    // A frame left by an earlier test or run would be restored and break the 960 by 720 check
    // below.
    QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove(ViewerWindowController::autosaveName());
    VennadelConfig config;
    config.viewerOpensIn = ViewerPlacement::Window;
    auto window = openWindow(config, {}, tree.root());
    // Without a placement the configured one decides, here a window. The third argument is shown
    // in the path label instead of the real path.
    window->openViewer(path, std::nullopt, QStringLiteral("archive.zip/alone.txt"));
    ASSERT_EQ(window->viewerWindows().size(), 1);
    ViewerWindowController *controller = window->viewerWindows().first();
    // Guarded, because the viewer may be deleted along with its window, and the pointer then reads
    // as null.
    QPointer<ViewerTile> viewer = controller->viewer();
    EXPECT_EQ(viewer->pathLabel()->text(), QStringLiteral("archive.zip/alone.txt"));
    EXPECT_EQ(controller->window()->size(), QSize(960, 720));
    // Differs from the default size, so that the last part can tell a restored frame from a fresh
    // one.
    controller->window()->resize(700, 500);

    // Escape with the find bar open only hides it; the second one closes the window and stops the viewer.
    viewer->showFind();
    QTest::keyClick(viewer->findBar()->field(), Qt::Key_Escape);
    EXPECT_TRUE(viewer->findBar()->isHidden());
    EXPECT_EQ(window->viewerWindows().size(), 1);
    QTest::keyClick(viewer->textView(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return window->viewerWindows().isEmpty(); }));
    // Both outcomes are fine, deleted or merely stopped. The null test has to come first, or a
    // deleted viewer would be dereferenced.
    EXPECT_TRUE(!viewer || viewer->document()->isStopped()) << "a viewer window closed for good stops its viewer";

    const QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    EXPECT_FALSE(defaults.value(ViewerWindowController::autosaveName()).toByteArray().isEmpty());
    window->openViewer(path);
    ASSERT_EQ(window->viewerWindows().size(), 1);
    EXPECT_EQ(window->viewerWindows().first()->window()->size(), QSize(700, 500)) << "the frame is kept";
    // Closing through the tile action must work in a viewer window too, not only Escape.
    window->viewerWindows().first()->performTileAction(TileAction::CloseTile);
    ASSERT_TRUE(waitFor([&] { return window->viewerWindows().isEmpty(); }));
}

TEST(ViewerWindows, EscapeInAViewerTileClosesTheTileAndFindGoesToItsBar)
{
    TempTree tree;
    const QString path = tree.file("tile.txt", "text\n");
    auto window = openWindow({}, {}, tree.root());
    window->openViewer(path, ViewerPlacement::Tile);
    ViewerTile *viewer = viewerTile(*window);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(window->validate(TileAction::FindFiles));
    // With a viewer focused, the action for finding files opens that viewer's find bar.
    window->perform(TileAction::FindFiles);
    EXPECT_FALSE(viewer->findBar()->isHidden());
    QTest::keyClick(viewer->findBar()->field(), Qt::Key_Escape);
    EXPECT_TRUE(viewer->findBar()->isHidden());
    // The find bar is hidden by now, so this Escape reaches the viewer and closes its tile. The
    // tile leaves the list at once, and the file panel is the one that remains.
    QTest::keyClick(viewer->textView(), Qt::Key_Escape);
    EXPECT_EQ(viewerTile(*window), nullptr);
    EXPECT_EQ(window->tiles().size(), 1);
}

TEST(ViewerWindows, ASecondWindowIsCascadedFromTheFirst)
{
    TempTree tree;
    const QString one = tree.file("one.txt", "1\n"), two = tree.file("two.txt", "2\n");
    auto window = openWindow({}, {}, tree.root());
    window->openViewer(one, ViewerPlacement::Window);
    window->openViewer(two, ViewerPlacement::Window);
    ASSERT_EQ(window->viewerWindows().size(), 2);
    QWidget *first = window->viewerWindows()[0]->window();
    QWidget *second = window->viewerWindows()[1]->window();
    EXPECT_EQ(second->windowTitle(), QStringLiteral("two.txt"));
    // The offset is relative to the first window, wherever that was placed: with the first at
    // (100, 80) the second has to be at (122, 102).
    EXPECT_EQ(second->pos(), first->pos() + QPoint(22, 22));
    // A copy of its own to loop over, since closing a controller takes it out of the window's
    // list.
    const QList<ViewerWindowController *> open = window->viewerWindows();
    for (ViewerWindowController *controller : open)
        controller->close();
    EXPECT_TRUE(window->viewerWindows().isEmpty());
}

TEST(ViewerWindows, EveryViewerAndQuickViewIsATileOfItsOwnAndComesBackFromTheSavedSession)
{
    TempTree tree;
    const QString a = tree.file("a.txt", "a\n"), b = tree.file("b.txt", "b\n"), c = tree.file("c.txt", "c\n");
    auto window = openWindow({}, {}, tree.root());
    window->openViewer(a, ViewerPlacement::Tile);
    window->openViewer(b, ViewerPlacement::Tile);
    window->openViewer(c, ViewerPlacement::Window);
    ASSERT_EQ(window->viewerWindows().size(), 1);
    window->viewerWindows().first()->viewer()->placementButton()->click(); // docked as a tile
    ASSERT_TRUE(waitFor([&] { return window->viewerWindows().isEmpty(); }));
    window->perform(TileAction::QuickView);

    const QList<TileID> ids = window->layout().tiles();
    // Five tiles: the file panel, three viewers and the quick view.
    EXPECT_EQ(ids.size(), 5);
    // A set folds equal ids into one, so a repeated id would make it smaller than the list.
    EXPECT_EQ(QSet<TileID>(ids.cbegin(), ids.cend()).size(), ids.size()) << "each tile has an id of its own";
    EXPECT_FALSE(ids.contains(TileID()));
    EXPECT_EQ(window->tiles().size(), 5);
    QStringList viewed;
    for (Tile *tile : window->tiles())
        if (auto *viewer = qobject_cast<ViewerTile *>(tile))
            viewed << viewer->state().path;
    // Tile order depends on where each viewer was placed, so the paths are sorted to make the
    // comparison independent of the layout.
    viewed.sort();
    EXPECT_EQ(viewed, (QStringList{ a, b, c }));
    ASSERT_NE(quickView(*window), nullptr);

    // Through the file's JSON, as the next start reads it.
    const std::optional<Session> read = Session::fromJson(window->session().toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, window->session());
    // No folder is passed, so all five tiles have to come from the session that was read.
    auto restarted = openWindow({}, *read);
    EXPECT_EQ(restarted->session(), window->session());
    EXPECT_EQ(restarted->tiles().size(), 5);
}
