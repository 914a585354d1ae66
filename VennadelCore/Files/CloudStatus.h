#pragma once

#include <QString>

// The cloud-storage state of an item. Linux has no file-provider states, so listings never set one: an item whose
// `FileItem::cloud` is empty is an ordinary local file. The values exist so that callers can be written once.
enum class CloudStatus { InCloud, Downloading, Downloaded };

namespace CloudStatusText {
// "inCloud", "downloading", "downloaded"
QString name(CloudStatus status);
} // namespace CloudStatusText
