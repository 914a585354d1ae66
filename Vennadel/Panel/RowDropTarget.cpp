/*
 * Turns the panel's answer to a drag into the event's state and remembers the outlined row, with
 * return values that tell the view when this row changed.
 */
#include "RowDropTarget.h"

#include <QDropEvent>
#include <QPainter>
#include <QWidget>

bool RowDropTarget::answer(QDropEvent *event, int row, bool dropping, const Answer &answer, const LandsInRow &landsInRow)
{
    const Qt::DropAction action = answer ? answer(event, row, dropping) : Qt::IgnoreAction;
    // `landsInRow` is asked last, for a real row and an accepted drag; the drop itself gives -1,
    // which ends the outline.
    const int outlined = !dropping && action != Qt::IgnoreAction && row >= 0 && landsInRow && landsInRow(row) ? row : -1;
    const bool changed = outlined != m_row;
    m_row = outlined;
    if (action == Qt::IgnoreAction) {
        event->ignore();
    } else {
        event->setDropAction(action);
        event->accept();
    }
    return changed;
}

bool RowDropTarget::clear()
{
    const bool had = m_row >= 0;
    m_row = -1;
    return had;
}

void RowDropTarget::paintOutline(QWidget *viewport, QRect area)
{
    QPainter painter(viewport);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(viewport->palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2-pixel pen falls outside the rectangle, so moving in by 1.5 keeps the line
    // within `area`.
    painter.drawRoundedRect(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}
