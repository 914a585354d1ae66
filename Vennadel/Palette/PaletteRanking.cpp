/*
 * Orders the palette's rows in two separate ways, chosen by whether the prepared query has terms.
 * Without terms the usage data leads and items are looked up from it; with terms the items lead
 * and usage only breaks ties in score. Nothing is kept between calls.
 */
#include "PaletteRanking.h"

#include "Layout/FuzzyMatch.h"

#include <QHash>

#include <algorithm>

QList<PaletteItem> PaletteRanking::rank(const QString &query, const QList<PaletteItem> &items,
                                        const PaletteUsage &usage, const QDateTime &now, const QString &recentTitle)
{
    const FuzzyMatch::Query prepared(query);
    QList<PaletteItem> ranked;
    if (!prepared.hasTerms()) {
        QHash<QString, qsizetype> byKey;
        // Where items share a key the last one takes the slot; the others stay in the unused part.
        for (qsizetype i = 0; i < items.size(); ++i)
            byKey.insert(items[i].key, i);
        QList<bool> taken(items.size(), false);
        // Asks for as many keys as were ever used, not just recentCount, because keys with no item
        // here are skipped: with 8 of 20 keys gone, the other 12 can still fill the heading.
        for (const QString &key : usage.ranked(now, usage.uses.size())) {
            const auto found = byKey.constFind(key);
            if (found == byKey.constEnd() || taken[*found])
                continue;
            taken[*found] = true;
            PaletteItem item = items[*found];
            item.section = recentTitle;
            ranked.append(std::move(item));
            if (ranked.size() == recentCount)
                break;
        }
        for (qsizetype i = 0; i < items.size(); ++i)
            if (!taken[i])
                ranked.append(items[i]);
        return ranked;
    }
    struct Hit
    {
        qsizetype index;
        int score;
        double frecency;
    };
    QList<Hit> hits;
    for (qsizetype i = 0; i < items.size(); ++i) {
        std::optional<int> score = prepared.score(items[i].title);
        if (!score)
            score = prepared.score(items[i].detail);
        if (score)
            hits.append({i, *score, usage.frecency(items[i].key, now)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        return a.score != b.score ? a.score > b.score : a.frecency > b.frecency;
    });
    for (const Hit &hit : hits)
        ranked.append(items[hit.index]);
    return ranked;
}
