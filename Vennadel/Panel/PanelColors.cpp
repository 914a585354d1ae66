#include "PanelColors.h"

#include "Config/HexColor.h"
#include "Config/Theme.h"

#include <QPalette>

namespace {

std::optional<QColor> color(const QString &hex)
{
    const auto parsed = HexColor::parse(hex);
    if (!parsed)
        return std::nullopt;
    return QColor::fromRgbF(float(parsed->red), float(parsed->green), float(parsed->blue), float(parsed->alpha));
}

} // namespace

PanelColors PanelColors::make(const std::optional<Theme> &theme, const QPalette &palette)
{
    PanelColors colors;
    colors.text = palette.color(QPalette::Active, QPalette::Text);
    // Secondary and tertiary text are the text colour faded, readable on any background of the palette (the
    // disabled text colour is too faint for a path or a footer that people read).
    QColor secondary = colors.text;
    secondary.setAlphaF(0.62f);
    colors.secondary = secondary;
    QColor tertiary = colors.text;
    tertiary.setAlphaF(0.40f);
    colors.tertiary = tertiary;
    colors.accent = palette.color(QPalette::Active, QPalette::Highlight);
    colors.marked = QColor(0xE0, 0x8A, 0x1E);
    if (!theme)
        return colors;
    colors.text = color(theme->foreground).value_or(colors.text);
    colors.secondary = color(theme->secondary).value_or(colors.secondary);
    colors.tertiary = color(theme->tertiary).value_or(colors.tertiary);
    colors.accent = color(theme->accent).value_or(colors.accent);
    colors.background = color(theme->background);
    colors.surface = color(theme->surface);
    colors.selection = color(theme->selection);
    colors.marked = color(theme->marked).value_or(colors.marked);
    return colors;
}
