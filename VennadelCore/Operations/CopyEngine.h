#pragma once

#include "Base/Result.h"
#include "Operations/FileIdentity.h"
#include "Operations/ItemFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

// Copies one item (a file, a symbolic link, a FIFO, a socket, a device node or a whole folder tree) to a new name,
// the way a transfer job needs it, and as `cp -a` copies:
// - everything is written under a hidden temporary sibling of the target, created exclusively (O_EXCL, mkdir),
//   and renamed to the real name with RENAME_NOREPLACE only when complete, so a partial copy never appears under
//   the real name and nothing that was there before is ever written into or replaced;
// - a failed or cancelled copy removes only that temporary item, which this copy created; the name of the
//   temporary tells which process made it, so that one left by a killed process can be removed later
//   (`removeAbandoned`);
// - data goes by FICLONE when asked on one device, else copy_file_range in large chunks, else read/write; the bulk
//   of a large file goes by copy_file_range or by reads on a worker of their own ahead of the writes (into a tmpfs:
//   reads straight into the copy's mapped pages), whichever was faster on the first large file copied between the
//   same two volumes (LargeCopyWay); the data written is handed to the disk's write-back as the copy goes;
// - the holes of a sparse file stay holes: only its data segments (found with SEEK_DATA/SEEK_HOLE) are copied, at
//   their offsets, and the copy is given the original's length at the end; a file system that cannot tell where
//   the data is gets the whole file, zeros included;
// - files that are hard links of each other inside the item stay hard links of each other in the copy;
// - mode, ownership (when it can be kept; otherwise setuid and setgid are dropped), extended attributes, the
//   access control lists exactly as the original has them (none when it has none, whatever the target folder's
//   default list) and times are kept; links are copied as links and never followed, and nothing is written
//   through a link;
// - the files of different folders are copied by several threads at once.
// Every error names the item that failed: its path, and in its text its path from the item's own name on.
class CopyEngine
{
public:
    struct Options
    {
        bool clone = false; // try a clone first (the caller knows source and target share a device)
        // fsync every file and folder before the copy takes its real name, and the folder holding that name after;
        // a failure of any of them fails the copy.
        bool flush = false;
        // A special file that cannot be made at the target (a device node without the right to make one) is left
        // out and listed in `Copied::skipped` instead of failing the copy. Never for a move, which must not drop
        // anything.
        bool skipUncopyable = false;
        int workers = 8; // threads for folder trees (never more than the machine's cores)
        // Asked to stop: the copy ends soon after, removes its temporary item and answers `cancelled`.
        std::stop_token stop;
        // The pause gate: called before each file and each chunk of data, from any worker; blocks while the job
        // is paused. (It should return when `stop` is requested.)
        std::function<void()> waitWhilePaused;
        // Bytes just copied, from any worker. The holes of a sparse file count as copied when they are passed, so
        // that the bytes of a file add up to its length (the size a transfer job counts). A second hard link of a
        // file counts nothing, as `ItemSize` counts the file once.
        std::function<void(qint64)> progress;
        // The name of the file that a worker begins to copy.
        std::function<void(const QString &)> fileStarted;
    };

    struct Copied
    {
        bool cancelled = false; // stopped before it was complete: nothing of it is left
        FileIdentity identity; // the new item, when copied
        QList<ItemFailure> skipped; // special files left out (with `skipUncopyable`), each named
    };

    // Copies `source` to `target`, which must not exist. On failure (with the errno and the path of the failing
    // item) nothing of the copy is left behind.
    static Result<Copied> copy(const QString &source, const QString &target, const Options &options);

    // The hidden temporary name used in the target's folder while `name` is being copied: ".vennadel-", a tag of
    // hex digits that names the boot, the process and a random part, "-" and the name (shortened to fit).
    static QString temporaryName(const QString &name);
    // Whether `name` is a temporary name made by this program whose process has ended; temporaries of running
    // processes, and names that only look alike, are not. One made on another boot (before this one, or by another
    // machine sharing the folder) counts only when it was `lastModified` (Unix seconds) before this machine started.
    static bool isAbandonedTemporary(const QString &name, std::optional<qint64> lastModified = {});
    // Removes from `folder` the temporaries that copies of this program left when their process was killed, and
    // nothing else (only items of the current user); gives their paths.
    static Result<QStringList> removeAbandoned(const QString &folder);
};
