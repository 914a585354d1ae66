#pragma once

#include <QDateTime>
#include <QJsonValue>

#include <optional>

// Dates in the support folder's history files: a JSON number of seconds since 1 January 2001 00:00 UTC.
class StoredDate
{
public:
    static QJsonValue toJson(const QDateTime &date);
    static std::optional<QDateTime> fromJson(const QJsonValue &value);
};
