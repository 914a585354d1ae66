/*
 * Copies a former support folder and its settings files into the current ones, once. copyFiles()
 * builds the whole tree in a staging folder beside the target, renames it into place and removes
 * the staging folder on failure. copyPreferences() merges single keys and then sets a marker. The
 * two steps are decided separately, the first by whether our folder exists, the second by the
 * marker.
 */
#include "Migration.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only the presence of this key counts, not its value; under another name the merge would run
// again for users who already have it.
const QString migratedKey = QStringLiteral("MigratedFromVexmora");

Result<void> copyRegularFile(const QByteArray &from, const QByteArray &to, mode_t mode)
{
    // The name may have changed since it was listed: O_NOFOLLOW refuses a symbolic link, and
    // O_NONBLOCK keeps the open from waiting on a FIFO. The fstat() below then judges the object
    // that was really opened.
    FileDescriptor in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (!in)
        return Error::fromErrno(NativePath::decode(from));
    struct stat st;
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {}; // swapped for something else since it was listed: left behind like any special file
    // O_EXCL makes an existing target an error instead of overwriting it. The mask drops the file
    // type bits, and a source mode of 0400 still copies, because the mode limits later opens and
    // not this descriptor.
    FileDescriptor out(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777));
    if (!out)
        return Error::fromErrno(NativePath::decode(to));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error::fromErrno(NativePath::decode(from));
        if (n == 0)
            return {};
        // write() may take less than it was given: if 40000 of 65536 bytes go out, the next round
        // sends the remaining 25536 from that offset.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.get(), buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return Error::fromErrno(NativePath::decode(to));
            done += w;
        }
    }
}

// Needs a target that doesn't exist yet and leaves a partial tree behind on failure, which
// copyFiles() removes. Only the first call passes `topLevel`, so a “Mounts” deeper in the tree is
// copied like any other folder.
Result<void> copyTree(const QByteArray &from, const QByteArray &to, bool topLevel)
{
    // The folder stays writable to us while it is filled; the caller sets the source's mode
    // afterwards. A source folder with mode 0500 would otherwise refuse its own entries.
    if (::mkdir(to.constData(), 0700) != 0)
        return Error::fromErrno(NativePath::decode(to));
    DIR *folder = ::opendir(from.constData());
    if (!folder)
        return Error::fromErrno(NativePath::decode(from));
    Result<void> result;
    while (result) {
        // readdir() returns null both at the end and on an error, and only a changed errno tells
        // them apart.
        errno = 0;
        const dirent *entry = ::readdir(folder);
        if (!entry) {
            if (errno != 0)
                result = Error::fromErrno(NativePath::decode(from));
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || (topLevel && name == "Mounts"))
            continue;
        const QByteArray source = from + '/' + name;
        const QByteArray target = to + '/' + name;
        struct stat st;
        // lstat() describes a link itself, so a link to a parent folder is copied as a link and
        // never descended into.
        if (::lstat(source.constData(), &st) != 0) {
            result = Error::fromErrno(NativePath::decode(source));
        } else if (S_ISLNK(st.st_mode)) {
            // readlink() adds no terminating zero, so the returned length marks the end of the
            // text. The text is copied unchanged, which lets a relative link inside the tree point
            // to its copied neighbour.
            QByteArray link(qsizetype(st.st_size) + 1, Qt::Uninitialized);
            const ssize_t length = ::readlink(source.constData(), link.data(), size_t(link.size()));
            if (length < 0 || ::symlink(link.left(length).constData(), target.constData()) != 0)
                result = Error::fromErrno(NativePath::decode(target));
        } else if (S_ISDIR(st.st_mode)) {
            result = copyTree(source, target, false);
            if (result && ::chmod(target.constData(), st.st_mode & 07777) != 0)
                result = Error::fromErrno(NativePath::decode(target));
        } else if (S_ISREG(st.st_mode)) {
            result = copyRegularFile(source, target, st.st_mode);
        }
    }
    ::closedir(folder);
    return result;
}

// Cleans up as far as it can and reports nothing, so the error that led here stays the one
// returned. Links are unlinked, not followed, and a folder is emptied first because rmdir()
// refuses one with entries.
void removeTree(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR *folder = ::opendir(path.constData())) {
            while (const dirent *entry = ::readdir(folder)) {
                const QByteArray name(entry->d_name);
                if (name != "." && name != "..")
                    removeTree(path + '/' + name);
            }
            ::closedir(folder);
        }
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

} // namespace

QString Migration::formerSupportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vexmora");
}

const QStringList &Migration::formerIdentifiers()
{
    static const QStringList identifiers { QStringLiteral("de.dorvath.Vexmora"), QStringLiteral("Vexmora") };
    return identifiers;
}

void Migration::copyFiles()
{
    const QString from = formerSupportDirectory();
    const QString to = SupportFiles::directory();
    if (QFileInfo::exists(to) || !QFileInfo(from).isDir())
        return;
    if (const Result<void> copied = copyFiles(from, to); !copied)
        qWarning().noquote() << "Vennadel: the files of" << QFileInfo(from).fileName()
                             << "couldn't be copied:" << copied.error().text();
}

Result<void> Migration::copyFiles(const QString &from, const QString &to)
{
    const QByteArray source = NativePath::encode(from);
    struct stat st;
    // Unlike the lstat() used for the entries, this follows links, so a support folder that is
    // itself a link to a folder is copied too.
    if (::stat(source.constData(), &st) != 0)
        return Error::fromErrno(from);
    if (!S_ISDIR(st.st_mode))
        return Error::system(ENOTDIR, from);
    const QByteArray target = NativePath::encode(to);
    // A sibling of the target, because rename() can't cross file systems; the fresh UUID keeps
    // leftovers of an interrupted run from blocking mkdir().
    const QByteArray staging = target + ".migrating-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    Result<void> done = copyTree(source, staging, true);
    if (done && ::chmod(staging.constData(), st.st_mode & 07777) != 0)
        done = Error::fromErrno(to);
    // rename() refuses a target folder that has entries, so one filled in the meantime is kept and
    // the copy is dropped.
    if (done && ::rename(staging.constData(), target.constData()) != 0)
        done = Error::fromErrno(to);
    if (!done)
        removeTree(staging);
    return done;
}

void Migration::copyPreferences()
{
    // QSettings opens its files itself: make sure none of them is a FIFO or a device it would wait on.
    if (const Result<void> readable = SupportFiles::checkReadable(SupportFiles::userDefaultsPath()); !readable) {
        qWarning().noquote() << "Vennadel: the preferences were not copied:" << readable.error().text();
        return;
    }
    QSettings ours(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    QStringList files;
    for (const QString &identifier : formerIdentifiers())
        files.append(formerSupportDirectory() + u'/' + identifier + QStringLiteral(".conf"));
    copyPreferences(files, ours);
}

void Migration::copyPreferences(const QStringList &formerFiles, QSettings &ours, const QString &ownIdentifier)
{
    if (ours.contains(migratedKey))
        return;
    for (const QString &file : formerFiles) {
        // completeBaseName() cuts only the last suffix, so an identifier with dots is compared
        // whole. The readability check has to come before QSettings opens the file.
        if (QFileInfo(file).completeBaseName() == ownIdentifier || !QFileInfo(file).isFile()
            || !SupportFiles::checkReadable(file))
            continue;
        const QSettings former(file, QSettings::IniFormat);
        for (const QString &key : former.allKeys()) {
            // `ours` is asked again for each key, so an earlier file also wins over a later one:
            // with “a” in the first and “b” in the second, “a” stays.
            if (!ours.contains(key))
                ours.setValue(key, former.value(key));
        }
    }
    // Set even if no former file was found, so a key removed from ours later isn't brought back at
    // the next start.
    ours.setValue(migratedKey, true);
    ours.sync();
}

bool Migration::shouldTakeOverFileViewer(bool canBeDefault, const QStringList &currentHandlers)
{
    if (!canBeDefault)
        return false;
    for (QString handler : currentHandlers) {
        handler = handler.trimmed();
        // The suffix has 8 characters; what is left must equal an identifier exactly, letter case
        // included, and one match among the handlers is enough.
        if (handler.endsWith(QLatin1String(".desktop")))
            handler.chop(8);
        if (formerIdentifiers().contains(handler))
            return true;
    }
    return false;
}
