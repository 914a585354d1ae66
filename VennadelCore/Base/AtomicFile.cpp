#include "AtomicFile.h"

#include "Error.h"
#include "FileDescriptor.h"
#include "NativePath.h"

#include <QUuid>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

Result<void> makeFolders(const QByteArray &folder, mode_t mode)
{
    if (folder.isEmpty() || ::mkdir(folder.constData(), mode) == 0 || errno == EEXIST)
        return {};
    if (errno != ENOENT)
        return Error::fromErrno(NativePath::decode(folder));
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0) {
        if (Result<void> made = makeFolders(folder.left(slash), mode); !made)
            return made;
    }
    if (::mkdir(folder.constData(), mode) == 0 || errno == EEXIST)
        return {};
    return Error::fromErrno(NativePath::decode(folder));
}

namespace {

Result<void> writeAll(int fd, const QByteArray &bytes, const QString &path)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error::fromErrno(path);
        data += n;
        left -= n;
    }
    return {};
}

} // namespace

Result<void> replace(const QByteArray &target, const QByteArray &bytes, const QString &path, const Options &options)
{
    const QByteArray temporary = target + ".tmp-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    FileDescriptor fd(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                             options.mode));
    if (!fd)
        return Error::fromErrno(path);
    Result<void> written = writeAll(fd.get(), bytes, path);
    if (written && options.setMode && ::fchmod(fd.get(), options.mode) != 0 && errno != EPERM)
        written = Error::fromErrno(path);
    if (written && options.sync && ::fsync(fd.get()) != 0)
        written = Error::fromErrno(path);
    if (written && ::close(fd.release()) != 0)
        written = Error::fromErrno(path);
    if (written && ::rename(temporary.constData(), target.constData()) != 0)
        written = Error::fromErrno(path);
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

} // namespace AtomicFile
