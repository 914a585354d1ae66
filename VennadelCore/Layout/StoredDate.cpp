#include "StoredDate.h"

#include <QTimeZone>

#include <cmath>

namespace {

const QDateTime &referenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

} // namespace

QJsonValue StoredDate::toJson(const QDateTime &date)
{
    return double(referenceDate().msecsTo(date)) / 1000.0;
}

std::optional<QDateTime> StoredDate::fromJson(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    const double seconds = value.toDouble();
    if (std::abs(seconds) > 1e11) // beyond any plausible date
        return std::nullopt;
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}
