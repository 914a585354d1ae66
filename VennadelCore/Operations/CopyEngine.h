#pragma once

#include "Operations/FileIdentity.h"

#include <QString>

#include <functional>

// Copies one item (a file, a symbolic link, a FIFO or a whole folder tree) to a new name, the way a transfer
// job needs it:
// - everything is written under a hidden temporary sibling of the target, created exclusively (O_EXCL, mkdir),
//   and renamed to the real name with RENAME_NOREPLACE only when complete, so a partial copy never appears under
//   the real name and nothing that was there before is ever written into or replaced;
// - a failed or cancelled copy removes only that temporary item, which this copy created;
// - data goes by FICLONE when asked on one device, else copy_file_range in large chunks, else read/write;
// - the holes of a sparse file stay holes: only its data segments (found with SEEK_DATA/SEEK_HOLE) are copied, at
//   their offsets, and the copy is given the original's length at the end; a file system that cannot tell where
//   the data is gets the whole file, zeros included;
// - mode, ownership (when it can be kept; otherwise setuid and setgid are dropped), extended attributes and
//   times are kept; links are copied as links and never followed, and nothing is written through a link;
// - the files of different folders are copied by several threads at once.
class CopyEngine
{
public:
    struct Options
    {
        bool clone = false; // try a clone first (the caller knows source and target share a device)
        // fsync every file and folder before the copy takes its real name, and the folder holding that name after;
        // a failure of any of them fails the copy.
        bool flush = false;
        int workers = 8; // threads for folder trees
        // Called before each file and each chunk of data, from any worker: blocks while the job is paused and
        // answers false once it is cancelled.
        std::function<bool()> proceed;
        // Bytes just copied, from any worker. The holes of a sparse file count as copied when they are passed, so
        // that the bytes of a file add up to its length (the size a transfer job counts).
        std::function<void(qint64)> progress;
        // The name of the file that a worker begins to copy.
        std::function<void(const QString &)> fileStarted;
    };

    enum class Outcome { Copied, Cancelled };

    // Copies `source` to `target`, which must not exist. On success `placed` (when given) receives the identity of
    // the new item. Throws `SystemError` (with the errno and the path of the failing file) when the copy fails;
    // nothing of the copy is then left behind.
    static Outcome copy(const QString &source, const QString &target, const Options &options,
                        FileIdentity *placed = nullptr);

    // The hidden temporary name used in the target's folder while `name` is being copied.
    static QString temporaryName(const QString &name);
};
