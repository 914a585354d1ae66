#pragma once

#include "Config/KeyStroke.h"

#include <optional>

class QKeyEvent;

// Turns key events into key strokes: named keys by their Qt key code, a character key by the character its
// physical key gives with no modifier (so that Ctrl+Shift+1 is Ctrl, Shift and "1" on every keyboard layout).
namespace KeyEventBridge {

std::optional<KeyStroke> keyStroke(const QKeyEvent &event);

} // namespace KeyEventBridge
