#pragma once

#include "Base/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The visited folders with how often and when each was last visited, at most `limit` of them.
//
// JSON ("history.json", compact): {"visits": [{"path": "/home/me", "count": 3, "last": 756000000.0}]}, "last" in
// seconds since 1 January 2001 UTC.
class FolderHistory
{
public:
    static constexpr qsizetype limit = 500;

    struct Visit
    {
        QString path; // standardized
        int count = 0;
        QDateTime last;

        friend bool operator==(const Visit &, const Visit &) = default;
    };
    using Keep = std::function<bool(const Visit &)>;

    QList<Visit> visits;

    // Counts a visit of the folder's standardized path at `date`; beyond the limit the least recently visited
    // folders are dropped.
    void record(const QString &folder, const QDateTime &date);
    // The visits newest first; the first `count` that `keep` accepts. `keep` is asked only until enough passed.
    QList<Visit> recent(qsizetype count, const Keep &keep = {}) const;
    // The visits by count, highest first, ties by the newer last visit; the first `count` that `keep` accepts.
    QList<Visit> mostUsed(qsizetype count, const Keep &keep = {}) const;

    QJsonObject toJson() const;
    static std::optional<FolderHistory> fromJson(const QJsonObject &object);

    // "history.json" in the support folder.
    static QString defaultPath();
    static FolderHistory load(const QString &path = defaultPath());
    Result<void> save(const QString &path = defaultPath()) const;

    friend bool operator==(const FolderHistory &, const FolderHistory &) = default;
};
