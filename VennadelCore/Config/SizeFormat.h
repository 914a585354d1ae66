#pragma once

#include "Base/EnumNames.h"

#include <QLocale>
#include <QString>

#include <optional>

// How byte counts are shown: the exact number of bytes, or rounded to a unit. Saved by its raw name
// ("exact", "short").
enum class SizeFormat { Exact, Short };

inline constexpr EnumName<SizeFormat> sizeFormatNames[] = {
    { SizeFormat::Exact, "exact" },
    { SizeFormat::Short, "short" },
};

QString rawValue(SizeFormat format);
std::optional<SizeFormat> sizeFormatFromRawValue(const QString &text);

// `Exact`: the whole number in `locale` with digit grouping and no unit ("4,831,207,424").
// `Short`: decimal units as file sizes are counted (1 KB = 1000 bytes): "Zero bytes", "1 byte", "999 bytes",
// "12 KB", "1.2 MB", "4.83 GB" (KB without, MB with one, larger units with two fraction digits, trailing zeros
// dropped). Never fails; negative counts keep their sign.
QString sizeFormatString(SizeFormat format, qint64 byteCount, const QLocale &locale = QLocale());
