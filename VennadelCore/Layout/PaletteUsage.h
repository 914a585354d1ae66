#pragma once

#include "Base/Result.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <optional>

// How often and how lately each item of the command palette was run, by its usage key, at most `limit` keys.
//
// JSON ("palette.json", compact): {"uses": {"folder|~/Projects|alpha": {"count": 2, "last": 756000000.0}}}, "last"
// in seconds since 1 January 2001 UTC.
class PaletteUsage
{
public:
    static constexpr qsizetype limit = 200;

    struct Use
    {
        int count = 0;
        QDateTime last;

        friend bool operator==(const Use &, const Use &) = default;
    };

    QHash<QString, Use> uses;

    // The weight of a use `seconds` ago: 4 under an hour, 2 under a day, 0.5 under a week, else 0.25.
    static double ageWeight(qint64 seconds);

    // Counts a use of `key` now. Beyond the limit only the keys of the highest frecency stay; among equal
    // frecencies the newer last use stays (then the smaller key, so the choice never depends on hash order).
    void record(const QString &key, const QDateTime &now);
    // Count times the age weight of the last use; 0 for an unknown key.
    double frecency(const QString &key, const QDateTime &now) const;
    // The keys by frecency, highest first, ties by the newer last use, then by key; at most `count`.
    QStringList ranked(const QDateTime &now, qsizetype count) const;

    QJsonObject toJson() const;
    static std::optional<PaletteUsage> fromJson(const QJsonObject &object);

    // "palette.json" in the support folder.
    static QString defaultPath();
    static PaletteUsage load(const QString &path = defaultPath());
    Result<void> save(const QString &path = defaultPath()) const;

    friend bool operator==(const PaletteUsage &, const PaletteUsage &) = default;
};
