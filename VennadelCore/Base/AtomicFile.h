#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Files written whole or not at all: the bytes go into a new temporary file beside the target, which then
// replaces it by rename, so that a crash or a full disk leaves the former file as it was.
namespace AtomicFile {

struct Options
{
    mode_t mode = 0666; // of the new file (before the umask)
    bool setMode = false; // give it exactly `mode`, whatever the umask (not allowed: left as created)
    bool sync = true; // flush it to the disk before the rename
};

// Creates `folder` (its bytes) and the folders above it that are missing, each with `mode` (before the umask).
Result<void> makeFolders(const QByteArray &folder, mode_t mode = 0777);

// Replaces the file `target` (its bytes) with `bytes`; `path` names it in an error. The temporary, "<target>.tmp-"
// with the writer's process tag and a random part, is removed when anything fails.
Result<void> replace(const QByteArray &target, const QByteArray &bytes, const QString &path, const Options &options);

// Removes from `folder` (its bytes) the temporaries of replace() that a writer killed before it was done left
// there (only files of the current user whose writer is known to be gone); gives their paths.
Result<QStringList> removeAbandoned(const QByteArray &folder);

} // namespace AtomicFile
