#pragma once

#include "Config/VennadelConfig.h"

#include <QColor>
#include <QPalette>

// The look shared by a window's tile containers, tiling view, tab bar and address bar: border widths, corner
// radius, active and inactive colours, glow, dimming of inactive tiles and whether focus changes animate.
struct TileStyle
{
    double borderWidth = 2;
    double activeBorderWidth = 3;
    double cornerRadius = 8;
    // Invalid colours stand for the palette's accent (highlight) and separator (mid) colours, so that they
    // follow the desktop's light and dark look.
    QColor activeColor;
    QColor inactiveColor;
    bool glow = true;
    double dimming = 0.15;
    bool focusAnimation = true;

    // The style of a configuration: colours that do not read as hexadecimal colours fall back to the palette.
    static TileStyle fromConfig(const VennadelConfig &config);

    // The colours in effect under `palette`.
    QColor resolvedActiveColor(const QPalette &palette) const;
    QColor resolvedInactiveColor(const QPalette &palette) const;

    // How far a tile's content lies inside its container: the larger border width, so that the content never
    // moves when the border changes with focus.
    double contentInset() const;
    // The corner radius of the content: the corner radius less the larger border width, never below 0.
    double contentRadius() const;

    friend bool operator==(const TileStyle &, const TileStyle &) = default;
};
