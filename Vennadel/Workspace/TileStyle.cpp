/*
 * Turns the configuration into the style values the tiles share. A colour that cannot be parsed
 * stays invalid and is replaced only when it is resolved, so a later palette change still takes
 * effect.
 */
#include "TileStyle.h"

#include "Config/HexColor.h"

#include <algorithm>

namespace {

QColor parsed(const QString &text)
{
    const std::optional<HexColor> color = HexColor::parse(text);
    // A default QColor is invalid, which is what the resolved colour methods test for.
    if (!color)
        return {};
    return QColor::fromRgbF(float(color->red), float(color->green), float(color->blue), float(color->alpha));
}

} // namespace

TileStyle TileStyle::fromConfig(const VennadelConfig &config)
{
    TileStyle style;
    style.borderWidth = config.borderWidth;
    style.activeBorderWidth = config.activeBorderWidth;
    style.cornerRadius = config.cornerRadius;
    style.activeColor = parsed(config.resolvedActiveBorderColor());
    style.inactiveColor = parsed(config.resolvedInactiveBorderColor());
    style.glow = config.activeGlow;
    style.dimming = config.inactiveDimming;
    style.focusAnimation = config.focusAnimation;
    return style;
}

QColor TileStyle::resolvedActiveColor(const QPalette &palette) const
{
    return activeColor.isValid() ? activeColor : palette.color(QPalette::Highlight);
}

QColor TileStyle::resolvedInactiveColor(const QPalette &palette) const
{
    return inactiveColor.isValid() ? inactiveColor : palette.color(QPalette::Mid);
}

double TileStyle::contentInset() const
{
    // Borders of 2 and 3 give an inset of 3 whether or not the tile is active.
    return std::max(borderWidth, activeBorderWidth);
}

double TileStyle::contentRadius() const
{
    // A radius of 8 with an inset of 3 gives 5; a radius of 2 gives 0.
    return std::max(0.0, cornerRadius - contentInset());
}
