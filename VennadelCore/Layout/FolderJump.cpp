/*
 * Finds the visited folders that fit a typed query and ranks them by use and age. rank() splits
 * the query into folded terms once, tests each visit's path with matches(), scores those that pass
 * and sorts the hits. Hits carry an index into the caller's visits, so a visit is copied only when
 * it makes the result.
 */
#include "FolderJump.h"

#include "FuzzyMatch.h"
#include "PaletteUsage.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// Folds one UTF-16 unit to one unit, so positions in folded and original text agree. Terms and
// paths must both be folded by it, or equal letters could fail to match.
inline char16_t lower(char16_t c)
{
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toLower(c);
}

// The first position at or after `from` where the lower-cased `term` occurs in `text` ignoring case; -1 if none.
qsizetype find(QStringView text, QStringView term, qsizetype from)
{
    const qsizetype n = text.size(), m = term.size();
    if (m == 0)
        return from <= n ? from : -1;
    const char16_t *t = text.utf16(), *p = term.utf16();
    const char16_t first = p[0];
    for (qsizetype i = from; i + m <= n; ++i) {
        if (lower(t[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && lower(t[i + k]) == p[k])
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

} // namespace

QStringList FolderJump::terms(const QString &query)
{
    QStringList out;
    for (const QString &part : query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        QString term(part.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < part.size(); ++i)
            term[i] = QChar(lower(part.at(i).unicode()));
        out.append(term);
    }
    return out;
}

// Expects terms from terms(). For "pro src" and "/home/pro/src", "pro" is found at 6, so the
// search goes on from 9; the last component starts at 10, where "src" matches. "pro" alone fails
// there.
bool FolderJump::matches(const QStringList &terms, QStringView path)
{
    if (terms.isEmpty())
        return true;
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < terms.size(); ++i) {
        // Taking the leftmost occurrence leaves the most room for the later terms, so no
        // backtracking is needed.
        const qsizetype at = find(path, terms.at(i), from);
        if (at < 0)
            return false;
        from = at + terms.at(i).size();
    }
    const qsizetype lastComponent = path.lastIndexOf(u'/') + 1;
    // The later of the two starts enforces both rules: after the previous term and inside the last
    // component. A path ending in "/" has an empty last component and fits no term.
    return find(path, terms.constLast(), std::max(from, lastComponent)) >= 0;
}

QList<FolderHistory::Visit> FolderJump::rank(const QString &query, const QList<FolderHistory::Visit> &visits,
                                             const QDateTime &now, qsizetype limit)
{
    const QStringList parts = terms(query);
    struct Hit
    {
        double score;
        qsizetype index;
    };
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // matchAll() may call this from several threads, so it must only read the shared data.
    std::vector<Hit> hits = FuzzyMatch::matchAll<Hit>(visits.size(), [&](qsizetype i) -> std::optional<Hit> {
        const FolderHistory::Visit &visit = visits.at(i);
        if (!matches(parts, visit.path))
            return std::nullopt;
        return Hit { visit.count * PaletteUsage::ageWeight((nowMs - visit.last.toMSecsSinceEpoch()) / 1000), i };
    });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.score > b.score; });
    QList<FolderHistory::Visit> out;
    for (const Hit &hit : hits) {
        if (out.size() >= limit)
            break;
        out.append(visits.at(hit.index));
    }
    return out;
}
