#pragma once

#include <QColor>

#include <array>
#include <optional>

#include "Config/Theme.h"
class QPalette;

// The colours a terminal draws with: from the window's theme, field by field, else from the desktop's palette.
// The 16 ANSI colours come from the theme only when all 16 of its texts parse; otherwise the terminal keeps the
// palette it has.
struct TerminalColors
{
    QColor foreground;
    QColor background;
    // None without a theme: the terminal keeps the cursor and selection colours it has.
    std::optional<QColor> cursor;
    std::optional<QColor> selection;
    std::optional<std::array<QColor, 16>> ansi;
    // Without a theme the terminal goes back to its own default ANSI colours.
    bool defaultAnsi = false;

    static TerminalColors make(const std::optional<Theme> &theme, const QPalette &palette);
};
