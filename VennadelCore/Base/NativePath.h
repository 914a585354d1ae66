#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names on Linux are bytes, not text. Everywhere in the core a path is a QString in which valid UTF-8 stands
// as its characters and every byte that is not part of valid UTF-8 stands as the lone low surrogate
// U+DC80 + (byte - 0x80). No UTF-8 text can hold such a surrogate, so the form is lossless: `encode(decode(b))`
// gives back `b` for every byte string, two names that differ only in such bytes stay two paths, and a real name
// such as "caf\uFFFD" is never confused with one holding a byte that cannot be decoded.
//
// Always go through `encode` and `decode` to reach the file system: QFile::encodeName and QString::toUtf8 turn
// such a surrogate into other bytes and so into the name of another file.
namespace NativePath {

QByteArray encode(QStringView path);
QString decode(QByteArrayView bytes);

// Decodes `length` bytes into `out`, which has room for `length` UTF-16 units (never more are needed), and gives
// the number of units written.
qsizetype decodeInto(char16_t *out, const char *bytes, qsizetype length);

// Whether the path holds a byte that is not valid UTF-8.
bool hasUndecodedBytes(QStringView path);

// The text shown for a name or path, wherever one is shown (lists, dialogs, the address bar, messages): whatever
// it holds, it can be seen and read back. Every byte that is not valid UTF-8 stands as "\xE9" (upper-case hex); a
// backslash as "\\"; every character that draws as nothing, as blank space or a line break, or that turns the
// text around it (controls such as a tab or a line feed, zero-width characters, bidirectional marks and overrides,
// the line and paragraph separators) as its code point, "\u{0009}" or "\u{202E}"; the rest as it is. `fromDisplayText` reads that form back, so fromDisplayText(displayText(p)) == p for every path; a backslash
// before anything else stands for itself there, as a person may type it. The path, never the shown text, is the
// item's identity.
QString displayText(QStringView path);
// The form masks and searches match a name in: every byte that is not valid UTF-8 as "\xE9", the rest (backslashes
// and hidden characters included) as it is, so that a mask is written with the name's own characters.
QString matchText(QStringView path);
QString fromDisplayText(QStringView text);

} // namespace NativePath
