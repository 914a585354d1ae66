#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// UTF-8 decoding with repair for the text tools (viewer lines, file comparison): every maximal ill-formed
// subpart becomes one U+FFFD, as the Unicode standard recommends (a cut "\xE2\x82" gives one replacement
// character, not two), so byte and UTF-16 positions agree with what the viewer draws.
class TextToolsUtf8
{
public:
    static QString decode(const char *bytes, size_t size);
    static QString decode(const QByteArray &bytes) { return decode(bytes.constData(), size_t(bytes.size())); }
    // The number of UTF-8 bytes of the first `utf16Count` units of `text` (a surrogate pair counts four).
    static qsizetype utf8Length(const QString &text, qsizetype utf16Count);
};
