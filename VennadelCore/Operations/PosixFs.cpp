/*
 * Wraps Linux calls for renaming, listing and deleting, along with helpers that split and join
 * paths. Deletion works relative to open folder descriptors: `removeTree` opens a folder,
 * `removeInside` lists it and calls `removeTree` for each entry, and the emptied folder itself
 * goes last. Failures travel up as false with the reason in errno, which is why it is saved around
 * cleanup calls that could change it.
 */
#include "Operations/PosixFs.h"

#include "Base/NativePath.h"
#include "Operations/IoFaults.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

QByteArray PosixFs::native(const QString &path)
{
    return NativePath::encode(path);
}

QString PosixFs::fromNative(const QByteArray &path)
{
    return NativePath::decode(path);
}

bool PosixFs::renameNoReplace(int fromDir, const char *from, int toDir, const char *to)
{
    // An injected fault takes the same path as a real one: EINVAL or ENOSYS leads into the link
    // fallback, another code fails the call.
    if (const int fault = IoFaults::check(IoFaults::Call::Rename, from))
        errno = fault;
    else if (::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system has no exclusive rename: a hard link fails on an existing name, which keeps the promise
    // for files. Folders cannot be linked, so they are refused rather than risk replacing something.
    struct stat st;
    if (::fstatat(fromDir, from, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISDIR(st.st_mode)) {
        errno = EOPNOTSUPP;
        return false;
    }
    if (::linkat(fromDir, from, toDir, to, 0) != 0)
        return false;
    // Both names exist at this point. If the old one cannot go, the new one is taken back, and
    // errno keeps the first failure rather than that of the cleanup.
    if (::unlinkat(fromDir, from, 0) != 0) {
        const int saved = errno;
        ::unlinkat(toDir, to, 0);
        errno = saved;
        return false;
    }
    return true;
}

bool PosixFs::renameNoReplace(const QString &from, const QString &to)
{
    // The temporary byte arrays live until the end of this full expression, so both pointers stay
    // valid during the call.
    return renameNoReplace(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData());
}

int PosixFs::openFolder(int dir, const char *name)
{
    return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool PosixFs::list(int fd, const std::function<void(const char *, unsigned char)> &entry)
{
    return listWithInodes(fd, [&](const char *name, unsigned char type, ino_t) { entry(name, type); });
}

bool PosixFs::listWithInodes(int fd, const std::function<void(const char *, unsigned char, ino_t)> &entry)
{
    // `closedir` also closes the descriptor given to `fdopendir`, so a duplicate is handed over
    // and the caller's `fd` stays open. The two share one read position, hence the rewind before
    // reading.
    const int copy = ::dup(fd);
    if (copy < 0)
        return false;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir);
    // `readdir` returns null both at the end and on an error; only errno tells them apart. It is
    // cleared again after each callback, which may have set it.
    errno = 0;
    while (dirent *e = ::readdir(dir)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        entry(e->d_name, e->d_type, e->d_ino);
        errno = 0;
    }
    const int saved = errno;
    ::closedir(dir);
    errno = saved;
    return saved == 0;
}

namespace {

bool removeInside(int dirFd, dev_t device)
{
    // The names are collected before anything is deleted, so the folder does not change while it
    // is being read.
    std::vector<std::pair<QByteArray, unsigned char>> entries;
    if (!PosixFs::list(dirFd, [&](const char *name, unsigned char type) { entries.emplace_back(name, type); }))
        return false;
    bool ok = true;
    int firstError = 0;
    for (const auto &[name, type] : entries) {
        // A failed entry does not stop the others; the first error is the one reported.
        if (!PosixFs::removeTree(dirFd, name.constData())) {
            if (ok)
                firstError = errno;
            ok = false;
        }
    }
    Q_UNUSED(device);
    errno = firstError;
    return ok;
}

} // namespace

bool PosixFs::removeTree(int dir, const char *name)
{
    struct stat st;
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(dir, name, 0) == 0 || errno == ENOENT)
            return true;
        return false;
    }
    struct stat parent;
    if (::fstat(dir, &parent) == 0 && parent.st_dev != st.st_dev) {
        errno = EXDEV; // a mount point: never descended into
        return false;
    }
    const int fd = openFolder(dir, name);
    if (fd < 0)
        return errno == ENOENT;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
        ::close(fd);
        errno = ESTALE; // swapped while we looked: leave it
        return false;
    }
    const bool inside = removeInside(fd, st.st_dev);
    const int saved = errno;
    ::close(fd);
    // The folder is not tried after a failure inside: its removal would fail with ENOTEMPTY and
    // hide the real cause.
    if (!inside) {
        errno = saved;
        return false;
    }
    if (::unlinkat(dir, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    return false;
}

bool PosixFs::removeTree(const QString &path)
{
    const QByteArray parent = native(parentPath(path));
    // A link at the end of the parent path is followed here; only the item itself is not.
    const int dir = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno == ENOENT;
    const bool ok = removeTree(dir, native(fileName(path)).constData());
    const int saved = errno;
    ::close(dir);
    errno = saved;
    return ok;
}

QString PosixFs::parentPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf('/');
    if (slash < 0 && !clean.isEmpty())
        return QStringLiteral("."); // a bare name lies in the working folder
    // "/a/b/" is cleaned to "/a/b" and gives "/a"; "/a" has its only slash at 0 and gives "/", as
    // does an empty path.
    if (slash <= 0)
        return QStringLiteral("/");
    return clean.left(slash);
}

QString PosixFs::fileName(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // Without a slash the index is -1, so the whole name is taken; "/" gives an empty name.
    return clean.mid(clean.lastIndexOf('/') + 1);
}

QString PosixFs::join(const QString &folder, const QString &name)
{
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}
