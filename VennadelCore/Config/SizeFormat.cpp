/*
 * Turns byte counts into text for a locale, and SizeFormat values into their saved names and back.
 * sizeFormatString either prints the grouped number or hands over to shortString, which picks the
 * unit; nothing is kept between calls.
 */
#include "SizeFormat.h"

#include "Base/CoreText.h"

#include <cmath>

QString rawValue(SizeFormat format)
{
    return enumName<SizeFormat>(sizeFormatNames, format);
}

std::optional<SizeFormat> sizeFormatFromRawValue(const QString &text)
{
    return enumFromName<SizeFormat>(sizeFormatNames, text);
}

namespace {

// Works on its own copy, so the caller's locale keeps its setting even when it omits group
// separators.
QLocale grouping(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

QString shortString(qint64 byteCount, const QLocale &locale)
{
    if (byteCount == 0)
        return CoreText::tr("Zero bytes");
    const QString sign = byteCount < 0 ? locale.negativeSign() : QString();
    // The magnitude as a double is exact enough for display, and safe for the most negative count.
    const double magnitude = std::fabs(double(byteCount));
    if (magnitude < 1000) {
        const qint64 whole = qint64(magnitude);
        return sign
            + (whole == 1 ? CoreText::tr("1 byte")
                          : CoreText::format(CoreText::tr("%@ bytes"), { locale.toString(whole) }));
    }
    static const char *const units[] = { QT_TRANSLATE_NOOP("CoreText", "KB"), QT_TRANSLATE_NOOP("CoreText", "MB"),
                                         QT_TRANSLATE_NOOP("CoreText", "GB"), QT_TRANSLATE_NOOP("CoreText", "TB"),
                                         QT_TRANSLATE_NOOP("CoreText", "PB"), QT_TRANSLATE_NOOP("CoreText", "EB") };
    static const int fractionDigits[] = { 0, 1, 2, 2, 2, 2 };
    int unit = 0;
    double value = magnitude / 1000;
    // Rounds before comparing with 1000, so that no "1000 KB" appears. For 999,500 bytes the value
    // 999.5 rounds to 1000, the loop goes on with the unrounded 0.9995 MB, and the result is "1
    // MB". Index 5 is the last unit, so there the value may exceed 1000.
    for (;;) {
        const double scale = std::pow(10.0, fractionDigits[unit]);
        const double rounded = std::round(value * scale) / scale;
        if (rounded < 1000 || unit == 5) {
            value = rounded;
            break;
        }
        value /= 1000;
        ++unit;
    }
    QString number = grouping(locale).toString(value, 'f', fractionDigits[unit]);
    // Only fraction digits may lose zeros; without this check 100 KB would shrink to 1 KB. 2.00
    // first becomes "2." and then "2".
    if (fractionDigits[unit] > 0) {
        const QString point = locale.decimalPoint();
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return sign + number + u' ' + CoreText::tr(units[unit]);
}

} // namespace

QString sizeFormatString(SizeFormat format, qint64 byteCount, const QLocale &locale)
{
    if (format == SizeFormat::Exact)
        return grouping(locale).toString(byteCount);
    return shortString(byteCount, locale);
}
