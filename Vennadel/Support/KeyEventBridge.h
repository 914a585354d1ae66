#pragma once

#include "Config/KeyStroke.h"
#include "Config/TerminalKeys.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class QKeyEvent;

// Turns key events into key strokes: named keys by their Qt key code, a character key by the character its
// physical key gives with no modifier (so that Ctrl+Shift+1 is Ctrl, Shift and "1" on every keyboard layout).
// Keys of the numeric keypad are their own characters ("*", "+", "1"); the event keeps Qt::KeypadModifier for
// callers that tell them apart.
namespace KeyEventBridge {

// The stroke of a key press; none for a key release, a bare modifier key or a key that is no `Key`.
std::optional<KeyStroke> keyStroke(const QKeyEvent &event);

// Every stroke a key press matches, in the order to look them up: keyStroke(event) first; then, for a character
// key of the main keyboard pressed with Shift, the character Shift gives on that key without Shift (Shift+8 on a
// US keyboard also matches "*"), so that a binding naming a shifted character ("cmd+option+*") is reached from
// the main keyboard as well as from the keypad.
QList<KeyStroke> keyStrokes(const QKeyEvent &event);

// The value of the first stroke of keyStrokes(event) that `map` holds.
template<typename T> std::optional<T> find(const QHash<KeyStroke, T> &map, const QKeyEvent &event)
{
    for (const KeyStroke &stroke : keyStrokes(event)) {
        const auto it = map.constFind(stroke);
        if (it != map.cend())
            return *it;
    }
    return std::nullopt;
}

// The same for a key pressed while a terminal has the keyboard: each stroke stands for the binding that
// TerminalKeys::binding gives for it in the window's maps (none for Ctrl without Shift, the program's key).
template<typename T>
std::optional<T> findFromTerminal(const QHash<KeyStroke, T> &map, const QKeyEvent &event,
                                  const QHash<KeyStroke, TileAction> &keymap, const QHash<KeyStroke, Command> &commandKeymap)
{
    for (const KeyStroke &stroke : keyStrokes(event)) {
        const std::optional<KeyStroke> bound = TerminalKeys::binding(stroke, keymap, commandKeymap);
        if (!bound)
            continue;
        const auto it = map.constFind(*bound);
        if (it != map.cend())
            return *it;
    }
    return std::nullopt;
}

// The character the key gives on level 0 of the first layout group (from the X server's key map when the event
// carries a key code of it), else the character of the Qt key un-shifted as on a US keyboard; empty for keys
// without a character.
QString unshiftedText(const QKeyEvent &event);

// The US keyboard's unshifted character of a Qt key code of printable ASCII ("1" for Key_Exclam, "a" for Key_A,
// "*" stays "*" unless `shifted`): the fallback when no key map of the display is at hand.
QString usUnshifted(int qtKey, bool shifted);

// The character of an X key symbol (Latin-1 and Unicode symbols, the keypad's characters); empty for others.
QString keysymText(quint32 keysym);

} // namespace KeyEventBridge
