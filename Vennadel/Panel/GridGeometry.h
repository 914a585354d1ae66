#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The layout of the panel's grid: the brief list (names in columns of 20-point rows filling the height, scrolling
// sideways) and the icons (cells of at least 112 by 128 points in rows filling the width, scrolling down). Rows
// are the panel's rows; every cell has the same size.
class GridGeometry
{
public:
    enum class Mode { Brief, Icons };

    static constexpr int iconCellWidth = 112;
    static constexpr int iconCellHeight = 128;
    static constexpr int briefCellWidth = 200;
    static constexpr int briefCellHeight = 20;

    // Lays `rows` out in a visible area of `visible`.
    void layout(Mode mode, QSize visible, int rows);

    Mode mode() const { return m_mode; }
    int itemsPerLine() const { return m_itemsPerLine; }
    QSize cellSize() const { return m_cellSize; }
    // The size of the whole content.
    QSize contentSize() const { return m_contentSize; }
    int rows() const { return m_rows; }

    QRect rectOfRow(int row) const;
    // The row at a content point; -1 for none.
    int rowAt(QPoint point) const;
    int itemsPerPage() const;
    // The rows whose line or column meets `area` (content coordinates): first and last, clamped; first > last
    // when none.
    std::pair<int, int> rowsIn(QRect area) const;
    // The scroll offset (x in brief, y in icons) that shows `row` with the least movement from `offset`.
    int scrollOffset(int row, int offset) const;

private:
    Mode m_mode = Mode::Brief;
    QSize m_visible;
    int m_rows = 0;
    int m_itemsPerLine = 1;
    QSize m_cellSize { briefCellWidth, briefCellHeight };
    QSize m_contentSize;
};
