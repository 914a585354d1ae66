#include "Base/NativePath.h"

#include <algorithm>

namespace {

constexpr char16_t escapeBase = 0xDC00; // U+DC80 + (byte - 0x80) == U+DC00 + byte

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence starting at `s` (at most `n` bytes left), or 0 when it is not valid:
// overlong forms, surrogates and code points past U+10FFFF are not valid.
int sequenceLength(const unsigned char *s, qsizetype n, char32_t &code)
{
    const unsigned char c = s[0];
    if (c < 0x80) {
        code = c;
        return 1;
    }
    if (c < 0xC2)
        return 0;
    if (c < 0xE0) {
        if (n < 2 || !isContinuation(s[1]))
            return 0;
        code = char32_t(c & 0x1F) << 6 | (s[1] & 0x3F);
        return 2;
    }
    if (c < 0xF0) {
        if (n < 3 || !isContinuation(s[1]) || !isContinuation(s[2]))
            return 0;
        code = char32_t(c & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        return 3;
    }
    if (c < 0xF5) {
        if (n < 4 || !isContinuation(s[1]) || !isContinuation(s[2]) || !isContinuation(s[3]))
            return 0;
        code = char32_t(c & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 | char32_t(s[2] & 0x3F) << 6 | (s[3] & 0x3F);
        if (code < 0x10000 || code > 0x10FFFF)
            return 0;
        return 4;
    }
    return 0;
}

bool isEscapedByte(char16_t unit)
{
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

namespace NativePath {

qsizetype decodeInto(char16_t *out, const char *bytes, qsizetype length)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes);
    char16_t *o = out;
    qsizetype i = 0;
    while (i < length) {
        // Runs of ASCII, the common case, go without any decoding.
        while (i < length && s[i] < 0x80)
            *o++ = s[i++];
        if (i == length)
            break;
        char32_t code = 0;
        const int n = sequenceLength(s + i, length - i, code);
        if (n == 0) {
            *o++ = char16_t(escapeBase + s[i]);
            ++i;
        } else if (code >= 0x10000) {
            *o++ = char16_t(0xD800 + ((code - 0x10000) >> 10));
            *o++ = char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
            i += n;
        } else {
            *o++ = char16_t(code);
            i += n;
        }
    }
    return o - out;
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    const qsizetype n = decodeInto(reinterpret_cast<char16_t *>(out.data()), bytes.data(), bytes.size());
    out.truncate(n);
    return out;
}

QByteArray encode(QStringView path)
{
    QByteArray out;
    out.reserve(path.size() * 3);
    const qsizetype n = path.size();
    const char16_t *u = path.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            out.append(char(c));
        } else if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
            out.append(char(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            const char32_t code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
            out.append(char(0xF0 | (code >> 18)));
            out.append(char(0x80 | ((code >> 12) & 0x3F)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
            out.append(char(0x80 | (code & 0x3F)));
        } else if (isEscapedByte(c)) {
            out.append(char(c - escapeBase));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate that no decoding gives (typed or pasted text): it has no bytes, so it stands as U+FFFD.
            out.append("\xEF\xBF\xBD", 3);
        } else {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool hasUndecodedBytes(QStringView path)
{
    for (const QChar c : path) {
        if (isEscapedByte(c.unicode()))
            return true;
    }
    return false;
}

namespace {

// Characters that draw as nothing, as blank space or as a line break, or that turn the text around them: control
// characters (C0, DEL, C1), format characters (zero-width space and joiners, soft hyphen, bidirectional marks,
// embeddings, overrides and isolates, the byte-order mark, tag characters) and the line and paragraph separators.
bool isHidden(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void appendHex(QString &out, char32_t code, int minimumDigits)
{
    const QString digits = QString::number(uint(code), 16).toUpper();
    out += QString(std::max(0, minimumDigits - int(digits.size())), u'0');
    out += digits;
}

} // namespace

QString displayText(QStringView path)
{
    const bool plain = std::none_of(path.begin(), path.end(), [](QChar c) {
        return c == u'\\' || c.isSurrogate() || isHidden(c.unicode());
    });
    if (plain)
        return path.toString();
    QString out;
    out.reserve(path.size() + 16);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (isEscapedByte(c)) {
            out += QStringLiteral("\\x");
            appendHex(out, c - escapeBase, 2);
            continue;
        }
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
            continue;
        }
        char32_t code = c;
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(c, path[i + 1].unicode());
            units = 2;
        }
        if (isHidden(code)) {
            out += QStringLiteral("\\u{");
            appendHex(out, code, 4);
            out += u'}';
        } else {
            out += path.mid(i, units);
        }
        i += units - 1;
    }
    return out;
}

QString matchText(QStringView path)
{
    if (!hasUndecodedBytes(path))
        return path.toString();
    QString out;
    out.reserve(path.size() + 16);
    for (const QChar c : path) {
        if (isEscapedByte(c.unicode())) {
            out += QStringLiteral("\\x");
            appendHex(out, c.unicode() - escapeBase, 2);
        } else {
            out += c;
        }
    }
    return out;
}

QString fromDisplayText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'\\') {
            out += u'\\';
            ++i;
            continue;
        }
        if ((next == u'x' || next == u'X') && i + 3 < text.size()) {
            const int high = hexValue(text[i + 2]);
            const int low = hexValue(text[i + 3]);
            if (high >= 8 && low >= 0) {
                out += QChar(char16_t(escapeBase + (high << 4 | low)));
                i += 3;
                continue;
            }
        }
        if (next == u'u' && i + 2 < text.size() && text[i + 2] == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 3);
            bool ok = false;
            const uint code = close > i + 3 && close - i - 3 <= 6 ? text.mid(i + 3, close - i - 3).toUInt(&ok, 16) : 0;
            if (ok && code <= 0x10FFFF && !QChar::isSurrogate(code)) {
                if (QChar::requiresSurrogates(code)) {
                    out += QChar(QChar::highSurrogate(code));
                    out += QChar(QChar::lowSurrogate(code));
                } else {
                    out += QChar(char16_t(code)); // (QString::fromUcs4 would drop a leading U+FEFF)
                }
                i = close;
                continue;
            }
        }
        // Any other backslash stands for itself, as a person may type it.
        out += text[i];
    }
    return out;
}

} // namespace NativePath
