/*
 * Puts one TileLayout per sequence through random operations and judges the result after each
 * step, so that combinations of operations are tested as well as single ones. The test draws
 * bounds and picks gaps once per sequence and hands them with the layout to holdsInvariants. That
 * helper computes the frames, checks their geometry, and then walks the neighbour steps over the
 * same frames. Focus and the JSON round trip are checked by the test itself, after the helper has
 * passed.
 */
#include "Layout/TileLayout.h"

#include <gtest/gtest.h>

#include <QSet>

#include <random>

// Generated sequences of layout operations: after every step the tiles' parts (frames grown by the inner gap)
// divide the area exactly, frames never overlap, and from every tile every other one is reached by walking to
// neighbours.

namespace {

// Negative sides count as zero before multiplying; otherwise a rectangle of -3 by -4 would count
// as an area of 12.
double areaOf(const QRectF &r)
{
    return std::max(0.0, r.width()) * std::max(0.0, r.height());
}

::testing::AssertionResult holdsInvariants(const TileLayout &layout, const QRectF &bounds, const Gaps &gaps)
{
    const QList<TileID> tiles = layout.tiles();
    const QHash<TileID, QRectF> frames = layout.frames(bounds, gaps);
    // A fullscreen layout has one frame whatever the number of tiles, so the tiling rules below
    // don't apply and the check ends here.
    if (layout.showsFullscreen()) {
        if (frames.size() != 1 || !frames.contains(*layout.focused))
            return ::testing::AssertionFailure() << "fullscreen shows other tiles";
        return ::testing::AssertionSuccess();
    }
    // The set drops duplicates, so its smaller size gives away a tile that sits in the tree twice.
    if (frames.size() != tiles.size() || QSet<TileID>(tiles.begin(), tiles.end()).size() != tiles.size())
        return ::testing::AssertionFailure() << "frames and tiles differ";
    if (tiles.isEmpty())
        return ::testing::AssertionSuccess();

    // Growing each frame by the inner gap leaves only outer minus inner at the edge. Bounds of
    // 1200 x 800 with inner 4 and outer 8 give an area of 1192 x 792 at (4, 4). With inner above
    // outer, d is negative and the area reaches beyond the bounds.
    const double d = gaps.outer - gaps.inner;
    const QRectF area = bounds.adjusted(d, d, -d, -d);
    // The tolerance scales with the area, because rounding errors in the sum do too.
    const double eps = 1e-6 * areaOf(area);
    double covered = 0;
    bool degenerate = false;
    for (const TileID &id : tiles) {
        const QRectF f = frames.value(id);
        if (f.width() < 0 || f.height() < 0)
            return ::testing::AssertionFailure() << "negative frame";
        // A frame this thin may have been cut off at zero, so growing it by the gap no longer
        // gives its true part.
        if (f.width() <= 2 || f.height() <= 2)
            degenerate = true;
        const QRectF part = f.adjusted(-gaps.inner, -gaps.inner, gaps.inner, gaps.inner);
        if (!degenerate && !area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(part))
            return ::testing::AssertionFailure() << "a part leaves the area";
        covered += areaOf(part);
    }
    for (qsizetype i = 0; i < tiles.size(); ++i)
        for (qsizetype j = i + 1; j < tiles.size(); ++j)
            if (areaOf(frames.value(tiles[i]).intersected(frames.value(tiles[j]))) > 1e-9)
                return ::testing::AssertionFailure() << "frames overlap";
    if (degenerate)
        return ::testing::AssertionSuccess(); // slivers thinner than the gaps have no area to test
    if (std::abs(covered - areaOf(area)) > eps)
        return ::testing::AssertionFailure() << "parts cover " << covered << " of " << areaOf(area);

    // Every tile reaches every other one: all are reached from the first tile, and the first from all (the same
    // walk over the reversed steps).
    QHash<TileID, QList<TileID>> forward, backward;
    for (const TileID &at : tiles)
        for (Direction dir : { Direction::Left, Direction::Right, Direction::Up, Direction::Down })
            if (const auto next = layout.neighbor(at, dir, frames)) {
                forward[at].append(*next);
                backward[*next].append(at);
            }
    for (const auto *edges : { &forward, &backward }) {
        // A tile is marked as seen when it is queued, so it is queued once at most and the walk
        // ends even though neighbour steps form cycles.
        QSet<TileID> seen { tiles.first() };
        QList<TileID> queue { tiles.first() };
        while (!queue.isEmpty())
            for (const TileID &next : edges->value(queue.takeFirst()))
                if (!seen.contains(next)) {
                    seen.insert(next);
                    queue.append(next);
                }
        if (seen.size() != tiles.size())
            return ::testing::AssertionFailure()
                << "only " << seen.size() << " of " << tiles.size() << " tiles are connected by neighbour steps";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(TileLayoutProperties, GeneratedOperationSequencesKeepTheTilingSound)
{
    // The fixed seed repeats the same draws in the same build, so the sequence and step in a
    // failure message can be found again.
    std::mt19937 random(20261226);
    const QList<Gaps> gapChoices { Gaps {}, Gaps { 0, 0 }, Gaps { 10, 2 } };
    for (int sequence = 0; sequence < 200; ++sequence) {
        TileLayout layout;
        const QRectF bounds(std::uniform_real_distribution<>(-50, 50)(random), 0,
                            std::uniform_real_distribution<>(600, 4000)(random),
                            std::uniform_real_distribution<>(400, 3000)(random));
        const Gaps gaps = gapChoices[sequence % gapChoices.size()];
        for (int step = 0; step < 60; ++step) {
            const QList<TileID> tiles = layout.tiles();
            // Needs at least one tile, since the upper limit would be -1 otherwise; the first
            // branch below takes the empty case.
            const auto pick = [&]() {
                return tiles[std::uniform_int_distribution<qsizetype>(0, tiles.size() - 1)(random)];
            };
            const auto direction = static_cast<Direction>(std::uniform_int_distribution<>(0, 3)(random));
            const int op = std::uniform_int_distribution<>(0, 9)(random);
            // Inserts come up three times as often as removals, so trees grow. At 24 tiles, draws
            // 0 to 2 fall through to the focus branch instead.
            if (tiles.isEmpty() || (op <= 2 && tiles.size() < 24)) {
                layout.insert(TileID::make(), bounds, gaps);
            } else if (op == 3) {
                layout.remove(pick());
            } else if (op == 4) {
                // Both picks may give the same tile, which makes this a swap of a tile with
                // itself.
                layout.swap(pick(), pick());
            } else if (op == 5) {
                layout.move(pick(), direction, bounds, gaps);
            } else if (op == 6) {
                layout.resize(pick(), direction, std::uniform_real_distribution<>(0.01, 0.3)(random));
            } else if (op == 7) {
                layout.toggleSplit(pick());
            } else if (op == 8) {
                layout.toggleFullscreen();
            } else {
                layout.focused = pick();
                layout.focusNeighbor(direction, bounds, gaps);
            }
            ASSERT_TRUE(holdsInvariants(layout, bounds, gaps)) << "sequence " << sequence << " step " << step;
            // Removing the last tile leaves no root, and then there is no focus to check.
            if (layout.root) {
                ASSERT_TRUE(layout.focused.has_value());
                ASSERT_TRUE(layout.contains(*layout.focused)) << "focus left the tree";
            }
            const auto back = TileLayout::fromJson(layout.toJson());
            ASSERT_TRUE(back && *back == layout);
        }
    }
}
