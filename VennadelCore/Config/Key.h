#pragma once

#include <QHash>
#include <QString>

#include <optional>

// One key of the keyboard, without modifiers: a character key (one character, stored lower-case), a function key
// F1 to F20, or one of the named keys, in this order: left, right, up, down, return, tab, space, escape, delete,
// home, end, page up, page down, insert. `Delete` is the key that deletes backwards (Backspace on a PC keyboard).
//
//     Key(Key::Left), Key::function(5), Key::character(QStringLiteral("n"))
class Key
{
public:
    enum Kind : int {
        Character,
        Function,
        Left,
        Right,
        Up,
        Down,
        ReturnKey,
        Tab,
        Space,
        Escape,
        Delete,
        Home,
        End,
        PageUp,
        PageDown,
        Insert,
    };

    // A named key. (`Character` and `Function` need their value: use `character()` and `function()`.)
    Key(Kind named = Space)
        : m_kind(named)
    {
    }
    // A character key holding `text` lower-cased. The caller passes one character (see `fromCharacter`).
    static Key character(const QString &text);
    // The function key Fn.
    static Key function(int number);

    // The character key of `text` when it is exactly one character (one grapheme cluster, not one byte or one
    // UTF-16 unit) and not a control character; none otherwise. This is how a key event's unshifted text becomes
    // a key.
    static std::optional<Key> fromCharacter(const QString &text);

    // The named key or function key of a Qt key code (`Qt::Key`, a QtCore type): Return and Enter give
    // `ReturnKey`, Tab and Backtab `Tab`, Backspace `Delete`, F1 to F20 `function(n)`, and Space, Escape, Insert,
    // Home, End, PageUp, PageDown and the arrows their own key. None for every other code: a character key is
    // made from the key's unshifted character with `fromCharacter`.
    static std::optional<Key> fromQtKey(int qtKey);

    Kind kind() const { return m_kind; }
    // The character of a character key; empty for any other key.
    const QString &text() const { return m_text; }
    // The number of a function key; 0 for any other key.
    int number() const { return m_number; }

    // The key's name in binding texts: the character itself ("plus" for "+", "minus" for "-"), "f" and the
    // number, or "left", "right", "up", "down", "return", "tab", "space", "escape", "backspace", "home", "end",
    // "pageup", "pagedown", "insert".
    QString bindingName() const;
    // The key named by one part of a binding text (`bindingName`'s names in any letter case, or one character);
    // none for anything else. Function keys are "f1" to "f20".
    static std::optional<Key> fromBindingName(const QString &name);

    // The caption in the menu style: a character upper-cased, "F" and the number, the glyphs ← → ↑ ↓ ↩ ⇥ ⎋ ⌫ ↖ ↘
    // ⇞ ⇟, and the words "Space" and "Insert" through the core translation hook.
    QString symbol() const;

    // The Linux caption, in Qt's native wording: a character upper-cased, "F5", "Left", "Right", "Up", "Down",
    // "Return", "Tab", "Space", "Esc", "Backspace", "Home", "End", "PgUp", "PgDown", "Ins"; words go through the
    // core translation hook.
    QString caption() const;

    friend bool operator==(const Key &, const Key &) = default;

private:
    Kind m_kind;
    QString m_text;
    int m_number = 0;
};

inline size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind()), key.text(), key.number());
}
