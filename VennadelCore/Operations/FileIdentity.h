#pragma once

#include <QString>

#include <sys/types.h>

// Which file-system object a path named at one moment: its device and inode. Operations record it for what they
// place, so that undo later acts only on the very items it placed.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    // The birth time in nanoseconds where the file system records it (0 otherwise): an inode number can be reused
    // by a new item at once, its birth time cannot.
    qint64 born = 0;

    bool isValid() const { return inode != 0; }
    // The identity of the item at `path`, not following a final symbolic link; invalid when nothing is there.
    static FileIdentity of(const QString &path);

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && (born == 0 || other.born == 0 || born == other.born);
    }
};
