/*
 * Helpers shared by the window tests: they open a window, compare its containers with the layout
 * model and fetch a file panel by position. openWindow returns only once the window has been
 * shown, its posted events delivered and its animations ended, because tests read geometry and
 * focus straight away. The caller owns the controller it returns.
 */
#pragma once

#include "Config/VennadelConfig.h"
#include "Panel/FilePanelTile.h"
#include "Sessions/Session.h"
#include "Support/TempTree.h"
#include "Workspace/TileContainer.h"
#include "Workspace/TilingView.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace WindowTest {

// A shown, active window of the real controller.
inline std::unique_ptr<WorkspaceWindowController> openWindow(const VennadelConfig &config = {},
                                                             const Session &session = {},
                                                             const QString &directory = {})
{
    auto controller = std::make_unique<WorkspaceWindowController>(config, session, nullptr, directory);
    QMainWindow *window = controller->window();
    window->resize(1200, 800);
    window->show();
    window->activateWindow();
    // Set by hand so that QApplication::focusWidget() has an answer even if the window system does
    // not activate the window.
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::sendPostedEvents();
    controller->tilingView()->finishAnimations();
    return controller;
}

// Every tile of the shown workspace sits exactly at its frame of the layout model, every other container is
// hidden, and the view holds a container for exactly the shown workspace's tiles.
inline void expectContainersAtFrames(const WorkspaceWindowController &controller)
{
    TilingView *view = controller.tilingView();
    view->finishAnimations();
    const QHash<TileID, QRectF> frames = controller.layout().frames(view->rect(), controller.config().gaps);
    const QList<TileID> ids = controller.layout().tiles();
    EXPECT_EQ(view->containers().size(), ids.size());
    for (const TileID &id : ids) {
        TileContainer *container = view->container(id);
        // In a helper a failed ASSERT returns only from the helper; the calling test goes on.
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->tile(), controller.tile(id));
        const auto frame = frames.constFind(id);
        // A tile can be in the layout and have no frame. Its container must then be hidden, and
        // there is no geometry to compare.
        if (frame == frames.cend()) {
            EXPECT_TRUE(container->isHidden());
            continue;
        }
        EXPECT_FALSE(container->isHidden());
        // Frames are fractional, so they go through the view's own rounding before the comparison.
        EXPECT_EQ(container->geometry(), TilingView::pixelFrame(*frame)) << frame->width() << "x" << frame->height();
        EXPECT_EQ(container->isActive(), controller.layout().focused == id);
    }
}

inline FilePanelTile *panel(const WorkspaceWindowController &controller, int index)
{
    // An index out of range gives null, and so does a tile that is not a file panel.
    return qobject_cast<FilePanelTile *>(controller.tiles().value(index));
}

} // namespace WindowTest
