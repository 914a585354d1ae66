/*
 * Turns a point into a split ratio: left 100, width 400 and x 200 give 0.25.
 */
#include "Divider.h"

double Divider::ratio(const QPointF &point) const
{
    if (axis == Axis::Vertical)
        return area.height() > 0 ? (point.y() - area.top()) / area.height() : 0.5;
    return area.width() > 0 ? (point.x() - area.left()) / area.width() : 0.5;
}
