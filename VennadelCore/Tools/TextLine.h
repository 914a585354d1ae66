#pragma once

#include <QByteArray>
#include <QString>

// The bytes of one line of a viewed file as text, and positions between its bytes and the UTF-16 units in
// which drawn text is counted.
class TextLine
{
public:
    // Drops a final line feed or carriage return and then one more of either (never more than two bytes), and
    // decodes the rest as UTF-8, each ill-formed sequence becoming U+FFFD.
    static QString string(const QByteArray &bytes);
    // The UTF-16 length of the text decoded from the first `byteOffset` bytes (clamped to the line).
    static qsizetype utf16Offset(qsizetype byteOffset, const QByteArray &bytes);
    // The UTF-8 length of the text before `utf16Offset` (clamped); inside a surrogate pair the whole length.
    static qsizetype byteOffset(qsizetype utf16Offset, const QString &text);
};
