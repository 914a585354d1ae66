#include "Archive.h"

#include "Config/CoreText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t ChunkSize = 1024 * 1024;
const char *const DamagedReason = QT_TRANSLATE_NOOP("CoreText", "unknown format or damaged file");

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

class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept
        : m_fd(other.release())
    {
    }
    Fd &operator=(Fd &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

void setError(ArchiveError *error, const ArchiveError &value)
{
    if (error)
        *error = value;
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A file on disk that an archive is to take in cannot be read: told as a read failure, with the system's reason.
ArchiveError readFailure(const QString &diskPath, int code)
{
    return ArchiveError::unreadable(fileName(diskPath), QString::fromLocal8Bit(std::strerror(code)));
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

Reader openReader(const QString &archivePath, ArchiveError *error)
{
    // Failing to open the archive is a failure to read it, told with the system's reason.
    const auto fail = [&](int code) {
        setError(error, ArchiveError::unreadable(fileName(archivePath), QString::fromLocal8Bit(std::strerror(code))));
        return Reader();
    };
    // Only a regular file is read: opening a pipe named like an archive would wait for a writer for ever, and a
    // device would never end. The open does not block; the type is checked on what was opened.
    const int fd = ::open(QFile::encodeName(archivePath).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(errno);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int code = errno;
        ::close(fd);
        if (S_ISDIR(info.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(info.st_mode) && info.st_mode != 0) {
            setError(error, ArchiveError::unreadable(fileName(archivePath), CoreText::tr(DamagedReason)));
            return {};
        }
        return fail(code);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Reader reader(archive_read_new());
    reader.get_deleter().fd = fd;
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    if (archive_read_open_fd(reader.get(), fd, 256 * 1024) != ARCHIVE_OK) {
        setError(error, ArchiveError::unreadable(fileName(archivePath), libraryReason(reader.get())));
        return {};
    }
    return reader;
}

// A text of an entry, in UTF-8 where the archive gives it so, else in the local encoding.
QString entryText(struct archive_entry *entry, const char *(*utf8)(struct archive_entry *),
                  const char *(*local)(struct archive_entry *))
{
    if (const char *text = utf8(entry))
        return QString::fromUtf8(text);
    if (const char *text = local(entry))
        return QString::fromLocal8Bit(text);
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
        e.modified = QDateTime::fromMSecsSinceEpoch(
            qint64(archive_entry_mtime(entry)) * 1000 + archive_entry_mtime_nsec(entry) / 1000000, Qt::UTC);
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

// ---- Extraction -------------------------------------------------------------------------------------------------

class Extractor
{
public:
    Extractor(ArchiveError *error, QStringList *refused)
        : m_error(error)
        , m_refused(refused)
    {
    }

    // Opens the folder at `components` below `base`, creating missing folders and never following a link.
    Fd openFolder(int base, const QStringList &components, const QString &entryPath, bool *refusedOut)
    {
        Fd current(::fcntl(base, F_DUPFD_CLOEXEC, 0));
        for (const QString &component : components) {
            const QByteArray name = QFile::encodeName(component);
            int fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                if (::mkdirat(current.get(), name.constData(), 0755) != 0 && errno != EEXIST) {
                    fail(component, errno);
                    return {};
                }
                fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            }
            if (fd < 0) {
                if (errno == ELOOP || errno == ENOTDIR) {
                    // A link or a file stands where a folder should be: writing through it could leave the target.
                    refuse(entryPath);
                    *refusedOut = true;
                    return {};
                }
                fail(component, errno);
                return {};
            }
            current.reset(fd);
        }
        return current;
    }

    void refuse(const QString &entryPath)
    {
        if (m_refused && !m_refused->contains(entryPath))
            m_refused->append(entryPath);
    }

    void fail(const QString &name, int code) { setError(m_error, ArchiveError::fileSystem(name, code)); }

private:
    ArchiveError *m_error;
    QStringList *m_refused;
};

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
    Temporary(int folder, const QString &name)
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
            const QString prefix =
                QStringLiteral(".vennadel-%1-").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
            QString candidate = prefix + m_target;
            QByteArray encoded = QFile::encodeName(candidate);
            while (encoded.size() > NAME_MAX) {
                candidate.chop(1);
                encoded = QFile::encodeName(candidate);
            }
            if (make(encoded)) {
                m_name = encoded;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }

    // Creates an empty file for writing, never through a link, with `mode` (the umask applies).
    Fd createFile(mode_t mode)
    {
        Fd fd;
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
        if (::renameat(m_folder, m_name.constData(), m_folder, QFile::encodeName(m_target).constData()) != 0)
            return false;
        m_placed = true;
        return true;
    }

private:
    int m_folder;
    QString m_target;
    QByteArray m_name;
    bool m_placed = false;
};

// ---- Rewriting --------------------------------------------------------------------------------------------------

struct Addition
{
    QString diskPath;
    QString archivePath;
};

bool configureWriter(struct archive *reader, struct archive *writer, const QString &archiveName, ArchiveError *error)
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
        result = archive_write_set_format(writer, format);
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
        setError(error, ArchiveError::notWritable(archiveName, name ? QString::fromUtf8(name) : QString()));
        return false;
    }
    // The same compression filters as the source, outermost last.
    const int filters = archive_filter_count(reader);
    for (int i = filters - 1; i >= 0; --i) {
        const int code = archive_filter_code(reader, i);
        if (code == ARCHIVE_FILTER_NONE)
            continue;
        if (archive_write_add_filter(writer, code) != ARCHIVE_OK) {
            const char *name = archive_filter_name(reader, i);
            setError(error, ArchiveError::notWritable(archiveName, name ? QString::fromUtf8(name) : QString()));
            return false;
        }
    }
    return true;
}

bool copyData(struct archive *reader, struct archive *writer, std::vector<char> &buffer, const QString &name,
              ArchiveError *error)
{
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, buffer.data(), buffer.size());
        if (got < 0) {
            setError(error, ArchiveError::unreadable(name, libraryReason(reader)));
            return false;
        }
        if (got == 0)
            return true;
        if (archive_write_data(writer, buffer.data(), size_t(got)) < 0) {
            setError(error, ArchiveError::unreadable(name, libraryReason(writer)));
            return false;
        }
    }
}

bool writeFileData(const QString &diskPath, struct archive *writer, std::vector<char> &buffer, ArchiveError *error)
{
    Fd fd(::open(QFile::encodeName(diskPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) {
        setError(error, readFailure(diskPath, errno));
        return false;
    }
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            setError(error, readFailure(diskPath, errno));
            return false;
        }
        if (got == 0)
            return true;
        if (archive_write_data(writer, buffer.data(), size_t(got)) < 0) {
            setError(error, ArchiveError::unreadable(fileName(diskPath), libraryReason(writer)));
            return false;
        }
    }
}

// Writes the file or folder tree at `diskPath` as `archivePath`; links are stored as links, never followed.
bool addFromDisk(const QString &diskPath, const QString &archivePath, struct archive *writer, std::vector<char> &buffer,
                 ArchiveError *error)
{
    struct stat st;
    const QByteArray encoded = QFile::encodeName(diskPath);
    if (::lstat(encoded.constData(), &st) != 0) {
        setError(error, readFailure(diskPath, errno));
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
        return true; // devices, pipes and sockets have no place in an archive
    std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                               &archive_entry_free);
    archive_entry_copy_stat(entry.get(), &st);
    archive_entry_set_uname(entry.get(), nullptr);
    archive_entry_set_gname(entry.get(), nullptr);
    archive_entry_update_pathname_utf8(entry.get(), archivePath.toUtf8().constData());
    if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(encoded.constData(), target, sizeof target - 1);
        if (length < 0) {
            setError(error, readFailure(diskPath, errno));
            return false;
        }
        target[length] = 0;
        archive_entry_set_size(entry.get(), 0);
        archive_entry_update_symlink_utf8(entry.get(), QFile::decodeName(target).toUtf8().constData());
    }
    if (S_ISDIR(st.st_mode))
        archive_entry_set_size(entry.get(), 0);
    if (archive_write_header(writer, entry.get()) < ARCHIVE_WARN) {
        setError(error, ArchiveError::unreadable(fileName(diskPath), libraryReason(writer)));
        return false;
    }
    if (S_ISREG(st.st_mode) && !writeFileData(diskPath, writer, buffer, error))
        return false;
    if (S_ISDIR(st.st_mode)) {
        QDir dir(diskPath);
        const QStringList names =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names) {
            if (!addFromDisk(diskPath + '/' + name, archivePath + '/' + name, writer, buffer, error))
                return false;
        }
    }
    return true;
}

// Reads the whole archive, data included, so that a damaged result is found before it replaces the original.
bool verifyArchive(const QString &path, ArchiveError *error)
{
    Reader reader = openReader(path, error);
    if (!reader)
        return false;
    std::vector<char> buffer(ChunkSize);
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN) {
            setError(error, ArchiveError::unreadable(fileName(path), libraryReason(reader.get())));
            return false;
        }
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer.data(), buffer.size());
            if (got == 0)
                break;
            if (got < 0) {
                setError(error, ArchiveError::unreadable(fileName(path), libraryReason(reader.get())));
                return false;
            }
        }
    }
}

// Copies the archive into a hidden sibling, leaving out the entries `drop` refuses, putting `replacement` in the
// place of the entry at `replacePath`, and appending `additions`; then proves the copy and renames it over the
// original (the target of a link, when the archive is reached through one).
bool rewrite(const QString &archivePath, const std::function<bool(const QString &)> &drop, const QString &replacePath,
             const QString &replacement, const std::vector<Addition> &additions, ArchiveError *error)
{
    const QString name = fileName(archivePath);
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(archivePath).constData(), resolved)) {
        setError(error, ArchiveError::fileSystem(name, errno));
        return false;
    }
    const QString target = QFile::decodeName(resolved);
    std::lock_guard serial(rewriteLock(target));

    struct stat original;
    if (::stat(resolved, &original) != 0) {
        setError(error, ArchiveError::fileSystem(name, errno));
        return false;
    }
    Reader reader = openReader(target, error);
    if (!reader)
        return false;

    const QFileInfo info(target);
    QByteArray temporary = QFile::encodeName(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    Fd tempFd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!tempFd) {
        setError(error, ArchiveError::fileSystem(name, errno));
        return false;
    }
    struct TempRemover
    {
        QByteArray path;
        bool keep = false;
        ~TempRemover()
        {
            if (!keep)
                ::unlink(path.constData());
        }
    } remover { temporary };

    std::vector<char> buffer(ChunkSize);
    Writer writer;
    bool replaced = false;
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            setError(error, ArchiveError::unreadable(name, libraryReason(reader.get())));
            return false;
        }
        if (!writer) {
            // The format is known once the first header is read.
            writer.reset(archive_write_new());
            if (!configureWriter(reader.get(), writer.get(), name, error))
                return false;
            if (archive_write_open_fd(writer.get(), tempFd.get()) != ARCHIVE_OK) {
                setError(error, ArchiveError::unreadable(name, libraryReason(writer.get())));
                return false;
            }
        }
        const QString path = Archive::normalisedPath(rawPath(entry)).value_or(QString());
        if (!path.isEmpty() && drop && drop(path))
            continue;
        if (isEncrypted(entry)) {
            setError(error, ArchiveError::encrypted(name));
            return false;
        }
        const bool isReplaced =
            !replacePath.isEmpty() && path == replacePath && archive_entry_filetype(entry) == AE_IFREG;
        if (isReplaced) {
            struct stat st;
            if (::stat(QFile::encodeName(replacement).constData(), &st) != 0) {
                setError(error, readFailure(replacement, errno));
                return false;
            }
            std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> copy(archive_entry_clone(entry),
                                                                                      &archive_entry_free);
            archive_entry_set_size(copy.get(), st.st_size);
            archive_entry_set_mtime(copy.get(), st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
            if (archive_write_header(writer.get(), copy.get()) < ARCHIVE_WARN) {
                setError(error, ArchiveError::unreadable(name, libraryReason(writer.get())));
                return false;
            }
            if (!writeFileData(replacement, writer.get(), buffer, error))
                return false;
            replaced = true;
            continue;
        }
        if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN) {
            setError(error, ArchiveError::unreadable(name, libraryReason(writer.get())));
            return false;
        }
        if (archive_entry_filetype(entry) == AE_IFREG && !copyData(reader.get(), writer.get(), buffer, name, error))
            return false;
    }
    if (!replacePath.isEmpty() && !replaced) {
        setError(error, ArchiveError::notFound(replacePath));
        return false;
    }
    if (!writer) {
        // An empty archive tells no format: only the formats the name promises can be written.
        setError(error, ArchiveError::unreadable(name, CoreText::tr(DamagedReason)));
        return false;
    }
    for (const Addition &addition : additions) {
        if (!addFromDisk(addition.diskPath, addition.archivePath, writer.get(), buffer, error))
            return false;
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        setError(error, ArchiveError::unreadable(name, libraryReason(writer.get())));
        return false;
    }
    writer.reset();
    if (::fsync(tempFd.get()) != 0) {
        setError(error, ArchiveError::fileSystem(name, errno));
        return false;
    }
    // Keep the original's permissions (and owner, where allowed).
    ::fchmod(tempFd.get(), original.st_mode & 07777);
    if (::fchown(tempFd.get(), original.st_uid, original.st_gid) != 0)
        ::fchmod(tempFd.get(), original.st_mode & 0777);
    tempFd.reset();
    if (!verifyArchive(QFile::decodeName(temporary), error)) {
        if (error && error->kind == ArchiveError::Kind::Unreadable)
            error->name = name;
        return false;
    }
    if (::rename(temporary.constData(), resolved) != 0) {
        setError(error, ArchiveError::fileSystem(name, errno));
        return false;
    }
    remover.keep = true;
    return true;
}

} // namespace

bool Archive::isArchive(const QString &path)
{
    const QString name = QFileInfo(path).fileName().toLower();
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

bool Archive::canUpdate(const QString &path)
{
    if (!isArchive(path))
        return false;
    const QString extension = QFileInfo(path).suffix().toLower();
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

std::optional<ArchiveEntries> Archive::list(const QString &archivePath, ArchiveError *error, QStringList *skipped,
                                            const IsCancelled &isCancelled)
{
    Reader reader = openReader(archivePath, error);
    if (!reader)
        return std::nullopt;
    ArchiveEntries entries;
    QHash<QString, qsizetype> folders; // folder path -> index in `entries`
    struct archive_entry *entry = nullptr;
    for (;;) {
        if (isCancelled && isCancelled()) {
            setError(error, ArchiveError::cancelled());
            return std::nullopt;
        }
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            if (archive_read_has_encrypted_entries(reader.get()) > 0)
                setError(error, ArchiveError::encrypted(fileName(archivePath)));
            else
                setError(error, ArchiveError::unreadable(fileName(archivePath), libraryReason(reader.get())));
            return std::nullopt;
        }
        if (isEncrypted(entry)) {
            setError(error, ArchiveError::encrypted(fileName(archivePath)));
            return std::nullopt;
        }
        const QString raw = rawPath(entry);
        const std::optional<QString> path = normalisedPath(raw);
        if (!path || isSpecial(entry)) {
            if (skipped)
                skipped->append(raw);
            continue;
        }
        if (path->isEmpty())
            continue;
        ArchiveEntry item = entryFrom(entry, *path);
        // Parent folders that the archive does not store come first, as folder entries.
        QStringList missing;
        for (QString parent = item.parentPath(); !parent.isEmpty() && !folders.contains(parent);) {
            missing.prepend(parent);
            const qsizetype slash = parent.lastIndexOf('/');
            parent = slash < 0 ? QString() : parent.left(slash);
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
        }
        entries.append(item);
    }
    return entries;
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

bool Archive::extract(const QString &entryPath, const QString &archivePath, const QString &destination,
                      const Progress &progress, const ShouldContinue &shouldContinue, ArchiveError *error,
                      QStringList *refused)
{
    const std::optional<QString> wanted = normalisedPath(entryPath);
    if (!wanted) {
        setError(error, ArchiveError::notFound(entryPath));
        return false;
    }
    const bool whole = wanted->isEmpty();
    const QString cleanDestination = QDir::cleanPath(destination);
    const QFileInfo destinationInfo(cleanDestination);
    const QString destinationName = destinationInfo.fileName();
    if (!whole && (destinationName.isEmpty() || destinationName == QLatin1String(".."))) {
        setError(error, ArchiveError::fileSystem(cleanDestination, EINVAL));
        return false;
    }
    // `base` is the folder that everything is written below, never through a link made by the archive.
    Fd base;
    if (whole) {
        ::mkdir(QFile::encodeName(cleanDestination).constData(), 0755);
        base.reset(::open(QFile::encodeName(cleanDestination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        base.reset(
            ::open(QFile::encodeName(destinationInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!base) {
        setError(error, ArchiveError::fileSystem(cleanDestination, errno));
        return false;
    }

    Reader reader = openReader(archivePath, error);
    if (!reader)
        return false;
    Extractor extractor(error, refused);
    std::vector<char> buffer(ChunkSize);
    bool matched = false;
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            setError(error, ArchiveError::unreadable(fileName(archivePath), libraryReason(reader.get())));
            return false;
        }
        const QString raw = rawPath(entry);
        const std::optional<QString> path = normalisedPath(raw);
        if (!path) {
            // A ".." entry can only be meant to leave the target when it lies in what is extracted.
            if (whole || raw.contains(*wanted))
                extractor.refuse(raw);
            continue;
        }
        if (path->isEmpty() || !isBelow(*path, *wanted))
            continue;
        matched = true;
        // The components below `base`: the destination's own name, then the rest of the entry's path.
        QStringList components;
        if (!whole)
            components << destinationName;
        const QString rest = whole ? *path : path->mid(wanted->size());
        for (const QString &part : rest.split('/', Qt::SkipEmptyParts))
            components << part;
        if (components.isEmpty())
            continue;
        if (isSpecial(entry)) {
            extractor.refuse(*path);
            continue;
        }
        if (isEncrypted(entry)) {
            setError(error, ArchiveError::encrypted(fileName(archivePath)));
            return false;
        }
        const QString leaf = components.takeLast();
        bool wasRefused = false;
        Fd folder = extractor.openFolder(base.get(), components, *path, &wasRefused);
        if (!folder) {
            if (wasRefused) {
                continue;
            }
            return false;
        }
        const QByteArray leafName = QFile::encodeName(leaf);
        const ArchiveEntry info = entryFrom(entry, *path);
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            if (::mkdirat(folder.get(), leafName.constData(), 0755) != 0 && errno != EEXIST) {
                extractor.fail(leaf, errno);
                return false;
            }
            struct stat st;
            if (::fstatat(folder.get(), leafName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) {
                extractor.refuse(*path);
            }
            continue;
        }
        if (type == AE_IFLNK) {
            // Depth of the link's folder below the extraction root (the destination folder, or for a single link
            // its own folder).
            const int depth = int(components.size()) - (whole ? 0 : 1);
            const std::optional<QString> text = safeLinkText(info.linkTarget, std::max(0, depth));
            if (!text) {
                extractor.refuse(*path);
                continue;
            }
            Temporary link(folder.get(), leaf);
            const QByteArray linkText = QFile::encodeName(*text);
            if (!link.create([&](const QByteArray &name) {
                    return ::symlinkat(linkText.constData(), folder.get(), name.constData()) == 0;
                })) {
                extractor.fail(leaf, errno);
                return false;
            }
            setTimes(folder.get(), link.name(), -1, info);
            if (!link.place()) {
                extractor.fail(leaf, errno);
                return false;
            }
            continue;
        }
        if (!hardlinkText(entry).isEmpty() && archive_entry_size(entry) <= 0) {
            // A hard link to an earlier entry: copy that entry's file when it was extracted here.
            const std::optional<QString> linked = normalisedPath(hardlinkText(entry));
            if (!linked || !isBelow(*linked, *wanted)) {
                extractor.refuse(*path);
                continue;
            }
            QStringList targetComponents;
            if (!whole)
                targetComponents << destinationName;
            for (const QString &part : (whole ? *linked : linked->mid(wanted->size())).split('/', Qt::SkipEmptyParts))
                targetComponents << part;
            const QString targetLeaf = targetComponents.takeLast();
            bool targetRefused = false;
            Fd targetFolder = extractor.openFolder(base.get(), targetComponents, *path, &targetRefused);
            if (!targetFolder) {
                if (targetRefused) {
                    continue;
                }
                return false;
            }
            const QByteArray targetName = QFile::encodeName(targetLeaf);
            struct stat existing, original;
            if (::fstatat(folder.get(), leafName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0
                && ::fstatat(targetFolder.get(), targetName.constData(), &original, AT_SYMLINK_NOFOLLOW) == 0
                && existing.st_dev == original.st_dev && existing.st_ino == original.st_ino) {
                continue; // already that file
            }
            Temporary hardLink(folder.get(), leaf);
            if (!hardLink.create([&](const QByteArray &name) {
                    return ::linkat(targetFolder.get(), targetName.constData(), folder.get(), name.constData(), 0) == 0;
                })
                || !hardLink.place()) {
                extractor.refuse(*path);
            }
            continue;
        }
        // A regular file: never written through a link, never with set-id bits. It is written under a hidden name
        // and takes the place of what stood at its name only when complete, so that a file there (and its other
        // hard links, which may lie outside the destination) is never changed and survives a failure or a stop.
        struct stat existing;
        if (::fstatat(folder.get(), leafName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(existing.st_mode)) {
                extractor.refuse(*path);
                continue;
            }
            if (S_ISDIR(existing.st_mode)) { // a folder is never replaced by a file
                extractor.fail(leaf, EISDIR);
                return false;
            }
        }
        mode_t mode = archive_entry_perm(entry) & 0777;
        if (mode == 0)
            mode = 0644;
        Temporary file(folder.get(), leaf);
        Fd out = file.createFile(mode | S_IRUSR | S_IWUSR);
        if (!out) {
            extractor.fail(leaf, errno);
            return false;
        }
        bool stopped = shouldContinue && !shouldContinue();
        while (!stopped) {
            size_t filled = 0;
            bool ended = false;
            while (filled < buffer.size()) {
                const la_ssize_t got = archive_read_data(reader.get(), buffer.data() + filled, buffer.size() - filled);
                if (got < 0) {
                    setError(error, ArchiveError::unreadable(leaf, libraryReason(reader.get())));
                    return false;
                }
                if (got == 0) {
                    ended = true;
                    break;
                }
                filled += size_t(got);
            }
            for (size_t written = 0; written < filled;) {
                const ssize_t n = ::write(out.get(), buffer.data() + written, filled - written);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    extractor.fail(leaf, errno);
                    return false;
                }
                written += size_t(n);
            }
            if (filled > 0 && progress)
                progress(qint64(filled));
            if (ended)
                break;
            stopped = shouldContinue && !shouldContinue();
        }
        if (stopped) {
            setError(error, ArchiveError::cancelled());
            return false;
        }
        setTimes(folder.get(), file.name(), out.get(), info);
        if (::close(out.release()) != 0 || !file.place()) {
            extractor.fail(leaf, errno);
            return false;
        }
    }
    if (!matched) {
        setError(error, ArchiveError::notFound(entryPath));
        return false;
    }
    return true;
}

bool Archive::update(const QString &archivePath, const QString &entryPath, const QString &replacement,
                     ArchiveError *error)
{
    const std::optional<QString> path = normalisedPath(entryPath);
    if (!path || path->isEmpty()) {
        setError(error, ArchiveError::notFound(entryPath));
        return false;
    }
    if (!canUpdate(archivePath)) {
        setError(error, ArchiveError::notWritable(fileName(archivePath), QFileInfo(archivePath).suffix()));
        return false;
    }
    return rewrite(archivePath, {}, *path, replacement, {}, error);
}

bool Archive::add(const QStringList &files, const QString &folderPath, const QString &archivePath,
                  const QHash<QString, QString> &names, ArchiveError *error)
{
    if (!canUpdate(archivePath)) {
        setError(error, ArchiveError::notWritable(fileName(archivePath), QFileInfo(archivePath).suffix()));
        return false;
    }
    const QString folder = normalisedPath(folderPath).value_or(QString());
    std::vector<Addition> additions;
    QStringList targets;
    for (const QString &file : files) {
        const QString name = names.value(file, QFileInfo(file).fileName());
        const std::optional<QString> cleanName = normalisedPath(name);
        if (!cleanName || cleanName->isEmpty() || cleanName->contains('/')) {
            setError(error, ArchiveError::fileSystem(name, EINVAL));
            return false;
        }
        const QString target = folder.isEmpty() ? *cleanName : folder + '/' + *cleanName;
        additions.push_back({ file, target });
        targets << target;
    }
    const auto drop = [&](const QString &path) {
        for (const QString &target : targets) {
            if (path == target || (path.startsWith(target) && path.at(target.size()) == '/'))
                return true;
        }
        return false;
    };
    return rewrite(archivePath, drop, {}, {}, additions, error);
}

bool Archive::scanFiles(const QString &archivePath, const std::function<bool(const ArchiveEntry &)> &wanted,
                        const IsCancelled &isCancelled, const Consume &consume, ArchiveError *error)
{
    Reader reader = openReader(archivePath, error);
    if (!reader)
        return false;
    QByteArray piece;
    struct archive_entry *entry = nullptr;
    for (;;) {
        if (isCancelled && isCancelled())
            return true;
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN) {
            setError(error, ArchiveError::unreadable(fileName(archivePath), libraryReason(reader.get())));
            return false;
        }
        const auto type = archive_entry_filetype(entry);
        if (type != AE_IFREG)
            continue;
        const std::optional<QString> path = normalisedPath(rawPath(entry));
        if (!path || path->isEmpty())
            continue;
        const ArchiveEntry item = entryFrom(entry, *path);
        if (wanted && !wanted(item))
            continue;
        if (isEncrypted(entry)) {
            setError(error, ArchiveError::encrypted(fileName(archivePath)));
            return false;
        }
        for (;;) {
            if (isCancelled && isCancelled())
                return true;
            piece.resize(qsizetype(ChunkSize));
            const la_ssize_t got = archive_read_data(reader.get(), piece.data(), ChunkSize);
            if (got < 0) {
                setError(error, ArchiveError::unreadable(fileName(archivePath), libraryReason(reader.get())));
                return false;
            }
            if (got == 0)
                break;
            piece.resize(qsizetype(got));
            if (!consume(item, piece))
                break;
        }
    }
}
