/*
 * Decides which key strokes extend the filter text and shortens it by one visible character.
 */
#include "PanelFilter.h"

#include <QTextBoundaryFinder>

namespace PanelFilter {

std::optional<QString> typedText(const KeyStroke &stroke, const QString &eventText)
{
    if ((stroke.modifiers.rawValue() & ~int(Modifiers::Shift)) != 0)
        return std::nullopt;
    if (stroke.key.kind() != Key::Character || eventText.isEmpty())
        return std::nullopt;
    // Checked as whole code points, so surrogate pairs aren't split; one unsuitable code point
    // rejects the entire text.
    for (const char32_t scalar : eventText.toUcs4()) {
        if (QChar::category(scalar) == QChar::Other_Control || (scalar >= 0xF700 && scalar <= 0xF8FF))
            return std::nullopt;
    }
    return eventText;
}

QString withoutLastCharacter(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    // For "a" followed by "e" and a combining accent the boundary is 1, leaving "a".
    const qsizetype previous = finder.toPreviousBoundary();
    return text.left(previous < 0 ? 0 : previous);
}

} // namespace PanelFilter
