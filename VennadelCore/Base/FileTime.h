#pragma once

#include <QDateTime>

#include <ctime>

#include <sys/stat.h>

// Times of files and of the support folder's records, always in UTC.
namespace FileTime {

// 2001-01-01 00:00:00 UTC in Unix seconds: the epoch of the dates that saved records keep as numbers.
inline constexpr qint64 referenceEpochSeconds = 978307200;

inline QDateTime fromStatx(const struct statx_timestamp &t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

inline QDateTime fromTimespec(const struct timespec &t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

// Seconds since the reference epoch, and back.
inline double toReferenceSeconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - double(referenceEpochSeconds);
}

inline QDateTime fromReferenceSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64((seconds + double(referenceEpochSeconds)) * 1000.0), Qt::UTC);
}

} // namespace FileTime
