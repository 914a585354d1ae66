#pragma once

#include "Base/FileDescriptor.h"
#include "Base/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One permission bit of a mode word.
enum class PermissionBit {
    OwnerRead,
    OwnerWrite,
    OwnerExecute,
    GroupRead,
    GroupWrite,
    GroupExecute,
    OthersRead,
    OthersWrite,
    OthersExecute,
    SetUID,
    SetGID,
    Sticky,
};

// The file flags shown by the attributes sheet. The first fifteen are the BSD flags, with the BSD masks as the
// bits of `FileAttributes::flags`; on Linux only some of them exist (as inode flags, the ones `chattr` sets),
// and Linux has a few of its own, added after them. A flag that Linux lacks is reported as unavailable.
enum class FileFlag {
    UserAppend,
    UserImmutable,
    Hidden,
    NoDump,
    Opaque,
    Tracked,
    Compressed,
    DataVault,
    SystemAppend,
    SystemImmutable,
    Archived,
    NoUnlink,
    Restricted,
    Firmlink,
    Dataless,
    NoAccessTime,
    Synchronous,
    DirectorySynchronous,
    NoCopyOnWrite,
};

enum class AttributeState { On, Off, Mixed };

QList<PermissionBit> allPermissionBits();
uint16_t permissionMask(PermissionBit bit);
QList<FileFlag> allFileFlags();
uint32_t flagMask(FileFlag flag); // the bit of the flag in `FileAttributes::flags`
bool isSystemFlag(FileFlag flag); // only an administrator may change it
bool isReadOnlyFlag(FileFlag flag); // set by the system, shown for information
uint32_t linuxInodeFlag(FileFlag flag); // the FS_*_FL bit, 0 when Linux has no such flag
bool isFlagAvailable(FileFlag flag); // linuxInodeFlag(flag) != 0
uint32_t flagsFromLinux(uint32_t inodeFlags);
uint32_t linuxFromFlags(uint32_t flags);

// The attributes of one item, read from the item itself (a symbolic link describes itself).
struct FileAttributes
{
    // A file time with its nanoseconds.
    struct Time
    {
        int64_t seconds = 0;
        int64_t nanoseconds = 0;
        QDateTime toDateTime() const;
        static Time fromDateTime(const QDateTime &dateTime);
        friend bool operator==(const Time &, const Time &) = default;
    };

    uint16_t permissions = 0; // mode & 07777
    uint32_t flags = 0; // in the masks of `flagMask`
    uint32_t owner = 0;
    uint32_t group = 0;
    Time accessed;
    Time modified;
    Time changed;
    std::optional<Time> created; // absent where the file system keeps no creation time
    bool isDirectory = false;
    bool isSymbolicLink = false;
    bool isRegularFile = false;
    bool flagsAvailable = false; // the file system answered for its flags (never for a link or a special file)

    // Reads with statx without following a final symbolic link; fails with the system's error.
    static Result<FileAttributes> read(const QString &path);
    // The same for the item `name` inside the open folder `folderFd` (or relative to the working folder with
    // AT_FDCWD): a walk that holds its folders open reads its items this way, so that no folder on the way can be
    // swapped for a symbolic link between the reading and the change.
    static Result<FileAttributes> readAt(int folderFd, const QByteArray &name);
    // Opens the item to ask or set its inode flags: only a regular file or a folder, never a symbolic link, and
    // never a device, FIFO or socket (their ioctls would reach a driver). Fails with the system's error
    // (EOPNOTSUPP for the kinds that have no flags); `name` is the item's own bytes.
    static Result<FileDescriptor> openForFlags(const QString &path);
    static Result<FileDescriptor> openForFlagsAt(int folderFd, const QByteArray &name);

    friend bool operator==(const FileAttributes &, const FileAttributes &) = default;
};
