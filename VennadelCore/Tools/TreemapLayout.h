#pragma once

#include "Tools/SpaceNode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// Where the treemap of one folder node puts its cells: a rectangle per child with an area after its size, a second
// level inside folders large enough, and the children too small or too many gathered in one "smaller items" cell.
// Cells point into the node given, which must outlive them.
class TreemapLayout
{
public:
    struct Entry
    {
        const SpaceNode *node = nullptr; // none for the smaller items
        QString title;
        qint64 size = 0;
        qint64 count = 0;
    };
    struct Cell
    {
        const SpaceNode *node = nullptr; // none for the smaller items
        QRectF rect;
        int depth = 0;
        double hue = 0;
        QString title;
        qint64 size = 0;
        qint64 groupedCount = 0;
    };
    enum class Direction { Left, Right, Up, Down };

    static constexpr double smallestShare = 0.002;
    static constexpr int maximumEntries = 400;

    // The children as laid out, in their order: those above 0.2 % of `total`, at most 400, then one entry for the
    // rest (when their sizes add up to more than 0), counting the items a folded node stands for.
    static QList<Entry> visible(const QList<SpaceNode> &children, qint64 total);
    // The cells of `node` in `bounds`, each first-level cell followed by its second-level cells.
    static QList<Cell> layout(const SpaceNode *node, const QRectF &bounds);
    // The index of the topmost cell at `point` (a second-level cell before its parent).
    static std::optional<int> cellAt(const QList<Cell> &cells, const QPointF &point);
    // The first-level cell the keyboard moves to from cell `from` (none: the first cell), nearest in `direction`;
    // `from` itself when none lies that way.
    static std::optional<int> neighbour(const QList<Cell> &cells, std::optional<int> from, Direction direction);
    // A first-level folder cell large enough for a second level and a one-line header.
    static bool isHeader(const Cell &cell);
    // Whether the cell has room for its title.
    static bool showsTitle(const Cell &cell);
};
