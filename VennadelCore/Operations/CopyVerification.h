#pragma once

#include <QString>

#include <functional>
#include <optional>

// Compares a copy with its original, byte for byte, reading the copy from the disk rather than from the page
// cache (it is flushed and dropped from the cache first), so that a copy that did not reach the disk is caught.
class CopyVerification
{
public:
    // Nothing when the copy is the same; otherwise the name of the first differing file: the item's name, or the
    // item's name, "/" and the file's path inside it. Symbolic links are not compared. `proceed` is asked between
    // chunks; when it answers false the comparison ends with no difference.
    static std::optional<QString> firstDifference(const QString &source, const QString &copy,
                                                  const std::function<bool()> &proceed = {});
    // Whether two regular files have the same bytes (1 MiB chunks, memcmp); false when either cannot be read.
    static bool sameContents(const QString &a, const QString &b);
};
