/*
 * Holds the built-in colour sets in one constant list and finds one of them by its name. named()
 * searches the list that all() returns, so a theme added there can be found with no further
 * change.
 */
#include "Theme.h"

// The palettes are the themes' own published colours.
const QList<Theme> &Theme::all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched to the members of Theme by position alone: since nearly all
    // are texts, two that are swapped, or a member inserted in the middle of the struct, would
    // still compile and give wrong colours. The list that ends each entry holds 16 colours, the
    // eight normal ones before their eight bright ones; its length is not checked by the compiler.
    static const QList<Theme> themes = {
        Theme { QStringLiteral("catppuccin-mocha"),
                QStringLiteral("Catppuccin Mocha"),
                true,
                QStringLiteral("#1e1e2e"),
                QStringLiteral("#181825"),
                QStringLiteral("#cdd6f4"),
                QStringLiteral("#a6adc8"),
                QStringLiteral("#7f849c"),
                QStringLiteral("#89b4fa"),
                QStringLiteral("#45475a"),
                QStringLiteral("#313244"),
                QStringLiteral("#f9e2af"),
                QStringLiteral("#f5e0dc"),
                { "#45475a", "#f38ba8", "#a6e3a1", "#f9e2af", "#89b4fa", "#f5c2e7", "#94e2d5", "#bac2de", "#585b70",
                  "#f38ba8", "#a6e3a1", "#f9e2af", "#89b4fa", "#f5c2e7", "#94e2d5", "#a6adc8" } },
        Theme { QStringLiteral("catppuccin-latte"),
                QStringLiteral("Catppuccin Latte"),
                false,
                QStringLiteral("#eff1f5"),
                QStringLiteral("#e6e9ef"),
                QStringLiteral("#4c4f69"),
                QStringLiteral("#6c6f85"),
                QStringLiteral("#8c8fa1"),
                QStringLiteral("#1e66f5"),
                QStringLiteral("#bcc0cc"),
                QStringLiteral("#ccd0da"),
                QStringLiteral("#df8e1d"),
                QStringLiteral("#dc8a78"),
                { "#5c5f77", "#d20f39", "#40a02b", "#df8e1d", "#1e66f5", "#ea76cb", "#179299", "#acb0be", "#6c6f85",
                  "#d20f39", "#40a02b", "#df8e1d", "#1e66f5", "#ea76cb", "#179299", "#bcc0cc" } },
        Theme { QStringLiteral("nord"),
                QStringLiteral("Nord"),
                true,
                QStringLiteral("#2e3440"),
                QStringLiteral("#3b4252"),
                QStringLiteral("#eceff4"),
                QStringLiteral("#d8dee9"),
                QStringLiteral("#616e88"),
                QStringLiteral("#88c0d0"),
                QStringLiteral("#4c566a"),
                QStringLiteral("#434c5e"),
                QStringLiteral("#ebcb8b"),
                QStringLiteral("#d8dee9"),
                { "#3b4252", "#bf616a", "#a3be8c", "#ebcb8b", "#81a1c1", "#b48ead", "#88c0d0", "#e5e9f0", "#4c566a",
                  "#bf616a", "#a3be8c", "#ebcb8b", "#81a1c1", "#b48ead", "#8fbcbb", "#eceff4" } },
        Theme { QStringLiteral("dracula"),
                QStringLiteral("Dracula"),
                true,
                QStringLiteral("#282a36"),
                QStringLiteral("#21222c"),
                QStringLiteral("#f8f8f2"),
                QStringLiteral("#f8f8f2b3"),
                QStringLiteral("#6272a4"),
                QStringLiteral("#bd93f9"),
                QStringLiteral("#44475a"),
                QStringLiteral("#44475a"),
                QStringLiteral("#f1fa8c"),
                QStringLiteral("#f8f8f2"),
                { "#21222c", "#ff5555", "#50fa7b", "#f1fa8c", "#bd93f9", "#ff79c6", "#8be9fd", "#f8f8f2", "#6272a4",
                  "#ff6e6e", "#69ff94", "#ffffa5", "#d6acff", "#ff92df", "#a4ffff", "#ffffff" } },
    };
    return themes;
}

// Gives a copy of the theme, so the caller may change it without touching the shared list.
std::optional<Theme> Theme::named(const QString &name)
{
    // Only the wanted name is lower-cased, so the names in the list must be lower case already:
    // "Nord" finds "nord", but an entry stored as "Nord" could never be found. Spaces are not
    // trimmed, and the title is not compared.
    const QString wanted = name.toLower();
    for (const Theme &theme : all()) {
        if (theme.name == wanted)
            return theme;
    }
    return std::nullopt;
}
