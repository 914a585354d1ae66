#pragma once

#include "Base/WorkerGroup.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

// Fuzzy matching of typed text against names, titles and paths (the command palette, workspaces, folders).
//
// The query is lower-cased and split at blanks into terms; each term must occur in the lower-cased candidate as
// a subsequence. The score of a query is (sum of the term scores) x 100 - the candidate's length in characters,
// so among equal term scores the shorter candidate wins; no terms give 0.
//
// The score of one term follows the well-known scheme of fzf's first algorithm: the leftmost occurrence of the
// term as a subsequence is found, then narrowed from its end backwards to the shortest window, and that window
// is scored. Every matched character earns 16; a gap costs 3 to open and 1 per further character; a character
// that starts a word earns a bonus by what precedes it: 10 after a blank or at the start, 9 after a path
// delimiter ("/", ",", ":", ";", "|"), 8 after any other non-word character ("-", "_", ".", ...), 7 at a
// lower-to-upper case change or a letter-to-digit change (the case is taken from the candidate as written).
// Characters continuing a run keep the bonus of the run's first character (at least 4), and the first character
// of the term counts its bonus twice. So contiguous runs, word starts and path-segment starts rank first.
// Everything is integer arithmetic on the candidate alone: the ranking is deterministic.
class FuzzyMatch
{
public:
    static std::optional<int> score(const QString &query, const QString &candidate);

    // A query prepared once for scoring many candidates.
    class Query
    {
    public:
        explicit Query(const QString &text);
        bool hasTerms() const { return !m_terms.isEmpty(); }
        std::optional<int> score(QStringView candidate) const;

    private:
        QList<QString> m_terms; // lower-cased
    };

    // The indices of the candidates that match, best first (ties in list order), at most `limit`. Long lists
    // are scored on several threads; the result does not depend on their number.
    static QList<qsizetype> rank(const QString &query, const QStringList &candidates, qsizetype limit);

    // The score of one lower-cased term in a candidate; nothing when it is not a subsequence.
    static std::optional<int> termScore(QStringView term, QStringView candidate);

    // The hits of `match(i)` (an optional `Hit`) for every index below `count`, in index order. A long list is
    // matched on several threads, each over a contiguous range, so the result does not depend on their number.
    template<typename Hit, typename Match> static std::vector<Hit> matchAll(qsizetype count, const Match &match)
    {
        const auto matchRange = [&](qsizetype from, qsizetype to, std::vector<Hit> &out) {
            for (qsizetype i = from; i < to; ++i)
                if (std::optional<Hit> hit = match(i))
                    out.push_back(std::move(*hit));
        };
        std::vector<std::vector<Hit>> ranges(size_t(count > 8192 ? WorkerGroup::countFor(count) : 1));
        const qsizetype per = (count + qsizetype(ranges.size()) - 1) / qsizetype(ranges.size());
        WorkerGroup::run(int(ranges.size()), [&](int w) {
            const qsizetype from = std::min(count, qsizetype(w) * per), to = std::min(count, from + per);
            matchRange(from, to, ranges[size_t(w)]);
        });
        if (ranges.size() == 1)
            return std::move(ranges[0]);
        std::vector<Hit> hits;
        for (const auto &range : ranges)
            hits.insert(hits.end(), range.begin(), range.end());
        return hits;
    }
};
