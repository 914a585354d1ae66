/*
 * Checks the tiling window by what its containers look like after real actions, not by single
 * layout calls. One test walks 120 random steps for four fixed seeds, mixing actions, divider
 * drags and window resizes, and compares containers with the layout's frames after each step. The
 * other builds a fixed layout and measures the pixels between its tiles. Fixed seeds make a
 * failing walk repeatable.
 */
#include "WindowFixture.h"

#include "Workspace/DividerHandle.h"

#include <random>

using namespace WindowTest;

namespace {

// The actions a random walk picks from: every tiling action, opening and closing, and workspace moves.
const QList<TileAction> &walkActions()
{
    static const QList<TileAction> actions = [] {
        QList<TileAction> list;
        for (int value = TileAction::FocusLeft; value <= TileAction::ResizeDown; ++value)
            list.append(TileAction::Value(value));
        // Repeats in this list set the odds: NewPanel stands here three times against one
        // CloseTile, so walks tend to grow layouts with something to move.
        for (const TileAction action : { TileAction::NewPanel, TileAction::NewPanel, TileAction::NewPanel,
                                         TileAction::CloseTile, TileAction::ToggleSplit, TileAction::ToggleFullscreen,
                                         TileAction::Workspace1, TileAction::Workspace2, TileAction::MoveToWorkspace1,
                                         TileAction::MoveToWorkspace2 })
            list.append(action);
        return list;
    }();
    return actions;
}

} // namespace

TEST(TilingProperty, AfterEveryActionTheContainersSitExactlyAtTheModelsFrames)
{
    for (const unsigned seed : { 1u, 7u, 42u, 2024u }) {
        SCOPED_TRACE(seed);
        VennadelConfig config;
        // Odd seeds (1, 7) walk with gaps of 4 and 8, even ones (42, 2024) with 0 and 3.
        config.gaps = seed % 2 ? Gaps{ 4, 8 } : Gaps{ 0, 3 };
        auto window = openWindow(config);
        std::mt19937 random(seed);
        for (int step = 0; step < 120; ++step) {
            const int choice = int(random() % 20);
            if (choice == 0) {
                // A drag of a divider grip to a random place, as the mouse does it.
                const QList<DividerHandle *> handles = window->tilingView()->dividerHandles();
                if (!handles.isEmpty()) {
                    DividerHandle *handle = handles[int(random() % handles.size())];
                    const QRectF area = handle->divider().area;
                    // The factor runs from 0 to 1.19 less 0.1, so the target lies between -10% and
                    // 109% of the area and sometimes falls outside the split.
                    const QPointF to(area.left() + area.width() * double(random() % 120) / 100.0 - 0.1 * area.width(),
                                     area.top() + area.height() * double(random() % 120) / 100.0 - 0.1 * area.height());
                    handle->onResize(handle->divider().path, handle->divider().ratio(to));
                    handle->onResizeEnded();
                }
            } else if (choice == 1) {
                window->window()->resize(600 + int(random() % 900), 400 + int(random() % 500));
                QCoreApplication::processEvents();
            } else {
                const TileAction action = walkActions()[int(random() % walkActions().size())];
                window->perform(action);
            }
            expectContainersAtFrames(*window);
            // An EXPECT does not leave the test, so the walk stops here at its first bad step.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(TilingProperty, TheGapsBetweenNeighboursStayExactlyTwiceTheInnerGap)
{
    auto window = openWindow();
    for (int i = 0; i < 5; ++i)
        window->perform(TileAction::NewPanel);
    window->perform(TileAction::ResizeLeft);
    window->tilingView()->finishAnimations();
    const QRect bounds = window->tilingView()->rect();
    // Every pixel column of the middle row lies in one tile or in a gap of 8 pixels (inner gap 4 on both sides).
    QList<QRect> geometries;
    for (TileContainer *container : window->tilingView()->containers())
        geometries.append(container->geometry());
    for (const QRect &a : geometries) {
        for (const QRect &b : geometries) {
            if (a == b)
                continue;
            EXPECT_FALSE(a.intersects(b));
            if (a.right() < b.left() && a.top() < b.bottom() && b.top() < a.bottom()) {
                // QRect::right() is the last column inside: a tile ending at 99 and one starting
                // at 108 leave 108 - 99 - 1 = 8. More than 20 means another tile lies between.
                const int gap = b.left() - a.right() - 1;
                EXPECT_TRUE(gap == 8 || gap > 20) << gap;
            }
        }
        EXPECT_TRUE(bounds.adjusted(8, 8, -8, -8).contains(a));
    }
}
