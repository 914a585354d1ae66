/*
 * Lays a widget over a divider's grab zone and turns mouse events into resize callbacks. A left
 * press starts a drag, moves report ratios, and a left release reports the end. A double-click
 * does both reports in one go.
 */
#include "DividerHandle.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

DividerHandle::DividerHandle(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dividerHandle"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

QRectF DividerHandle::hitZone(const Divider &divider)
{
    QRectF zone = divider.rect;
    const QPointF centre = zone.center();
    if (divider.axis == Axis::Vertical) {
        // The zone grows downwards first and is then centred again: a gap from y 100 to 104
        // becomes 100 to 108, then 98 to 106.
        zone.setHeight(std::max(zone.height(), minimumThickness));
        zone.moveCenter(QPointF(zone.center().x(), centre.y()));
    } else {
        zone.setWidth(std::max(zone.width(), minimumThickness));
        zone.moveCenter(QPointF(centre.x(), zone.center().y()));
    }
    return zone;
}

void DividerHandle::setDivider(const Divider &divider)
{
    m_divider = divider;
    const QRectF zone = hitZone(divider);
    const QPoint topLeft(int(std::floor(zone.left())), int(std::floor(zone.top())));
    const QPoint bottomRight(int(std::ceil(zone.right())), int(std::ceil(zone.bottom())));
    // This QRect constructor includes its bottom-right corner. A zone from 10.2 to 18.6 rounds out
    // to 10 and 19, so the last pixel is 18.
    setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    // A vertical split stacks its halves: its divider lies across and moves up and down.
    setCursor(divider.axis == Axis::Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void DividerHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The drag keeps its own copy, so a setDivider() call during it changes neither the path nor
    // the basis of the ratio.
    m_dragged = m_divider;
    m_dragging = true;
    event->accept();
}

void DividerHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    // The position is relative to this widget, which may move during the drag; the divider's
    // rectangle is in the parent's coordinates.
    if (onResize)
        onResize(m_dragged.path, m_dragged.ratio(mapToParent(event->position())));
}

void DividerHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = false;
    if (onResizeEnded)
        onResizeEnded();
}

void DividerHandle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // With no drag running, the release that follows a double-click is ignored and reports no
    // second end.
    m_dragging = false;
    if (onResize)
        onResize(m_divider.path, 0.5);
    if (onResizeEnded)
        onResizeEnded();
}
