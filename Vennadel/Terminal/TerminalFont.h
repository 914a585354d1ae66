#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class VennadelConfig;

// The terminal tiles' font: the configured family at the configured size, else the desktop's monospace font,
// else an installed Nerd Font, else any monospace font; a font that is not itself a Nerd Font draws the icon
// glyphs it lacks from an installed Nerd Font.
namespace TerminalFont {

// The size is `terminalFontSize` when it is above 0, else 12 points (the desktop's monospace font keeps its
// own size then).
QFont font(const VennadelConfig &config);

// The installed Nerd Font family, found once per process.
std::optional<QString> nerdFontName();

// The rules behind `nerdFontName`, on a list of families in the system's order: of those whose name holds
// "Nerd Font" (any case), the first ending in "Nerd Font Mono", else the first not ending in "Propo".
std::optional<QString> chooseNerdFamily(const QStringList &families);
// Whether a family is a Nerd Font: its name holds "Nerd" (any case), ends in " NF", or holds "NF".
bool isNerdFont(const QString &family);
// `font` with the Nerd Font `nerd` behind it for the glyphs it lacks (unchanged when it is a Nerd Font itself or
// there is none).
QFont withIconFallback(QFont font, const std::optional<QString> &nerd);

} // namespace TerminalFont
