#pragma once

#include "Base/Result.h"
#include "Key.h"
#include "Modifiers.h"

#include <QHash>
#include <QString>

#include <optional>

// One key with modifiers: the key of every key map (to window actions, to panel commands, to user commands).
// Two strokes are equal when both their modifiers and their key are equal, so a lookup matches only the exact
// combination.
//
// Binding texts join modifier names and the key's name with "+": "super+shift+left", "cmd+option+n", "f5",
// "ctrl+cmd+minus". The modifier names are "cmd" (Ctrl on Linux), "option" (Alt), "ctrl" (Meta), "shift" and
// "super", which stands for the configured super modifiers; letter case and blanks around each part do not
// matter. The key names are those of `Key::bindingName`; the "+" key is written "plus" or as a trailing "+"
// ("cmd+plus", "cmd++", "cmd+").
//
// A key event becomes a stroke through `fromQt(event->key(), event->modifiers(), unshiftedText)`, where the
// widget code supplies the character the physical key gives with no modifier applied (Shift+1 is shift with "1").
class KeyStroke
{
public:
    struct ParseError
    {
        enum Kind { UnknownModifier, UnknownKey, Empty };
        Kind kind = Empty;
        // The part of the text that could not be read (empty for `Empty`).
        QString part;

        // A short explanation, translated, such as "“hyper” isn't a modifier".
        QString description() const;
        // The error parse() gives for it: Error::Unreadable with the description as its text.
        Error toError() const;
    };

    KeyStroke() = default;
    KeyStroke(Modifiers modifiers, Key key)
        : modifiers(modifiers)
        , key(std::move(key))
    {
    }

    Modifiers modifiers;
    Key key;

    // Reads a binding text, "super" (in any case) standing for `superModifiers`. On failure the error is the
    // ParseError's (its text says why): `Empty` for a text of only blanks, `UnknownModifier` for a part before
    // the key that is no modifier name (an empty one included, as in "cmd++a"), `UnknownKey` for a last part
    // that names no key.
    static Result<KeyStroke> parse(const QString &text, Modifiers superModifiers);

    // The stroke of a Qt key press: the modifiers from Qt's flags (keypad and group-switch flags ignored); the key
    // from the Qt key code for named and function keys (`Key::fromQtKey`: Return and Enter, Tab and Backtab,
    // Backspace, F1 to F20, …), else from `unshiftedText` when that is exactly one character. None otherwise (a
    // bare modifier key, a composed sequence of several characters, a key without text).
    static std::optional<KeyStroke> fromQt(int qtKey, Qt::KeyboardModifiers qtModifiers, const QString &unshiftedText);

    // The canonical binding text: the modifier names in the order "ctrl", "option", "shift", "cmd", then the
    // key's name, joined by "+" ("option+shift+left"). It never writes "super": the text parses back to the same
    // stroke with any super modifiers, and printing that again gives the same text.
    QString bindingName() const;

    // The menu-style caption: `Modifiers::symbols` followed directly by `Key::symbol` ("⌥⇧←").
    QString symbols() const { return modifiers.symbols() + key.symbol(); }

    // The Linux caption in Qt's native form: the modifier captions and the key caption joined by "+"
    // ("Ctrl+Shift+N", "Alt+1", "Meta+A", "F5", "Alt+Return").
    QString caption() const;

    friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

inline size_t qHash(const KeyStroke &stroke, size_t seed = 0)
{
    return qHashMulti(seed, stroke.modifiers, stroke.key);
}
