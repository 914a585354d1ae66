/*
 * Keeps a workspace's tiles as the leaves of a binary split tree and turns that tree into
 * rectangles. Edits look up their leaf with pathTo(), whose last entry but one is the parent
 * split, and change the nodes in place. Frames and dividers both start at rootArea() and go down
 * through divide(), so they agree on each boundary. Moving a tile or the focus is decided by
 * neighbor() on computed frames, not by the shape of the tree. The look-ups rely on each tile
 * having one leaf, which insert() and fromJson() see to.
 */
#include "TileLayout.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

void collect(const LayoutNode &node, QList<TileID> &out)
{
    if (node.isTile()) {
        out.append(node.tileID());
        return;
    }
    // First side before second: insert() falls back to the last entry of this order, and
    // neighbor() breaks ties by it.
    collect(node.first(), out);
    collect(node.second(), out);
}

// The result points into the tree, so it holds only until the nodes are next rearranged.
const LayoutNode *firstTile(const LayoutNode &node)
{
    const LayoutNode *n = &node;
    while (n->isSplit())
        n = &n->first();
    return n;
}

// The nodes from the root down to the tile `id` (the tile's own node last); empty when it is not in the tree.
QList<LayoutNode *> pathTo(LayoutNode &root, const TileID &id)
{
    QList<LayoutNode *> path;
    // Depth-first with an explicit stack of (node, next child to visit).
    struct Step
    {
        LayoutNode *node;
        int next;
    };
    // The steps below the top one are its ancestors, so when the tile is found the stack itself is
    // the path.
    QList<Step> stack { { &root, 0 } };
    while (!stack.isEmpty()) {
        Step &top = stack.last();
        if (top.node->isTile()) {
            if (top.node->tileID() == id) {
                for (const Step &s : std::as_const(stack))
                    path.append(s.node);
                return path;
            }
            stack.removeLast();
            continue;
        }
        if (top.next == 2) {
            stack.removeLast();
            continue;
        }
        LayoutNode *child = top.next == 0 ? &top.node->first() : &top.node->second();
        // Advanced before the append, which may reallocate the stack and leave `top` dangling.
        ++top.next;
        stack.append({ child, 0 });
    }
    return path;
}

// The limits for ratios set by resize() and setRatio(); divide() itself accepts the wider range 0
// to 1.
double clampRatio(double ratio)
{
    return std::clamp(ratio, TileLayout::minimumRatio, TileLayout::maximumRatio);
}

// Splits `area` at the split's ratio into the areas of its two children. The boundary is computed once so that
// the two parts meet exactly.
std::pair<QRectF, QRectF> divide(const QRectF &area, Axis axis, double ratio)
{
    // A hand-edited ratio outside 0 ... 1 would give a part of negative size reaching over its sibling.
    ratio = std::clamp(ratio, 0.0, 1.0);
    if (axis == Axis::Horizontal) {
        // An area from x = 0 with width 1000 and ratio 0.3 has its boundary at 300: the parts run
        // from 0 to 300 and from 300 to 1000.
        const double boundary = area.left() + area.width() * ratio;
        return { QRectF(QPointF(area.left(), area.top()), QPointF(boundary, area.bottom())),
                 QRectF(QPointF(boundary, area.top()), QPointF(area.right(), area.bottom())) };
    }
    const double boundary = area.top() + area.height() * ratio;
    return { QRectF(QPointF(area.left(), area.top()), QPointF(area.right(), boundary)),
             QRectF(QPointF(area.left(), boundary), QPointF(area.right(), area.bottom())) };
}

// A part inset by the inner gap; a part thinner than twice the gap gives an empty frame on its centre line
// instead of a rectangle of negative size that would reach into its neighbours.
QRectF inset(const QRectF &part, double inner)
{
    double x = part.left() + inner, y = part.top() + inner;
    double w = part.width() - 2 * inner, h = part.height() - 2 * inner;
    // With an inner gap of 8, a part from 0 to 10 gives w = -6, so the frame becomes x = 5 with
    // width 0.
    if (w < 0) {
        x = part.center().x();
        w = 0;
    }
    if (h < 0) {
        y = part.center().y();
        h = 0;
    }
    return QRectF(x, y, w, h);
}

// The area that the root divides. Every tile is inset by the inner gap later, so only the
// difference is taken off here: with outer 10 and inner 4, 6 here and 4 in inset() put an edge
// tile 10 from the bounds, while two neighbours are 2 * 4 = 8 apart. An inner gap larger than the
// outer makes `d` negative and the area larger than the bounds, which the inset then makes up for.
QRectF rootArea(const QRectF &bounds, const Gaps &gaps)
{
    const double d = gaps.outer - gaps.inner;
    return bounds.adjusted(d, d, -d, -d);
}

void treeFrames(const LayoutNode &node, const QRectF &area, double inner, QHash<TileID, QRectF> &out)
{
    if (node.isTile()) {
        // Keyed by tile: a second leaf of the same tile would overwrite the first one's frame.
        out.insert(node.tileID(), inset(area, inner));
        return;
    }
    const auto [first, second] = divide(area, node.axis(), node.ratio());
    treeFrames(node.first(), first, inner, out);
    treeFrames(node.second(), second, inner, out);
}

// `path` is one working list for the whole walk, with false for a step to the first child and true
// for the second, as setRatio() reads it. Each call leaves it as it found it.
void treeDividers(const LayoutNode &node, const QRectF &area, double inner, QList<bool> &path, QList<Divider> &out)
{
    if (node.isTile())
        return;
    const auto [first, second] = divide(area, node.axis(), node.ratio());
    Divider divider;
    // Copied before going down, so it names this split; the root's path is empty.
    divider.path = path;
    divider.axis = node.axis();
    divider.area = area;
    if (node.axis() == Axis::Horizontal) {
        const double x = first.right();
        // The strip fills the gap between the two sides: with the boundary at 300 and inner 4 it
        // covers 296 to 304.
        divider.rect = QRectF(x - inner, area.top() + inner, 2 * inner, std::max(0.0, area.height() - 2 * inner));
    } else {
        const double y = first.bottom();
        divider.rect = QRectF(area.left() + inner, y - inner, std::max(0.0, area.width() - 2 * inner), 2 * inner);
    }
    out.append(divider);
    path.append(false);
    treeDividers(node.first(), first, inner, path, out);
    path.last() = true;
    treeDividers(node.second(), second, inner, path, out);
    path.removeLast();
}

// The tree without the second and later leaves of a tile that it holds more than once (a damaged or hand-edited
// file): each such leaf is taken out as remove() would, its sibling taking the place. Nothing when no leaf is left.
std::optional<LayoutNode> withoutRepeatedTiles(LayoutNode node, QSet<TileID> &seen)
{
    if (node.isTile()) {
        if (seen.contains(node.tileID()))
            return std::nullopt;
        seen.insert(node.tileID());
        return node;
    }
    // The first side is searched first, so the leaf kept is the earliest in tree order.
    auto first = withoutRepeatedTiles(std::move(node.first()), seen);
    auto second = withoutRepeatedTiles(std::move(node.second()), seen);
    if (first && second)
        return LayoutNode::split(node.axis(), node.ratio(), std::move(*first), std::move(*second));
    // With one side gone the other moves up; with both gone the result is empty and the level
    // above closes up in turn.
    return first ? std::move(first) : std::move(second);
}

} // namespace

QList<TileID> TileLayout::tiles() const
{
    QList<TileID> out;
    if (root)
        collect(*root, out);
    return out;
}

bool TileLayout::contains(const TileID &id) const
{
    // pathTo() takes a mutable root for the callers that edit; here the nodes are only looked up,
    // so the cast modifies nothing.
    return root && !pathTo(const_cast<LayoutNode &>(*root), id).isEmpty();
}

std::optional<TileID> TileLayout::focusedTile() const
{
    // `focused` can name a tile that the tree lacks, for example after fromJson(), so it is
    // checked at each use.
    if (focused && contains(*focused))
        return focused;
    return std::nullopt;
}

bool TileLayout::showsFullscreen() const
{
    return isFullscreen && focusedTile().has_value();
}

void TileLayout::insert(const TileID &id, const QRectF &bounds, const Gaps &gaps)
{
    if (contains(id))
        return; // a tile has one place; a second leaf of the same id would break every look-up
    if (!root) {
        root = LayoutNode::tile(id);
    } else {
        TileID target;
        // A tree with a root has at least one leaf, so the fallback to the last tile always finds
        // one.
        if (const auto current = focusedTile())
            target = *current;
        else
            target = tiles().constLast();
        QHash<TileID, QRectF> all;
        // Not frames(), which during fullscreen would give the focused tile's full-area shape
        // instead of its place in the tree.
        treeFrames(*root, rootArea(bounds, gaps), gaps.inner, all);
        const QRectF frame = all.value(target);
        // A frame of 800 by 600 is split side by side, one of 600 by 800 one above the other.
        const Axis axis = frame.width() >= frame.height() ? Axis::Horizontal : Axis::Vertical;
        // The leaf's own node becomes the split, so nothing above it has to change.
        LayoutNode *node = pathTo(*root, target).constLast();
        *node = LayoutNode::split(axis, 0.5, LayoutNode::tile(target), LayoutNode::tile(id));
    }
    focused = id;
    isFullscreen = false;
}

void TileLayout::remove(const TileID &id)
{
    if (!root)
        return;
    const QList<LayoutNode *> path = pathTo(*root, id);
    if (path.isEmpty())
        return;
    // The root is the tile itself, so there is no sibling to move up.
    if (path.size() == 1) {
        root.reset();
        focused.reset();
        isFullscreen = false;
        return;
    }
    LayoutNode *parent = path.at(path.size() - 2);
    const bool removedFirst = &parent->first() == path.constLast();
    // The sibling lies below the node about to be overwritten, so it is moved to a local first.
    LayoutNode sibling = std::move(removedFirst ? parent->second() : parent->first());
    *parent = std::move(sibling);
    if (focused == id) {
        // `parent` now holds the sibling's subtree, so the search starts there.
        focused = firstTile(*parent)->tileID();
        isFullscreen = false;
    }
}

void TileLayout::swap(const TileID &a, const TileID &b)
{
    if (!root || a == b)
        return;
    // Both leaves are found before either is changed: after the first setTileID() the tree holds
    // `b` twice, and a search could stop at the wrong leaf. Only the identities change places;
    // splits and ratios stay.
    const QList<LayoutNode *> pa = pathTo(*root, a), pb = pathTo(*root, b);
    if (pa.isEmpty() || pb.isEmpty())
        return;
    pa.constLast()->setTileID(b);
    pb.constLast()->setTileID(a);
}

bool TileLayout::move(const TileID &id, Direction direction, const QRectF &bounds, const Gaps &gaps)
{
    // While fullscreen shows the focused tile, frames() holds that tile alone, so no neighbour is
    // found and nothing moves. The same goes for focusNeighbor().
    const auto other = neighbor(id, direction, frames(bounds, gaps));
    if (!other)
        return false;
    swap(id, *other);
    return true;
}

bool TileLayout::resize(const TileID &id, Direction direction, double step)
{
    if (!root)
        return false;
    const QList<LayoutNode *> path = pathTo(*root, id);
    const Axis axis = axisOf(direction);
    // Starts at the tile's parent and goes up. A missing tile starts at -2 and a lone one at -1,
    // so the loop is skipped and the result is false.
    for (qsizetype i = path.size() - 2; i >= 0; --i) {
        LayoutNode *split = path.at(i);
        if (split->axis() != axis)
            continue;
        // The ratio is the first child's share, so Right and Down raise it whichever side holds
        // the tile: a step of 0.05 takes 0.5 to 0.55, and a tile in the second half shrinks.
        const bool grows = direction == Direction::Right || direction == Direction::Down;
        split->setRatio(clampRatio(split->ratio() + (grows ? step : -step)));
        return true;
    }
    return false;
}

void TileLayout::setRatio(double ratio, const QList<bool> &path)
{
    if (!root)
        return;
    LayoutNode *node = &*root;
    for (bool second : path) {
        // A path taken from an earlier shape of the tree may run into a tile too soon; nothing is
        // changed then.
        if (node->isTile())
            return;
        node = second ? &node->second() : &node->first();
    }
    if (node->isSplit())
        node->setRatio(clampRatio(ratio));
}

bool TileLayout::toggleSplit(const TileID &id)
{
    if (!root)
        return false;
    const QList<LayoutNode *> path = pathTo(*root, id);
    if (path.size() < 2)
        return false;
    LayoutNode *parent = path.at(path.size() - 2);
    parent->setAxis(parent->axis() == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal);
    return true;
}

bool TileLayout::focusNeighbor(Direction direction, const QRectF &bounds, const Gaps &gaps)
{
    const auto current = focusedTile();
    if (!current)
        return false;
    const auto other = neighbor(*current, direction, frames(bounds, gaps));
    if (!other)
        return false;
    focused = other;
    return true;
}

bool TileLayout::toggleFullscreen()
{
    if (!focusedTile())
        return false;
    isFullscreen = !isFullscreen;
    return true;
}

QHash<TileID, QRectF> TileLayout::frames(const QRectF &bounds, const Gaps &gaps) const
{
    QHash<TileID, QRectF> out;
    if (!root)
        return out;
    if (showsFullscreen()) {
        // `focused` has a value here, since showsFullscreen() found it in the tree.
        out.insert(*focused, bounds.adjusted(gaps.outer, gaps.outer, -gaps.outer, -gaps.outer));
        return out;
    }
    treeFrames(*root, rootArea(bounds, gaps), gaps.inner, out);
    return out;
}

QList<Divider> TileLayout::dividers(const QRectF &bounds, const Gaps &gaps) const
{
    QList<Divider> out;
    if (!root || showsFullscreen())
        return out;
    QList<bool> path;
    treeDividers(*root, rootArea(bounds, gaps), gaps.inner, path, out);
    return out;
}

std::optional<TileID> TileLayout::neighbor(const TileID &id, Direction direction,
                                           const QHash<TileID, QRectF> &frames) const
{
    const auto own = frames.constFind(id);
    if (own == frames.constEnd())
        return std::nullopt;
    const QRectF tile = *own;
    std::optional<TileID> best;
    double bestGap = std::numeric_limits<double>::infinity();
    double bestOverlap = -1;
    // Tree order rather than the table's: the iteration order of a QHash is arbitrary, and ties
    // would be settled by chance.
    QList<TileID> order = tiles();
    // Frames of tiles outside the tree (a caller's stale table) still take part, after the tree's own.
    if (frames.size() != order.size()
        || !std::all_of(order.cbegin(), order.cend(), [&](const TileID &t) { return frames.contains(t); })) {
        // Equal counts with every tile of the tree found would leave no room for others, so this
        // work is done only when table and tree differ.
        const QSet<TileID> inTree(order.cbegin(), order.cend());
        QList<TileID> others;
        for (auto it = frames.constBegin(); it != frames.constEnd(); ++it)
            if (!inTree.contains(it.key()))
                others.append(it.key());
        std::sort(others.begin(), others.end());
        order += others;
    }
    for (const TileID &other : std::as_const(order)) {
        if (other == id)
            continue;
        const auto found = frames.constFind(other);
        if (found == frames.constEnd())
            continue;
        const QRectF c = *found;
        // Going Right from a tile that ends at x = 500, one starting at 508 has a gap of 8; one
        // starting at 0 has -500 and is dropped below.
        double gap = 0, overlap = 0;
        switch (direction) {
        case Direction::Left:
            gap = tile.left() - c.right();
            break;
        case Direction::Right:
            gap = c.left() - tile.right();
            break;
        case Direction::Up:
            gap = tile.top() - c.bottom();
            break;
        case Direction::Down:
            gap = c.top() - tile.bottom();
            break;
        }
        if (axisOf(direction) == Axis::Horizontal)
            overlap = std::min(tile.bottom(), c.bottom()) - std::max(tile.top(), c.top());
        else
            overlap = std::min(tile.right(), c.right()) - std::max(tile.left(), c.left());
        // An overlap of 0 means that the two only meet at a corner's height or width, so diagonal
        // tiles do not count.
        if (gap < -1 || overlap <= 0)
            continue;
        // Both comparisons are strict, so on a full tie the earlier candidate stays.
        if (gap < bestGap || (gap == bestGap && overlap > bestOverlap)) {
            best = other;
            bestGap = gap;
            bestOverlap = overlap;
        }
    }
    return best;
}

QJsonValue TileLayout::toJson() const
{
    QJsonObject object;
    if (root)
        object.insert(QStringLiteral("root"), root->toJson());
    if (focused)
        object.insert(QStringLiteral("focused"), focused->toJson());
    object.insert(QStringLiteral("isFullscreen"), isFullscreen);
    return object;
}

std::optional<TileLayout> TileLayout::fromJson(const QJsonValue &value, int *leftOut)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TileLayout layout;
    // A missing or null root is a valid empty layout, not an error.
    if (const QJsonValue root = object.value(QLatin1String("root")); !root.isUndefined() && !root.isNull()) {
        auto node = LayoutNode::fromJson(root, leftOut);
        if (!node && !leftOut)
            return std::nullopt;
        // Repeated leaves are taken out with or without `leftOut`, because pathTo() stops at the
        // first match and would never reach the others.
        QSet<TileID> seen;
        if (node)
            layout.root = withoutRepeatedTiles(std::move(*node), seen);
    }
    if (const QJsonValue focused = object.value(QLatin1String("focused")); focused.isString())
        layout.focused = TileID::fromJson(focused);
    // Anything but a JSON boolean reads as false.
    layout.isFullscreen = object.value(QLatin1String("isFullscreen")).toBool(false);
    return layout;
}
