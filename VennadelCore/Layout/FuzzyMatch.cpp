/*
 * Scores how well typed terms fit a candidate and ranks lists of candidates. A Query folds and
 * splits the text once; its score() runs termScore() for each term and combines the sums with the
 * candidate's length. termScore() finds a window first and then walks it, using the class of each
 * character and of the one before it to choose bonuses. rank() spreads this over matchAll() and
 * sorts only as many hits as it returns. Terms and candidates must be folded by the same lower(),
 * since they are compared unit by unit.
 */
#include "FuzzyMatch.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

constexpr int scoreMatch = 16;
constexpr int scoreGapStart = -3;
constexpr int scoreGapExtension = -1;
constexpr int bonusBoundary = scoreMatch / 2;
constexpr int bonusNonWord = scoreMatch / 2;
constexpr int bonusCamel123 = bonusBoundary + scoreGapExtension;
// Comes to 4, the cost of a gap of two characters.
constexpr int bonusConsecutive = -(scoreGapStart + scoreGapExtension);
constexpr int bonusFirstCharMultiplier = 2;
constexpr int bonusBoundaryWhite = bonusBoundary + 2;
constexpr int bonusBoundaryDelimiter = bonusBoundary + 1;

enum class CharClass { White, NonWord, Delimiter, Lower, Upper, Letter, Number };

inline char16_t lower(char16_t c)
{
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toLower(c);
}

// The order of the tests matters outside ASCII: Letter is left for letters without case. Either
// half of a surrogate pair ends up as NonWord.
inline CharClass classOf(char16_t c)
{
    if (c < 128) {
        if (c >= u'a' && c <= u'z')
            return CharClass::Lower;
        if (c >= u'A' && c <= u'Z')
            return CharClass::Upper;
        if (c >= u'0' && c <= u'9')
            return CharClass::Number;
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f')
            return CharClass::White;
        if (c == u'/' || c == u',' || c == u':' || c == u';' || c == u'|')
            return CharClass::Delimiter;
        return CharClass::NonWord;
    }
    const QChar ch(c);
    if (ch.isLower())
        return CharClass::Lower;
    if (ch.isUpper())
        return CharClass::Upper;
    if (ch.isNumber())
        return CharClass::Number;
    if (ch.isLetter())
        return CharClass::Letter;
    if (ch.isSpace())
        return CharClass::White;
    return CharClass::NonWord;
}

inline bool isWord(CharClass c)
{
    return c != CharClass::White && c != CharClass::NonWord && c != CharClass::Delimiter;
}

// The word-start test comes first, so the "2" in "/2" earns 9 for the delimiter, while in "a2" it
// earns 7 for the change to a digit. A matched "/" or "-" earns 8 itself.
inline int bonusFor(CharClass previous, CharClass current)
{
    if (isWord(current)) {
        switch (previous) {
        case CharClass::White:
            return bonusBoundaryWhite;
        case CharClass::Delimiter:
            return bonusBoundaryDelimiter;
        case CharClass::NonWord:
            return bonusBoundary;
        default:
            break;
        }
    }
    if ((previous == CharClass::Lower && current == CharClass::Upper)
        || (previous != CharClass::Number && current == CharClass::Number))
        return bonusCamel123;
    if (current == CharClass::NonWord || current == CharClass::Delimiter)
        return bonusNonWord;
    if (current == CharClass::White)
        return bonusBoundaryWhite;
    return 0;
}

// Counts a surrogate pair as one character by leaving out its low half.
qsizetype characterCount(QStringView text)
{
    qsizetype n = text.size();
    for (QChar c : text)
        if (c.isLowSurrogate())
            --n;
    return n;
}

QList<QString> termsOf(const QString &query)
{
    QList<QString> terms;
    const QString lowered = query.toLower();
    for (const QString &part : lowered.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        QString term(part.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < part.size(); ++i)
            term[i] = QChar(lower(part.at(i).unicode()));
        terms.append(term);
    }
    return terms;
}

} // namespace

// For "ab" in "a_ab" the forward pass spans 0 to 4 and the backward pass narrows it to 2 to 4. "a"
// follows "_", so it earns 16 + 2 x 8 = 32; "b" continues the run and earns 16 + 8 = 24, in total
// 56. With a gap, "ab" in "axb" gives 36 - 3 + 16 = 49.
std::optional<int> FuzzyMatch::termScore(QStringView term, QStringView candidate)
{
    const qsizetype m = term.size(), n = candidate.size();
    if (m == 0)
        return 0;
    const char16_t *t = term.utf16();
    const char16_t *c = candidate.utf16();

    // The leftmost occurrence as a subsequence...
    qsizetype p = 0, start = -1, end = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (lower(c[i]) == t[p]) {
            if (p == 0)
                start = i;
            // Stopping at the last term character also keeps t[p] within the term.
            if (++p == m) {
                end = i + 1;
                break;
            }
        }
    }
    if (end < 0)
        return std::nullopt;
    // ...narrowed from its end to the shortest window.
    p = m - 1;
    // The forward pass proved that the term lies in this range, so the scan always finds a new
    // start.
    for (qsizetype i = end - 1; i >= start; --i) {
        if (lower(c[i]) == t[p] && --p < 0) {
            start = i;
            break;
        }
    }

    int score = 0, consecutive = 0, firstBonus = 0;
    bool inGap = false;
    // A window at the very start counts as following a blank, which gives the first character the
    // highest bonus.
    CharClass previous = start > 0 ? classOf(c[start - 1]) : CharClass::White;
    p = 0;
    for (qsizetype i = start; i < end; ++i) {
        const CharClass current = classOf(c[i]);
        if (p < m && lower(c[i]) == t[p]) {
            score += scoreMatch;
            int bonus = bonusFor(previous, current);
            if (consecutive == 0) {
                firstBonus = bonus;
            } else {
                // A stronger boundary inside a run takes over: for "o/b" in "foo/bar" the bonuses
                // are 0, 8 and 9.
                if (bonus >= bonusBoundary && bonus > firstBonus)
                    firstBonus = bonus;
                bonus = std::max({ bonus, firstBonus, bonusConsecutive });
            }
            score += p == 0 ? bonus * bonusFirstCharMultiplier : bonus;
            inGap = false;
            ++consecutive;
            ++p;
        } else {
            score += inGap ? scoreGapExtension : scoreGapStart;
            inGap = true;
            consecutive = 0;
            firstBonus = 0;
        }
        previous = current;
    }
    return score;
}

FuzzyMatch::Query::Query(const QString &text)
    : m_terms(termsOf(text))
{
}

// Terms are scored independently, so their order does not matter and they may match the same
// characters. One missing term rejects the candidate. A sum of 56 for a candidate of 4 characters
// gives 5596, so one point of term score weighs as much as 100 characters of length.
std::optional<int> FuzzyMatch::Query::score(QStringView candidate) const
{
    if (m_terms.isEmpty())
        return 0;
    int sum = 0;
    for (const QString &term : m_terms) {
        const auto s = termScore(term, candidate);
        if (!s)
            return std::nullopt;
        sum += *s;
    }
    return sum * 100 - int(characterCount(candidate));
}

std::optional<int> FuzzyMatch::score(const QString &query, const QString &candidate)
{
    return Query(query).score(candidate);
}

QList<qsizetype> FuzzyMatch::rank(const QString &query, const QStringList &candidates, qsizetype limit)
{
    const Query prepared(query);
    const qsizetype n = candidates.size();
    struct Hit
    {
        int score;
        qsizetype index;
    };
    std::vector<Hit> hits = matchAll<Hit>(n, [&](qsizetype i) -> std::optional<Hit> {
        if (const auto s = prepared.score(candidates.at(i)))
            return Hit { *s, i };
        return std::nullopt;
    });
    // partial_sort is not stable, so the index must break ties to keep list order.
    const auto better = [](const Hit &a, const Hit &b) {
        return a.score != b.score ? a.score > b.score : a.index < b.index;
    };
    // A negative limit counts as 0, and the bound never passes the number of hits, as partial_sort
    // requires.
    const size_t keep = std::min<size_t>(hits.size(), size_t(std::max<qsizetype>(limit, 0)));
    std::partial_sort(hits.begin(), hits.begin() + keep, hits.end(), better);
    QList<qsizetype> out;
    out.reserve(keep);
    for (size_t i = 0; i < keep; ++i)
        out.append(hits[i].index);
    return out;
}
