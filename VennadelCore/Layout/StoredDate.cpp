/*
 * Converts dates to JSON seconds and back through Unix milliseconds, shifting by the reference
 * epoch, so fractions survive to the millisecond.
 */
#include "StoredDate.h"

#include "Base/FileTime.h"

#include <cmath>

QJsonValue StoredDate::toJson(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - FileTime::referenceEpochSeconds * 1000) / 1000.0;
}

std::optional<QDateTime> StoredDate::fromJson(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    const double seconds = value.toDouble();
    // Checked before llround: 1e11 seconds are 1e14 milliseconds, well within 64 bits.
    if (std::abs(seconds) > 1e11) // beyond any plausible date
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(FileTime::referenceEpochSeconds * 1000 + std::llround(seconds * 1000.0),
                                          Qt::UTC);
}
