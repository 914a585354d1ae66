/*
 * Pins down single TileLayout operations with exact numbers on fixed bounds and gaps. Most tests
 * start from the same three tiles, change the tree through one operation, and read the result back
 * from the order of the tiles, the split axes and ratios, or the computed frames. Some tests set
 * focus, fullscreen or the root directly, to reach states such as a focus on a tile that isn't in
 * the tree.
 */
#include "Layout/TileLayout.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The expected frames are worked out from these bounds and gaps: taking 8 off each side leaves
// 1184 x 784 for a tile that has the area to itself.
const QRectF kBounds(0, 0, 1200, 800);
const Gaps kGaps; // inner 4, outer 8

// The order of the inserts makes the shape: each new tile takes the focus, so the next insert
// splits that one. Tests start with c focused and both ratios at 0.5.
struct Three
{
    TileID a = TileID::make(), b = TileID::make(), c = TileID::make();
    TileLayout layout;
    Three()
    {
        layout.insert(a, kBounds, kGaps); // a
        layout.insert(b, kBounds, kGaps); // a | b
        layout.insert(c, kBounds, kGaps); // a | (b / c)
    }
};

} // namespace

TEST(TileLayout, InsertSplitsTheFocusedTileAlongItsLongerSide)
{
    Three t;
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.a, t.b, t.c }));
    EXPECT_EQ(t.layout.focused, t.c);
    ASSERT_TRUE(t.layout.root->isSplit());
    EXPECT_EQ(t.layout.root->axis(), Axis::Horizontal);
    EXPECT_EQ(t.layout.root->second().axis(), Axis::Vertical); // b was 592 wide and 784 high

    const auto frames = t.layout.frames(kBounds, kGaps);
    // Half of 1184 less the gap of 8 is 588, so b starts at 8 + 588 + 8 = 604. Stacked, half of
    // 784 less 8 is 388, which puts c at 8 + 388 + 8 = 404.
    EXPECT_EQ(frames.value(t.a), QRectF(8, 8, 588, 784));
    EXPECT_EQ(frames.value(t.b), QRectF(604, 8, 588, 388));
    EXPECT_EQ(frames.value(t.c), QRectF(604, 404, 588, 388));
}

TEST(TileLayout, InsertWithAStaleFocusSplitsTheLastTileAndEndsFullscreen)
{
    Three t;
    t.layout.focused = TileID::make();
    t.layout.isFullscreen = true;
    const TileID d = TileID::make();
    t.layout.insert(d, kBounds, kGaps);
    // The focused id is in no tile, so the last tile, c, is split and d comes right after it.
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.a, t.b, t.c, d }));
    EXPECT_EQ(t.layout.focused, d);
    EXPECT_FALSE(t.layout.isFullscreen);
}

TEST(TileLayout, InsertIgnoresATileAlreadyThereAndSplitsByTheTreeFrameWhileFullscreen)
{
    Three t;
    const TileLayout before = t.layout;
    t.layout.insert(t.b, kBounds, kGaps);
    EXPECT_EQ(t.layout, before);

    t.layout.focused = t.a;
    t.layout.isFullscreen = true; // a shows as 1184 x 784, but in the tree it is 588 x 784
    const TileID d = TileID::make();
    t.layout.insert(d, kBounds, kGaps);
    // 588 x 784 is higher than wide, hence a vertical split; the 1184 x 784 shown in fullscreen
    // would have given a horizontal one.
    EXPECT_EQ(t.layout.root->first().axis(), Axis::Vertical);
    EXPECT_FALSE(t.layout.isFullscreen);
}

TEST(TileLayout, HandEditedRatiosOutsideTheRangeNeverMakeFramesOverlap)
{
    const TileID a = TileID::make(), b = TileID::make();
    TileLayout layout;
    // The root is built by hand because setRatio and resize would clamp the ratio. At 1.7 the
    // first tile gets the full 1184, and the width of the second stops at 0 instead of going
    // negative.
    layout.root = LayoutNode::split(Axis::Horizontal, 1.7, LayoutNode::tile(a), LayoutNode::tile(b));
    const auto frames = layout.frames(kBounds, kGaps);
    EXPECT_EQ(frames.value(a), QRectF(8, 8, 1184, 784));
    EXPECT_EQ(frames.value(b).width(), 0);
    EXPECT_FALSE(frames.value(a).intersects(frames.value(b)));
}

TEST(TileLayout, RemoveGivesTheSpaceToTheSiblingAndMovesTheFocusIntoIt)
{
    Three t;
    t.layout.focused = t.a;
    t.layout.isFullscreen = true;
    t.layout.remove(t.a);
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.b, t.c }));
    // The sibling (b / c) takes the place of the root, and the focus goes to its first tile.
    EXPECT_EQ(t.layout.focused, t.b);
    EXPECT_FALSE(t.layout.isFullscreen);
    EXPECT_EQ(t.layout.frames(kBounds, kGaps).value(t.b), QRectF(8, 8, 1184, 388));

    // Removing an unfocused tile keeps focus and fullscreen.
    t.layout.isFullscreen = true;
    t.layout.remove(t.c);
    EXPECT_EQ(t.layout.focused, t.b);
    EXPECT_TRUE(t.layout.isFullscreen);

    t.layout.remove(TileID::make()); // not in the tree
    EXPECT_EQ(t.layout.tiles().size(), 1);
    // With the last tile, the root, the focus and fullscreen all go, so no id of a removed tile
    // stays behind.
    t.layout.remove(t.b);
    EXPECT_FALSE(t.layout.root.has_value());
    EXPECT_FALSE(t.layout.focused.has_value());
    EXPECT_FALSE(t.layout.isFullscreen);
}

TEST(TileLayout, MoveSwapsWithTheNeighbourAndBackAgain)
{
    Three t;
    t.layout.focused = t.a;
    // To the right of a, both b and c lie 8 away and overlap it by 388; in this tie b, the earlier
    // tile, is taken. Only the tiles change places, and the focus stays with a.
    EXPECT_TRUE(t.layout.move(t.a, Direction::Right, kBounds, kGaps));
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.b, t.a, t.c }));
    EXPECT_EQ(t.layout.focused, t.a);
    EXPECT_TRUE(t.layout.move(t.a, Direction::Left, kBounds, kGaps));
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.a, t.b, t.c }));
    EXPECT_FALSE(t.layout.move(t.a, Direction::Left, kBounds, kGaps));
    // A swap with itself or with an unknown tile leaves the order as it was.
    t.layout.swap(t.a, t.a);
    t.layout.swap(t.a, TileID::make());
    EXPECT_EQ(t.layout.tiles(), (QList<TileID> { t.a, t.b, t.c }));
}

TEST(TileLayout, NeighbourPrefersTheSmallestGapThenTheLargerOverlap)
{
    const TileID me = TileID::make(), near = TileID::make(), far = TileID::make(), wide = TileID::make();
    const TileID above = TileID::make();
    TileLayout layout;
    // The layout is empty: neighbor works from the frames it is given, so they can be placed
    // freely here.
    const QHash<TileID, QRectF> frames {
        { me, QRectF(0, 100, 100, 100) },   { near, QRectF(108, 150, 50, 20) }, { far, QRectF(300, 100, 50, 100) },
        { wide, QRectF(108, 100, 50, 60) }, { above, QRectF(0, 0, 100, 92) },
    };
    // near and wide both start 8 to the right, but near shares 20 points of height and wide 60.
    // far shares all 100 and still loses, because its gap is 200.
    EXPECT_EQ(layout.neighbor(me, Direction::Right, frames), wide); // same gap as near, more overlap
    EXPECT_EQ(layout.neighbor(me, Direction::Up, frames), above);
    EXPECT_EQ(layout.neighbor(me, Direction::Left, frames), std::nullopt);
    EXPECT_EQ(layout.neighbor(me, Direction::Down, frames), std::nullopt);
    // A candidate that overlaps by a point still counts; one that only touches a corner does not.
    const QHash<TileID, QRectF> touching { { me, QRectF(0, 0, 100, 100) },
                                           { near, QRectF(99, 0, 10, 10) },
                                           { far, QRectF(100, 100, 10, 10) } };
    EXPECT_EQ(layout.neighbor(me, Direction::Right, touching), near);
    EXPECT_EQ(layout.neighbor(me, Direction::Down, touching), std::nullopt);
}

TEST(TileLayout, ResizeMovesTheInnermostSplitOfTheAxisAndClamps)
{
    Three t;
    // c sits in the stacked split (b / c) inside the side-by-side root: left and right reach the root.
    EXPECT_TRUE(t.layout.resize(t.c, Direction::Right, 0.05));
    EXPECT_DOUBLE_EQ(t.layout.root->ratio(), 0.55);
    EXPECT_TRUE(t.layout.resize(t.a, Direction::Right, 0.05)); // whichever side the tile is on
    EXPECT_DOUBLE_EQ(t.layout.root->ratio(), 0.6);
    // Up lowers the ratio of the stacked split from 0.5 to 0.45, although c is the lower tile: the
    // direction moves the divider, whichever tile is named.
    EXPECT_TRUE(t.layout.resize(t.c, Direction::Up, 0.05));
    EXPECT_DOUBLE_EQ(t.layout.root->second().ratio(), 0.45);
    // Twenty steps of 0.05 from 0.45 would lead to 1.45. The ratio stops at the maximum, and
    // resize returns true even for the steps that no longer move it.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(t.layout.resize(t.b, Direction::Down, 0.05));
    EXPECT_DOUBLE_EQ(t.layout.root->second().ratio(), TileLayout::maximumRatio);
    // a has no stacked split above it.
    EXPECT_FALSE(t.layout.resize(t.a, Direction::Up, 0.05));
    EXPECT_FALSE(t.layout.resize(TileID::make(), Direction::Left, 0.05));

    // The path picks a split from the root down, with true for the second child and an empty path
    // for the root itself. A ratio of -3 is raised to the minimum.
    t.layout.setRatio(-3, { true });
    EXPECT_DOUBLE_EQ(t.layout.root->second().ratio(), TileLayout::minimumRatio);
    t.layout.setRatio(0.3, {});
    EXPECT_DOUBLE_EQ(t.layout.root->ratio(), 0.3);
    t.layout.setRatio(0.3, { false, true }); // leads through a tile: nothing
    EXPECT_DOUBLE_EQ(t.layout.root->ratio(), 0.3);
}

TEST(TileLayout, ToggleSplitTurnsTheTilesOwnSplit)
{
    Three t;
    // b's nearest split is the stacked one, so only that turns and the root keeps its axis. For a,
    // the nearest split is the root.
    EXPECT_TRUE(t.layout.toggleSplit(t.b));
    EXPECT_EQ(t.layout.root->second().axis(), Axis::Horizontal);
    EXPECT_EQ(t.layout.root->axis(), Axis::Horizontal);
    t.layout.toggleSplit(t.a);
    EXPECT_EQ(t.layout.root->axis(), Axis::Vertical);

    TileLayout lone;
    const TileID only = TileID::make();
    lone.insert(only, kBounds, kGaps);
    const TileLayout before = lone;
    // A lone tile has no split above it, so there is nothing to turn.
    EXPECT_FALSE(lone.toggleSplit(only));
    EXPECT_FALSE(lone.toggleSplit(TileID::make()));
    EXPECT_EQ(lone, before);
}

TEST(TileLayout, FullscreenShowsOnlyTheFocusedTileAndNoDividers)
{
    Three t;
    EXPECT_EQ(t.layout.dividers(kBounds, kGaps).size(), 2);
    EXPECT_TRUE(t.layout.toggleFullscreen());
    const auto frames = t.layout.frames(kBounds, kGaps);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.value(t.c), QRectF(8, 8, 1184, 784));
    EXPECT_TRUE(t.layout.dividers(kBounds, kGaps).isEmpty());

    // A stale focus (a hand-edited session) shows every tile, and then the dividers too.
    t.layout.focused = TileID::make();
    EXPECT_EQ(t.layout.frames(kBounds, kGaps).size(), 3);
    EXPECT_EQ(t.layout.dividers(kBounds, kGaps).size(), 2);
    EXPECT_FALSE(t.layout.toggleFullscreen());
}

TEST(TileLayout, DividersLieInTheGapsAndGiveRatiosForPoints)
{
    Three t;
    const QList<Divider> dividers = t.layout.dividers(kBounds, kGaps);
    ASSERT_EQ(dividers.size(), 2);
    EXPECT_EQ(dividers[0].path, QList<bool> {});
    EXPECT_EQ(dividers[0].axis, Axis::Horizontal);
    // The area of a split includes the inner gap around its tiles: the bounds less 8 - 4 on each
    // side. Half of 1192 puts the middle at 4 + 596 = 600, and the divider covers 4 on either side
    // of it.
    EXPECT_EQ(dividers[0].area, QRectF(4, 4, 1192, 792));
    EXPECT_EQ(dividers[0].rect, QRectF(596, 8, 8, 784));
    EXPECT_EQ(dividers[1].path, QList<bool> { true });
    EXPECT_EQ(dividers[1].area, QRectF(600, 4, 596, 792));
    // The second half starts at 600 and is 792 high, so its middle is at 4 + 396 = 400 and the
    // divider runs from 396 to 404.
    EXPECT_EQ(dividers[1].rect, QRectF(604, 396, 588, 8));

    // (302 - 4) / 1192 = 0.25: the point is measured from the start of the split's area, not from
    // the bounds.
    EXPECT_DOUBLE_EQ(dividers[0].ratio(QPointF(302, 0)), 0.25);
    EXPECT_DOUBLE_EQ(dividers[1].ratio(QPointF(0, 4 + 792 * 1.5)), 1.5); // not clamped
    // An area without height would mean dividing by zero; the ratio is then one half.
    Divider flat;
    flat.axis = Axis::Vertical;
    flat.area = QRectF(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(flat.ratio(QPointF(3, 3)), 0.5);
}

TEST(TileLayout, FocusNeighbourWalksTheTiles)
{
    Three t;
    EXPECT_TRUE(t.layout.focusNeighbor(Direction::Up, kBounds, kGaps));
    EXPECT_EQ(t.layout.focused, t.b);
    EXPECT_TRUE(t.layout.focusNeighbor(Direction::Left, kBounds, kGaps));
    EXPECT_EQ(t.layout.focused, t.a);
    // Without a neighbour on that side the call returns false and the focus stays where it is.
    EXPECT_FALSE(t.layout.focusNeighbor(Direction::Left, kBounds, kGaps));
    EXPECT_EQ(t.layout.focused, t.a);
}
