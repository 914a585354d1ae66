#include "Operations/ItemSize.h"

#include "Operations/PosixFs.h"

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 folderSize(int fd, const std::function<bool()> &proceed)
{
    std::vector<std::pair<QByteArray, unsigned char>> names;
    PosixFs::list(fd, [&](const char *name, unsigned char type) { names.emplace_back(name, type); });
    qint64 total = 0;
    for (const auto &[name, type] : names) {
        if (proceed && !proceed())
            return total;
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            total += st.st_size;
        } else if (S_ISDIR(st.st_mode)) {
            const int child = PosixFs::openFolder(fd, name.constData());
            if (child >= 0) {
                total += folderSize(child, proceed);
                ::close(child);
            }
        }
    }
    return total;
}

} // namespace

qint64 ItemSize::of(const QString &path, const std::function<bool()> &proceed)
{
    const QByteArray native = PosixFs::native(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return st.st_size;
    const int fd = PosixFs::openFolder(AT_FDCWD, native.constData());
    if (fd < 0)
        return 0;
    const qint64 total = folderSize(fd, proceed);
    ::close(fd);
    return total;
}
