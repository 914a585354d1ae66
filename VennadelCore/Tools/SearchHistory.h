#pragma once

#include "Base/Result.h"
#include "Tools/SearchCriteria.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The recent searches, newest first, at most `capacity`; one set of criteria occurs at most once.
// Stored as "search-history.json" in the support folder: {"entries": [{"criteria": {...}, "folder": "/path",
// "date": seconds since 2001-01-01 UTC}, ...]}, compact JSON, decoded strictly as a whole.
class SearchHistory
{
public:
    static constexpr int capacity = 100;
    static QString fileName() { return QStringLiteral("search-history.json"); }

    struct Entry
    {
        SearchCriteria criteria;
        QString folder;
        QDateTime date;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    QList<Entry> entries;

    // Puts the search first (with the folder's path cleaned of "." and ".." parts), dropping every older entry
    // with equal criteria and the oldest beyond the capacity.
    void record(const SearchCriteria &criteria, const QString &folder, const QDateTime &date);
    void remove(const SearchCriteria &criteria);

    QByteArray toJson() const;
    static std::optional<SearchHistory> fromJson(const QByteArray &json);

    // The stored history; empty when the file is missing. A file that cannot be decoded is renamed aside (to
    // "search-history.json.bad") so that the next save does not destroy it, and the history starts empty.
    static SearchHistory load();
    Result<void> save() const;

    friend bool operator==(const SearchHistory &, const SearchHistory &) = default;
};
