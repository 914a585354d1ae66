/*
 * Resolves the terminal's colours in one pass: the palette's text and base colours are set first,
 * and a theme's fields then replace them where their hex text parses. Without a theme it returns
 * early, with the cursor, selection and ANSI colours unset.
 */
#include "TerminalColors.h"

#include "Config/HexColor.h"
#include "Config/Theme.h"

#include <QPalette>

namespace {

std::optional<QColor> color(const QString &hex)
{
    const auto parsed = HexColor::parse(hex);
    if (!parsed)
        return std::nullopt;
    return QColor::fromRgbF(float(parsed->red), float(parsed->green), float(parsed->blue));
}

} // namespace

TerminalColors TerminalColors::make(const std::optional<Theme> &theme, const QPalette &palette)
{
    TerminalColors colors;
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    colors.foreground = text;
    colors.background = palette.color(QPalette::Active, QPalette::Base);
    if (!theme) {
        colors.defaultAnsi = true;
        return colors;
    }
    colors.foreground = color(theme->foreground).value_or(text);
    colors.background = color(theme->background).value_or(colors.background);
    colors.cursor = color(theme->cursor).value_or(text);
    colors.selection = color(theme->selection).value_or(palette.color(QPalette::Active, QPalette::Highlight));
    std::array<QColor, 16> ansi;
    int count = 0;
    for (const QString &hex : theme->ansi) {
        const std::optional<QColor> parsed = color(hex);
        if (!parsed)
            continue;
        // A colour that parses after 16 are stored moves the count to 17, so the check below fails
        // and nothing is written past the array.
        if (count == 16) {
            count = 17;
            break;
        }
        ansi[size_t(count++)] = *parsed;
    }
    if (count == 16)
        colors.ansi = ansi;
    return colors;
}
