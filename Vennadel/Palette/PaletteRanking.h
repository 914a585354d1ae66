#pragma once

#include "PaletteItem.h"

#include "Layout/PaletteUsage.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The order of the palette's rows for a query.
//
// With no query, the items used before come first under their own heading ("Recent", as `recentTitle` gives it)
// by frecency, then every other item in the order given. With a query only the items whose title (or, failing
// that, detail) matches fuzzily stay, best score first; equal scores go by frecency, then by the order given.
class PaletteRanking
{
public:
    static constexpr qsizetype recentCount = 8;

    static QList<PaletteItem> rank(const QString &query, const QList<PaletteItem> &items, const PaletteUsage &usage,
                                   const QDateTime &now, const QString &recentTitle);
};
