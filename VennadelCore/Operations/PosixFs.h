#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>

// Small helpers over the Linux calls that the operations share. Paths are native byte strings; functions that
// fail set errno and answer false or -1.
class PosixFs
{
public:
    static QByteArray native(const QString &path);
    static QString fromNative(const QByteArray &path);

    // Moves `from` to `to`, failing with EEXIST when anything is at `to` (never replaces). On a file system that
    // cannot rename without replacing, a file is linked and unlinked instead; a folder is refused.
    static bool renameNoReplace(int fromDir, const char *from, int toDir, const char *to);
    static bool renameNoReplace(const QString &from, const QString &to);

    // Removes what is at `name` in the folder `dir`, a folder with everything in it, never following a link and
    // never descending into another mount (the device of `dir` decides). Gone already counts as success.
    static bool removeTree(int dir, const char *name);
    static bool removeTree(const QString &path);

    // Opens a folder without following a final link; -1 and errno on failure.
    static int openFolder(int dir, const char *name);

    // The names of the entries of the folder at `fd` (dot and dot-dot left out), with the kind of each when the
    // file system tells it (DT_UNKNOWN otherwise). Returns false and sets errno when the folder cannot be read.
    static bool list(int fd, const std::function<void(const char *name, unsigned char type)> &entry);
    // The same with the inode number that the folder records for each entry.
    static bool listWithInodes(int fd,
                               const std::function<void(const char *name, unsigned char type, ino_t inode)> &entry);

    static QString parentPath(const QString &path);
    static QString fileName(const QString &path);
    static QString join(const QString &folder, const QString &name);
};
