#pragma once

#include "Config/Gaps.h"
#include "Direction.h"
#include "Divider.h"
#include "LayoutNode.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QRectF>

#include <optional>

// The split tree of one workspace: which tiles it holds, how each split divides its area, which tile has the
// focus and whether that tile fills the whole area. Frames are computed for a rectangle in coordinates whose y
// grows downward (the tiling view's own).
//
// JSON: {"root": <LayoutNode>, "focused": "<uuid>", "isFullscreen": false}; "root" and "focused" are left out
// when there is none.
class TileLayout
{
public:
    // The limits of a split's ratio (the first child's share).
    static constexpr double minimumRatio = 0.1;
    static constexpr double maximumRatio = 0.9;

    std::optional<LayoutNode> root;
    std::optional<TileID> focused;
    bool isFullscreen = false;

    // The tiles in tree order, the first side of every split before the second; empty without a root.
    QList<TileID> tiles() const;
    bool contains(const TileID &id) const;
    // The focused tile when it is in the tree.
    std::optional<TileID> focusedTile() const;
    // True when only the focused tile is shown: fullscreen is set and the focused tile is in the tree.
    bool showsFullscreen() const;

    // Adds a tile by splitting the focused tile (else the last tile) in half: side by side when the tile's frame
    // in `bounds` is at least as wide as high, else one above the other; the old tile stays first. An empty tree
    // becomes the one tile. The new tile takes the focus and fullscreen ends. A tile already in the tree is not
    // inserted again.
    void insert(const TileID &id, const QRectF &bounds, const Gaps &gaps);
    // Takes a tile out; its sibling takes the parent split's place. Removing the focused tile passes the focus
    // to the first tile of that sibling and ends fullscreen; removing the last tile empties everything.
    void remove(const TileID &id);
    // Exchanges the places of two tiles; the focus stays with its tile.
    void swap(const TileID &a, const TileID &b);
    // Swaps a tile with its neighbour toward `direction`; false when there is none.
    bool move(const TileID &id, Direction direction, const QRectF &bounds, const Gaps &gaps);
    // Moves the divider of the innermost split of the direction's axis that holds the tile by `step` toward the
    // direction, clamped to the ratio limits. True when there is such a split (even when the clamp kept the ratio).
    bool resize(const TileID &id, Direction direction, double step);
    // Sets the ratio of the split reached by a divider path, clamped to the ratio limits.
    void setRatio(double ratio, const QList<bool> &path);
    // Turns the split that directly holds the tile from side by side to one above the other, or back. False
    // (nothing changed) for a tile alone in the tree or not in it.
    bool toggleSplit(const TileID &id);
    // Focuses the neighbour of the focused tile toward `direction`; false when there is none.
    bool focusNeighbor(Direction direction, const QRectF &bounds, const Gaps &gaps);
    // Inverts fullscreen when a tile has the focus; false when none has.
    bool toggleFullscreen();

    // The frame of every shown tile in `bounds`: the bounds less (outer - inner) are divided split by split, and
    // each tile's part is inset by the inner gap (never below an empty rectangle). While fullscreen shows the
    // focused tile, only that tile, at the bounds inset by the outer gap.
    QHash<TileID, QRectF> frames(const QRectF &bounds, const Gaps &gaps) const;
    // One divider per split, a split before those in its first half and those before the ones in its second;
    // none while fullscreen shows the focused tile.
    QList<Divider> dividers(const QRectF &bounds, const Gaps &gaps) const;
    // The tile nearest to `id` on the side `direction` among `frames`: it lies on that side with a gap of at least
    // -1 and overlaps the tile on the other axis; the smallest gap wins, then the larger overlap, then tree order.
    std::optional<TileID> neighbor(const TileID &id, Direction direction, const QHash<TileID, QRectF> &frames) const;

    QJsonValue toJson() const;
    // Nothing when the value is no object or a node of its tree cannot be read. With `leftOut`, what can be read
    // is kept instead (LayoutNode::fromJson) and the nodes left out are counted there; a tree none of whose nodes
    // can be read leaves the layout without a root.
    static std::optional<TileLayout> fromJson(const QJsonValue &value, int *leftOut = nullptr);

    friend bool operator==(const TileLayout &, const TileLayout &) = default;
};
