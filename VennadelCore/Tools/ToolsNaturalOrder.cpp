/*
 * Walks both names in step, comparing whole digit runs where both have one and single case-folded
 * UTF-16 units elsewhere.
 */
#include "ToolsNaturalOrder.h"

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

int ToolsNaturalOrder::compare(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    const qsizetype n = a.size(), m = b.size();
    while (i < n && j < m) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype si = i, sj = j;
            // Leading zeros carry no value, so "a01" and "a1" compare as equal.
            while (si < n && a[si] == QLatin1Char('0'))
                ++si;
            while (sj < m && b[sj] == QLatin1Char('0'))
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < n && isDigit(a[ei]))
                ++ei;
            while (ej < m && isDigit(b[ej]))
                ++ej;
            // Without leading zeros the longer run is the larger number. Comparing lengths and
            // then digits avoids conversion, so a run of any length cannot overflow.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k) {
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            }
            i = ei;
            j = ej;
            continue;
        }
        const char32_t ca = QChar::toCaseFolded(a[i].unicode());
        const char32_t cb = QChar::toCaseFolded(b[j].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // Everything so far was equal, so the name with something left sorts after.
    if (i < n)
        return 1;
    if (j < m)
        return -1;
    return 0;
}
