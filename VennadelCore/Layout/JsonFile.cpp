#include "JsonFile.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Config/CoreText.h"

#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Creates the folder and its missing parents.
bool makeFolders(const QByteArray &folder)
{
    if (folder.isEmpty())
        return true;
    struct stat info = {};
    if (::stat(folder.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) || (errno = ENOTDIR, false);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0 && !makeFolders(folder.left(slash)))
        return false;
    return ::mkdir(folder.constData(), 0777) == 0 || errno == EEXIST;
}

// The file a path finally names: a symbolic link (a dotfiles checkout) is followed, dangling or not, so that the
// file it points to is replaced and the link stays.
QByteArray finalTarget(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            break;
        target.truncate(length);
        path = target.startsWith('/') ? target : path.left(path.lastIndexOf('/') + 1) + target;
    }
    return path;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

Result<QByteArray> JsonFile::readAll(const QString &path)
{
    const QByteArray native = NativePath::encode(path);
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return Error::fromErrno(path);
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return Error::fromErrno(path);
    if (S_ISDIR(info.st_mode))
        return Error::system(EISDIR, path);
    if (!S_ISREG(info.st_mode))
        return Error(
            Error::Unreadable, path,
            CoreText::format(CoreText::tr("“%@” is not a regular file."), { NativePath::displayText(fileName(path)) }));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return Error::fromErrno(path);
        }
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

Result<void> JsonFile::writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = finalTarget(NativePath::encode(path));
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? native.left(slash) : QByteArray(slash == 0 ? "/" : "");
    if (!makeFolders(folder))
        return Error::fromErrno(NativePath::decode(folder));

    struct stat old = {};
    const bool replaces = ::stat(native.constData(), &old) == 0;
    QByteArray temporary;
    FileDescriptor fd;
    for (int attempt = 0; !fd && attempt < 100; ++attempt) {
        temporary = (slash >= 0 ? native.left(slash + 1) : QByteArray()) + '.' + native.mid(slash + 1) + '.'
            + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd.reset(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!fd && errno != EEXIST)
            break;
    }
    if (!fd)
        return Error::fromErrno(path);
    const auto fail = [&] {
        const Error error = Error::fromErrno(path);
        fd.reset();
        ::unlink(temporary.constData());
        return error;
    };
    // A short write (a full disk, a size limit) never reaches the file: the temporary goes instead.
    if ((replaces && ::fchmod(fd.get(), old.st_mode & 07777) != 0) || !writeAll(fd.get(), bytes)
        || ::fsync(fd.get()) != 0)
        return fail();
    if (::close(fd.release()) != 0 || ::rename(temporary.constData(), native.constData()) != 0) {
        const Error error = Error::fromErrno(path);
        ::unlink(temporary.constData());
        return error;
    }
    return {};
}

Result<QJsonObject> JsonFile::readObject(const QString &path)
{
    const Result<QByteArray> bytes = readAll(path);
    if (!bytes)
        return bytes.error();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return damaged(path);
    return document.object();
}

Result<void> JsonFile::writeObject(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format,
                                   bool (*isValid)(const QJsonObject &))
{
    const auto cannotKeep = [&](const Error &why) {
        return Error(
            why.code(), path,
            CoreText::format(CoreText::tr("cannot keep the damaged file %@"), { NativePath::displayText(path) }));
    };
    const Result<QByteArray> existing = readAll(path);
    if (!existing && existing.error().code() != ENOENT)
        return cannotKeep(existing.error());
    if (existing) {
        const QJsonDocument document = QJsonDocument::fromJson(*existing);
        if (!document.isObject() || (isValid && !isValid(document.object()))) {
            if (const Result<void> kept = writeAtomically(path + QStringLiteral(".damaged"), *existing); !kept)
                return cannotKeep(kept.error());
        }
    }
    return writeAtomically(path, QJsonDocument(object).toJson(format));
}

Error JsonFile::damaged(const QString &path)
{
    return Error(Error::Unreadable, path);
}
