/*
 * Converts colour text to components and back through whole bytes, so text that parses comes back
 * from `name` with the same digits in lower case, except that an alpha of "ff" is dropped.
 */
#include "HexColor.h"

#include <algorithm>
#include <cmath>

std::optional<HexColor> HexColor::parse(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    if (digits.startsWith(u'#'))
        digits = digits.mid(1);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int bytes[4] = { 0, 0, 0, 255 };
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char16_t c = digits.at(i).unicode();
        int nibble;
        if (c >= u'0' && c <= u'9')
            nibble = c - u'0';
        else if (c >= u'a' && c <= u'f')
            nibble = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            nibble = c - u'A' + 10;
        else
            return std::nullopt;
        // An even index overwrites the byte with its high half, which also clears alpha's preset
        // 255; the odd index adds the low half: "8" then "0" gives 128.
        if (i % 2 == 0)
            bytes[i / 2] = nibble << 4;
        else
            bytes[i / 2] |= nibble;
    }
    return HexColor { bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, bytes[3] / 255.0 };
}

QString HexColor::name() const
{
    const auto byte = [](double component) {
        return QStringLiteral("%1").arg(int(std::lround(std::clamp(component, 0.0, 1.0) * 255)), 2, 16,
                                        QLatin1Char('0'));
    };
    QString text = u'#' + byte(red) + byte(green) + byte(blue);
    // 0.999 still writes "ff".
    if (alpha < 1)
        text += byte(alpha);
    return text;
}
