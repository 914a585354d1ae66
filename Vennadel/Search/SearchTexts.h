#pragma once

#include "Tools/DateFilter.h"
#include "Tools/SearchHistory.h"
#include "Tools/SearchResult.h"

#include <QCoreApplication>
#include <QString>

// The texts of the search window that are worth a test without a window: a date condition in words, the summary
// of a recent search beside its masks, and the cells of a hit.
class SearchTexts
{
    Q_DECLARE_TR_FUNCTIONS(SearchTexts)

public:
    // "Modified within the last 7 days", "Created on or after <date>".
    static QString describe(const DateFilter &filter);
    // The parts of an entry's criteria besides its masks, joined by " · ": the text, the kind, the size, the date.
    static QString detail(const SearchHistory::Entry &entry);
    // A path with the home folder at its start written as "~".
    static QString abbreviated(const QString &path);
    // A byte count as the file manager writes sizes.
    static QString byteCount(qint64 bytes);
    static QString comparisonWord(SearchCriteria::SizeComparison comparison);
    static QString unitWord(DateFilter::Unit unit);
};
