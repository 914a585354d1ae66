#pragma once

#include "Base/Result.h"

#include <QString>

#include <cerrno>

// The freedesktop trash: the home trash ($XDG_DATA_HOME/Trash) for items on the home trash's device, and on
// other devices the top-directory trashes $topdir/.Trash/$uid (only when $topdir/.Trash is a real folder with the
// sticky bit) or $topdir/.Trash-$uid. Every trashed item gets an info file (Path, the percent-encoded bytes of the
// path, and DeletionDate), reserved with O_EXCL before the item is moved, so that two trashings never take one
// name. A trashed folder also gets its line in the trash's "directorysizes" cache.
class Trash
{
public:
    // Moves the item to the trash of its volume and returns its path inside the trash's "files" folder. The
    // item's name there is its own name, numbered when taken, and shortened when the info file's name would be
    // longer than a file name may be. Fails with EOPNOTSUPP when the item's volume has no usable trash (network
    // file systems, read-only or foreign volumes; see `isUnavailable`); after any failure the item is where it was.
    static Result<QString> moveToTrash(const QString &path);
    static bool isUnavailable(const Error &error) { return error.code() == EOPNOTSUPP; }

    // The home trash folder (holding "files" and "info").
    static QString homeTrash();
    // The info file that belongs to a trashed item, and the original path it records (empty when unreadable).
    static QString infoFile(const QString &trashedPath);
    static QString originalPath(const QString &trashedPath);

    // Puts a trashed item back at `to` (its recorded original path when empty), never replacing anything there,
    // recreating its folder when it is gone, and drops its info file. Fails with EEXIST when the place is taken.
    static Result<QString> restore(const QString &trashedPath, const QString &to = {});
    // Drops the info file (and the folder size line) of an item that was moved out of the trash by other means.
    static void forget(const QString &trashedPath);
    // Makes the missing folders above `path`, as `mkdir -p` would, so that an item can go back where it was.
    static Result<void> makeParentFolders(const QString &path);
};
