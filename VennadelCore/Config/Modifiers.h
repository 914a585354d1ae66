#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <Qt>

#include <optional>

// The modifier keys of a key stroke, as a set over an integer: command 1, option 2, control 4, shift 8.
//
// On Linux the four members are the keys Qt names the same way on every platform: command is Ctrl
// (Qt::ControlModifier), option is Alt (Qt::AltModifier), control is the Meta/Super key (Qt::MetaModifier) and
// shift is Shift. In binding texts they are written "cmd", "option", "ctrl" and "shift".
class Modifiers
{
public:
    enum Flag : int { Command = 1, Option = 2, Control = 4, Shift = 8 };

    constexpr Modifiers() = default;
    constexpr Modifiers(Flag flag)
        : m_raw(flag)
    {
    }
    // Bits outside the four members are dropped.
    static constexpr Modifiers fromRawValue(int raw) { return Modifiers(raw & 15, 0); }

    constexpr int rawValue() const { return m_raw; }
    constexpr bool isEmpty() const { return m_raw == 0; }
    constexpr bool contains(Modifiers other) const { return (m_raw & other.m_raw) == other.m_raw; }

    constexpr Modifiers operator|(Modifiers other) const { return Modifiers(m_raw | other.m_raw, 0); }
    constexpr Modifiers operator&(Modifiers other) const { return Modifiers(m_raw & other.m_raw, 0); }
    constexpr Modifiers &operator|=(Modifiers other)
    {
        m_raw |= other.m_raw;
        return *this;
    }
    friend constexpr bool operator==(Modifiers, Modifiers) = default;

    // The menu glyphs of the members present, always in the order "⌃" (control), "⌥" (option), "⇧" (shift),
    // "⌘" (command), with nothing between them; empty for no modifier.
    QString symbols() const;

    // The Linux captions of the members present, in Qt's native order and wording: "Meta", "Ctrl", "Alt",
    // "Shift" (control, command, option, shift), each passed through the core translation hook.
    QStringList captions() const;
    // The captions joined by "+", as in "Ctrl+Shift"; empty for no modifier.
    QString caption() const { return captions().join(QLatin1Char('+')); }

    // The binding words of the members present, in the order "ctrl", "option", "shift", "cmd".
    QStringList names() const;

    // The modifier named by one binding word: "cmd", "option", "ctrl" or "shift", in any letter case, blanks
    // around it ignored. "super" is not a modifier name here (it stands for the configured set, see KeyStroke).
    static std::optional<Modifiers> fromName(const QString &name);

    // A set written as names joined by "+" ("option", "option+cmd", " cmd + shift "); none when a name is unknown
    // or no name is given. This reads the "super" setting.
    static std::optional<Modifiers> fromNames(const QString &text);

    // The modifiers that the "super" setting stands for: `fromNames(setting)`, or option when that gives none.
    static Modifiers superModifiers(const QString &setting);

    // Conversions to and from Qt's modifier flags (QtCore types; keypad and group-switch flags are ignored).
    static Modifiers fromQt(Qt::KeyboardModifiers qt);
    Qt::KeyboardModifiers toQt() const;

private:
    constexpr Modifiers(int raw, int)
        : m_raw(raw)
    {
    }
    int m_raw = 0;
};

constexpr Modifiers operator|(Modifiers::Flag a, Modifiers::Flag b)
{
    return Modifiers(a) | Modifiers(b);
}

inline size_t qHash(Modifiers modifiers, size_t seed = 0)
{
    return qHash(modifiers.rawValue(), seed);
}
