/*
 * Lets Qt decode first and goes over the bytes again by hand only when Qt reports an error. The
 * length function measures the reverse direction without encoding anything.
 */
#include "Tools/TextToolsUtf8.h"

#include <QStringDecoder>

namespace {

inline bool inRange(unsigned char b, unsigned char low, unsigned char high)
{
    return b >= low && b <= high;
}

QString decodeRepairing(const unsigned char *p, size_t n)
{
    QString out;
    // No byte yields more than one UTF-16 unit (four bytes give two), so `n` is enough room.
    out.reserve(qsizetype(n));
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.append(QChar(char16_t(b)));
            ++i;
            continue;
        }
        int need = 0;
        // These limits apply to the second byte only. They shut out overlong forms after E0 and
        // F0, surrogates after ED and values above U+10FFFF after F4.
        unsigned char low = 0x80, high = 0xBF;
        char32_t code = 0;
        if (inRange(b, 0xC2, 0xDF)) {
            need = 1;
            code = b & 0x1F;
        } else if (inRange(b, 0xE0, 0xEF)) {
            need = 2;
            code = b & 0x0F;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (inRange(b, 0xF0, 0xF4)) {
            need = 3;
            code = b & 0x07;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            out.append(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            const unsigned char lo = k == 0 ? low : 0x80, hi = k == 0 ? high : 0xBF;
            if (j >= n || !inRange(p[j], lo, hi)) {
                ok = false;
                break;
            }
            code = (code << 6) | (p[j] & 0x3F);
        }
        if (!ok) {
            // The byte that broke the sequence is not consumed: E2 82 41 gives one U+FFFD and then
            // "A".
            out.append(QChar::ReplacementCharacter);
            i = j; // the well-formed prefix (lead byte and valid continuations) is one subpart
            continue;
        }
        if (code >= 0x10000) {
            out.append(QChar::highSurrogate(code));
            out.append(QChar::lowSurrogate(code));
        } else {
            out.append(QChar(char16_t(code)));
        }
        i = j;
    }
    return out;
}

} // namespace

QString TextToolsUtf8::decode(const char *bytes, size_t size)
{
    if (size == 0)
        return {};
    // Being stateless, the decoder reports a sequence cut off at the end as an error and does not
    // wait for more input. A leading byte order mark stays in the text, as it does in the
    // repairing path, so offsets still count it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(bytes, qsizetype(size)));
    if (!decoder.hasError())
        return text;
    return decodeRepairing(reinterpret_cast<const unsigned char *>(bytes), size);
}

qsizetype TextToolsUtf8::utf8Length(const QString &text, qsizetype utf16Count)
{
    qsizetype bytes = 0;
    const qsizetype end = std::min(utf16Count, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // The low half is looked up in the whole text, so a count ending inside a pair still
            // adds all four bytes. A lone surrogate falls through to three, the size of U+FFFD.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}
