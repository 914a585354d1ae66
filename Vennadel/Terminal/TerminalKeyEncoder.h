#pragma once

#include <Qt>

#include <vterm.h>

class QKeyEvent;
class TerminalScreen;

// Turns key presses into what a terminal sends its program: named keys and the keypad as the terminal's modes
// encode them, Ctrl with a letter as its control character, Alt as an Escape before the character.
namespace TerminalKeyEncoder {

// Sends the key to the screen's program; false for a key that sends nothing (a bare modifier, an unknown key).
bool send(const QKeyEvent &event, TerminalScreen &screen);

VTermModifier modifiers(Qt::KeyboardModifiers modifiers);

} // namespace TerminalKeyEncoder
