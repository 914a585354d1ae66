#pragma once

#include "Config/KeyStroke.h"

#include <QString>

#include <optional>

// The key rules of type-to-filter.
namespace PanelFilter {

// The text a key adds to the filter: the key's text when the stroke has no modifier but Shift, is a character
// key, and its text is printable (no control characters, nothing of the private range in which some systems
// report function keys). None otherwise.
std::optional<QString> typedText(const KeyStroke &stroke, const QString &eventText);
// The filter less its last character (one whole grapheme, however many code points it has).
QString withoutLastCharacter(const QString &text);

} // namespace PanelFilter
