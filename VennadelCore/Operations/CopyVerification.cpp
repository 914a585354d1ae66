/*
 * Walks an original and its copy side by side and compares their regular files in 1 MiB chunks
 * until the first difference. Folders are held open as descriptors and names are opened relative
 * to them, so the walk goes down both trees in step; the path inside the item is carried along to
 * name what differs. A stop request ends the work early and counts as no difference, so a caller
 * that passes a token must look at it before taking an empty answer as a match.
 */
#include "Operations/CopyVerification.h"

#include "Base/FileDescriptor.h"
#include "Operations/IoFaults.h"
#include "Operations/PosixFs.h"

#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t chunk = size_t(1) << 20;

// A single read() may return fewer bytes than asked, so this loops until the buffer is full or the
// file ends. The counts of two files can then be compared directly: 2.5 MiB gives 1 MiB, 1 MiB,
// 0.5 MiB and 0. `got` is set only on success.
bool readFull(int fd, char *buffer, size_t size, ssize_t *got)
{
    size_t total = 0;
    while (total < size) {
        const ssize_t n = ::read(fd, buffer + total, size - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        total += size_t(n);
    }
    *got = ssize_t(total);
    return true;
}

bool sameFiles(int srcDir, const char *srcName, int copyDir, const char *copyName, const std::stop_token &stop,
               const QByteArray &path)
{
    if (IoFaults::check(IoFaults::Call::VerifyRead, path))
        return false;
    const FileDescriptor fileA(::openat(srcDir, srcName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const FileDescriptor fileB(::openat(copyDir, copyName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const int a = fileA.get();
    const int b = fileB.get();
    bool same = fileA && fileB;
    // The flush below has to come first: POSIX_FADV_DONTNEED drops clean pages only, so pages not
    // yet written would stay in memory and be compared instead of the disk's.
    if (same) {
        // Read the copy as it is on the disk, not as it is in memory.
        ::fdatasync(b);
        ::posix_fadvise(b, 0, 0, POSIX_FADV_DONTNEED);
        ::posix_fadvise(a, 0, 0, POSIX_FADV_SEQUENTIAL);
        ::posix_fadvise(b, 0, 0, POSIX_FADV_SEQUENTIAL);
        std::unique_ptr<char[]> bufferA(new char[chunk]);
        std::unique_ptr<char[]> bufferB(new char[chunk]);
        for (;;) {
            // Leaves `same` true: stopped is not different.
            if (stop.stop_requested())
                break;
            ssize_t gotA = 0, gotB = 0;
            if (!readFull(a, bufferA.get(), chunk, &gotA) || !readFull(b, bufferB.get(), chunk, &gotB) || gotA != gotB
                || std::memcmp(bufferA.get(), bufferB.get(), size_t(gotA)) != 0) {
                same = false;
                break;
            }
            // The counts are equal here, so 0 means that both files ended together.
            if (gotA == 0)
                break;
        }
    }
    return same;
}

std::optional<QByteArray> walk(int srcDir, int copyDir, const QByteArray &relative, const std::stop_token &stop)
{
    std::vector<std::pair<QByteArray, unsigned char>> names;
    PosixFs::list(srcDir, [&](const char *name, unsigned char type) { names.emplace_back(name, type); });
    for (const auto &[name, type] : names) {
        if (stop.stop_requested())
            return std::nullopt;
        const QByteArray itemPath = relative.isEmpty() ? name : relative + '/' + name;
        struct stat st;
        if (::fstatat(srcDir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            if (!sameFiles(srcDir, name.constData(), copyDir, name.constData(), stop, itemPath))
                return itemPath;
        } else if (S_ISDIR(st.st_mode)) {
            const FileDescriptor src(PosixFs::openFolder(srcDir, name.constData()));
            const FileDescriptor copy(PosixFs::openFolder(copyDir, name.constData()));
            std::optional<QByteArray> difference;
            // A folder that cannot be opened in the copy is itself the difference, with no file
            // named inside it.
            if (src && !copy)
                difference = itemPath;
            else if (src)
                difference = walk(src.get(), copy.get(), itemPath, stop);
            if (difference)
                return difference;
        }
    }
    return std::nullopt;
}

} // namespace

bool CopyVerification::sameContents(const QString &a, const QString &b)
{
    return sameFiles(AT_FDCWD, PosixFs::native(a).constData(), AT_FDCWD, PosixFs::native(b).constData(), {},
                     PosixFs::native(a));
}

std::optional<QString> CopyVerification::firstDifference(const QString &source, const QString &copy,
                                                         std::stop_token stop)
{
    const QString name = PosixFs::fileName(source);
    struct stat st;
    if (::lstat(PosixFs::native(source).constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return std::nullopt;
    if (S_ISREG(st.st_mode)) {
        if (sameFiles(AT_FDCWD, PosixFs::native(source).constData(), AT_FDCWD, PosixFs::native(copy).constData(), stop,
                      PosixFs::native(source)))
            return std::nullopt;
        return name;
    }
    if (!S_ISDIR(st.st_mode))
        return std::nullopt;
    const FileDescriptor src(PosixFs::openFolder(AT_FDCWD, PosixFs::native(source).constData()));
    const FileDescriptor dst(PosixFs::openFolder(AT_FDCWD, PosixFs::native(copy).constData()));
    std::optional<QByteArray> difference;
    // An empty path stands for the item itself, unlike no value, which means no difference. It
    // becomes the bare name below, while `sub/x` in the item `photos` becomes `photos/sub/x`.
    if (src && !dst)
        difference = QByteArray();
    else if (src)
        difference = walk(src.get(), dst.get(), {}, stop);
    if (!difference)
        return std::nullopt;
    return difference->isEmpty() ? name : name + '/' + PosixFs::fromNative(*difference);
}
