#include "Operations/ItemSize.h"

#include "Base/FileDescriptor.h"
#include "Operations/PosixFs.h"

#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Inodes = std::set<std::pair<dev_t, ino_t>>;

qint64 folderSize(int fd, const std::stop_token &stop, Inodes &linked)
{
    std::vector<std::pair<QByteArray, unsigned char>> names;
    PosixFs::list(fd, [&](const char *name, unsigned char type) { names.emplace_back(name, type); });
    qint64 total = 0;
    for (const auto &[name, type] : names) {
        if (stop.stop_requested())
            return total;
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            if (st.st_nlink < 2 || linked.emplace(st.st_dev, st.st_ino).second)
                total += st.st_size;
        } else if (S_ISDIR(st.st_mode)) {
            FileDescriptor child(PosixFs::openFolder(fd, name.constData()));
            if (child)
                total += folderSize(child.get(), stop, linked);
        }
    }
    return total;
}

} // namespace

qint64 ItemSize::of(const QString &path, std::stop_token stop)
{
    const QByteArray native = PosixFs::native(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return st.st_size;
    FileDescriptor fd(PosixFs::openFolder(AT_FDCWD, native.constData()));
    if (!fd)
        return 0;
    Inodes linked;
    return folderSize(fd.get(), stop, linked);
}
