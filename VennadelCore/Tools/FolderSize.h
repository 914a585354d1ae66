#pragma once

#include "Base/Result.h"

#include <QString>

#include <stop_token>

// The logical size of a folder tree: the sum of the sizes of all regular files below it (hidden ones included).
// Symbolic links are not followed and add nothing; a file with several hard links counts once, as `du` counts
// it; errors inside the tree are skipped. The walk runs on a small pool of worker threads; the calling thread
// waits.
class FolderSize
{
public:
    // The total; the error of the folder when it cannot be opened, or Error::Cancelled when `stop` was requested
    // before the walk ended (never a partial total).
    static Result<qint64> calculate(const QString &folder, std::stop_token stop = {});
};
