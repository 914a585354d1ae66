/*
 * Converts between row numbers, cell rectangles and scroll offsets with one formula for both
 * modes: `row / n` is the line and `row % n` the place in it, where a line runs across in icons
 * and down in brief. `layout` sets the cell size and the items per line that the other methods
 * divide by, so it has to run again whenever the mode, the visible size or the row count changes.
 */
#include "GridGeometry.h"

#include <algorithm>

void GridGeometry::layout(Mode mode, QSize visible, int rows)
{
    m_mode = mode;
    m_visible = visible;
    m_rows = std::max(0, rows);
    const int width = std::max(0, visible.width());
    const int height = std::max(0, visible.height());
    if (mode == Mode::Icons) {
        // Spare width is shared out: 500 points hold 4 cells, each 125 wide. The lower bound of 1
        // keeps the later divisions from dividing by zero.
        m_itemsPerLine = std::max(1, width / iconCellWidth);
        m_cellSize = QSize(std::max(1, width / m_itemsPerLine), iconCellHeight);
        // Rounds up: 10 rows at 4 per line make (10 + 3) / 4 = 3 lines.
        const int lines = std::max(1, (m_rows + m_itemsPerLine - 1) / m_itemsPerLine);
        m_contentSize = QSize(width, std::max(height, lines * iconCellHeight));
    } else {
        m_itemsPerLine = std::max(1, height / briefCellHeight);
        const int fitting = std::max(1, width / briefCellWidth);
        m_cellSize = QSize(std::max(1, width / fitting), briefCellHeight);
        const int columns = std::max(1, (m_rows + m_itemsPerLine - 1) / m_itemsPerLine);
        m_contentSize = QSize(std::max(width, columns * m_cellSize.width()), height);
    }
}

QRect GridGeometry::rectOfRow(int row) const
{
    const int n = m_itemsPerLine;
    if (m_mode == Mode::Icons)
        return QRect(QPoint((row % n) * m_cellSize.width(), (row / n) * m_cellSize.height()), m_cellSize);
    return QRect(QPoint((row / n) * m_cellSize.width(), (row % n) * m_cellSize.height()), m_cellSize);
}

int GridGeometry::rowAt(QPoint point) const
{
    // Division rounds towards zero, so a point just outside the top or left would otherwise hit
    // the first cell.
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int c = point.x() / m_cellSize.width();
    const int l = point.y() / m_cellSize.height();
    const int n = m_itemsPerLine;
    int row = -1;
    if (m_mode == Mode::Icons) {
        // The strip left over by the rounded cell width lies past the last cell; without this
        // check it would give the first row of the next line.
        if (c >= n)
            return -1;
        row = l * n + c;
    } else {
        if (l >= n)
            return -1;
        row = c * n + l;
    }
    return row < m_rows ? row : -1;
}

int GridGeometry::itemsPerPage() const
{
    if (m_mode == Mode::Icons)
        return m_itemsPerLine * std::max(1, m_visible.height() / m_cellSize.height());
    return m_itemsPerLine * std::max(1, m_visible.width() / m_cellSize.width());
}

std::pair<int, int> GridGeometry::rowsIn(QRect area) const
{
    const int n = m_itemsPerLine;
    const bool icons = m_mode == Mode::Icons;
    const int extent = icons ? m_cellSize.height() : m_cellSize.width();
    const int from = std::max(0, (icons ? area.top() : area.left()) / extent);
    const int to = std::max(0, (icons ? area.bottom() : area.right()) / extent);
    return { from * n, std::min(m_rows - 1, (to + 1) * n - 1) };
}

int GridGeometry::scrollOffset(int row, int offset) const
{
    if (row < 0)
        return offset;
    const QRect cell = rectOfRow(row);
    if (m_mode == Mode::Icons) {
        if (cell.top() < offset)
            return std::max(0, cell.top());
        if (cell.top() + cell.height() > offset + m_visible.height())
            return std::max(0, cell.top() + cell.height() - m_visible.height());
        return offset;
    }
    if (cell.left() < offset)
        return std::max(0, cell.left());
    if (cell.left() + cell.width() > offset + m_visible.width()) {
        // Aligns the offset to a column: at width 700 with columns of 233, showing column 5 gives
        // 1165 + 233 - 699 = 699, the left edge of column 3.
        const int whole = std::max(1, m_visible.width() / m_cellSize.width());
        return std::max(0, cell.left() + cell.width() - m_cellSize.width() * whole);
    }
    return offset;
}
