#include "Tools/AttributeEditor.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Changes the item `name` inside the open folder `folderFd` (AT_FDCWD for a chosen item, whose name is then its
// path); failures are reported under `path`. Every call works on the name relative to the folder's descriptor and
// never follows a symbolic link, so a folder on the way that is swapped for a link can't send the change
// elsewhere. Answers the attributes read at the start (nothing when the item couldn't be read).
std::optional<FileAttributes> applyOne(const AttributeChange &change, int folderFd, const QByteArray &name,
                                       const QString &path, QList<AttributeEditor::Failure> &failures)
{
    auto fail = [&](const QString &message) { failures.append({ path, message }); };
    const Result<FileAttributes> read = FileAttributes::readAt(folderFd, name);
    if (!read) {
        fail(systemText(read.error().code()));
        return std::nullopt;
    }
    const std::optional<FileAttributes> current = *read;
    const char *native = name.constData();
    uint16_t mode = current->permissions;

    if (change.owner || change.group) {
        const uint32_t owner = change.owner.value_or(current->owner);
        const uint32_t group = change.group.value_or(current->group);
        if (owner != current->owner || group != current->group) {
            if (::fchownat(folderFd, native, owner, group, AT_SYMLINK_NOFOLLOW) != 0) {
                fail(systemText(errno));
            } else if (auto after = FileAttributes::readAt(folderFd, name)) {
                mode = after->permissions; // a new owner clears set-user-ID and set-group-ID on Linux
            }
        }
    }

    const uint16_t wanted = change.permissionsFrom(current->permissions);
    if (!current->isSymbolicLink && wanted != mode) {
        if (::fchmodat(folderFd, native, wanted, AT_SYMLINK_NOFOLLOW) != 0)
            fail(systemText(errno));
    }

    if (change.accessed || change.modified) {
        struct timespec times[2];
        auto fill = [](struct timespec &t, const std::optional<FileAttributes::Time> &time) {
            if (time) {
                t.tv_sec = time_t(time->seconds);
                t.tv_nsec = long(time->nanoseconds);
            } else {
                t.tv_sec = 0;
                t.tv_nsec = UTIME_OMIT;
            }
        };
        fill(times[0], change.accessed);
        fill(times[1], change.modified);
        if (::utimensat(folderFd, native, times, AT_SYMLINK_NOFOLLOW) != 0)
            fail(systemText(errno));
    }

    if (change.created)
        fail(CoreText::tr("Linux can't change the creation date of an item."));

    const uint32_t newFlags = change.flagsFrom(current->flags);
    if (newFlags != current->flags) {
        for (FileFlag flag : allFileFlags())
            if (!isFlagAvailable(flag) && (newFlags & flagMask(flag)))
                fail(CoreText::tr("This file flag doesn't exist on Linux."));
        // A symbolic link, a device, a FIFO or a socket has no flags of its own here: it is never opened.
        const bool hasFlags = current->isRegularFile || current->isDirectory;
        const Result<FileDescriptor> opened = hasFlags ? FileAttributes::openForFlagsAt(folderFd, name)
                                                       : Result<FileDescriptor>(Error::system(EOPNOTSUPP, path));
        if (!opened) {
            fail(systemText(opened.error().code()));
        } else {
            const int fd = opened->get();
            int inode = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &inode) != 0) {
                fail(systemText(errno));
            } else {
                uint32_t mapped = 0;
                for (FileFlag flag : allFileFlags())
                    mapped |= linuxInodeFlag(flag);
                // Only the flags we know are changed; every other inode flag is kept as it is.
                int updated = int((uint32_t(inode) & ~mapped) | linuxFromFlags(newFlags));
                if (updated != inode && ::ioctl(fd, FS_IOC_SETFLAGS, &updated) != 0)
                    fail(systemText(errno));
            }
        }
    }
    return current;
}

// Opens the folder `name` inside `folderFd` for reading its entries; never through a symbolic link.
DIR *openFolder(int folderFd, const QByteArray &name)
{
    const int fd = ::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR *dir = ::fdopendir(fd);
    if (!dir)
        ::close(fd);
    return dir;
}

// One open folder of the walk: its entries, sorted, and the next one to change.
struct Folder
{
    DIR *dir = nullptr;
    QString path;
    std::vector<QByteArray> names;
    size_t next = 0;

    Folder(DIR *dir, QString path)
        : dir(dir)
        , path(std::move(path))
    {
        while (dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        }
        std::sort(names.begin(), names.end());
    }
    Folder(Folder &&other) noexcept
        : dir(std::exchange(other.dir, nullptr))
        , path(std::move(other.path))
        , names(std::move(other.names))
        , next(other.next)
    {
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    Folder &operator=(Folder &&) = delete;
    ~Folder()
    {
        if (dir)
            ::closedir(dir);
    }
};

} // namespace

QList<AttributeEditor::Failure> AttributeEditor::apply(const AttributeChange &change, const QStringList &paths,
                                                       bool recursive, std::stop_token stop,
                                                       const std::function<void(const QString &)> &progress)
{
    QList<Failure> failures;
    auto cancelled = [&] { return stop.stop_requested(); };
    for (const QString &path : paths) {
        if (cancelled())
            return failures;
        if (progress)
            progress(path);
        const QByteArray native = NativePath::encode(path);
        applyOne(change, AT_FDCWD, native, path, failures);
        if (!recursive)
            continue;
        // A folder (never a link to one) is walked depth first, each folder before its contents and read only
        // after it was changed. Every folder is held open while its contents are changed, and each item is
        // reached by its name inside it: a folder replaced by a link meanwhile is neither entered nor followed.
        // A folder that can't be opened or read is skipped (the walk goes on).
        DIR *top = openFolder(AT_FDCWD, native);
        if (!top)
            continue;
        std::vector<Folder> stack;
        stack.emplace_back(top, path);
        while (!stack.empty()) {
            Folder &folder = stack.back();
            if (folder.next == folder.names.size()) {
                stack.pop_back();
                continue;
            }
            const QByteArray name = folder.names[folder.next++];
            if (cancelled())
                return failures;
            const int folderFd = ::dirfd(folder.dir);
            const QString itemPath = folder.path + u'/' + NativePath::decode(name);
            if (progress)
                progress(itemPath);
            const auto attributes = applyOne(change, folderFd, name, itemPath, failures);
            if (!attributes || !attributes->isDirectory)
                continue;
            if (DIR *dir = openFolder(folderFd, name))
                stack.emplace_back(dir, itemPath);
        }
    }
    return failures;
}
