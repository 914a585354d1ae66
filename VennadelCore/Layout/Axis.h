#pragma once

#include "Base/EnumNames.h"

#include <QString>

#include <optional>

// How a split divides its area: `Horizontal` puts the two halves side by side (the split divides the width),
// `Vertical` one above the other (it divides the height). Saved as "horizontal" and "vertical".
enum class Axis { Horizontal, Vertical };

inline constexpr EnumName<Axis> axisNames[] = { { Axis::Horizontal, "horizontal" }, { Axis::Vertical, "vertical" } };

inline QString axisName(Axis axis)
{
    return enumName<Axis>(axisNames, axis);
}

inline std::optional<Axis> axisFromName(const QString &name)
{
    return enumFromName<Axis>(axisNames, name);
}
