/*
 * Flattens a folder node into a list of cells in two passes of the same steps: filter the
 * children, turn their sizes into rectangles, and pair both lists by index. Hit testing and
 * keyboard movement then work on that list alone, relying on its order and on each cell's depth.
 */
#include "TreemapLayout.h"

#include "Base/CoreText.h"
#include "Tools/SpaceUsage.h"

#include <cmath>
#include <limits>

namespace {

QList<qint64> sizesOf(const QList<TreemapLayout::Entry> &entries)
{
    QList<qint64> sizes;
    sizes.reserve(entries.size());
    for (const TreemapLayout::Entry &entry : entries)
        sizes.append(entry.size);
    return sizes;
}

} // namespace

QList<TreemapLayout::Entry> TreemapLayout::visible(const QList<SpaceNode> &children, qint64 total)
{
    // For a total of 1,000,000 the threshold is 2000, and a child of exactly 2000 is grouped.
    // Below a total of 500 it is 0, which still groups empty children.
    const qint64 threshold = qint64(double(total) * smallestShare);
    QList<Entry> entries;
    qint64 groupSize = 0;
    qint64 groupCount = 0;
    for (const SpaceNode &child : children) {
        // The cap keeps the first entries that pass, in the order given; nothing is sorted here.
        if (child.otherCount != 0 || child.size <= threshold || entries.size() >= maximumEntries) {
            groupSize += child.size;
            groupCount += child.otherCount < 2 ? 1 : child.otherCount;
            continue;
        }
        // The entry points into `children`, so that list must stay unchanged while entries or
        // cells are in use.
        entries.append({ &child, child.name, child.size, 0 });
    }
    if (groupSize > 0)
        entries.append({ nullptr, CoreText::tr("%n smaller items", nullptr, int(qMin<qint64>(groupCount, INT_MAX))),
                         groupSize, groupCount });
    return entries;
}

QList<TreemapLayout::Cell> TreemapLayout::layout(const SpaceNode *node, const QRectF &bounds)
{
    QList<Cell> cells;
    if (!node || node->size <= 0)
        return cells;
    const QList<Entry> entries = visible(node->children, node->size);
    const QList<QRectF> rects = SpaceUsage::treemap(sizesOf(entries), bounds.adjusted(1, 1, -1, -1));
    for (qsizetype i = 0; i < entries.size() && i < rects.size(); ++i) {
        const QRectF &rect = rects[i];
        // Skipped rectangles leave no cell, so a cell's index can differ from its entry's index.
        if (rect.width() < 1 || rect.height() < 1)
            continue;
        const Entry &entry = entries[i];
        // The hue follows the entry's index and keeps neighbours apart: entries 0, 1 and 2 get 0,
        // 0.618 and 0.236.
        double whole = 0;
        const double hue = std::modf(double(i) * 0.618034, &whole);
        cells.append({ entry.node, rect, 0, hue, entry.title, entry.size, entry.count });
        const SpaceNode *folder = entry.node;
        if (!folder || !folder->isDirectory || rect.width() <= 40 || rect.height() <= 40 || folder->size <= 0)
            continue;
        // Leaves 16 units at the top for the header and 3 on the other sides, so a 100 by 80 cell
        // has 94 by 61 inside.
        const QRectF inner(rect.x() + 3, rect.y() + 16, rect.width() - 6, rect.height() - 19);
        const QList<Entry> inside = visible(folder->children, folder->size);
        const QList<QRectF> innerRects = SpaceUsage::treemap(sizesOf(inside), inner);
        for (qsizetype j = 0; j < inside.size() && j < innerRects.size(); ++j) {
            if (innerRects[j].width() < 2 || innerRects[j].height() < 2)
                continue;
            cells.append({ inside[j].node, innerRects[j], 1, hue, inside[j].title, inside[j].size, inside[j].count });
        }
    }
    return cells;
}

std::optional<int> TreemapLayout::cellAt(const QList<Cell> &cells, const QPointF &point)
{
    // Second-level cells come after their parent, so searching backwards meets them first.
    for (qsizetype i = cells.size() - 1; i >= 0; --i) {
        if (cells[i].rect.contains(point))
            return int(i);
    }
    return std::nullopt;
}

std::optional<int> TreemapLayout::neighbour(const QList<Cell> &cells, std::optional<int> from, Direction direction)
{
    // Without a usable first-level cell to start from, the direction is ignored.
    if (!from || *from < 0 || *from >= cells.size() || cells[*from].depth != 0) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells[i].depth == 0)
                return int(i);
        }
        return std::nullopt;
    }
    const QRectF here = cells[*from].rect;
    std::optional<int> best;
    double bestScore = std::numeric_limits<double>::infinity();
    constexpr double slack = 0.5;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRectF &there = cells[i].rect;
        if (i == *from || cells[i].depth != 0)
            continue;
        double along = 0;
        double across = 0;
        switch (direction) {
        case Direction::Left:
            along = here.left() - there.right();
            across = std::abs(there.center().y() - here.center().y());
            break;
        case Direction::Right:
            along = there.left() - here.right();
            across = std::abs(there.center().y() - here.center().y());
            break;
        case Direction::Up:
            along = here.top() - there.bottom();
            across = std::abs(there.center().x() - here.center().x());
            break;
        case Direction::Down:
            along = there.top() - here.bottom();
            across = std::abs(there.center().x() - here.center().x());
            break;
        }
        // Cells that share an edge have a distance near 0, and the slack keeps rounding from
        // excluding them.
        if (along < -slack)
            continue;
        // Sideways offset weighs double: a cell 10 away and 30 off centre scores 70 and loses to
        // one 50 away straight ahead. On a tie the earlier cell stays.
        const double score = std::max(0.0, along) + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best ? best : from;
}

bool TreemapLayout::isHeader(const Cell &cell)
{
    // The limit of 40 must match the one in `layout`, or headers and second-level cells would no
    // longer go together.
    return cell.depth == 0 && cell.node && cell.node->isDirectory && cell.rect.width() > 40 && cell.rect.height() > 40;
}

bool TreemapLayout::showsTitle(const Cell &cell)
{
    // A header needs only the 16-unit strip that `layout` keeps free above the inner cells.
    return cell.rect.width() > 46 && cell.rect.height() > (isHeader(cell) ? 16 : 30);
}
