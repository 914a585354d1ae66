#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>

// The mounted file systems, read from /proc/self/mountinfo. Reading that file never touches a mounted file
// system, so the lexical lookups below are safe on any thread; `ofExisting` also stats the path.
class Volumes
{
public:
    struct Mount
    {
        QString mountPoint;
        QString fileSystemType;
        QString source;
        dev_t device = 0;
        bool isNetwork = false;
    };

    static QList<Mount> mounts();
    // The mount that holds `path` by its lexical position (the longest mount point that is the path or one of its
    // parents); the root mount when nothing better matches.
    static Mount containing(const QString &path);
    // The mount of the item (or its nearest existing parent) by its device, which follows links and bind mounts.
    static Mount ofExisting(const QString &path);
    // The key by which the transfer queue tells volumes apart: the mount point of the mount holding the path.
    static QString key(const QString &path);
    // Network file systems and FUSE file systems (whose server may be anywhere).
    static bool isNetworkType(const QString &type);
};
