#pragma once

#include <QRect>
#include <Qt>

#include <functional>

class QDropEvent;
class QWidget;

// What a file view does with a drag over its rows: it asks the panel for the drop action at the row under the
// pointer, outlines the row while a drop would land in that row's own folder, and paints the outline.
class RowDropTarget
{
public:
    // The drop action at a row (-1: outside every row) while dragging (`dropping` false) or at the drop; IgnoreAction
    // to refuse.
    using Answer = std::function<Qt::DropAction(const QDropEvent *event, int row, bool dropping)>;
    // Whether a drop onto the row lands in the row's own folder.
    using LandsInRow = std::function<bool(int row)>;

    // Answers `event` at `row`: accepts it with the panel's action or ignores it. True when the outlined row changed
    // (the view repaints).
    bool answer(QDropEvent *event, int row, bool dropping, const Answer &answer, const LandsInRow &landsInRow);
    // Ends the outline; true when there was one.
    bool clear();
    // The outlined row, -1 for none.
    int row() const { return m_row; }

    // The outline of the row at `area` of `viewport`.
    static void paintOutline(QWidget *viewport, QRect area);

private:
    int m_row = -1;
};
