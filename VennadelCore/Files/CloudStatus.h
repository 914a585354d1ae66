#pragma once

#include "Base/EnumNames.h"

#include <QString>

// The cloud-storage state of an item. Linux has no file-provider states, so listings never set one: an item whose
// `FileItem::cloud` is empty is an ordinary local file. The values exist so that callers can be written once.
// One byte, so that a listed item holding an optional one stays small.
enum class CloudStatus : quint8 { InCloud, Downloading, Downloaded };

inline constexpr EnumName<CloudStatus> cloudStatusNames[] = {
    { CloudStatus::InCloud, "inCloud" },
    { CloudStatus::Downloading, "downloading" },
    { CloudStatus::Downloaded, "downloaded" },
};

namespace CloudStatusText {
// "inCloud", "downloading", "downloaded"
QString name(CloudStatus status);
} // namespace CloudStatusText
