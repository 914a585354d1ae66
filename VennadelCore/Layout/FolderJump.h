#pragma once

#include "FolderHistory.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Ranking of visited folders for the folder jump.
class FolderJump
{
public:
    // The visits that match the query, best first (a stable sort by use count times the age weight of the last
    // visit), at most `limit`. Every visit matches the empty query. A visit matches when the query's terms
    // (split at blanks, ignoring case) occur in its path in order, each after the previous one, and the last
    // term's occurrence lies in the path's last component.
    static QList<FolderHistory::Visit> rank(const QString &query, const QList<FolderHistory::Visit> &visits,
                                            const QDateTime &now, qsizetype limit);

    // Whether a path matches the terms of a query (as `terms` gives them).
    static bool matches(const QStringList &terms, QStringView path);
    // The lower-cased terms of a query.
    static QStringList terms(const QString &query);
};
