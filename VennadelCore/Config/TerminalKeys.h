#pragma once

#include "Command.h"
#include "KeyStroke.h"
#include "TileAction.h"

#include <QHash>

#include <optional>

// While a terminal has the keyboard, Ctrl with a key belongs to the program running there (vim pages with Ctrl+F,
// a shell clears the screen with Ctrl+L, Ctrl+Q resumes output), so the window actions and application commands
// bound with Ctrl ("cmd") are reached with Ctrl+Shift instead, as terminal emulators do. A binding that names Shift
// already keeps its key there. Panel commands are not reached from a terminal at all: their keys are the
// program's.
namespace TerminalKeys {

// Whether a key reaches anything from a terminal: a window action or a command other than a panel command holds it.
bool isReachable(const KeyStroke &stroke, const QHash<KeyStroke, TileAction> &keymap,
                 const QHash<KeyStroke, Command> &commandKeymap);

// The binding that a key pressed in a terminal stands for: none for Ctrl without Shift; for Ctrl with Shift the key
// itself when it is reachable, else the key without Shift; any other key itself.
std::optional<KeyStroke> binding(const KeyStroke &pressed, const QHash<KeyStroke, TileAction> &keymap,
                                 const QHash<KeyStroke, Command> &commandKeymap);

// The key that reaches `bound` from a terminal (its caption there): Shift added when it uses Ctrl; none when
// `bound` is not reachable from a terminal or that key stands for another binding there.
std::optional<KeyStroke> key(const KeyStroke &bound, const QHash<KeyStroke, TileAction> &keymap,
                             const QHash<KeyStroke, Command> &commandKeymap);

} // namespace TerminalKeys
