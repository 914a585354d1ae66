/*
 * Drives a real window and looks at what the tiling view shows: border, dimming and glow of the
 * containers, divider grips, and the buttons over a tile. Actions go through the window, and the
 * view's containers and handles are then read back. Looks are animated, so the tests call
 * finishAnimations() before comparing settled values and read at once where the start of an
 * animation matters. Mouse and enter events are built by hand and sent straight to the widget.
 */
#include "WindowFixture.h"

#include "Workspace/DividerHandle.h"
#include "Workspace/TileControls.h"
#include "Workspace/TileStyle.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QToolButton>

using namespace WindowTest;

TEST(TileStyleTest, ComesFromTheConfigurationWithThePaletteForColoursThatDoNotRead)
{
    VennadelConfig config;
    // The last pair of digits is the alpha: 80 in hexadecimal is 128.
    config.activeBorderColor = QStringLiteral("#ff000080");
    // Qt knows a colour of this name, yet the style leaves it invalid, and the palette's Mid fills
    // in when the colour is resolved.
    config.inactiveBorderColor = QStringLiteral("grey");
    config.borderWidth = 1;
    config.activeBorderWidth = 4;
    config.cornerRadius = 3;
    const TileStyle style = TileStyle::fromConfig(config);
    EXPECT_EQ(style.activeColor, QColor(255, 0, 0, 128));
    EXPECT_FALSE(style.inactiveColor.isValid());
    QPalette palette;
    palette.setColor(QPalette::Mid, Qt::darkCyan);
    EXPECT_EQ(style.resolvedInactiveColor(palette), QColor(Qt::darkCyan));
    EXPECT_DOUBLE_EQ(style.contentInset(), 4) << "the larger width, so focus never moves the content";
    // A corner radius of 3 inside a border of 4 leaves nothing to round, so the result stops at 0
    // instead of going negative.
    EXPECT_DOUBLE_EQ(style.contentRadius(), 0) << "never below 0";
    EXPECT_DOUBLE_EQ(TileStyle().contentRadius(), 5);
}

TEST(TileContainerTest, ActivationAnimatesTheBorderAndFlashesOnlyWhenBecomingActive)
{
    auto window = openWindow();
    window->perform(TileAction::NewPanel);
    TilingView *view = window->tilingView();
    view->finishAnimations();
    TileContainer *first = view->container(window->tiles()[0]->id());
    TileContainer *second = view->container(window->tiles()[1]->id());
    // The new panel takes the focus, so the first tile is the inactive one until focusTile()
    // below.
    ASSERT_TRUE(second->isActive());
    EXPECT_DOUBLE_EQ(first->look().dimming, 0.15);
    EXPECT_DOUBLE_EQ(second->look().dimming, 0);
    EXPECT_DOUBLE_EQ(second->look().glowOpacity, 0.7);
    EXPECT_DOUBLE_EQ(second->look().borderWidth, 3);

    window->focusTile(first->id());
    // No event loop has run since the focus moved, so these values are those at the start of the
    // animation.
    EXPECT_TRUE(first->isAnimating());
    EXPECT_GT(first->look().borderWidth, 3) << "the flash starts wider";
    EXPECT_GT(first->look().glowOpacity, 0.7);
    EXPECT_LE(second->look().borderWidth, 3) << "no flash when becoming inactive";
    view->finishAnimations();
    EXPECT_DOUBLE_EQ(first->look().borderWidth, 3);
    EXPECT_DOUBLE_EQ(second->look().borderWidth, 2);
    EXPECT_DOUBLE_EQ(second->look().glowOpacity, 0);

    // Setting the state a container already has must not flash again, or repeated focus updates
    // would make the border flicker.
    first->setActive(true, true);
    EXPECT_FALSE(first->isAnimating()) << "the same state starts nothing";
}

TEST(TileContainerTest, WithoutGlowAnActiveTileCastsNoSteadyGlowButStillFlashes)
{
    VennadelConfig config;
    config.activeGlow = false;
    config.inactiveDimming = 0;
    auto window = openWindow(config);
    window->perform(TileAction::NewPanel);
    window->tilingView()->finishAnimations();
    TileContainer *first = window->tilingView()->container(window->tiles()[0]->id());
    EXPECT_DOUBLE_EQ(first->look().dimming, 0);
    window->focusTile(first->id());
    // Only the flash can give this glow, as the steady one is off; it has to fade back to 0 once
    // the animation ends.
    EXPECT_GT(first->look().glowOpacity, 0);
    window->tilingView()->finishAnimations();
    EXPECT_DOUBLE_EQ(first->look().glowOpacity, 0);
}

TEST(DividerHandleTest, TheHitZoneIsAtLeastEightPixelsAcrossCentredOnTheSeam)
{
    Divider divider;
    divider.axis = Axis::Horizontal;
    // A seam without width at x = 100 is widened by 4 on both sides, giving 96 to 104.
    divider.rect = QRectF(100, 10, 0, 200);
    EXPECT_EQ(DividerHandle::hitZone(divider), QRectF(96, 10, 8, 200));
    divider.axis = Axis::Vertical;
    // At 12 pixels this seam is already wider than the minimum of 8 and is taken as it is.
    divider.rect = QRectF(10, 50, 300, 12);
    EXPECT_EQ(DividerHandle::hitZone(divider), QRectF(10, 50, 300, 12));
}

TEST(DividerHandleTest, DraggingResizesLiveAndSavesOnceAtTheEndAndADoubleClickResets)
{
    auto window = openWindow();
    window->perform(TileAction::NewPanel);
    // Opening the panel has itself left a save pending. It must be gone first, or the check during
    // the drag could not tell the two apart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->sessionNoticePending(); }, 5000));
    TilingView *view = window->tilingView();
    view->finishAnimations();
    ASSERT_EQ(view->dividerHandles().size(), 1);
    DividerHandle *handle = view->dividerHandles()[0];
    const QRectF area = handle->divider().area;
    const QPoint centre = handle->rect().center();

    QTest::mousePress(handle, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(handle->isDragging());
    const int target = int(area.left() + area.width() * 0.3);
    // A move carries no button of its own but reports the left one as held. The target is in the
    // view's coordinates and has to be mapped into the handle's.
    QMouseEvent move(QEvent::MouseMove, QPointF(handle->mapFromParent(QPoint(target, centre.y()))),
                     handle->mapToGlobal(QPointF(handle->mapFromParent(QPoint(target, centre.y())))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(handle, &move);
    // The target was cut to a whole pixel, so the ratio can only come close to 0.3.
    EXPECT_NEAR(window->layout().root->ratio(), 0.3, 0.01);
    EXPECT_FALSE(window->sessionNoticePending()) << "no save while dragging";
    expectContainersAtFrames(*window);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromParent(QPoint(target, centre.y())));
    EXPECT_FALSE(handle->isDragging());
    EXPECT_TRUE(window->sessionNoticePending());

    // Beyond the split's area the layout holds the ratio at its limit.
    handle = view->dividerHandles()[0];
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    // Far to the left of the split the plain ratio would be negative; the layout keeps it at 0.1,
    // so neither side vanishes.
    QMouseEvent far(QEvent::MouseMove, QPointF(-5000, 10), handle->mapToGlobal(QPointF(-5000, 10)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(handle, &far);
    EXPECT_DOUBLE_EQ(window->layout().root->ratio(), 0.1);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center());

    handle = view->dividerHandles()[0];
    QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->rect().center());
    EXPECT_DOUBLE_EQ(window->layout().root->ratio(), 0.5);
    // A double click contains presses too, and none of them may leave the handle in a drag.
    EXPECT_FALSE(handle->isDragging());
    expectContainersAtFrames(*window);
}

TEST(DividerHandleTest, TheOuterSplitsGripLiesAboveTheInnerOnes)
{
    VennadelConfig config;
    config.gaps = Gaps{ 0, 0 };
    auto window = openWindow(config);
    window->perform(TileAction::NewPanel); // side by side
    window->perform(TileAction::NewPanel); // the right one split in two stacked
    TilingView *view = window->tilingView();
    const QList<DividerHandle *> handles = view->dividerHandles();
    ASSERT_EQ(handles.size(), 2);
    EXPECT_TRUE(handles[0]->divider().path.isEmpty()) << "the outer split comes first";
    // At the point where both zones meet, the outer grip is hit.
    const QPoint meeting(int(handles[0]->geometry().center().x()), handles[1]->geometry().center().y());
    // childAt() returns the topmost child at a point, so this checks the stacking order.
    EXPECT_EQ(view->childAt(meeting), handles[0]);
    EXPECT_EQ(handles[0]->width(), 8) << "with no inner gap the zone reaches into both tiles";
}

TEST(TilingViewTest, ANewConfigurationReLaysTheTilesWithItsGapsAndStyle)
{
    auto window = openWindow();
    window->perform(TileAction::NewPanel);
    window->perform(TileAction::NewPanel);
    expectContainersAtFrames(*window);
    VennadelConfig config;
    config.gaps = Gaps{ 10, 20 };
    config.inactiveDimming = 0.4;
    config.borderWidth = 1;
    config.activeBorderWidth = 1;
    // The configuration writes "cmd", while the captions below show it as Ctrl.
    config.bindingOverrides.insert(QStringLiteral("newPanel"), QStringList{ "cmd+shift+n" });
    window->applyConfig(config);
    expectContainersAtFrames(*window);
    const TileContainer *inactive = window->tilingView()->container(window->tiles()[0]->id());
    EXPECT_DOUBLE_EQ(inactive->look().dimming, 0.4);
    EXPECT_DOUBLE_EQ(inactive->look().borderWidth, 1);
    EXPECT_EQ(window->tiles()[0]->geometry().topLeft(), QPoint(1, 1)) << "the content inside the thinner border";
    EXPECT_EQ(window->emptyHint()->text(), "Press Ctrl+Shift+N to open a file panel.");
    EXPECT_EQ(window->keyStroke(TileAction::NewPanel)->caption(), "Ctrl+Shift+N");

    // The old key no longer opens a panel; the new one does.
    QWidget *focus = QApplication::focusWidget();
    // Alt+Return was the default key. The window starts with one tile and two were added, so the
    // count has to stay at 3.
    QTest::keyClick(focus, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->tiles().size(), 4);
}

TEST(TileControlsTest, ThePointerOverATileShowsItsButtons)
{
    auto window = openWindow();
    TileContainer *container = window->tilingView()->container(window->tiles()[0]->id());
    TileControls *controls = container->controls();
    EXPECT_EQ(controls->opacity(), 0.0);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), container->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(container, &enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->opacity() == 1.0; }));
    // topRight().x() is the last column inside, hence the final 1: a border of 3 and a margin of 4
    // put it at width - 8.
    EXPECT_EQ(controls->geometry().topRight().x(), container->width() - 3 - 4 - 1) << "4 inside the border";
    EXPECT_EQ(controls->closeButton()->accessibleName(), "Close Tile");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(container, &leave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->opacity() == 0.0; }));
    // Faded buttons still lie over the tile, so they must let clicks through to it.
    EXPECT_TRUE(controls->testAttribute(Qt::WA_TransparentForMouseEvents));
}
