#include "DirectoryLister.h"

#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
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

// Entries read but not yet looked at: raw names back to back, with their directory-entry kinds.
class RawGroup
{
public:
    void add(const char *name, unsigned char type)
    {
        m_offsets.push_back(quint32(m_names.size()));
        m_names.insert(m_names.end(), name, name + std::strlen(name) + 1);
        m_types.push_back(type);
    }
    size_t size() const { return m_types.size(); }
    bool empty() const { return m_types.empty(); }
    const char *name(size_t i) const { return m_names.data() + m_offsets[i]; }
    unsigned char type(size_t i) const { return m_types[i]; }
    void clear()
    {
        m_names.clear();
        m_offsets.clear();
        m_types.clear();
    }

private:
    std::vector<char> m_names;
    std::vector<quint32> m_offsets;
    std::vector<unsigned char> m_types;
};

// Entries are read in runs of this many, each run by one thread into a sorter of its own.
constexpr size_t RunSize = 64;

// Fills the empty `item` for the entry `name` of the folder open at `dirFd` (or the absolute path `name` when
// `dirFd` is AT_FDCWD); false, leaving it empty, when the entry has vanished since the folder was read.
// `folderPrefix` is the folder's path with a trailing "/" (empty for absolute names).
bool readEntry(int dirFd, const char *name, unsigned char type, const QString &folderPrefix, FileItem &item)
{
    constexpr unsigned mask = STATX_TYPE | STATX_SIZE | STATX_MTIME;
    struct statx own;
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &own) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        own.stx_mask = 0;
    }
    // The path is decoded straight into one buffer of its final size, and the name shares that buffer: one
    // allocation per entry instead of three.
    const qsizetype length = qsizetype(std::strlen(name));
    const qsizetype prefixLength = folderPrefix.size();
    QString path(prefixLength + length, Qt::Uninitialized);
    QChar *out = path.data();
    std::memcpy(out, folderPrefix.constData(), size_t(prefixLength) * sizeof(QChar));
    out += prefixLength;
    out += NativePath::decodeInto(reinterpret_cast<char16_t *>(out), name, length);
    path.truncate(qsizetype(out - path.constData()));
    qsizetype nameStart = prefixLength;
    if (dirFd == AT_FDCWD)
        nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    QString::DataPointer shared = path.data_ptr(); // another reference to the path's buffer
    shared.ptr += nameStart;
    shared.size -= nameStart;
    item.name = QString(std::move(shared));
    item.path = std::move(path);
    item.isHidden = item.name.startsWith(QLatin1Char('.'));

    const bool haveOwn = own.stx_mask & STATX_TYPE;
    const mode_t ownMode = haveOwn ? own.stx_mode : (type == DT_DIR ? S_IFDIR : (type == DT_LNK ? S_IFLNK : S_IFREG));
    item.isSymbolicLink = S_ISLNK(ownMode);
    const struct statx *values = haveOwn ? &own : nullptr;
    struct statx target;
    if (item.isSymbolicLink) {
        // A link counts as what it points to; a link to nowhere keeps its own values.
        if (statx(dirFd, name, AT_NO_AUTOMOUNT, mask, &target) == 0 && (target.stx_mask & STATX_TYPE))
            values = &target;
    }
    const mode_t mode = values ? values->stx_mode : ownMode;
    item.isDirectory = S_ISDIR(mode);
    if (values) {
        if (!item.isDirectory && (values->stx_mask & STATX_SIZE))
            item.size = qint64(values->stx_size);
        if (values->stx_mask & STATX_MTIME)
            item.modified = FileTime::fromStatx(values->stx_mtime);
    }
    return true;
}

// A few threads that read the metadata of one group of entries at a time, the caller waiting for each group. The
// threads are the group's own: they wait for the next group and end when the readers go.
class MetadataReaders
{
public:
    explicit MetadataReaders(int threads) { grow(threads); }

    // More threads, between groups (never while one is in flight).
    void grow(int threads)
    {
        const quint64 generation = m_generation;
        for (; m_threads < threads; ++m_threads)
            m_group.start([this, generation](std::stop_token stop) { run(stop, generation); });
    }
    ~MetadataReaders()
    {
        m_group.requestStop();
        m_group.join();
    }

    // Starts `work(run)` for every run in [0, count) on the threads and returns at once; `wait()` joins in and
    // returns when all are done.
    void start(size_t count, std::function<void(size_t)> work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_workStore = std::move(work);
            m_work = &m_workStore;
            m_count = count;
            m_next = 0;
            m_busy = size_t(m_threads);
            ++m_generation;
        }
        m_wake.notify_all();
    }

    void wait()
    {
        drain();
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
    }

private:
    void drain()
    {
        for (;;) {
            const size_t run = m_next.fetch_add(1);
            if (run >= m_count)
                return;
            (*m_work)(run);
        }
    }

    void run(const std::stop_token &stop, quint64 seen)
    {
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                if (!m_wake.wait(lock, stop, [&] { return m_generation != seen; }))
                    return; // asked to stop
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

    int m_threads = 0;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::function<void(size_t)> m_workStore;
    const std::function<void(size_t)> *m_work = nullptr;
    std::atomic<size_t> m_next { 0 };
    size_t m_count = 0;
    size_t m_busy = 0;
    quint64 m_generation = 0;
    WorkerGroup m_group; // last: its threads end before the rest goes
};

// Groups start small, so that the first items are ready early, and grow to amortise the hand-over to the threads.
constexpr size_t FirstGroupSize = 1024;
constexpr size_t GroupSize = 8192;
constexpr size_t ParallelFrom = 256;
// Before the first batch, new items are sorted into the earlier ones once this many have come.
constexpr qsizetype PresortFrom = 16384;
// At most this many items read since the list was last put in order are merged into it from aside at its end.
constexpr size_t MergedAtEnd = 4096;

// Threads besides the caller. A small folder is listed as fast by a few as by many, and each thread costs the
// caller its start and its end; once a folder proves large it gets one fewer than the cores, at most 15.
constexpr size_t LargeFrom = 16384;
int readerThreads(size_t entries)
{
    return std::max(1, WorkerGroup::countFor(16, entries >= LargeFrom ? 16 : 6) - 1);
}

// Collects slots, hands out sorted partial lists on their deadlines, and builds the final list.
class Collector
{
public:
    Collector(const FileSort &sort, double interval, double firstAfter, const DirectoryLister::Partial &partial)
        : m_sorter(sort)
        , m_interval(interval)
        , m_partial(partial)
        , m_deadline(
              Clock::now()
              + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, firstAfter))))
    {
    }

    // Room for `count` items at once, so that the list does not move while it grows to that length.
    void reserve(size_t count)
    {
        if (count > size_t(m_items.freeSpaceAtEnd()))
            m_items.detachAndGrow(QArrayData::GrowsAtEnd, qsizetype(count), nullptr, nullptr);
    }

    // Room for `count` more items at the end of the list, left raw: the reader threads construct the items in
    // place, so that they, not the caller, touch the new memory first. `adopt` makes them part of the list.
    FileItem *extend(size_t count)
    {
        m_items.detachAndGrow(QArrayData::GrowsAtEnd, qsizetype(count), nullptr, nullptr);
        return m_items.data() + m_items.size;
    }

    // The `count` items constructed after the list's end become its last items (also when the listing stops, so
    // that they are destroyed with it).
    void adopt(size_t count) { m_items.size += qsizetype(count); }

    // Takes in the last `count` items of the list, whose keys are in `runs` in order: the vanished ones (left
    // empty) leave the list.
    void add(size_t count, const FileSort::Sorter *runs, size_t runCount)
    {
        FileItem *items = m_items.data();
        const size_t end = size_t(m_items.size);
        size_t to = end - count;
        for (size_t from = to; from < end; ++from) {
            if (items[from].path.isEmpty())
                continue;
            if (to != from)
                items[to] = std::move(items[from]);
            ++to;
        }
        if (to != end)
            m_items->truncate(to);
        for (size_t r = 0; r < runCount; ++r)
            m_sorter.append(runs[r]);
        if (!m_partial || m_items.size == m_delivered)
            return;
        if (Clock::now() >= m_deadline && !m_lastNamesRead) {
            deliver();
        } else if (m_delivered == 0 && m_items.size - m_sorter.sortedCount() >= PresortFrom) {
            // Until the first batch, what was read is kept in order as it comes, so that the first batch is ready
            // soon after its deadline rather than waiting for the sort of everything read by then.
            arrange();
        }
    }

    // Every name is read: the whole list follows soon, so no batch is put in order and handed out before it.
    void lastNamesRead() { m_lastNamesRead = true; }

    // Sorts the keys collected so far (the caller has nothing else to do while the last group is read).
    void presort() { m_sorter.sort(); }

    FileItems finish()
    {
        m_sorter.sort();
        if (m_arranged > 0 && size_t(m_items.size) - m_arranged <= MergedAtEnd) {
            // A few items after a long list in order: merged in from aside, the others move in sequence.
            mergeNew([this](size_t at) { return size_t(m_sorter.indexAt(qsizetype(at))); });
        } else {
            // Otherwise in place along the permutation's cycles rather than merging the items read since the last
            // batch from a copy: the list needs no more memory at its end than while it was read, however many
            // came.
            m_sorter.arrange(m_items.data(), size_t(m_items.size));
        }
        // Unused room goes back, unless the last batch handed out still shares the storage (nothing came after
        // it then, so nothing above moved an item).
        if (!m_items.needsDetach() && m_items.size > 0 && m_items.freeSpaceAtEnd() > m_items.size / 4 + 64)
            m_items->reallocate(m_items.size, QArrayData::KeepSize);
        return FileItems(std::move(m_items));
    }

private:
    // Sorts what was read and puts the items themselves into that order, so that a partial list is a shallow copy
    // of `m_items`.
    void arrange()
    {
        m_sorter.sort();
        if (m_delivered == 0) {
            // Until the first batch at most a presort's worth of items is new: they go aside and are merged in,
            // which is faster than following the permutation's cycles through the list.
            mergeNew([this](size_t at) { return size_t(m_sorter.indexAt(qsizetype(at))); });
        } else {
            // Between later batches any number may have come: in place along the cycles, so that they need no copy.
            m_sorter.arrange(m_items.data(), size_t(m_items.size));
        }
        m_sorter.renumber();
        m_arranged = size_t(m_items.size);
    }

    // The items arranged before keep their order among themselves, so the new ones are moved aside and both are
    // merged from the back: each item moves once, by plain memory copy (items are relocatable), and the older
    // items are read in sequence rather than all over the list.
    template<typename IndexAt> void mergeNew(const IndexAt &indexAt)
    {
        const size_t n = size_t(m_items.size);
        const size_t old = m_arranged;
        const size_t added = n - old;
        if (added == 0)
            return;
        FileItem *items = m_items.data();
        std::allocator<FileItem> allocator;
        FileItem *aside = allocator.allocate(added);
        std::memcpy(static_cast<void *>(aside), items + old, added * sizeof(FileItem));
        size_t placed = 0;
        for (size_t at = n; at-- > 0 && placed < added;) {
            const size_t from = indexAt(at);
            if (from >= old) {
                std::memcpy(static_cast<void *>(items + at), aside + (from - old), sizeof(FileItem));
                ++placed;
            } else if (from != at) {
                std::memcpy(static_cast<void *>(items + at), items + from, sizeof(FileItem));
            }
        }
        allocator.deallocate(aside, added);
    }

    void deliver()
    {
        arrange();
        m_partial(FileItems(m_items)); // a shallow copy: the next extension detaches from it
        m_delivered = m_items.size;
        m_deadline = Clock::now()
            + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, m_interval)));
    }

    FileSort::Sorter m_sorter;
    double m_interval;
    const DirectoryLister::Partial &m_partial;
    Clock::time_point m_deadline;
    // The list's own storage, so that it can grow by raw room that the readers fill.
    QArrayDataPointer<FileItem> m_items;
    qsizetype m_delivered = 0; // the length of the last batch
    size_t m_arranged = 0; // the first items of `m_items` that are in sorted order
    bool m_lastNamesRead = false;
};

// Reads the metadata of groups of entries on the reader threads while the caller reads the next names: one group
// is in flight at a time, and its items are collected before the next one starts.
class GroupPipeline
{
public:
    GroupPipeline(int dirFd, const QString &prefix, const FileSort &sort, Collector &collector)
        : m_dirFd(dirFd)
        , m_prefix(prefix)
        , m_sort(sort)
        , m_collector(collector)
    {
    }
    ~GroupPipeline()
    {
        // A group still in flight (the listing failed or stopped meanwhile) is waited for, so that its items are
        // the list's to destroy; then the threads are joined before the groups go.
        if (m_pending >= 0) {
            m_readers->wait();
            m_collector.adopt(m_raw[m_pending].size());
        }
        m_readers.reset();
    }

    RawGroup &filling() { return m_raw[m_current]; }

    // Hands the group being filled over once the one in flight is collected (`meanwhile` running first, as for
    // `collectPending`); false when cancelled meanwhile. Its items are read straight into their places at the end
    // of the collector's list, their keys into the runs' sorters (one group is in flight at a time, so they serve
    // every group).
    bool submit(const std::stop_token &stop, const std::function<void()> &meanwhile = {})
    {
        if (!collectPending(stop, meanwhile))
            return false;
        const int group = m_current;
        RawGroup &raw = m_raw[group];
        const size_t count = raw.size();
        FileItem *items = m_collector.extend(count);
        const size_t runs = (count + RunSize - 1) / RunSize;
        if (m_runs.size() < runs)
            m_runs.resize(runs, FileSort::Sorter(m_sort));
        auto work = [this, &raw, items, count](size_t run) {
            FileSort::Sorter &keys = m_runs[run];
            keys.clear();
            const size_t end = std::min(count, (run + 1) * RunSize);
            for (size_t i = run * RunSize; i < end; ++i) {
                FileItem *item = new (items + i) FileItem;
                if (readEntry(m_dirFd, raw.name(i), raw.type(i), m_prefix, *item))
                    keys.append(*item);
            }
        };
        if (count < ParallelFrom) {
            for (size_t run = 0; run < runs; ++run)
                work(run);
            m_collector.adopt(count);
            if (stop.stop_requested())
                return false;
            m_collector.add(count, m_runs.data(), runs);
            raw.clear();
            return true;
        }
        m_entries += count;
        if (!m_readers)
            m_readers = std::make_unique<MetadataReaders>(readerThreads(m_entries));
        else
            m_readers->grow(readerThreads(m_entries));
        m_readers->start(runs, work);
        m_pending = group;
        m_pendingRuns = runs;
        m_current = 1 - group;
        return true;
    }

    // Collects the group in flight; `meanwhile` runs on the caller before it joins the readers.
    bool collectPending(const std::stop_token &stop, const std::function<void()> &meanwhile = {})
    {
        if (m_pending < 0)
            return true;
        if (meanwhile)
            meanwhile();
        m_readers->wait();
        const int group = m_pending;
        m_pending = -1;
        m_collector.adopt(m_raw[group].size());
        if (stop.stop_requested())
            return false;
        m_collector.add(m_raw[group].size(), m_runs.data(), m_pendingRuns);
        m_raw[group].clear();
        return true;
    }

private:
    int m_dirFd;
    const QString &m_prefix;
    const FileSort &m_sort;
    Collector &m_collector;
    RawGroup m_raw[2];
    std::vector<FileSort::Sorter> m_runs;
    int m_current = 0;
    int m_pending = -1;
    size_t m_pendingRuns = 0;
    size_t m_entries = 0; // handed over so far
    std::unique_ptr<MetadataReaders> m_readers; // last, so that it is gone first
};

struct linux_dirent64
{
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// A folder that cannot be listed: the system's own text for why.
Error listingError(const QString &folder, int code)
{
    return Error(code, folder, Error::systemText(code));
}

} // namespace

Result<FileItems> DirectoryLister::stream(const QString &folder, bool showHidden, const FileSort &sort, double interval,
                                          double firstAfter, std::stop_token stop, const Partial &partial)
{
    const QByteArray encoded = NativePath::encode(folder);
    char resolved[PATH_MAX];
    if (!::realpath(encoded.constData(), resolved))
        return listingError(folder, errno);
    const FileDescriptor dir(::open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return listingError(folder, errno);
    const int dirFd = dir.get();

    QString prefix = NativePath::decode(resolved);
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    Collector collector(sort, interval, firstAfter, partial);
    // Room for as many entries as the folder's size in bytes holds at 16 bytes an entry (ext4 and XFS store most
    // names in more, tmpfs counts 20), up to a large folder's worth, is reserved before the first is read, so that
    // the list does not move while it grows; it is address space only until the readers fill it, and what stays
    // unused goes back at the end.
    if (struct stat status; ::fstat(dirFd, &status) == 0 && status.st_size > 0)
        collector.reserve(std::min(size_t(status.st_size) / 16, LargeFrom));
    GroupPipeline pipeline(dirFd, prefix, sort, collector);
    size_t groupSize = FirstGroupSize;
    alignas(linux_dirent64) char buffer[64 * 1024];
    for (;;) {
        const long got = syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return listingError(folder, errno);
        }
        if (got == 0)
            break;
        RawGroup &raw = pipeline.filling();
        for (long offset = 0; offset < got;) {
            const auto *entry = reinterpret_cast<const linux_dirent64 *>(buffer + offset);
            offset += entry->d_reclen;
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            if (!showHidden && name[0] == '.')
                continue;
            if (stop.stop_requested())
                return Error::cancelled();
            raw.add(name, entry->d_type);
        }
        if (raw.size() >= groupSize) {
            groupSize = std::min(groupSize * 2, GroupSize);
            if (!pipeline.submit(stop))
                return Error::cancelled();
        }
    }
    // Once every name is read, the keys collected so far are sorted while the readers finish each of the last
    // groups, so that only the last group's keys are sorted after it.
    collector.lastNamesRead();
    const auto presort = [&collector] { collector.presort(); };
    if (!pipeline.filling().empty() && !pipeline.submit(stop, presort))
        return Error::cancelled();
    if (!pipeline.collectPending(stop, presort))
        return Error::cancelled();
    return collector.finish();
}

Result<FileItems> DirectoryLister::items(const QStringList &paths, const FileSort &sort, double interval,
                                         double firstAfter, std::stop_token stop, const Partial &partial)
{
    Collector collector(sort, interval, firstAfter, partial);
    const QString noPrefix;
    GroupPipeline pipeline(AT_FDCWD, noPrefix, sort, collector);
    size_t groupSize = FirstGroupSize;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (stop.stop_requested())
            return Error::cancelled();
        pipeline.filling().add(NativePath::encode(paths.at(i)).constData(), DT_UNKNOWN);
        if (pipeline.filling().size() >= groupSize || i + 1 == paths.size()) {
            groupSize = std::min(groupSize * 2, GroupSize);
            if (!pipeline.submit(stop))
                return Error::cancelled();
        }
    }
    collector.lastNamesRead();
    if (!pipeline.collectPending(stop))
        return Error::cancelled();
    return collector.finish();
}

FileItem DirectoryLister::item(const QString &path)
{
    FileItem item;
    if (!readEntry(AT_FDCWD, NativePath::encode(path).constData(), DT_UNKNOWN, QString(), item)) {
        item.path = path;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        item.name = slash >= 0 ? path.mid(slash + 1) : path;
        item.isHidden = item.name.startsWith(QLatin1Char('.'));
        return item;
    }
    item.path = path;
    return item;
}

Result<FileItems> DirectoryLister::list(const QString &folder, bool showHidden)
{
    return stream(folder, showHidden, FileSort {}, 0, 0, {}, {});
}

FileItems DirectoryLister::sorted(const FileItems &items)
{
    return FileSort {}.apply(items);
}
