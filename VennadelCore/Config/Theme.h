#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A built-in colour set for the borders, the panels and the terminals. Colours are "#" and six or eight
// hexadecimal digits (see HexColor).
struct Theme
{
    QString name; // the value of the "theme" setting, lower case
    QString title; // shown to the user, not translated
    bool isDark = true;
    QString background;
    QString surface;
    QString foreground;
    QString secondary;
    QString tertiary;
    QString accent;
    QString inactiveBorder;
    QString selection;
    QString marked;
    QString cursor;
    QStringList ansi; // the terminal's 16 colours: black, red, green, yellow, blue, magenta, cyan, white, then bright

    // catppuccin-mocha, catppuccin-latte, nord, dracula, in this order.
    static const QList<Theme> &all();
    // The theme whose name equals `name` lower-cased; nothing for "none", "" and any other name.
    static std::optional<Theme> named(const QString &name);

    friend bool operator==(const Theme &, const Theme &) = default;
};
