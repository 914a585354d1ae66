#pragma once

#include <QString>

#include <exception>

// The freedesktop trash: the home trash ($XDG_DATA_HOME/Trash) for items on the home trash's device, and on
// other devices the top-directory trashes $topdir/.Trash/$uid (only when $topdir/.Trash is a real folder with the
// sticky bit) or $topdir/.Trash-$uid. Every trashed item gets an info file (Path, percent-encoded, and
// DeletionDate), reserved with O_EXCL before the item is moved, so that two trashings never take one name.
class Trash
{
public:
    // Thrown when the item's volume has no usable trash (network file systems, read-only or foreign volumes).
    class Unavailable : public std::exception
    {
    public:
        explicit Unavailable(QString path)
            : path(std::move(path))
        {
        }
        const char *what() const noexcept override { return "no trash on this volume"; }
        QString path;
    };

    // Moves the item to the trash of its volume and returns its path inside the trash's "files" folder.
    // Throws `Unavailable`, or `SystemError` for any other failure (the item then stays where it was).
    static QString moveToTrash(const QString &path);

    // The home trash folder (holding "files" and "info").
    static QString homeTrash();
    // The info file that belongs to a trashed item, and the original path it records (empty when unreadable).
    static QString infoFile(const QString &trashedPath);
    static QString originalPath(const QString &trashedPath);

    // Puts a trashed item back at `to` (its recorded original path when empty), never replacing anything there,
    // and removes its info file. Throws `FileOperationError::alreadyExists` when the place is taken, `SystemError`
    // for other failures.
    static QString restore(const QString &trashedPath, const QString &to = {});
    // Drops the info file of an item that was moved out of the trash by other means.
    static void forget(const QString &trashedPath);
};
