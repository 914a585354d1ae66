#pragma once

#include "Base/Result.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// The folders opened from the address bar, newest first, at most `limit`.
//
// JSON ("address-history.json", compact): {"paths": ["/home/me/Projects", ...]}.
class AddressHistory
{
public:
    static constexpr qsizetype limit = 50;

    QStringList paths;

    // Puts the folder's standardized path first, dropping an older equal entry and the oldest beyond the limit.
    void record(const QString &folder);

    QJsonObject toJson() const;
    static std::optional<AddressHistory> fromJson(const QJsonObject &object);

    // "address-history.json" in the support folder.
    static QString defaultPath();
    // The history in the file; empty when it is missing or damaged.
    static AddressHistory load(const QString &path = defaultPath());
    // Writes the file atomically (a damaged file is kept aside first).
    Result<void> save(const QString &path = defaultPath()) const;

    friend bool operator==(const AddressHistory &, const AddressHistory &) = default;
};
