#pragma once

#include "MountedVolume.h"
#include "Operations/Volumes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Turns the mount table into the volumes a person would call volumes: the root, /home, removable media, /mnt,
// network and FUSE mounts (GVfs's mounts one by one); pseudo and system file systems are left out. Plain rules
// with no file-system access of their own but `read()`.
class VolumeTable
{
public:
    struct Inputs
    {
        QList<Volumes::Mount> mounts;
        QHash<QString, QString> labels; // device path ("/dev/sda1") -> volume label
        QString gvfsRoot; // the GVfs FUSE folder ($XDG_RUNTIME_DIR/gvfs)
        QStringList gvfsMounts; // the names of its entries ("smb-share:server=nas,share=media")
        QString home;
    };

    static QList<MountedVolume> volumes(const Inputs &inputs);

    // The label of each labelled device from a /dev/disk/by-label listing: link name (with "\x20"-style escapes)
    // and its target, resolved against that folder.
    static QHash<QString, QString> labels(const QList<std::pair<QString, QString>> &links);
    // The server a mount came from: cifs "//h/s" is smb://h/s, nfs "h:/p" nfs://h/p, sshfs "u@h:/p" sftp://u@h/p.
    static std::optional<QUrl> remoteOf(const QString &fileSystemType, const QString &source);
    // The server of a GVfs mount by its entry name, and a readable name for it.
    static std::optional<QUrl> gvfsRemote(const QString &entryName);
    static QString gvfsName(const QString &entryName);
    // Pseudo and system file systems that are never a volume.
    static bool isPseudoType(const QString &type);

    // The real inputs: /proc/self/mountinfo, /dev/disk/by-label and the GVfs folder. Blocking (it lists the GVfs
    // folder): never on the main thread.
    static Inputs read();
};
