#pragma once

#include <QString>

#include <optional>

// How a split divides its area: `Horizontal` puts the two halves side by side (the split divides the width),
// `Vertical` one above the other (it divides the height). Saved as "horizontal" and "vertical".
enum class Axis { Horizontal, Vertical };

inline QString axisName(Axis axis)
{
    return axis == Axis::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
}

inline std::optional<Axis> axisFromName(const QString &name)
{
    if (name == QLatin1String("horizontal"))
        return Axis::Horizontal;
    if (name == QLatin1String("vertical"))
        return Axis::Vertical;
    return std::nullopt;
}
