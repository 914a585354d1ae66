#include "DirectoryLister.h"

#include "Config/CoreText.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Entries read but not yet looked at: raw names with their directory-entry kind.
struct RawEntry
{
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

// One listed entry while the listing runs: the item, its sort key, or nothing when it vanished.
struct Slot
{
    FileItem item;
    FileSort::ItemKey key;
    bool present = false;
};

QDateTime fromStatx(const struct statx_timestamp &t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

// Fills `slot` for the entry `name` of the folder open at `dirFd` (or the absolute path `name` when `dirFd` is
// AT_FDCWD). `folderPrefix` is the folder's path with a trailing "/" (empty for absolute names).
void readEntry(int dirFd, const std::string &name, unsigned char type, const QString &folderPrefix,
               const FileSort &sort, Slot &slot)
{
    constexpr unsigned mask = STATX_TYPE | STATX_SIZE | STATX_MTIME;
    struct statx own;
    if (statx(dirFd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &own) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            slot.present = false; // vanished since the folder was read
            return;
        }
        own.stx_mask = 0;
    }
    FileItem &item = slot.item;
    const QString decoded = QFile::decodeName(QByteArray::fromRawData(name.data(), qsizetype(name.size())));
    if (dirFd == AT_FDCWD) {
        item.path = decoded;
        const qsizetype slash = decoded.lastIndexOf(QLatin1Char('/'));
        item.name = slash >= 0 ? decoded.mid(slash + 1) : decoded;
    } else {
        item.path = folderPrefix + decoded;
        item.name = decoded;
    }
    item.isHidden = item.name.startsWith(QLatin1Char('.'));

    const bool haveOwn = own.stx_mask & STATX_TYPE;
    const mode_t ownMode = haveOwn ? own.stx_mode : (type == DT_DIR ? S_IFDIR : (type == DT_LNK ? S_IFLNK : S_IFREG));
    item.isSymbolicLink = S_ISLNK(ownMode);
    const struct statx *values = haveOwn ? &own : nullptr;
    struct statx target;
    if (item.isSymbolicLink) {
        // A link counts as what it points to; a link to nowhere keeps its own values.
        if (statx(dirFd, name.c_str(), AT_NO_AUTOMOUNT, mask, &target) == 0 && (target.stx_mask & STATX_TYPE))
            values = &target;
    }
    const mode_t mode = values ? values->stx_mode : ownMode;
    item.isDirectory = S_ISDIR(mode);
    if (values) {
        if (!item.isDirectory && (values->stx_mask & STATX_SIZE))
            item.size = qint64(values->stx_size);
        if (values->stx_mask & STATX_MTIME)
            item.modified = fromStatx(values->stx_mtime);
    }
    slot.key = sort.itemKey(item);
    slot.present = true;
}

// A few threads that read the metadata of one group of entries at a time, the caller waiting for each group.
class MetadataReaders
{
public:
    explicit MetadataReaders(int threads)
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { run(); });
    }
    ~MetadataReaders()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

    // Calls `work(i)` for every i in [0, count) on the threads and the caller; returns when all are done.
    void forEach(size_t count, const std::function<void(size_t)> &work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_work = &work;
            m_count = count;
            m_next = 0;
            m_busy = m_threads.size();
            ++m_generation;
        }
        m_wake.notify_all();
        drain();
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_work = nullptr;
    }

private:
    void drain()
    {
        for (;;) {
            const size_t i = m_next.fetch_add(64);
            if (i >= m_count)
                return;
            const size_t end = std::min(m_count, i + 64);
            for (size_t k = i; k < end; ++k)
                (*m_work)(k);
        }
    }

    void run()
    {
        quint64 seen = 0;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                seen = m_generation;
            }
            drain();
            {
                std::lock_guard lock(m_mutex);
                --m_busy;
            }
            m_done.notify_one();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(size_t)> *m_work = nullptr;
    std::atomic<size_t> m_next { 0 };
    size_t m_count = 0;
    size_t m_busy = 0;
    quint64 m_generation = 0;
    bool m_stop = false;
};

constexpr size_t GroupSize = 2048;
constexpr size_t ParallelFrom = 256;

int readerThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return int(std::clamp(n ? n : 4u, 2u, 16u)) - 1;
}

// Collects filled, hands out sorted partial lists on their deadlines, and builds the final list.
class Collector
{
public:
    Collector(const FileSort &sort, double interval, double firstAfter, const DirectoryLister::Partial &partial)
        : m_sort(sort)
        , m_interval(interval)
        , m_partial(partial)
        , m_deadline(
              Clock::now()
              + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, firstAfter))))
    {
    }

    void add(std::vector<Slot> &group)
    {
        for (Slot &slot : group) {
            if (!slot.present)
                continue;
            m_items.append(std::move(slot.item));
            m_keys.push_back(std::move(slot.key));
        }
        group.clear();
        if (m_partial && Clock::now() >= m_deadline && qsizetype(m_sorted.size()) < m_items.size())
            deliver();
    }

    FileItems finish()
    {
        mergeNew();
        m_keys = {};
        // Put the items in sorted order in place: follow the permutation's cycles.
        std::vector<bool> placed(m_sorted.size(), false);
        for (size_t start = 0; start < m_sorted.size(); ++start) {
            if (placed[start])
                continue;
            FileItem held = std::move(m_items[qsizetype(start)]);
            size_t at = start;
            for (;;) {
                placed[at] = true;
                const size_t from = m_sorted[at];
                if (from == start) {
                    m_items[qsizetype(at)] = std::move(held);
                    break;
                }
                m_items[qsizetype(at)] = std::move(m_items[qsizetype(from)]);
                at = from;
            }
        }
        m_sorted = {};
        return std::move(m_items);
    }

private:
    void mergeNew()
    {
        const size_t oldCount = m_sorted.size();
        const size_t total = size_t(m_items.size());
        if (oldCount == total)
            return;
        auto less = [this](quint32 a, quint32 b) { return m_sort.precedes(m_keys[a], m_keys[b]); };
        m_sorted.resize(total);
        for (size_t i = oldCount; i < total; ++i)
            m_sorted[i] = quint32(i);
        std::stable_sort(m_sorted.begin() + qsizetype(oldCount), m_sorted.end(), less);
        std::inplace_merge(m_sorted.begin(), m_sorted.begin() + qsizetype(oldCount), m_sorted.end(), less);
    }

    void deliver()
    {
        mergeNew();
        FileItems list;
        list.reserve(qsizetype(m_sorted.size()));
        for (quint32 i : m_sorted)
            list.append(m_items.at(i));
        m_partial(list);
        m_deadline = Clock::now()
            + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, m_interval)));
    }

    const FileSort &m_sort;
    double m_interval;
    const DirectoryLister::Partial &m_partial;
    Clock::time_point m_deadline;
    FileItems m_items;
    std::vector<FileSort::ItemKey> m_keys;
    std::vector<quint32> m_sorted;
};

// Reads the metadata of a group of entries, in parallel when it is large enough.
void readGroup(std::unique_ptr<MetadataReaders> &readers, int dirFd, const std::vector<RawEntry> &raw,
               const QString &prefix, const FileSort &sort, std::vector<Slot> &filled)
{
    filled.resize(raw.size());
    const auto work = [&](size_t i) { readEntry(dirFd, raw[i].name, raw[i].type, prefix, sort, filled[i]); };
    if (raw.size() < ParallelFrom) {
        for (size_t i = 0; i < raw.size(); ++i)
            work(i);
        return;
    }
    if (!readers)
        readers = std::make_unique<MetadataReaders>(readerThreads());
    readers->forEach(raw.size(), work);
}

struct linux_dirent64
{
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class FdCloser
{
public:
    explicit FdCloser(int fd)
        : m_fd(fd)
    {
    }
    ~FdCloser()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd;
};

} // namespace

std::optional<FileItems> DirectoryLister::stream(const QString &folder, bool showHidden, const FileSort &sort,
                                                 double interval, double firstAfter, const IsCancelled &isCancelled,
                                                 const Partial &partial, QString *error, int *errorCode)
{
    const auto fail = [&](int code) -> std::optional<FileItems> {
        if (error)
            *error = errorText(code);
        if (errorCode)
            *errorCode = code;
        return FileItems {};
    };
    const QByteArray encoded = QFile::encodeName(folder);
    char resolved[PATH_MAX];
    if (!::realpath(encoded.constData(), resolved))
        return fail(errno);
    const int dirFd = ::open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return fail(errno);
    FdCloser closer(dirFd);

    QString prefix = QFile::decodeName(resolved);
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    Collector collector(sort, interval, firstAfter, partial);
    std::unique_ptr<MetadataReaders> readers;
    std::vector<RawEntry> raw;
    std::vector<Slot> filled;
    raw.reserve(GroupSize);
    alignas(linux_dirent64) char buffer[64 * 1024];
    for (;;) {
        const long got = syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (got == 0)
            break;
        for (long offset = 0; offset < got;) {
            const auto *entry = reinterpret_cast<const linux_dirent64 *>(buffer + offset);
            offset += entry->d_reclen;
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            if (!showHidden && name[0] == '.')
                continue;
            if (isCancelled && isCancelled())
                return std::nullopt;
            raw.push_back({ std::string(name), entry->d_type });
        }
        if (raw.size() >= GroupSize) {
            readGroup(readers, dirFd, raw, prefix, sort, filled);
            raw.clear();
            if (isCancelled && isCancelled())
                return std::nullopt;
            collector.add(filled);
        }
    }
    if (!raw.empty()) {
        readGroup(readers, dirFd, raw, prefix, sort, filled);
        if (isCancelled && isCancelled())
            return std::nullopt;
        collector.add(filled);
    }
    readers.reset();
    return collector.finish();
}

std::optional<FileItems> DirectoryLister::items(const QStringList &paths, const FileSort &sort, double interval,
                                                double firstAfter, const IsCancelled &isCancelled,
                                                const Partial &partial)
{
    Collector collector(sort, interval, firstAfter, partial);
    std::unique_ptr<MetadataReaders> readers;
    std::vector<RawEntry> raw;
    std::vector<Slot> filled;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (isCancelled && isCancelled())
            return std::nullopt;
        raw.push_back({ QFile::encodeName(paths.at(i)).toStdString(), DT_UNKNOWN });
        if (raw.size() >= GroupSize || i + 1 == paths.size()) {
            readGroup(readers, AT_FDCWD, raw, QString(), sort, filled);
            raw.clear();
            if (isCancelled && isCancelled())
                return std::nullopt;
            collector.add(filled);
        }
    }
    readers.reset();
    return collector.finish();
}

FileItem DirectoryLister::item(const QString &path)
{
    Slot slot;
    readEntry(AT_FDCWD, QFile::encodeName(path).toStdString(), DT_UNKNOWN, QString(), FileSort {}, slot);
    if (!slot.present) {
        FileItem item;
        item.path = path;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        item.name = slash >= 0 ? path.mid(slash + 1) : path;
        item.isHidden = item.name.startsWith(QLatin1Char('.'));
        return item;
    }
    slot.item.path = path;
    return slot.item;
}

std::optional<FileItems> DirectoryLister::list(const QString &folder, bool showHidden, QString *error, int *errorCode)
{
    int code = 0;
    auto result = stream(folder, showHidden, FileSort {}, 0, 0, {}, {}, error, &code);
    if (errorCode)
        *errorCode = code;
    if (code != 0)
        return std::nullopt;
    return result;
}

FileItems DirectoryLister::sorted(const FileItems &items)
{
    return FileSort {}.apply(items);
}
