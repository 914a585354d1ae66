#include "Archive.h"

#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"

#include <QRandomGenerator>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <locale.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t ChunkSize = 1024 * 1024;
const char *const DamagedReason = QT_TRANSLATE_NOOP("CoreText", "unknown format or damaged file");
const char *const UnreadableNameText = QT_TRANSLATE_NOOP("CoreText", "(an entry whose name can't be read)");

// Why an extraction did not write an entry.
const char *const LeadsOutReason = QT_TRANSLATE_NOOP("CoreText", "its path leads out of the folder it is copied to");
const char *const SpecialReason = QT_TRANSLATE_NOOP("CoreText", "it is a device, a pipe or a socket");
const char *const BlockedReason =
    QT_TRANSLATE_NOOP("CoreText", "a link or a file of the archive stands where its folder would be");
const char *const TakenReason = QT_TRANSLATE_NOOP("CoreText", "a link or another kind of item stands at its place");
const char *const LinkLeadsOutReason =
    QT_TRANSLATE_NOOP("CoreText", "it is a link that leads out of the folder it is copied to");
const char *const HardLinkReason =
    QT_TRANSLATE_NOOP("CoreText", "it is a hard link to an item that isn't copied with it");

struct ReaderDeleter
{
    int fd = -1; // the archive file, read through `fd` and closed with the reader
    void operator()(struct archive *a) const
    {
        archive_read_free(a);
        if (fd >= 0)
            ::close(fd);
    }
};
struct WriterDeleter
{
    void operator()(struct archive *a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<struct archive, ReaderDeleter>;
using Writer = std::unique_ptr<struct archive, WriterDeleter>;
using EntryPointer = std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)>;

QString fileName(const QString &path)
{
    QString clean = path;
    while (clean.size() > 1 && clean.endsWith('/'))
        clean.chop(1);
    return clean.mid(clean.lastIndexOf('/') + 1);
}

// The folder part of `path` ("." for a bare name, "/" at the root).
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// "a//b/./c/" as "a/b/c"; ".." components are kept (they are resolved by the system).
QString cleanDiskPath(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split('/')) {
        if (!part.isEmpty() && part != QLatin1String("."))
            parts << part;
    }
    const QString joined = parts.join('/');
    if (path.startsWith('/'))
        return '/' + joined;
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

// A file on disk that an archive is to take in cannot be read: told as a read failure, with the system's reason.
Error readFailure(const QString &diskPath, int code)
{
    return ArchiveError::unreadable(fileName(diskPath), code);
}

QString libraryReason(struct archive *a)
{
    const char *text = archive_error_string(a);
    if (!text || !*text)
        return CoreText::tr(DamagedReason);
    if (archive_errno(a) == ENOMEM)
        return QStringLiteral("out of memory");
    return QString::fromUtf8(text);
}

Result<Reader> openReader(const QString &archivePath)
{
    const QString name = fileName(archivePath);
    // Only a regular file is read: opening a pipe named like an archive would wait for a writer for ever, and a
    // device would never end. The open does not block; the type is checked on what was opened.
    FileDescriptor fd(
        ::open(NativePath::encode(archivePath).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return ArchiveError::unreadable(name, errno);
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return ArchiveError::unreadable(name, errno);
    if (S_ISDIR(info.st_mode))
        return ArchiveError::unreadable(name, EISDIR);
    if (!S_ISREG(info.st_mode))
        return ArchiveError::unreadable(name, CoreText::tr(DamagedReason));
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    Reader reader(archive_read_new());
    reader.get_deleter().fd = fd.release();
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    if (archive_read_open_fd(reader.get(), reader.get_deleter().fd, 256 * 1024) != ARCHIVE_OK)
        return ArchiveError::unreadable(name, libraryReason(reader.get()));
    return reader;
}

// A text of an entry, in UTF-8 where the archive gives it so, else its bytes as they are. (A zip entry flagged as
// UTF-8 may hold other bytes all the same: they are kept as bytes.)
QString entryText(struct archive_entry *entry, const char *(*utf8)(struct archive_entry *),
                  const char *(*local)(struct archive_entry *))
{
    if (const char *text = utf8(entry))
        return NativePath::decode(text);
    if (const char *text = local(entry))
        return NativePath::decode(text);
    return {};
}

QString rawPath(struct archive_entry *entry)
{
    return entryText(entry, archive_entry_pathname_utf8, archive_entry_pathname);
}

QString linkText(struct archive_entry *entry)
{
    return entryText(entry, archive_entry_symlink_utf8, archive_entry_symlink);
}

QString hardlinkText(struct archive_entry *entry)
{
    return entryText(entry, archive_entry_hardlink_utf8, archive_entry_hardlink);
}

// Sets an entry's path or link text: as UTF-8 when it is text, else as its bytes.
void setEntryText(struct archive_entry *entry, const QString &text, int (*utf8)(struct archive_entry *, const char *),
                  void (*bytes)(struct archive_entry *, const char *))
{
    if (NativePath::hasUndecodedBytes(text))
        bytes(entry, NativePath::encode(text).constData());
    else
        utf8(entry, text.toUtf8().constData());
}

// Writes an entry's header as the format can hold its name. The zip writer flags every name that is not ASCII as
// UTF-8 while the locale's character set is UTF-8, also one that is not UTF-8, which other programs then skip
// (and whose rewrite crashes the library): such a name is written as its bytes, without the flag, under the "C"
// locale. 7z keeps names as UTF-16 only: a name that is not UTF-8 is refused before it is written.
Result<void> writeHeader(struct archive *writer, struct archive_entry *entry, const QString &archiveName)
{
    const QString path = rawPath(entry);
    const bool bytes = NativePath::hasUndecodedBytes(path);
    const int format = archive_format(writer) & ARCHIVE_FORMAT_BASE_MASK;
    if (bytes && format == ARCHIVE_FORMAT_7ZIP)
        return ArchiveError::nameNotStorable(archiveName, path, QStringLiteral("7z"));
    int written;
    if (bytes && format == ARCHIVE_FORMAT_ZIP) {
        const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        const locale_t previous = plain ? ::uselocale(plain) : locale_t(nullptr);
        written = archive_write_header(writer, entry);
        if (plain) {
            ::uselocale(previous);
            ::freelocale(plain);
        }
    } else {
        written = archive_write_header(writer, entry);
    }
    if (written < ARCHIVE_WARN)
        return ArchiveError::unreadable(archiveName, libraryReason(writer));
    return {};
}

bool isEncrypted(struct archive_entry *entry)
{
    return archive_entry_filetype(entry) == AE_IFREG && archive_entry_is_data_encrypted(entry);
}

ArchiveEntry entryFrom(struct archive_entry *entry, const QString &path)
{
    ArchiveEntry e;
    e.path = path;
    const auto type = archive_entry_filetype(entry);
    e.isDirectory = type == AE_IFDIR;
    e.isSymbolicLink = type == AE_IFLNK;
    if (e.isSymbolicLink)
        e.linkTarget = linkText(entry);
    if (!e.isDirectory && archive_entry_size_is_set(entry))
        e.size = archive_entry_size(entry);
    if (archive_entry_mtime_is_set(entry) && archive_entry_mtime(entry) > 0)
        e.modified = FileTime::fromTimespec({ archive_entry_mtime(entry), archive_entry_mtime_nsec(entry) });
    return e;
}

bool isSpecial(struct archive_entry *entry)
{
    const auto type = archive_entry_filetype(entry);
    return type == AE_IFCHR || type == AE_IFBLK || type == AE_IFIFO || type == AE_IFSOCK;
}

bool isBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return true;
    return path == folder || (path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == '/');
}

// Rewrites of one archive run one after another, so that each reads the result of the one before.
std::mutex &rewriteLock(const QString &canonicalPath)
{
    static std::mutex guard;
    static std::map<QString, std::unique_ptr<std::mutex>> locks;
    std::lock_guard lock(guard);
    auto &slot = locks[canonicalPath];
    if (!slot)
        slot = std::make_unique<std::mutex>();
    return *slot;
}

// A link text that stays inside the extraction root from a link `depth` folders below it: relative, only leading
// "..", no more of them than `depth`. Returns the cleaned text, or nothing.
std::optional<QString> safeLinkText(const QString &text, int depth)
{
    if (text.isEmpty() || text.startsWith('/'))
        return std::nullopt;
    QStringList out;
    int ups = 0;
    bool named = false;
    for (const QString &component : text.split('/')) {
        if (component.isEmpty() || component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            if (named)
                return std::nullopt;
            ++ups;
        } else {
            named = true;
        }
        out << component;
    }
    if (ups > depth || out.isEmpty())
        return std::nullopt;
    return out.join('/');
}

void setTimes(int dirFd, const QByteArray &name, int fileFd, const ArchiveEntry &entry)
{
    if (!entry.modified)
        return;
    const qint64 ms = entry.modified->toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long((ms % 1000) * 1000000);
    if (fileFd >= 0)
        ::futimens(fileFd, times);
    else
        ::utimensat(dirFd, name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Something made under a hidden, unused name beside `name` in a folder, then moved over `name` in one step when it
// is complete: whatever stood at `name` (and every other hard link to it) is left as it was until then, and a
// failure or a stop leaves it untouched. What was made is removed on every way out unless it was put in place.
class Temporary
{
public:
    Temporary(int folder, const QByteArray &name)
        : m_folder(folder)
        , m_target(name)
    {
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    ~Temporary()
    {
        if (!m_name.isEmpty() && !m_placed)
            ::unlinkat(m_folder, m_name.constData(), 0);
    }

    // Calls `make` with fresh names until one is free (`make` fails with EEXIST for a name in use). False with
    // errno set when `make` fails otherwise.
    template<typename Make> bool create(const Make &make)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = QByteArray(".vennadel-")
                + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0') + '-'
                + m_target;
            // Cut to the name limit, never inside a character that the name's UTF-8 spells.
            while (candidate.size() > NAME_MAX) {
                candidate.chop(1);
                while ((uchar(candidate.back()) & 0xC0) == 0x80)
                    candidate.chop(1);
                if ((uchar(candidate.back()) & 0xC0) == 0xC0)
                    candidate.chop(1);
            }
            if (make(candidate)) {
                m_name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }

    // Creates an empty file for writing, never through a link, with `mode` (the umask applies).
    FileDescriptor createFile(mode_t mode)
    {
        FileDescriptor fd;
        create([&](const QByteArray &name) {
            fd.reset(::openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            return bool(fd);
        });
        return fd;
    }

    const QByteArray &name() const { return m_name; }

    // Moves what was made over the target name.
    bool place()
    {
        if (::renameat(m_folder, m_name.constData(), m_folder, m_target.constData()) != 0)
            return false;
        m_placed = true;
        return true;
    }

private:
    int m_folder;
    QByteArray m_target;
    QByteArray m_name;
    bool m_placed = false;
};

// One extraction: the entries of an archive read in order, each written by the function for its kind below `base`,
// the folder everything is written in and never left through a link made by the archive.
class Extraction
{
public:
    Extraction(Reader reader, FileDescriptor base, bool whole, QString wanted, QString destinationName,
               const Archive::Progress &progress, std::stop_token stop, const Archive::PauseGate &pause)
        : m_reader(std::move(reader))
        , m_base(std::move(base))
        , m_whole(whole)
        , m_wanted(std::move(wanted))
        , m_destinationName(std::move(destinationName))
        , m_progress(progress)
        , m_stop(std::move(stop))
        , m_pause(pause)
        , m_buffer(ChunkSize)
    {
    }

    // Whether an entry was written, was refused (and noted), or ended the extraction with an error.
    enum class Outcome { Written, Refused, Failed };

    Result<Archive::Refusals> run(const QString &archivePath, const QString &entryPath)
    {
        bool matched = false;
        struct archive_entry *entry = nullptr;
        for (;;) {
            const int r = archive_read_next_header(m_reader.get(), &entry);
            if (r == ARCHIVE_EOF)
                break;
            if (r < ARCHIVE_WARN)
                return ArchiveError::unreadable(fileName(archivePath), libraryReason(m_reader.get()));
            const QString raw = rawPath(entry);
            const std::optional<QString> path = Archive::normalisedPath(raw);
            if (!path) {
                // A ".." entry can only be meant to leave the target when it lies in what is extracted.
                if (m_whole || raw.contains(m_wanted))
                    refuse(raw, LeadsOutReason);
                continue;
            }
            if (path->isEmpty() || !isBelow(*path, m_wanted))
                continue;
            matched = true;
            QStringList components = componentsOf(*path);
            if (components.isEmpty())
                continue;
            if (isSpecial(entry)) {
                refuse(*path, SpecialReason);
                continue;
            }
            if (isEncrypted(entry))
                return ArchiveError::encrypted(fileName(archivePath));
            const QByteArray leaf = NativePath::encode(components.takeLast());
            // Depth of the entry's folder below the extraction root (the destination folder, or for a single
            // entry its own folder).
            const int depth = std::max(0, int(components.size()) - (m_whole ? 0 : 1));
            bool folderRefused = false;
            FileDescriptor folder = openFolder(components, *path, &folderRefused);
            if (!folder) {
                if (folderRefused)
                    continue;
                return *m_error;
            }
            const ArchiveEntry info = entryFrom(entry, *path);
            Outcome outcome;
            const auto type = archive_entry_filetype(entry);
            if (type == AE_IFDIR)
                outcome = extractFolder(folder.get(), leaf, *path);
            else if (type == AE_IFLNK)
                outcome = extractSymbolicLink(folder.get(), leaf, depth, info.linkTarget, info);
            else if (!hardlinkText(entry).isEmpty() && archive_entry_size(entry) <= 0)
                outcome = extractHardLink(folder.get(), leaf, depth, hardlinkText(entry), info);
            else
                outcome = extractFile(folder.get(), leaf, archive_entry_perm(entry), info);
            if (outcome == Outcome::Failed)
                return *m_error;
        }
        if (!matched)
            return ArchiveError::notFound(entryPath);
        return m_refused;
    }

private:
    // The components below `base` of the entry at `path`: the destination's own name, then the rest of the path.
    QStringList componentsOf(const QString &path) const
    {
        QStringList components;
        if (!m_whole)
            components << m_destinationName;
        const QString rest = m_whole ? path : path.mid(m_wanted.size());
        for (const QString &part : rest.split('/', Qt::SkipEmptyParts))
            components << part;
        return components;
    }

    // Opens the folder at `components` below `base`, creating missing folders and never following a link.
    FileDescriptor openFolder(const QStringList &components, const QString &entryPath, bool *refused)
    {
        FileDescriptor current(::fcntl(m_base.get(), F_DUPFD_CLOEXEC, 0));
        if (!current) {
            fail(".", errno);
            return {};
        }
        for (const QString &component : components) {
            const QByteArray name = NativePath::encode(component);
            int fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                if (::mkdirat(current.get(), name.constData(), 0755) != 0 && errno != EEXIST) {
                    fail(name, errno);
                    return {};
                }
                fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            }
            if (fd < 0) {
                if (errno == ELOOP || errno == ENOTDIR) {
                    // A link or a file stands where a folder should be: writing through it could leave the target.
                    refuse(entryPath, BlockedReason);
                    *refused = true;
                    return {};
                }
                fail(name, errno);
                return {};
            }
            current.reset(fd);
        }
        return current;
    }

    Outcome extractFolder(int folder, const QByteArray &leaf, const QString &path)
    {
        if (::mkdirat(folder, leaf.constData(), 0755) != 0 && errno != EEXIST)
            return fail(leaf, errno);
        struct stat st;
        if (::fstatat(folder, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            return refuse(path, TakenReason);
        return Outcome::Written;
    }

    // A symbolic link is made only when its text leads inside the extraction root from where it stands, and
    // never in the place of a folder.
    Outcome extractSymbolicLink(int folder, const QByteArray &leaf, int depth, const QString &target,
                                const ArchiveEntry &info)
    {
        const std::optional<QString> text = safeLinkText(target, depth);
        if (!text)
            return refuse(info.path, LinkLeadsOutReason);
        struct stat existing;
        if (::fstatat(folder, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(existing.st_mode))
            return refuse(info.path, TakenReason);
        Temporary link(folder, leaf);
        const QByteArray bytes = NativePath::encode(*text);
        if (!link.create(
                [&](const QByteArray &name) { return ::symlinkat(bytes.constData(), folder, name.constData()) == 0; }))
            return fail(leaf, errno);
        setTimes(folder, link.name(), -1, info);
        if (!link.place())
            return fail(leaf, errno);
        return Outcome::Written;
    }

    // A hard link to an earlier entry links to that entry's file when it was extracted here. When that entry is a
    // symbolic link, the link is made again as a symbolic link from this entry's place, under the same rule as
    // any other (its text may lead elsewhere from another depth).
    Outcome extractHardLink(int folder, const QByteArray &leaf, int depth, const QString &target,
                            const ArchiveEntry &info)
    {
        const std::optional<QString> linked = Archive::normalisedPath(target);
        if (!linked || linked->isEmpty() || !isBelow(*linked, m_wanted))
            return refuse(info.path, HardLinkReason);
        QStringList targetComponents = componentsOf(*linked);
        if (targetComponents.isEmpty())
            return refuse(info.path, HardLinkReason);
        const QByteArray targetName = NativePath::encode(targetComponents.takeLast());
        bool targetRefused = false;
        FileDescriptor targetFolder = openFolder(targetComponents, info.path, &targetRefused);
        if (!targetFolder)
            return targetRefused ? Outcome::Refused : Outcome::Failed;
        struct stat original;
        if (::fstatat(targetFolder.get(), targetName.constData(), &original, AT_SYMLINK_NOFOLLOW) != 0)
            return refuse(info.path, HardLinkReason);
        if (S_ISLNK(original.st_mode)) {
            char text[PATH_MAX];
            const ssize_t length = ::readlinkat(targetFolder.get(), targetName.constData(), text, sizeof text);
            if (length <= 0 || size_t(length) >= sizeof text)
                return refuse(info.path, HardLinkReason);
            return extractSymbolicLink(folder, leaf, depth, NativePath::decode(QByteArrayView(text, length)), info);
        }
        if (!S_ISREG(original.st_mode))
            return refuse(info.path, HardLinkReason);
        struct stat existing;
        if (::fstatat(folder, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0
            && existing.st_dev == original.st_dev && existing.st_ino == original.st_ino) {
            return Outcome::Written; // already that file
        }
        Temporary hardLink(folder, leaf);
        if (!hardLink.create([&](const QByteArray &name) {
                return ::linkat(targetFolder.get(), targetName.constData(), folder, name.constData(), 0) == 0;
            })
            || !hardLink.place()) {
            return refuse(info.path, HardLinkReason);
        }
        return Outcome::Written;
    }

    // A regular file: never written through a link, never with set-id bits. It is written under a hidden name and
    // takes the place of what stood at its name only when complete, so that a file there (and its other hard
    // links, which may lie outside the destination) is never changed and survives a failure or a stop.
    Outcome extractFile(int folder, const QByteArray &leaf, mode_t permissions, const ArchiveEntry &info)
    {
        struct stat existing;
        if (::fstatat(folder, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(existing.st_mode))
                return refuse(info.path, TakenReason);
            if (S_ISDIR(existing.st_mode)) // a folder is never replaced by a file
                return fail(leaf, EISDIR);
        }
        mode_t mode = permissions & 0777;
        if (mode == 0)
            mode = 0644;
        Temporary file(folder, leaf);
        FileDescriptor out = file.createFile(mode | S_IRUSR | S_IWUSR);
        if (!out)
            return fail(leaf, errno);
        while (!stopped()) {
            size_t filled = 0;
            bool ended = false;
            while (filled < m_buffer.size()) {
                const la_ssize_t got =
                    archive_read_data(m_reader.get(), m_buffer.data() + filled, m_buffer.size() - filled);
                if (got < 0) {
                    m_error = ArchiveError::unreadable(NativePath::decode(leaf), libraryReason(m_reader.get()));
                    return Outcome::Failed;
                }
                if (got == 0) {
                    ended = true;
                    break;
                }
                filled += size_t(got);
            }
            for (size_t written = 0; written < filled;) {
                const ssize_t n = ::write(out.get(), m_buffer.data() + written, filled - written);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return fail(leaf, errno);
                }
                written += size_t(n);
            }
            if (filled > 0 && m_progress)
                m_progress(qint64(filled));
            if (ended) {
                setTimes(folder, file.name(), out.get(), info);
                if (::close(out.release()) != 0 || !file.place())
                    return fail(leaf, errno);
                return Outcome::Written;
            }
        }
        m_error = Error::cancelled();
        return Outcome::Failed;
    }

    // Waits while paused, then tells whether the extraction is to stop.
    bool stopped()
    {
        if (m_pause)
            m_pause();
        return m_stop.stop_requested();
    }

    Outcome refuse(const QString &entryPath, const char *reason)
    {
        if (!m_refused.contains(entryPath))
            m_refused.append({ entryPath, CoreText::tr(reason) });
        return Outcome::Refused;
    }

    Outcome fail(const QByteArray &name, int code)
    {
        m_error = ArchiveError::fileSystem(NativePath::decode(name), code);
        return Outcome::Failed;
    }

    Reader m_reader;
    FileDescriptor m_base;
    bool m_whole;
    QString m_wanted;
    QString m_destinationName;
    const Archive::Progress &m_progress;
    std::stop_token m_stop;
    const Archive::PauseGate &m_pause;
    std::vector<char> m_buffer;
    Archive::Refusals m_refused;
    std::optional<Error> m_error;
};

struct Addition
{
    QString diskPath;
    QString archivePath;
};

Result<void> configureWriter(struct archive *reader, struct archive *writer, const QString &archiveName)
{
    const int format = archive_format(reader);
    const int family = format & ARCHIVE_FORMAT_BASE_MASK;
    int result = ARCHIVE_FATAL;
    switch (family) {
    case ARCHIVE_FORMAT_ZIP:
        result = archive_write_set_format_zip(writer);
        break;
    case ARCHIVE_FORMAT_7ZIP:
        result = archive_write_set_format_7zip(writer);
        break;
    case ARCHIVE_FORMAT_TAR:
        // ustar cannot hold long names: pax keeps every entry that fits in its plain ustar header and adds an
        // extended header only to those that do not.
        result = format == ARCHIVE_FORMAT_TAR_USTAR ? ARCHIVE_FATAL : archive_write_set_format(writer, format);
        if (result != ARCHIVE_OK)
            result = archive_write_set_format_pax_restricted(writer);
        break;
    case ARCHIVE_FORMAT_CPIO:
        result = archive_write_set_format(writer, format);
        if (result != ARCHIVE_OK)
            result = archive_write_set_format_cpio_newc(writer);
        break;
    default:
        break;
    }
    if (result != ARCHIVE_OK) {
        const char *name = archive_format_name(reader);
        return ArchiveError::notWritable(archiveName, name ? QString::fromUtf8(name) : QString());
    }
    // The same compression filters as the source, outermost last.
    const int filters = archive_filter_count(reader);
    for (int i = filters - 1; i >= 0; --i) {
        const int code = archive_filter_code(reader, i);
        if (code == ARCHIVE_FILTER_NONE)
            continue;
        if (archive_write_add_filter(writer, code) != ARCHIVE_OK) {
            const char *name = archive_filter_name(reader, i);
            return ArchiveError::notWritable(archiveName, name ? QString::fromUtf8(name) : QString());
        }
    }
    return {};
}

Result<void> copyData(struct archive *reader, struct archive *writer, std::vector<char> &buffer, const QString &name)
{
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, buffer.data(), buffer.size());
        if (got < 0)
            return ArchiveError::unreadable(name, libraryReason(reader));
        if (got == 0)
            return {};
        if (archive_write_data(writer, buffer.data(), size_t(got)) < 0)
            return ArchiveError::unreadable(name, libraryReason(writer));
    }
}

Result<void> writeFileData(const QString &diskPath, struct archive *writer, std::vector<char> &buffer)
{
    FileDescriptor fd(::open(NativePath::encode(diskPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd)
        return readFailure(diskPath, errno);
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return readFailure(diskPath, errno);
        }
        if (got == 0)
            return {};
        if (archive_write_data(writer, buffer.data(), size_t(got)) < 0)
            return ArchiveError::unreadable(fileName(diskPath), libraryReason(writer));
    }
}

// The names in a folder on disk, by their bytes, sorted.
Result<QStringList> folderNames(const QString &diskPath)
{
    DIR *dir = ::opendir(NativePath::encode(diskPath).constData());
    if (!dir)
        return readFailure(diskPath, errno);
    QStringList names;
    errno = 0;
    while (const struct dirent *item = ::readdir(dir)) {
        if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0)
            names << NativePath::decode(item->d_name);
    }
    const int code = errno;
    ::closedir(dir);
    if (code != 0)
        return readFailure(diskPath, code);
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the file or folder tree at `diskPath` as `archivePath`; links are stored as links, never followed.
Result<void> addFromDisk(const QString &diskPath, const QString &archivePath, struct archive *writer,
                         std::vector<char> &buffer)
{
    struct stat st;
    const QByteArray encoded = NativePath::encode(diskPath);
    if (::lstat(encoded.constData(), &st) != 0)
        return readFailure(diskPath, errno);
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
        return {}; // devices, pipes and sockets have no place in an archive
    EntryPointer entry(archive_entry_new(), &archive_entry_free);
    archive_entry_copy_stat(entry.get(), &st);
    archive_entry_set_uname(entry.get(), nullptr);
    archive_entry_set_gname(entry.get(), nullptr);
    setEntryText(entry.get(), archivePath, archive_entry_update_pathname_utf8, archive_entry_copy_pathname);
    if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(encoded.constData(), target, sizeof target - 1);
        if (length < 0)
            return readFailure(diskPath, errno);
        archive_entry_set_size(entry.get(), 0);
        setEntryText(entry.get(), NativePath::decode(QByteArrayView(target, length)), archive_entry_update_symlink_utf8,
                     archive_entry_copy_symlink);
    }
    if (S_ISDIR(st.st_mode))
        archive_entry_set_size(entry.get(), 0);
    if (Result<void> written = writeHeader(writer, entry.get(), fileName(diskPath)); !written)
        return written;
    if (S_ISREG(st.st_mode)) {
        if (Result<void> written = writeFileData(diskPath, writer, buffer); !written)
            return written;
    }
    if (S_ISDIR(st.st_mode)) {
        const Result<QStringList> names = folderNames(diskPath);
        if (!names)
            return names.error();
        for (const QString &name : *names) {
            if (Result<void> added = addFromDisk(diskPath + '/' + name, archivePath + '/' + name, writer, buffer);
                !added)
                return added;
        }
    }
    return {};
}

// Reads the whole archive, data included, so that a damaged result is found before it replaces the original.
// Failures name the archive as `name`.
Result<void> verifyArchive(const QString &path, const QString &name)
{
    Result<Reader> reader = openReader(path);
    if (!reader)
        return reader.error();
    std::vector<char> buffer(ChunkSize);
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader->get(), &entry);
        if (r == ARCHIVE_EOF)
            return {};
        if (r < ARCHIVE_WARN)
            return ArchiveError::unreadable(name, libraryReason(reader->get()));
        for (;;) {
            const la_ssize_t got = archive_read_data(reader->get(), buffer.data(), buffer.size());
            if (got == 0)
                break;
            if (got < 0)
                return ArchiveError::unreadable(name, libraryReason(reader->get()));
        }
    }
}

// The temporary sibling of a rewrite, removed unless it took the original's place.
struct TemporaryFile
{
    QByteArray path;
    bool keep = false;
    ~TemporaryFile()
    {
        if (!keep && !path.isEmpty())
            ::unlink(path.constData());
    }
};

// Copies the archive into a hidden sibling, leaving out the entries `drop` refuses, putting `replacement` in the
// place of the entry at `replacePath`, and appending `additions`; then proves the copy and renames it over the
// original (the target of a link, when the archive is reached through one).
Result<void> rewrite(const QString &archivePath, const std::function<bool(const QString &)> &drop,
                     const QString &replacePath, const QString &replacement, const std::vector<Addition> &additions)
{
    const QString name = fileName(archivePath);
    char resolved[PATH_MAX];
    if (!::realpath(NativePath::encode(archivePath).constData(), resolved))
        return ArchiveError::fileSystem(name, errno);
    const QString target = NativePath::decode(resolved);
    std::lock_guard serial(rewriteLock(target));

    struct stat original;
    if (::stat(resolved, &original) != 0)
        return ArchiveError::fileSystem(name, errno);
    Result<Reader> opened = openReader(target);
    if (!opened)
        return opened.error();
    Reader reader = std::move(*opened);

    TemporaryFile temporary { NativePath::encode(parentOf(target) + "/." + fileName(target) + ".XXXXXX") };
    FileDescriptor tempFd(::mkostemp(temporary.path.data(), O_CLOEXEC));
    if (!tempFd) {
        temporary.path.clear();
        return ArchiveError::fileSystem(name, errno);
    }

    std::vector<char> buffer(ChunkSize);
    Writer writer;
    bool replaced = false;
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN)
            return ArchiveError::unreadable(name, libraryReason(reader.get()));
        if (!writer) {
            // The format is known once the first header is read.
            writer.reset(archive_write_new());
            if (Result<void> configured = configureWriter(reader.get(), writer.get(), name); !configured)
                return configured;
            if (archive_write_open_fd(writer.get(), tempFd.get()) != ARCHIVE_OK)
                return ArchiveError::unreadable(name, libraryReason(writer.get()));
        }
        const QString path = Archive::normalisedPath(rawPath(entry)).value_or(QString());
        if (rawPath(entry).isEmpty())
            return ArchiveError::unreadableEntryName(name);
        if (!path.isEmpty() && drop && drop(path))
            continue;
        if (isEncrypted(entry))
            return ArchiveError::encrypted(name);
        const bool isReplaced =
            !replacePath.isEmpty() && path == replacePath && archive_entry_filetype(entry) == AE_IFREG;
        if (isReplaced) {
            struct stat st;
            if (::stat(NativePath::encode(replacement).constData(), &st) != 0)
                return readFailure(replacement, errno);
            EntryPointer copy(archive_entry_clone(entry), &archive_entry_free);
            archive_entry_set_size(copy.get(), st.st_size);
            archive_entry_set_mtime(copy.get(), st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
            if (Result<void> written = writeHeader(writer.get(), copy.get(), name); !written)
                return written;
            if (Result<void> written = writeFileData(replacement, writer.get(), buffer); !written)
                return written;
            replaced = true;
            continue;
        }
        // The entry's texts are set again from what was read, losslessly: a zip entry flagged as UTF-8 whose name
        // is not has no name in the locale's form, which the writer would read.
        EntryPointer copy(archive_entry_clone(entry), &archive_entry_free);
        setEntryText(copy.get(), rawPath(entry), archive_entry_update_pathname_utf8, archive_entry_copy_pathname);
        if (archive_entry_symlink(entry) || archive_entry_symlink_utf8(entry))
            setEntryText(copy.get(), linkText(entry), archive_entry_update_symlink_utf8, archive_entry_copy_symlink);
        if (archive_entry_hardlink(entry) || archive_entry_hardlink_utf8(entry))
            setEntryText(copy.get(), hardlinkText(entry), archive_entry_update_hardlink_utf8,
                         archive_entry_copy_hardlink);
        if (Result<void> written = writeHeader(writer.get(), copy.get(), name); !written)
            return written;
        if (archive_entry_filetype(entry) == AE_IFREG) {
            if (Result<void> copied = copyData(reader.get(), writer.get(), buffer, name); !copied)
                return copied;
        }
    }
    if (!replacePath.isEmpty() && !replaced)
        return ArchiveError::notFound(replacePath);
    if (!writer) {
        // An empty archive tells no format: only the formats the name promises can be written.
        return ArchiveError::unreadable(name, CoreText::tr(DamagedReason));
    }
    for (const Addition &addition : additions) {
        if (Result<void> added = addFromDisk(addition.diskPath, addition.archivePath, writer.get(), buffer); !added)
            return added;
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return ArchiveError::unreadable(name, libraryReason(writer.get()));
    writer.reset();
    if (::fsync(tempFd.get()) != 0)
        return ArchiveError::fileSystem(name, errno);
    // Keep the original's permissions (and owner, where allowed).
    ::fchmod(tempFd.get(), original.st_mode & 07777);
    if (::fchown(tempFd.get(), original.st_uid, original.st_gid) != 0)
        ::fchmod(tempFd.get(), original.st_mode & 0777);
    tempFd.reset();
    if (Result<void> verified = verifyArchive(NativePath::decode(temporary.path), name); !verified)
        return verified;
    if (::rename(temporary.path.constData(), resolved) != 0)
        return ArchiveError::fileSystem(name, errno);
    temporary.keep = true;
    return {};
}

} // namespace

Result<void> Archive::createZip(const QString &archivePath, const QString &folder, const QStringList &names)
{
    const QString name = fileName(archivePath);
    TemporaryFile written { NativePath::encode(archivePath) };
    FileDescriptor fd(::open(written.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) {
        written.path.clear(); // not ours to remove
        return ArchiveError::fileSystem(name, errno);
    }
    Writer writer(archive_write_new());
    if (archive_write_set_format_zip(writer.get()) != ARCHIVE_OK
        || archive_write_open_fd(writer.get(), fd.get()) != ARCHIVE_OK)
        return ArchiveError::unreadable(name, libraryReason(writer.get()));
    std::vector<char> buffer(ChunkSize);
    for (const QString &item : names) {
        if (Result<void> added = addFromDisk(folder + u'/' + item, item, writer.get(), buffer); !added)
            return added;
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return ArchiveError::unreadable(name, libraryReason(writer.get()));
    writer.reset();
    if (::close(fd.release()) != 0)
        return ArchiveError::fileSystem(name, errno);
    written.keep = true;
    return {};
}

bool Archive::isArchive(const QString &path)
{
    const QString name = fileName(path).toLower();
    static const QStringList extensions { "zip", "jar", "cbz",  "7z",  "rar", "cbr", "tar",
                                          "tgz", "tbz", "tbz2", "txz", "iso", "xar", "cpio" };
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0 && extensions.contains(name.mid(dot + 1)))
        return true;
    for (const char *suffix : { ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.lz", ".tar.z" }) {
        if (name.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

namespace {

QString suffixOf(const QString &path)
{
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

bool Archive::canUpdate(const QString &path)
{
    if (!isArchive(path))
        return false;
    const QString extension = suffixOf(path).toLower();
    return extension != "rar" && extension != "cbr" && extension != "iso" && extension != "xar";
}

std::optional<QString> Archive::normalisedPath(const QString &raw)
{
    // Most paths are clean already: no empty, "." or ".." component.
    bool clean = !raw.isEmpty() && raw.front() != '/' && raw.back() != '/';
    for (qsizetype i = 0; clean && i < raw.size(); ++i) {
        if (raw.at(i) != '.')
            continue;
        const bool starts = i == 0 || raw.at(i - 1) == '/';
        if (starts && (i + 1 == raw.size() || raw.at(i + 1) == '/' || raw.at(i + 1) == '.'))
            clean = false;
    }
    if (clean && !raw.contains(QLatin1String("//")))
        return raw;
    QStringList parts;
    for (const QString &component : raw.split('/')) {
        if (component.isEmpty() || component == QLatin1String("."))
            continue;
        if (component == QLatin1String(".."))
            return std::nullopt;
        parts << component;
    }
    return parts.join('/');
}

Result<Archive::Listing> Archive::list(const QString &archivePath, std::stop_token stop)
{
    Result<Reader> reader = openReader(archivePath);
    if (!reader)
        return reader.error();
    Listing listing;
    ArchiveEntries &entries = listing.entries;
    QHash<QString, qsizetype> folders; // folder path -> index in `entries`
    QHash<QString, qsizetype> others; // path of a file or link -> index in `entries`
    struct archive_entry *entry = nullptr;
    for (;;) {
        if (stop.stop_requested())
            return Error::cancelled();
        const int r = archive_read_next_header(reader->get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            if (archive_read_has_encrypted_entries(reader->get()) > 0)
                return ArchiveError::encrypted(fileName(archivePath));
            return ArchiveError::unreadable(fileName(archivePath), libraryReason(reader->get()));
        }
        if (isEncrypted(entry))
            return ArchiveError::encrypted(fileName(archivePath));
        const QString raw = rawPath(entry);
        const std::optional<QString> path = normalisedPath(raw);
        if (!path || isSpecial(entry) || raw.isEmpty()) {
            // (An entry whose name the library can't give, such as one flagged as UTF-8 that is not, is told too.)
            listing.skipped.append(raw.isEmpty() ? CoreText::tr(UnreadableNameText) : raw);
            continue;
        }
        if (path->isEmpty())
            continue;
        ArchiveEntry item = entryFrom(entry, *path);
        // Parent folders that the archive does not store come first, as folder entries; none can stand where a
        // file or link is listed.
        QStringList missing;
        bool blocked = false;
        for (QString parent = item.parentPath(); !parent.isEmpty() && !folders.contains(parent);) {
            if (others.contains(parent)) {
                blocked = true;
                break;
            }
            missing.prepend(parent);
            const qsizetype slash = parent.lastIndexOf('/');
            parent = slash < 0 ? QString() : parent.left(slash);
        }
        if (blocked || (!item.isDirectory && folders.contains(item.path))
            || (item.isDirectory && others.contains(item.path))) {
            listing.skipped.append(raw);
            continue;
        }
        for (const QString &folder : missing) {
            ArchiveEntry implicit;
            implicit.path = folder;
            implicit.isDirectory = true;
            folders.insert(folder, entries.size());
            entries.append(implicit);
        }
        if (item.isDirectory) {
            const auto known = folders.constFind(item.path);
            if (known != folders.constEnd()) {
                entries[*known] = item; // a stored folder that an earlier entry implied
                continue;
            }
            folders.insert(item.path, entries.size());
        } else if (const auto known = others.constFind(item.path); known != others.constEnd()) {
            entries[*known] = item; // a later entry of the same path takes the place of the earlier
            continue;
        } else {
            others.insert(item.path, entries.size());
        }
        entries.append(item);
    }
    return listing;
}

ArchiveEntries Archive::children(const QString &folderPath, const ArchiveEntries &entries)
{
    ArchiveEntries result;
    for (const ArchiveEntry &entry : entries) {
        if (entry.parentPath() == folderPath)
            result.append(entry);
    }
    return result;
}

qint64 Archive::size(const QString &path, const ArchiveEntries &entries)
{
    qint64 total = 0;
    for (const ArchiveEntry &entry : entries) {
        if (!entry.isDirectory && isBelow(entry.path, path))
            total += entry.size;
    }
    return total;
}

bool Archive::Refusals::contains(const QString &path) const
{
    return std::any_of(begin(), end(), [&](const Refused &refused) { return refused.path == path; });
}

QStringList Archive::Refusals::paths() const
{
    QStringList out;
    for (const Refused &refused : *this)
        out.append(refused.path);
    return out;
}

Result<Archive::Refusals> Archive::extract(const QString &entryPath, const QString &archivePath, const QString &destination,
                                     const Progress &progress, std::stop_token stop, const PauseGate &pause)
{
    const std::optional<QString> wanted = normalisedPath(entryPath);
    if (!wanted)
        return ArchiveError::notFound(entryPath);
    const bool whole = wanted->isEmpty();
    const QString cleanDestination = cleanDiskPath(destination);
    const QString destinationName = fileName(cleanDestination);
    if (!whole
        && (destinationName.isEmpty() || destinationName == QLatin1String(".") || destinationName == QLatin1String("..")
            || cleanDestination == QLatin1String("/")))
        return ArchiveError::fileSystem(cleanDestination, EINVAL);
    // `base` is the folder that everything is written below, never through a link made by the archive.
    FileDescriptor base;
    if (whole) {
        const QByteArray encoded = NativePath::encode(cleanDestination);
        ::mkdir(encoded.constData(), 0755);
        base.reset(::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        base.reset(
            ::open(NativePath::encode(parentOf(cleanDestination)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!base)
        return ArchiveError::fileSystem(cleanDestination, errno);
    Result<Reader> reader = openReader(archivePath);
    if (!reader)
        return reader.error();
    Extraction extraction(std::move(*reader), std::move(base), whole, *wanted, destinationName, progress,
                          std::move(stop), pause);
    return extraction.run(archivePath, entryPath);
}

Result<void> Archive::update(const QString &archivePath, const QString &entryPath, const QString &replacement)
{
    const std::optional<QString> path = normalisedPath(entryPath);
    if (!path || path->isEmpty())
        return ArchiveError::notFound(entryPath);
    if (!canUpdate(archivePath))
        return ArchiveError::notWritable(fileName(archivePath), suffixOf(archivePath));
    return rewrite(archivePath, {}, *path, replacement, {});
}

Result<void> Archive::add(const QStringList &files, const QString &folderPath, const QString &archivePath,
                          const QHash<QString, QString> &names)
{
    if (!canUpdate(archivePath))
        return ArchiveError::notWritable(fileName(archivePath), suffixOf(archivePath));
    const QString folder = normalisedPath(folderPath).value_or(QString());
    std::vector<Addition> additions;
    QStringList targets;
    for (const QString &file : files) {
        const QString name = names.value(file, fileName(file));
        const std::optional<QString> cleanName = normalisedPath(name);
        if (!cleanName || cleanName->isEmpty() || cleanName->contains('/'))
            return ArchiveError::fileSystem(name, EINVAL);
        const QString target = folder.isEmpty() ? *cleanName : folder + '/' + *cleanName;
        additions.push_back({ file, target });
        targets << target;
    }
    const auto drop = [&](const QString &path) {
        for (const QString &target : targets) {
            if (isBelow(path, target))
                return true;
        }
        return false;
    };
    return rewrite(archivePath, drop, {}, {}, additions);
}

Result<void> Archive::scanFiles(const QString &archivePath, const std::function<bool(const ArchiveEntry &)> &wanted,
                                std::stop_token stop, const Consume &consume)
{
    Result<Reader> opened = openReader(archivePath);
    if (!opened)
        return opened.error();
    struct archive *reader = opened->get();
    QByteArray piece;
    struct archive_entry *entry = nullptr;
    for (;;) {
        if (stop.stop_requested())
            return Error::cancelled();
        const int r = archive_read_next_header(reader, &entry);
        if (r == ARCHIVE_EOF)
            return {};
        if (r < ARCHIVE_WARN)
            return ArchiveError::unreadable(fileName(archivePath), libraryReason(reader));
        const auto type = archive_entry_filetype(entry);
        if (type != AE_IFREG)
            continue;
        const std::optional<QString> path = normalisedPath(rawPath(entry));
        if (!path || path->isEmpty())
            continue;
        const ArchiveEntry item = entryFrom(entry, *path);
        if (wanted && !wanted(item))
            continue;
        if (isEncrypted(entry))
            return ArchiveError::encrypted(fileName(archivePath));
        for (;;) {
            if (stop.stop_requested())
                return Error::cancelled();
            piece.resize(qsizetype(ChunkSize));
            const la_ssize_t got = archive_read_data(reader, piece.data(), ChunkSize);
            if (got < 0)
                return ArchiveError::unreadable(fileName(archivePath), libraryReason(reader));
            if (got == 0)
                break;
            piece.resize(qsizetype(got));
            if (!consume(item, piece))
                break;
        }
    }
}
