#include "Operations/Trash.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Operations/PosixFs.h"
#include "Operations/Volumes.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray infoSuffix = ".trashinfo";
// The longest name an item in the trash may have: its info file's name adds the suffix.
constexpr qsizetype longestTrashedName = NAME_MAX - 10;

QString environmentPath(const char *name)
{
    return NativePath::decode(qgetenv(name));
}

QString dataHome()
{
    const QString xdg = environmentPath("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return PosixFs::join(environmentPath("HOME"), QStringLiteral(".local/share"));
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

// The first `limit` bytes of `bytes` or fewer, never ending inside a UTF-8 sequence.
QByteArray cutAtCharacter(const QByteArray &bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    qsizetype end = limit;
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

// The name of the n-th try to place `name` in the trash: "name", "name 2.ext", ... shortened to fit.
QString candidateName(const QString &name, int n)
{
    const QByteArray bytes = PosixFs::native(name);
    const qsizetype dot = bytes.lastIndexOf('.');
    const QByteArray number = n < 2 ? QByteArray() : ' ' + QByteArray::number(n);
    if (bytes.size() + number.size() <= longestTrashedName)
        return dot <= 0 ? PosixFs::fromNative(bytes + number)
                        : PosixFs::fromNative(bytes.left(dot) + number + bytes.mid(dot));
    // Too long: shortened and numbered from the first try (it may be the shortening of another name). A short
    // extension is kept, since it tells what the item is.
    const bool keepsExtension = dot > 0 && bytes.size() - dot <= 16;
    const QByteArray extension = keepsExtension ? bytes.mid(dot) : QByteArray();
    const QByteArray base = keepsExtension ? bytes.left(dot) : bytes;
    const QByteArray mark = ' ' + QByteArray::number(n);
    return PosixFs::fromNative(cutAtCharacter(base, longestTrashedName - mark.size() - extension.size()) + mark
                               + extension);
}

QString trashOf(const QString &trashedPath)
{
    return PosixFs::parentPath(PosixFs::parentPath(trashedPath));
}

// The disk space a tree uses, in bytes, as `du -B1` counts it: blocks of every file once, links not followed.
qint64 diskUsage(int dir, const char *name, QSet<QPair<dev_t, ino_t>> &seen)
{
    struct stat st;
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (st.st_nlink > 1 && !S_ISDIR(st.st_mode)) {
        const QPair<dev_t, ino_t> key(st.st_dev, st.st_ino);
        if (seen.contains(key))
            return 0;
        seen.insert(key);
    }
    qint64 total = qint64(st.st_blocks) * 512;
    if (!S_ISDIR(st.st_mode))
        return total;
    const FileDescriptor fd(PosixFs::openFolder(dir, name));
    if (!fd)
        return total;
    std::vector<QByteArray> names;
    PosixFs::list(fd.get(), [&](const char *child, unsigned char) { names.emplace_back(child); });
    for (const QByteArray &child : names)
        total += diskUsage(fd.get(), child.constData(), seen);
    return total;
}

// The trash's cache of the sizes of its folders (the "directorysizes" file of a freedesktop trash): one
// line "size mtime name" per trashed folder, the size in bytes, the mtime that of the folder's info file in
// seconds, the name percent-encoded. Each change drops the lines of folders that are gone and is written whole
// under a temporary name that then replaces the file, so readers never see half of it.
void updateFolderSizes(const QString &trash, const QByteArray &removedName, const QByteArray &addedLine)
{
    const QByteArray path = PosixFs::native(trash + QStringLiteral("/directorysizes"));
    const QByteArray files = PosixFs::native(trash + QStringLiteral("/files/"));
    QByteArray contents;
    if (const FileDescriptor in(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)); in) {
        struct stat st;
        if (::fstat(in.get(), &st) == 0 && S_ISREG(st.st_mode)) {
            char buffer[65536];
            ssize_t n;
            while ((n = ::read(in.get(), buffer, sizeof buffer)) > 0)
                contents.append(buffer, n);
        }
    }
    QByteArray kept;
    for (const QByteArray &line : contents.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        const QByteArray name = QByteArray::fromPercentEncoding(fields[2]);
        struct stat st;
        if (name == removedName || name.isEmpty() || name.contains('/')
            || ::lstat((files + name).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        kept += line + '\n';
    }
    kept += addedLine;
    if (kept == contents)
        return;
    QByteArray temporary = path + ".XXXXXX";
    const FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out)
        return;
    const bool written = ::write(out.get(), kept.constData(), size_t(kept.size())) == kept.size()
        && ::fchmod(out.get(), 0600) == 0 && ::fsync(out.get()) == 0;
    if (!written || ::rename(temporary.constData(), path.constData()) != 0)
        ::unlink(temporary.constData());
}

} // namespace

QString Trash::homeTrash()
{
    return dataHome() + QStringLiteral("/Trash");
}

Result<void> Trash::makeParentFolders(const QString &path)
{
    const QByteArray native = PosixFs::native(QDir::cleanPath(path));
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1)) {
        const QByteArray folder = native.left(slash);
        if (::mkdir(folder.constData(), 0777) == 0 || errno == EEXIST)
            continue;
        return Error::fromErrno(PosixFs::fromNative(folder));
    }
    return {};
}

Result<QString> Trash::moveToTrash(const QString &path)
{
    // The info file records where the item stood: an absolute path (or one relative to a volume's top folder).
    QString absolute = path;
    if (!QDir::isAbsolutePath(path)) {
        char buffer[PATH_MAX];
        if (!::getcwd(buffer, sizeof buffer))
            return Error::fromErrno(path);
        absolute = PosixFs::fromNative(buffer) + u'/' + path;
    }
    // "." and doubled slashes can go from the text, but ".." after a link leads to the parent of the link's target,
    // not back to where the link stands: the folder of a path with ".." in it is resolved on the disk.
    QString item = QDir::cleanPath(absolute);
    if (absolute.split(u'/', Qt::SkipEmptyParts).contains(QStringLiteral(".."))) {
        QString trimmed = absolute;
        while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
            trimmed.chop(1);
        const qsizetype slash = trimmed.lastIndexOf(u'/');
        const QString last = trimmed.mid(slash + 1);
        if (last == QLatin1String(".") || last == QLatin1String(".."))
            return Error::system(EINVAL, path);
        char resolved[PATH_MAX];
        const QByteArray parent = PosixFs::native(slash > 0 ? trimmed.left(slash) : QStringLiteral("/"));
        if (!::realpath(parent.constData(), resolved))
            return Error::fromErrno(path);
        const QString folder = PosixFs::fromNative(resolved);
        item = (folder == QLatin1String("/") ? QString() : folder) + u'/' + last;
    }
    const QString name = PosixFs::fileName(item);
    const Error unavailable(EOPNOTSUPP, item,
                            CoreText::format(CoreText::tr("“%@” can't be moved to the Trash: its volume has none."),
                                             { NativePath::displayText(name) }));
    struct stat st;
    if (::lstat(PosixFs::native(item).constData(), &st) != 0)
        return Error::fromErrno(item);

    QString trash;
    QString topdir; // empty for the home trash, whose paths are absolute
    const QString home = homeTrash();
    (void)makeParentFolders(home);
    if (prepare(home) && deviceOf(home) == st.st_dev) {
        trash = home;
    } else if (!topDirectoryTrash(item, st.st_dev, &trash, &topdir)) {
        return unavailable;
    }
    if (item == trash || item.startsWith(trash + '/'))
        return Error::system(EINVAL, item);

    QString recorded = item;
    if (!topdir.isEmpty() && topdir != QLatin1String("/") && item.startsWith(topdir + '/'))
        recorded = item.mid(topdir.size() + 1);
    else if (topdir == QLatin1String("/"))
        recorded = item.mid(1);
    const QByteArray content = "[Trash Info]\nPath=" + PosixFs::native(recorded).toPercentEncoding("/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';

    for (int n = 1;; ++n) {
        const QString candidate = candidateName(name, n);
        const QByteArray info = PosixFs::native(trash + QStringLiteral("/info/") + candidate) + infoSuffix;
        const QString target = trash + QStringLiteral("/files/") + candidate;
        FileDescriptor fd(::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd) {
            if (errno == EEXIST)
                continue;
            return Error::fromErrno(item);
        }
        const bool written = ::write(fd.get(), content.constData(), size_t(content.size())) == content.size();
        const int writeError = errno;
        struct stat infoStat;
        const bool stated = ::fstat(fd.get(), &infoStat) == 0;
        fd.reset();
        if (!written) {
            ::unlink(info.constData());
            return Error::system(writeError, item);
        }
        if (PosixFs::renameNoReplace(item, target)) {
            if (S_ISDIR(st.st_mode) && stated) {
                QSet<QPair<dev_t, ino_t>> seen;
                const qint64 size = diskUsage(AT_FDCWD, PosixFs::native(target).constData(), seen);
                const QByteArray encoded = PosixFs::native(candidate);
                updateFolderSizes(trash, encoded,
                                  QByteArray::number(size) + ' ' + QByteArray::number(qint64(infoStat.st_mtim.tv_sec))
                                      + ' ' + encoded.toPercentEncoding() + '\n');
            }
            return target;
        }
        const int error = errno;
        ::unlink(info.constData());
        if (error == EEXIST)
            continue; // a stray item without info file holds the name
        if (error == EXDEV)
            return unavailable;
        return Error::system(error, item);
    }
}

QString Trash::infoFile(const QString &trashedPath)
{
    return trashOf(trashedPath) + QStringLiteral("/info/") + PosixFs::fileName(trashedPath)
        + QStringLiteral(".trashinfo");
}

QString Trash::originalPath(const QString &trashedPath)
{
    const FileDescriptor fd(
        ::open(PosixFs::native(infoFile(trashedPath)).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd)
        return {};
    QByteArray contents;
    char buffer[8192];
    ssize_t n;
    while (contents.size() < (1 << 20) && (n = ::read(fd.get(), buffer, sizeof buffer)) > 0)
        contents.append(buffer, n);
    for (const QByteArray &line : contents.split('\n')) {
        if (!line.startsWith("Path="))
            continue;
        const QString recorded = PosixFs::fromNative(QByteArray::fromPercentEncoding(line.mid(5).trimmed()));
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

Result<QString> Trash::restore(const QString &trashedPath, const QString &to)
{
    const QString target = to.isEmpty() ? originalPath(trashedPath) : to;
    if (target.isEmpty())
        return Error::system(ENOENT, infoFile(trashedPath));
    if (const Result<void> made = makeParentFolders(target); !made)
        return made.error();
    if (!PosixFs::renameNoReplace(trashedPath, target)) {
        if (errno == EEXIST)
            return Error(EEXIST, target,
                         CoreText::format(CoreText::tr("An item named “%@” already exists."),
                                          { NativePath::displayText(PosixFs::fileName(target)) }));
        return Error::fromErrno(trashedPath);
    }
    forget(trashedPath);
    return target;
}

void Trash::forget(const QString &trashedPath)
{
    ::unlink(PosixFs::native(infoFile(trashedPath)).constData());
    updateFolderSizes(trashOf(trashedPath), PosixFs::native(PosixFs::fileName(trashedPath)), {});
}
