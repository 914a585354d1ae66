#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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
    static Mount containing(const QString &path, const QList<Mount> &mounts);
    // The mount of the item (or its nearest existing parent) by its device, which follows links and bind mounts.
    static Mount ofExisting(const QString &path);
    // The keys by which the transfer queue tells volumes apart: the mount point of the mount holding each path,
    // after the links in its nearest existing part are resolved (so that a link to another disk counts as that
    // disk). The mount table is read once for all paths; resolving stats the paths.
    static QString key(const QString &path);
    static QSet<QString> keys(const QStringList &paths);
    // The path with the links of its nearest existing part resolved and the missing rest appended.
    static QString resolved(const QString &path);
    // Network file systems and FUSE file systems (whose server may be anywhere).
    static bool isNetworkType(const QString &type);
};
