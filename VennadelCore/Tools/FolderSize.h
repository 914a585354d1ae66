#pragma once

#include <QString>

#include <functional>
#include <optional>

// The logical size of a folder tree: the sum of the sizes of all regular files below it (hidden ones included).
// Symbolic links are not followed and add nothing; a file with several hard links counts once per name; errors
// inside the tree are skipped. The walk runs on a small pool of worker threads; the calling thread waits.
class FolderSize
{
public:
    // The total, or nothing when the folder cannot be opened or `isCancelled` answered true (never a partial
    // total). `isCancelled` is asked on the calling thread about every 20 ms.
    static std::optional<qint64> calculate(const QString &folder, const std::function<bool()> &isCancelled = {});
};
