/*
 * Names the support folder's files and reads and writes them with POSIX calls. Each named path is
 * built by path() on top of directory(), so the folder is chosen in one place. read() and
 * checkReadable() test the file type in the same order, folder first and then anything else that
 * is not regular, so that they agree on the error. writeAtomically() first finds the file behind
 * any symbolic link, makes its folders, notes its permissions, and only then hands the bytes to
 * AtomicFile.
 */
#include "SupportFiles.h"

#include "Base/AtomicFile.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"

#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Error notRegular(const QString &path)
{
    // Without a slash lastIndexOf() gives -1 and mid(0) keeps the whole text; "/a/b.json" gives
    // "b.json".
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return Error(Error::NotRegularFile, path,
                 CoreText::format(CoreText::tr("“%@” is not a regular file and was not read."),
                                  { NativePath::displayText(name) }));
}

// The file a path finally names: a symbolic link (a dotfiles checkout) is followed, dangling or not, so that the
// file it points to is replaced and the link stays.
QByteArray finalTarget(QByteArray path)
{
    // The bound ends a cycle of links (a to b to a); the path reached by then is returned, not an
    // error.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info = {};
        // lstat() looks at the link itself. It fails for the missing end of a dangling link, whose
        // path is then the result, so that a write creates the file there.
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        // readlink() cuts a long target without an error, so the buffer has one byte to spare: a
        // target of 11 bytes gets 12, and a result that fills all 12 may be cut and is not
        // followed. Some file systems report size 0 for a link, hence the fallback.
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            break;
        target.truncate(length);
        // A relative target counts from the link's own folder: "/c/x.json" pointing to
        // "../d/x.json" becomes "/c/../d/x.json".
        path = target.startsWith('/') ? target : path.left(path.lastIndexOf('/') + 1) + target;
    }
    return path;
}

} // namespace

QString SupportFiles::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vennadel");
}

QString SupportFiles::path(const QString &name)
{
    return directory() + u'/' + name;
}

QString SupportFiles::configPath()
{
    return path(QStringLiteral("config.json"));
}

QString SupportFiles::windowsPath()
{
    return path(QStringLiteral("windows.json"));
}

QString SupportFiles::sessionPath()
{
    return path(QStringLiteral("session.json"));
}

QString SupportFiles::favoritesPath()
{
    return path(QStringLiteral("favorites.json"));
}

QString SupportFiles::connectionsPath()
{
    return path(QStringLiteral("connections.json"));
}

QString SupportFiles::historyPath()
{
    return path(QStringLiteral("history.json"));
}

QString SupportFiles::addressHistoryPath()
{
    return path(QStringLiteral("address-history.json"));
}

QString SupportFiles::palettePath()
{
    return path(QStringLiteral("palette.json"));
}

QString SupportFiles::searchHistoryPath()
{
    return path(QStringLiteral("search-history.json"));
}

QString SupportFiles::userDefaultsPath()
{
    return path(QStringLiteral("Vennadel.conf"));
}

Result<QByteArray> SupportFiles::read(const QString &filePath)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked before anything is read.
    FileDescriptor fd(::open(NativePath::encode(filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        return Error::fromErrno(filePath);
    struct stat st;
    // Asking the open descriptor, not the path, makes sure that the type tested is that of the
    // file read below, even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0)
        return Error::fromErrno(filePath);
    // Opening a folder read-only succeeds, so the error has to be made here.
    if (S_ISDIR(st.st_mode))
        return Error::system(EISDIR, filePath);
    if (!S_ISREG(st.st_mode))
        return notRegular(filePath);
    QByteArray bytes;
    // The size is only a hint for the allocation: the loop reads until read() returns 0, so a file
    // that grows or shrinks meanwhile does no harm to the buffer.
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error::fromErrno(filePath);
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

Result<void> SupportFiles::checkReadable(const QString &filePath)
{
    struct stat st;
    // stat() follows links, so a dangling link counts as a missing file and passes.
    if (::stat(NativePath::encode(filePath).constData(), &st) != 0)
        return errno == ENOENT ? Result<void>() : Result<void>(Error::fromErrno(filePath));
    if (S_ISDIR(st.st_mode))
        return Error::system(EISDIR, filePath);
    if (!S_ISREG(st.st_mode))
        return notRegular(filePath);
    return {};
}

Result<void> SupportFiles::writeAtomically(const QString &filePath, const QByteArray &bytes, bool sync)
{
    // Through a symbolic link (a dotfiles checkout) the file it points to is replaced and the link stays.
    const QByteArray target = finalTarget(NativePath::encode(filePath));
    const qsizetype slash = target.lastIndexOf('/');
    // At 0 the file lies directly in "/", at -1 the path is a bare name: neither has a folder to
    // make.
    if (slash > 0) {
        if (Result<void> made = AtomicFile::makeFolders(target.left(slash)); !made)
            return made;
    }
    AtomicFile::Options options;
    options.sync = sync;
    struct stat st;
    // The replacement is a new file, so the old mode has to be carried over. The mask drops the
    // file type bits: 0100600 becomes 0600. When nothing is there yet, the options keep their
    // default mode.
    if (::stat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Error::system(EISDIR, filePath);
        // A file that exists keeps its permissions.
        options.mode = st.st_mode & 07777;
        options.setMode = true;
    }
    return AtomicFile::replace(target, bytes, filePath, options);
}

QString SupportFiles::problemLine(const Error &error)
{
    // A system error is worded from its code; any other, such as the one from notRegular(), brings
    // its own text.
    return error.path() + QStringLiteral(": ") + (error.isSystem() ? Error::systemText(error.code()) : error.text());
}
