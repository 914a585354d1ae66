/*
 * Builds and inspects a scratch tree through POSIX calls on encoded path bytes. file(), folder()
 * and symlink() resolve the name against the root, create missing parents and return the full path
 * whether or not the system calls succeeded. read() and exists() look at the result.
 */
#include "TempTree.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Operations/PosixFs.h"

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VennadelTest {

namespace {

// mkdir -p on the bytes of the path, so that names that are not UTF-8 work too.
void makeFolders(const QByteArray &path)
{
    // Starts at 1 to skip the root slash: /a/b/c makes /a, then /a/b, and the call after the loop
    // makes the whole path. For a folder that exists already mkdir just fails, which is ignored.
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
    ::mkdir(path.constData(), 0755);
}

QByteArray parentOf(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/'));
}

} // namespace

TempTree::TempTree()
    : m_dir(QDir::tempPath() + "/vennadel-tree-XXXXXX")
{
}

TempTree::~TempTree()
{
    // QTemporaryDir cannot remove names that are not UTF-8; this removal goes by bytes.
    PosixFs::removeTree(root());
}

QString TempTree::path(const QString &relative) const
{
    return relative.isEmpty() ? root() : root() + '/' + relative;
}

QString TempTree::file(const QString &relative, const QByteArray &contents)
{
    const QString full = path(relative);
    const QByteArray native = NativePath::encode(full);
    makeFolders(parentOf(native));
    const FileDescriptor fd(::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    // write may take only part of the bytes, so `done` advances by what was taken; an interrupted
    // call is repeated.
    for (qsizetype done = 0; fd && done < contents.size();) {
        const ssize_t n = ::write(fd.get(), contents.constData() + done, size_t(contents.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return full;
}

QString TempTree::folder(const QString &relative)
{
    const QString full = path(relative);
    makeFolders(NativePath::encode(full));
    return full;
}

// The target is stored as given, not resolved against the root, so it may be relative or dangling.
QString TempTree::symlink(const QString &relative, const QString &target)
{
    const QString full = path(relative);
    const QByteArray native = NativePath::encode(full);
    makeFolders(parentOf(native));
    ::symlink(NativePath::encode(target).constData(), native.constData());
    return full;
}

QByteArray TempTree::read(const QString &relative) const
{
    const FileDescriptor fd(::open(NativePath::encode(path(relative)).constData(), O_RDONLY | O_CLOEXEC));
    QByteArray out;
    // A missing file reads the same as an empty one; exists() tells them apart.
    if (!fd)
        return out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    return out;
}

bool TempTree::exists(const QString &relative) const
{
    struct stat st;
    // lstat does not follow links, so a dangling symlink exists too.
    return ::lstat(NativePath::encode(path(relative)).constData(), &st) == 0;
}

} // namespace VennadelTest
