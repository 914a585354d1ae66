#pragma once

#include "Axis.h"

// A side of a tile, for focusing, moving and resizing: left, right, up, down (in this order).
enum class Direction { Left, Right, Up, Down };

// The axis of the splits that a move toward `direction` crosses: left and right cross side-by-side splits,
// up and down stacked ones.
inline Axis axisOf(Direction direction)
{
    return direction == Direction::Left || direction == Direction::Right ? Axis::Horizontal : Axis::Vertical;
}
