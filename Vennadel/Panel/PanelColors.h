#pragma once

#include <QColor>

#include <optional>

struct Theme;
class QPalette;

// The colours a file panel draws with: from the window's theme, else from the desktop's palette.
struct PanelColors
{
    QColor text;
    QColor secondary;
    QColor tertiary;
    QColor accent;
    std::optional<QColor> background;
    std::optional<QColor> surface;
    std::optional<QColor> selection;
    QColor marked;

    static PanelColors make(const std::optional<Theme> &theme, const QPalette &palette);
};
