/*
 * Fills a temporary file beside the target and renames it over the target, and clears away
 * temporaries whose writer has died. replace() and removeAbandoned() are tied by the name format
 * alone: the second recognises what the first creates by the text after ".tmp-", so both must
 * change together. makeFolders() stands apart, and replace() does not call it, so the target's
 * folder has to exist beforehand.
 */
#include "AtomicFile.h"

#include "Error.h"
#include "FileDescriptor.h"
#include "NativePath.h"
#include "ProcessTag.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

// Tries the deepest folder first and goes upwards only on ENOENT. With just /a present, /a/b/c
// fails, the recursion makes /a/b, and the second mkdir makes c. EEXIST counts as success, also
// when another process was quicker, and the mode of what exists stays as it is.
Result<void> makeFolders(const QByteArray &folder, mode_t mode)
{
    if (folder.isEmpty() || ::mkdir(folder.constData(), mode) == 0 || errno == EEXIST)
        return {};
    if (errno != ENOENT)
        return Error::fromErrno(NativePath::decode(folder));
    const qsizetype slash = folder.lastIndexOf('/');
    // A slash at 0 is the root and -1 means a bare relative name; neither has a parent to make.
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
        // write() may take only part of the bytes; the loop goes on with the rest.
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
    // ".tmp-", the writer's process tag and a random part: a temporary whose writer is gone can be told.
    const QByteArray temporary = target + ".tmp-" + ProcessTag::current().toLatin1()
        + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
    FileDescriptor fd(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                             options.mode));
    if (!fd)
        return Error::fromErrno(path);
    Result<void> written = writeAll(fd.get(), bytes, path);
    if (written && options.setMode && ::fchmod(fd.get(), options.mode) != 0 && errno != EPERM)
        written = Error::fromErrno(path);
    // Flushed ahead of the rename, so that a crash cannot leave the target's name on data that
    // never reached the disk.
    if (written && options.sync && ::fsync(fd.get()) != 0)
        written = Error::fromErrno(path);
    // close() can still report a write error, so it is checked while the target is untouched.
    if (written && ::close(fd.release()) != 0)
        written = Error::fromErrno(path);
    if (written && ::rename(temporary.constData(), target.constData()) != 0)
        written = Error::fromErrno(path);
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

Result<QStringList> removeAbandoned(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return Error::fromErrno(NativePath::decode(folder));
    const int dirFd = ::dirfd(dir);
    QStringList removed;
    while (const dirent *entry = ::readdir(dir)) {
        const char *mark = std::strstr(entry->d_name, ".tmp-");
        if (!mark || mark == entry->d_name)
            continue;
        const QLatin1StringView suffix(mark + 5);
        const auto isHex = [](QLatin1StringView text) {
            return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
        };
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        bool gone = false;
        // The last 8 digits are the random part, padded by replace(): 0xbeef ends the name as
        // 0000beef.
        if (suffix.size() == ProcessTag::digits + 8 && isHex(suffix)) {
            gone = ProcessTag::isGone(QString(suffix.first(ProcessTag::digits)), qint64(st.st_mtim.tv_sec));
        } else if (suffix.size() == 32 && isHex(suffix)) {
            // The untagged form of earlier versions: known to be abandoned only when left before this boot.
            gone = ProcessTag::predatesBoot(qint64(st.st_mtim.tv_sec));
        }
        if (gone && ::unlinkat(dirFd, entry->d_name, 0) == 0)
            removed.append(NativePath::decode(folder + '/' + entry->d_name));
    }
    ::closedir(dir);
    return removed;
}

} // namespace AtomicFile
