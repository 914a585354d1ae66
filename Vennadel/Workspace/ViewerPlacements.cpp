/*
 * Moves a viewer between the tiling layout and a window of its own by handing over the same
 * ViewerTile, not by building a new one. Each placement installs the callback that leads to the
 * other: showInWindow() sets one that calls dock(), and dock() has letMoveToWindow() set one that
 * calls showInWindow(). The callbacks hold QPointers, as the main window, the viewer's window and
 * the viewer can go in any order.
 */
#include "ViewerPlacements.h"

#include "TilingView.h"
#include "WorkspaceWindowController.h"

#include "Viewer/ViewerTile.h"
#include "Viewer/ViewerWindowController.h"

#include <QMainWindow>
#include <QPointer>

void ViewerPlacements::open(const QString &path, std::optional<ViewerPlacement> placement,
                            const QString &displayPath) const
{
    if (placement.value_or(m_window.m_config.viewerOpensIn) == ViewerPlacement::Tile) {
        // The display path is set afterwards, since the state given to openTile() doesn't carry
        // it.
        if (auto *viewer =
                qobject_cast<ViewerTile *>(m_window.openTile(TileState::viewer(path, false), TileID::make(), true));
            viewer && !displayPath.isEmpty())
            viewer->setDisplayPath(displayPath);
        return;
    }
    showInWindow(new ViewerTile(TileID::make(), path, false, displayPath, nullptr));
}

void ViewerPlacements::showInWindow(ViewerTile *viewer) const
{
    auto *controller = new ViewerWindowController(viewer, m_window.m_keymap, &m_window);
    QPointer<WorkspaceWindowController> self(&m_window);
    QPointer<ViewerWindowController> window(controller);
    QPointer<ViewerTile> moving(viewer);
    // Docked only if closeKeepingViewer() succeeds; otherwise the viewer stays where it is.
    viewer->onTogglePlacement = [self, window, moving] {
        if (self && window && moving && window->closeKeepingViewer())
            self->m_viewers.dock(moving);
    };
    // Taken off the list before the deferred deletion, so that the list holds no pointer to a
    // deleted controller.
    controller->onClose = [self](ViewerWindowController *closed) {
        if (self)
            self->m_viewerWindows.removeAll(closed);
        closed->deleteLater();
    };
    m_window.m_viewerWindows.append(controller);
    controller->show();
}

void ViewerPlacements::dock(ViewerTile *viewer) const
{
    viewer->setHost(&m_window);
    viewer->setPlacement(ViewerPlacement::Tile);
    letMoveToWindow(viewer);
    viewer->setParent(m_window.m_stash);
    m_window.m_tiles.insert(viewer->id(), viewer);
    m_window.m_tilingView->add(viewer);
    m_window.m_layout.insert(viewer->id(), m_window.m_tilingView->rect(), m_window.m_config.gaps);
    m_window.m_window->activateWindow();
    m_window.m_window->raise();
    // Focus comes after the tile is entered in m_tiles, the view and the layout, all under the id
    // used here.
    m_window.setFocus(viewer->id(), true);
    m_window.layoutDidChange();
}

void ViewerPlacements::letMoveToWindow(ViewerTile *viewer) const
{
    QPointer<WorkspaceWindowController> self(&m_window);
    QPointer<ViewerTile> moving(viewer);
    viewer->onTogglePlacement = [self, moving] {
        // The move goes on only if removeTile() returns this very viewer, which by then is out of
        // the layout and free for its new window.
        if (!self || !moving || self->removeTile(moving->id()) != moving)
            return;
        moving->setHost(nullptr);
        self->m_viewers.showInWindow(moving);
    };
}
