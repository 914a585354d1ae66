#include "Operations/Trash.h"

#include "Operations/FileOperationError.h"
#include "Operations/PosixFs.h"
#include "Operations/SystemError.h"
#include "Operations/Volumes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// Makes a folder of ours with mode 0700 when it is missing; true when it is a real folder owned by us.
bool ownFolder(const QString &path)
{
    const QByteArray native = PosixFs::native(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

bool prepare(const QString &trash)
{
    return ownFolder(trash) && ownFolder(trash + QStringLiteral("/files"))
        && ownFolder(trash + QStringLiteral("/info"));
}

dev_t deviceOf(const QString &path)
{
    struct stat st;
    return ::stat(PosixFs::native(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// The trash for an item on another device than the home trash, with the folder its paths are relative to.
bool topDirectoryTrash(const QString &item, dev_t device, QString *trash, QString *topdir)
{
    const Volumes::Mount mount = Volumes::ofExisting(PosixFs::parentPath(item));
    if (mount.isNetwork)
        return false;
    *topdir = mount.mountPoint;
    const QString uid = QString::number(::getuid());
    const QString shared = PosixFs::join(*topdir, QStringLiteral(".Trash"));
    struct stat st;
    if (::lstat(PosixFs::native(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString candidate = shared + '/' + uid;
        if (prepare(candidate) && deviceOf(candidate) == device) {
            *trash = candidate;
            return true;
        }
    }
    const QString own = PosixFs::join(*topdir, QStringLiteral(".Trash-") + uid);
    if (prepare(own) && deviceOf(own) == device) {
        *trash = own;
        return true;
    }
    return false;
}

QString numbered(const QString &name, int n)
{
    if (n < 2)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0)
        return name + ' ' + QString::number(n);
    return name.left(dot) + ' ' + QString::number(n) + name.mid(dot);
}

QString trashOf(const QString &trashedPath)
{
    return PosixFs::parentPath(PosixFs::parentPath(trashedPath));
}

} // namespace

QString Trash::homeTrash()
{
    return dataHome() + QStringLiteral("/Trash");
}

QString Trash::moveToTrash(const QString &path)
{
    const QString item = QDir::cleanPath(path);
    struct stat st;
    if (::lstat(PosixFs::native(item).constData(), &st) != 0)
        throw SystemError(errno, item);

    QString trash;
    QString topdir; // empty for the home trash, whose paths are absolute
    const QString home = homeTrash();
    QDir().mkpath(dataHome());
    if (prepare(home) && deviceOf(home) == st.st_dev) {
        trash = home;
    } else if (!topDirectoryTrash(item, st.st_dev, &trash, &topdir)) {
        throw Unavailable(item);
    }
    if (item == trash || item.startsWith(trash + '/'))
        throw SystemError(EINVAL, item);

    QString recorded = item;
    if (!topdir.isEmpty() && topdir != QLatin1String("/") && item.startsWith(topdir + '/'))
        recorded = item.mid(topdir.size() + 1);
    else if (topdir == QLatin1String("/"))
        recorded = item.mid(1);
    const QByteArray content = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recorded, "/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';

    const QString name = PosixFs::fileName(item);
    for (int n = 1;; ++n) {
        const QString candidate = numbered(name, n);
        const QString info = trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        const QString target = trash + QStringLiteral("/files/") + candidate;
        const int fd = ::open(PosixFs::native(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw SystemError(errno, item);
        }
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        const int writeError = errno;
        ::close(fd);
        if (!written) {
            ::unlink(PosixFs::native(info).constData());
            throw SystemError(writeError, item);
        }
        if (PosixFs::renameNoReplace(item, target))
            return target;
        const int error = errno;
        ::unlink(PosixFs::native(info).constData());
        if (error == EEXIST)
            continue; // a stray item without info file holds the name
        if (error == EXDEV)
            throw Unavailable(item);
        throw SystemError(error, item);
    }
}

QString Trash::infoFile(const QString &trashedPath)
{
    return trashOf(trashedPath) + QStringLiteral("/info/") + PosixFs::fileName(trashedPath)
        + QStringLiteral(".trashinfo");
}

QString Trash::originalPath(const QString &trashedPath)
{
    QFile file(infoFile(trashedPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith("Path="))
            continue;
        const QString recorded = QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(5).trimmed()));
        if (QDir::isAbsolutePath(recorded))
            return recorded;
        // A top-directory trash records paths relative to its top directory.
        const QString trash = trashOf(trashedPath);
        QString top = PosixFs::parentPath(trash);
        if (PosixFs::fileName(top) == QLatin1String(".Trash"))
            top = PosixFs::parentPath(top);
        return PosixFs::join(top, recorded);
    }
    return {};
}

QString Trash::restore(const QString &trashedPath, const QString &to)
{
    const QString target = to.isEmpty() ? originalPath(trashedPath) : to;
    if (target.isEmpty())
        throw SystemError(ENOENT, infoFile(trashedPath));
    if (!PosixFs::renameNoReplace(trashedPath, target)) {
        if (errno == EEXIST)
            throw FileOperationError::alreadyExists(PosixFs::fileName(target));
        throw SystemError(errno, trashedPath);
    }
    forget(trashedPath);
    return target;
}

void Trash::forget(const QString &trashedPath)
{
    ::unlink(PosixFs::native(infoFile(trashedPath)).constData());
}
