/*
 * Both directions convert between bytes and UTF-16 units by working through everything before the
 * position, so the cost grows with the offset.
 */
#include "Tools/TextLine.h"

#include "Tools/TextToolsUtf8.h"

QString TextLine::string(const QByteArray &bytes)
{
    qsizetype end = bytes.size();
    auto isEnding = [](char c) { return c == '\n' || c == '\r'; };
    if (end > 0 && isEnding(bytes[end - 1])) {
        --end;
        if (bytes.size() >= 2 && end > 0 && isEnding(bytes[end - 1]))
            --end;
    }
    return TextToolsUtf8::decode(bytes.constData(), size_t(end));
}

qsizetype TextLine::utf16Offset(qsizetype byteOffset, const QByteArray &bytes)
{
    // A cut inside a sequence still counts: the first byte of a two-byte "é" decodes to one
    // U+FFFD, giving 1.
    const qsizetype clamped = std::clamp<qsizetype>(byteOffset, 0, bytes.size());
    return TextToolsUtf8::decode(bytes.constData(), size_t(clamped)).size();
}

qsizetype TextLine::byteOffset(qsizetype utf16Offset, const QString &text)
{
    const qsizetype clamped = std::clamp<qsizetype>(utf16Offset, 0, text.size());
    // With "a😀" and offset 2, between the surrogates, the result is 5.
    if (clamped > 0 && clamped < text.size() && text[clamped - 1].isHighSurrogate() && text[clamped].isLowSurrogate())
        return TextToolsUtf8::utf8Length(text, text.size());
    return TextToolsUtf8::utf8Length(text, clamped);
}
