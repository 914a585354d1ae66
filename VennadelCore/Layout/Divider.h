#pragma once

#include "Axis.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// The draggable gap between the two halves of one split of a layout.
struct Divider
{
    // The steps from the root split down to this split: false into the first child, true into the second.
    QList<bool> path;
    Axis axis = Axis::Horizontal;
    // The gap between the two halves (twice the inner gap thick).
    QRectF rect;
    // The split's whole area; it does not depend on the split's own ratio.
    QRectF area;

    // The ratio that a point (in the layout's coordinates) stands for: its distance from the area's top edge over
    // the area's height for a vertical split, from its left edge over its width for a horizontal one; 0.5 when that
    // extent is not positive. Not clamped: the layout clamps when the ratio is set.
    double ratio(const QPointF &point) const;

    friend bool operator==(const Divider &, const Divider &) = default;
};
