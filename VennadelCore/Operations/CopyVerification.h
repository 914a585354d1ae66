#pragma once

#include <QString>

#include <optional>
#include <stop_token>

// Compares a copy with its original, byte for byte, reading the copy from the disk rather than from the page
// cache (it is flushed and dropped from the cache first), so that a copy that did not reach the disk is caught.
class CopyVerification
{
public:
    // Nothing when the copy is the same; otherwise the name of the first differing file: the item's name, or the
    // item's name, "/" and the file's path inside it. Symbolic links are not compared. A stop request ends the
    // comparison between chunks, with no difference.
    static std::optional<QString> firstDifference(const QString &source, const QString &copy,
                                                  std::stop_token stop = {});
    // Whether two regular files have the same bytes (1 MiB chunks, memcmp); false when either cannot be read.
    static bool sameContents(const QString &a, const QString &b);
};
