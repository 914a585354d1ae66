/*
 * Reads the mode, owner, times and inode flags of one item, and translates flags between the Linux
 * bits and the masks kept in FileAttributes. readAt does the work and read is its form for a full
 * path. Flags need an open descriptor, which openForFlagsAt supplies after checking the kind of
 * item; the descriptor is then asked by ioctl. linuxInodeFlag is the one place that ties a
 * FileFlag to a Linux bit, and availability and both translations follow from it.
 */
#include "Tools/FileAttributes.h"

#include "Base/FileTime.h"
#include "Base/NativePath.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

QList<PermissionBit> allPermissionBits()
{
    return { PermissionBit::OwnerRead,  PermissionBit::OwnerWrite,  PermissionBit::OwnerExecute,
             PermissionBit::GroupRead,  PermissionBit::GroupWrite,  PermissionBit::GroupExecute,
             PermissionBit::OthersRead, PermissionBit::OthersWrite, PermissionBit::OthersExecute,
             PermissionBit::SetUID,     PermissionBit::SetGID,      PermissionBit::Sticky };
}

uint16_t permissionMask(PermissionBit bit)
{
    // Indexed by the enumerator's value, so the order must be that of PermissionBit: OwnerRead is
    // 0 and gives 0400, Sticky is 11 and gives 01000.
    static const uint16_t masks[] = { 0400, 0200, 0100, 040, 020, 010, 04, 02, 01, 04000, 02000, 01000 };
    return masks[int(bit)];
}

QList<FileFlag> allFileFlags()
{
    QList<FileFlag> flags;
    // Relies on the enumerators running from 0 without gaps and on NoCopyOnWrite being the last. A
    // flag added after it is left out until this limit is moved.
    for (int i = 0; i <= int(FileFlag::NoCopyOnWrite); ++i)
        flags.append(FileFlag(i));
    return flags;
}

uint32_t flagMask(FileFlag flag)
{
    // One mask per FileFlag in the order of declaration; a new flag needs its entry at the same
    // position, or the lookup gives a wrong bit or reads past the end.
    static const uint32_t masks[] = { 0x4,        0x2,       0x8000,    0x1,       0x8,      0x40,    0x20,
                                      0x80,       0x40000,   0x20000,   0x10000,   0x100000, 0x80000, 0x800000,
                                      0x40000000, 0x1000000, 0x2000000, 0x4000000, 0x8000000 };
    return masks[int(flag)];
}

bool isSystemFlag(FileFlag flag)
{
    // A comparison by position in the enum: moving an enumerator into or out of this stretch
    // changes the answer.
    return flag >= FileFlag::SystemAppend && flag <= FileFlag::Dataless;
}

bool isReadOnlyFlag(FileFlag flag)
{
    return flag == FileFlag::Compressed || flag == FileFlag::DataVault || flag == FileFlag::Dataless;
}

uint32_t linuxInodeFlag(FileFlag flag)
{
    // Linux's append-only and immutable flags need CAP_LINUX_IMMUTABLE: they are the system flags.
    switch (flag) {
    case FileFlag::SystemAppend:
        return FS_APPEND_FL;
    case FileFlag::SystemImmutable:
        return FS_IMMUTABLE_FL;
    case FileFlag::NoDump:
        return FS_NODUMP_FL;
    case FileFlag::Compressed:
        return FS_COMPR_FL;
    case FileFlag::NoAccessTime:
        return FS_NOATIME_FL;
    case FileFlag::Synchronous:
        return FS_SYNC_FL;
    case FileFlag::DirectorySynchronous:
        return FS_DIRSYNC_FL;
    case FileFlag::NoCopyOnWrite:
        return FS_NOCOW_FL;
    default:
        return 0;
    }
}

bool isFlagAvailable(FileFlag flag)
{
    return linuxInodeFlag(flag) != 0;
}

uint32_t flagsFromLinux(uint32_t inodeFlags)
{
    uint32_t flags = 0;
    // Inode bits without a FileFlag are dropped here, so translating to flags and back doesn't
    // restore the full inode word. Code that sets flags has to take those other bits from the item
    // itself. For example FS_APPEND_FL becomes 0x40000, the mask of SystemAppend.
    for (FileFlag flag : allFileFlags())
        if (const uint32_t bit = linuxInodeFlag(flag); bit && (inodeFlags & bit))
            flags |= flagMask(flag);
    return flags;
}

uint32_t linuxFromFlags(uint32_t flags)
{
    uint32_t inode = 0;
    // The reverse direction: flags that Linux lacks, such as Hidden, are skipped without an error.
    for (FileFlag flag : allFileFlags())
        if (const uint32_t bit = linuxInodeFlag(flag); bit && (flags & flagMask(flag)))
            inode |= bit;
    return inode;
}

QDateTime FileAttributes::Time::toDateTime() const
{
    struct timespec t;
    t.tv_sec = time_t(seconds);
    t.tv_nsec = long(nanoseconds);
    return FileTime::fromTimespec(t);
}

FileAttributes::Time FileAttributes::Time::fromDateTime(const QDateTime &dateTime)
{
    const int64_t ms = dateTime.toMSecsSinceEpoch();
    int64_t seconds = ms / 1000, rest = ms % 1000;
    // Nanoseconds must not be negative, but % gives a negative rest before 1970. For -1500 ms the
    // division gives -1 and -500, corrected to -2 seconds and 500 million nanoseconds. QDateTime
    // counts milliseconds, so finer digits are not there to keep.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    return Time { seconds, rest * 1000000 };
}

Result<FileAttributes> FileAttributes::read(const QString &path)
{
    Result<FileAttributes> read = readAt(AT_FDCWD, NativePath::encode(path));
    // The error code stays, but the path is put back to the caller's own string instead of the one
    // decoded from its bytes.
    if (!read)
        return Error(read.error().code(), path);
    return read;
}

Result<FileAttributes> FileAttributes::readAt(int folderFd, const QByteArray &name)
{
    struct statx info;
    if (::statx(folderFd, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return Error::fromErrno(NativePath::decode(name));
    FileAttributes a;
    a.permissions = uint16_t(info.stx_mode & 07777);
    a.owner = info.stx_uid;
    a.group = info.stx_gid;
    a.accessed = { info.stx_atime.tv_sec, info.stx_atime.tv_nsec };
    a.modified = { info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec };
    a.changed = { info.stx_ctime.tv_sec, info.stx_ctime.tv_nsec };
    // The file system may not supply a creation time even though it was asked for; the returned
    // mask tells, and the field's content means nothing without it.
    if (info.stx_mask & STATX_BTIME)
        a.created = Time { info.stx_btime.tv_sec, info.stx_btime.tv_nsec };
    a.isDirectory = S_ISDIR(info.stx_mode);
    a.isSymbolicLink = S_ISLNK(info.stx_mode);
    a.isRegularFile = S_ISREG(info.stx_mode);
    // Flags are asked of regular files and folders only: opening a device could act on it, and a link can't
    // be opened without following it.
    if (S_ISREG(info.stx_mode) || S_ISDIR(info.stx_mode)) {
        // Failing to open the item or to get its flags doesn't fail the whole read. flagsAvailable
        // then stays false, which is what tells unknown flags from flags that are all off.
        if (const Result<FileDescriptor> fd = openForFlagsAt(folderFd, name)) {
            int inodeFlags = 0;
            if (::ioctl(fd->get(), FS_IOC_GETFLAGS, &inodeFlags) == 0) {
                a.flags = flagsFromLinux(uint32_t(inodeFlags));
                a.flagsAvailable = true;
            }
        }
    }
    return a;
}

Result<FileDescriptor> FileAttributes::openForFlags(const QString &path)
{
    Result<FileDescriptor> opened = openForFlagsAt(AT_FDCWD, NativePath::encode(path));
    if (!opened)
        return Error(opened.error().code(), path);
    return opened;
}

Result<FileDescriptor> FileAttributes::openForFlagsAt(int folderFd, const QByteArray &name)
{
    // First a handle that opens nothing (no driver is reached, no link followed), to learn what the item is;
    // only a regular file or a folder is then opened for real, through that same handle, so the item opened is
    // the item that was checked even when someone replaces the name meanwhile.
    const QString path = NativePath::decode(name);
    // With O_PATH and O_NOFOLLOW together a symbolic link is opened as itself, not refused, so the
    // check of the kind below is what turns links away.
    const FileDescriptor pathFd(::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!pathFd)
        return Error::fromErrno(path);
    struct stat checked;
    if (::fstat(pathFd.get(), &checked) != 0 || !(S_ISREG(checked.st_mode) || S_ISDIR(checked.st_mode)))
        return Error::system(EOPNOTSUPP, path);
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // This path is itself a link that has to be followed, so O_NOFOLLOW is missing from the shared
    // flags and is added only when opening by name. pathFd must stay open until this call is done.
    FileDescriptor fd(::open(QByteArray("/proc/self/fd/" + QByteArray::number(pathFd.get())).constData(), flags));
    if (fd)
        return fd;
    // Only a missing path leads to the second way; any other error, such as a lack of permission,
    // is final.
    if (errno != ENOENT)
        return Error::fromErrno(path);
    // No /proc: open the name itself, and keep it only when it is still the item that was checked.
    fd.reset(::openat(folderFd, name.constData(), flags | O_NOFOLLOW));
    if (!fd)
        return Error::fromErrno(path);
    struct stat opened;
    // Device and inode number together identify an item, so a different pair means the name now
    // leads elsewhere. O_NONBLOCK matters for this way of opening: a FIFO put under the name
    // meanwhile would otherwise block the open.
    if (::fstat(fd.get(), &opened) != 0 || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino)
        return Error::system(EOPNOTSUPP, path);
    return fd;
}
