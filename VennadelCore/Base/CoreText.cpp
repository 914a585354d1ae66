#include "Base/CoreText.h"

#include <QLocale>

namespace {

QString formatNumber(const QVariant &value, QChar conversion, int precision)
{
    const QLocale locale;
    switch (conversion.unicode()) {
    case 'f':
    case 'g':
    case 'e':
        return locale.toString(value.toDouble(), conversion.toLatin1(), precision < 0 ? 6 : precision);
    case 'x':
        return QString::number(value.toULongLong(), 16);
    case 'u':
        return QString::number(value.toULongLong());
    default:
        return QString::number(value.toLongLong());
    }
}

} // namespace

QString CoreText::format(const QString &text, std::initializer_list<QVariant> arguments)
{
    return format(text, QVariantList(arguments));
}

QString CoreText::format(const QString &format, const QVariantList &arguments)
{
    QString out;
    out.reserve(format.size() + 16 * arguments.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format.at(i + 1) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %[n$][flags][width][.precision][length]conversion
        qsizetype j = i + 1;
        qsizetype position = -1;
        qsizetype digitsEnd = j;
        while (digitsEnd < format.size() && format.at(digitsEnd).isDigit())
            ++digitsEnd;
        if (digitsEnd > j && digitsEnd < format.size() && format.at(digitsEnd) == u'$') {
            position = format.mid(j, digitsEnd - j).toLongLong() - 1;
            j = digitsEnd + 1;
        }
        while (j < format.size() && QStringView(u"-+ #0").contains(format.at(j)))
            ++j;
        while (j < format.size() && format.at(j).isDigit())
            ++j;
        int precision = -1;
        if (j < format.size() && format.at(j) == u'.') {
            const qsizetype start = ++j;
            while (j < format.size() && format.at(j).isDigit())
                ++j;
            precision = format.mid(start, j - start).toInt();
        }
        while (j < format.size() && QStringView(u"hlqLzjt").contains(format.at(j)))
            ++j;
        if (j >= format.size() || !QStringView(u"@sdiufgexc").contains(format.at(j))) {
            out += c; // not a placeholder: keep the percent sign and go on with the next character
            continue;
        }
        const QChar conversion = format.at(j);
        const qsizetype index = position >= 0 ? position : next++;
        if (index < 0 || index >= arguments.size()) {
            out += format.mid(i, j - i + 1);
        } else {
            const QVariant &value = arguments.at(index);
            if (conversion == u'@' || conversion == u's' || conversion == u'c')
                out += value.toString();
            else
                out += formatNumber(value, conversion, precision);
        }
        i = j;
    }
    return out;
}
