/*
 * Translates a modifier set to and from its outside forms: glyphs, captions, binding words and Qt
 * flags. names() and fromName() share the flagNames table, so a written word can be read back, and
 * fromNames() builds on fromName(). The glyph, caption and Qt conversions test each flag by hand,
 * so a new flag must be added to each of them.
 */
#include "Modifiers.h"

#include "Base/EnumNames.h"
#include "Base/CoreText.h"

QString Modifiers::symbols() const
{
    QString text;
    if (contains(Control))
        text += QChar(0x2303);
    if (contains(Option))
        text += QChar(0x2325);
    if (contains(Shift))
        text += QChar(0x21E7);
    if (contains(Command))
        text += QChar(0x2318);
    return text;
}

QStringList Modifiers::captions() const
{
    QStringList parts;
    if (contains(Control))
        parts << CoreText::tr("Meta");
    // Command is captioned “Ctrl” and Control “Meta”, the same crossing as in fromQt(), so the
    // caption names the key that is really pressed.
    if (contains(Command))
        parts << CoreText::tr("Ctrl");
    if (contains(Option))
        parts << CoreText::tr("Alt");
    if (contains(Shift))
        parts << CoreText::tr("Shift");
    return parts;
}

namespace {

// In the order binding texts are written.
constexpr EnumName<Modifiers::Flag> flagNames[] = {
    { Modifiers::Control, "ctrl" },
    { Modifiers::Option, "option" },
    { Modifiers::Shift, "shift" },
    { Modifiers::Command, "cmd" },
};

} // namespace

QStringList Modifiers::names() const
{
    QStringList parts;
    for (const EnumName<Flag> &entry : flagNames) {
        if (contains(entry.value))
            parts << QString::fromLatin1(entry.name);
    }
    return parts;
}

std::optional<Modifiers> Modifiers::fromName(const QString &name)
{
    // The table's words are lower case, so the input is lowered before the lookup.
    if (const auto flag = enumFromName<Flag>(flagNames, name.trimmed().toLower()))
        return Modifiers(*flag);
    return std::nullopt;
}

std::optional<Modifiers> Modifiers::fromNames(const QString &text)
{
    Modifiers result;
    // “option+cmd” gives 2 | 1 = 3, while “cmd+” has an empty second part and gives none.
    for (const QString &part : text.split(QLatin1Char('+'))) {
        const auto modifier = fromName(part);
        if (!modifier)
            return std::nullopt;
        result |= *modifier;
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

Modifiers Modifiers::superModifiers(const QString &setting)
{
    // One bad word discards the whole setting: “cmd+hyper” yields option, not cmd.
    return fromNames(setting).value_or(Modifiers(Option));
}

Modifiers Modifiers::fromQt(Qt::KeyboardModifiers qt)
{
    Modifiers result;
    // Testing single flags leaves out the keypad and group-switch flags; Ctrl+Shift becomes 1 | 8
    // = 9.
    if (qt & Qt::ControlModifier)
        result |= Command;
    if (qt & Qt::AltModifier)
        result |= Option;
    if (qt & Qt::MetaModifier)
        result |= Control;
    if (qt & Qt::ShiftModifier)
        result |= Shift;
    return result;
}

Qt::KeyboardModifiers Modifiers::toQt() const
{
    Qt::KeyboardModifiers qt;
    if (contains(Command))
        qt |= Qt::ControlModifier;
    if (contains(Option))
        qt |= Qt::AltModifier;
    if (contains(Control))
        qt |= Qt::MetaModifier;
    if (contains(Shift))
        qt |= Qt::ShiftModifier;
    return qt;
}
