/*
 * Picks a base font by trying sources in order of preference, then gives the winner the same
 * monospace hints and an icon fallback. The Nerd Font lookup serves twice: as a source when the
 * desktop's font is not fixed pitch, and as the family placed behind the chosen one.
 */
#include "TerminalFont.h"

#include "Config/VennadelConfig.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace TerminalFont {

namespace {

// The installed family of that name (any case), as the font database spells it.
std::optional<QString> installedFamily(const QString &name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    for (const QString &family : QFontDatabase::families())
        if (family.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return family;
    return std::nullopt;
}

} // namespace

std::optional<QString> chooseNerdFamily(const QStringList &families)
{
    QStringList kept;
    for (const QString &family : families)
        if (family.contains(u"Nerd Font", Qt::CaseInsensitive))
            kept.append(family);
    for (const QString &family : kept)
        if (family.endsWith(u"Nerd Font Mono"))
            return family;
    // A list of only Propo families yields none; given "A Nerd Font Propo", then "A Nerd Font",
    // the second is taken.
    for (const QString &family : kept)
        if (!family.endsWith(u"Propo"))
            return family;
    return std::nullopt;
}

std::optional<QString> nerdFontName()
{
    // The static keeps the first answer, even an empty one, so a family installed while the
    // process runs is not seen.
    static const std::optional<QString> name = chooseNerdFamily(QFontDatabase::families());
    return name;
}

bool isNerdFont(const QString &family)
{
    return family.contains(u"Nerd", Qt::CaseInsensitive) || family.endsWith(u" NF") || family.contains(u"NF");
}

QFont withIconFallback(QFont font, const std::optional<QString> &nerd)
{
    if (!nerd || isNerdFont(font.family()))
        return font;
    // The order matters: Qt turns to the second family only for glyphs the first lacks.
    font.setFamilies({font.family(), *nerd});
    return font;
}

QFont font(const VennadelConfig &config)
{
    // Zero and negative sizes become 0, meaning unset; the desktop branch tests this value, while
    // the others use the size with its default.
    const double configured = config.terminalFontSize > 0 ? config.terminalFontSize : 0;
    const double size = configured > 0 ? configured : 12;
    QFont chosen;
    if (const std::optional<QString> family = installedFamily(config.terminalFont)) {
        chosen = QFont(*family);
        chosen.setPointSizeF(size);
    } else if (QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont); QFontInfo(desktop).fixedPitch()) {
        chosen = desktop;
        if (configured > 0)
            chosen.setPointSizeF(configured);
    } else if (const std::optional<QString> nerd = nerdFontName()) {
        chosen = QFont(*nerd);
        chosen.setPointSizeF(size);
    } else {
        chosen = QFont(QStringLiteral("monospace"));
        chosen.setStyleHint(QFont::Monospace);
        chosen.setPointSizeF(size);
    }
    chosen.setStyleHint(QFont::Monospace);
    chosen.setFixedPitch(true);
    chosen.setKerning(false);
    return withIconFallback(chosen, nerdFontName());
}

} // namespace TerminalFont
