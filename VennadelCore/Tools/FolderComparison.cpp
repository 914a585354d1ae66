#include "FolderComparison.h"

#include "Files/FileSort.h"
#include "Tools/ParallelWalker.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Item
{
    QString name;
    QString path;
    bool isDirectory = false;
    bool isSymbolicLink = false;
    bool isRegular = false;
    std::optional<qint64> size;
    std::optional<QDateTime> modified;
};

QDateTime dateOf(const statx_timestamp &stamp)
{
    return QDateTime::fromMSecsSinceEpoch(stamp.tv_sec * 1000 + stamp.tv_nsec / 1000000, Qt::UTC);
}

// A folder's items keyed by name, as a listing shows them: a link counts as what it points to.
QHash<QString, Item> listing(const QString &folder, bool includeHidden, bool followLink)
{
    QHash<QString, Item> items;
    const std::string path = QFile::encodeName(folder).toStdString();
    ParallelWalker::Reader reader(path, followLink);
    std::string_view name;
    unsigned char type = 0;
    std::string buffer;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    while (reader.next(name, type)) {
        if (!includeHidden && name.front() == '.')
            continue;
        buffer.assign(name);
        Item item;
        item.name = QFile::decodeName(buffer.c_str());
        if (items.contains(item.name))
            continue;
        item.path = prefix + item.name;
        struct statx values;
        const unsigned mask = STATX_TYPE | STATX_SIZE | STATX_MTIME;
        bool known = ::statx(reader.fd(), buffer.c_str(), AT_SYMLINK_NOFOLLOW, mask, &values) == 0;
        if (known && S_ISLNK(values.stx_mode)) {
            item.isSymbolicLink = true;
            struct statx target;
            if (::statx(reader.fd(), buffer.c_str(), 0, mask, &target) == 0)
                values = target;
        }
        if (known) {
            item.isDirectory = S_ISDIR(values.stx_mode);
            item.isRegular = S_ISREG(values.stx_mode);
            if (!item.isDirectory)
                item.size = qint64(values.stx_size);
            item.modified = dateOf(values.stx_mtime);
        }
        items.insert(item.name, std::move(item));
    }
    return items;
}

FolderComparison::Side sideOf(const Item &item)
{
    return FolderComparison::Side { item.path, item.size, item.modified };
}

// The status without reading contents; `needsBytes` is set when only the bytes can tell.
FolderComparison::Status quickStatus(const Item &left, const Item &right, bool contents, bool &needsBytes)
{
    using Status = FolderComparison::Status;
    needsBytes = false;
    if (left.isDirectory != right.isDirectory)
        return Status::Different;
    const qint64 distantPast = std::numeric_limits<qint64>::min() / 2;
    const qint64 l = left.modified ? left.modified->toMSecsSinceEpoch() : distantPast;
    const qint64 r = right.modified ? right.modified->toMSecsSinceEpoch() : distantPast;
    if (std::abs(double(l) - double(r)) >= FolderComparison::timeTolerance * 1000.0)
        return l > r ? Status::LeftNewer : Status::RightNewer;
    if (left.size != right.size)
        return Status::Different;
    if (contents && !left.isDirectory) {
        needsBytes = true;
        return Status::Same;
    }
    return Status::Same;
}

// The two listings of one folder pair, read by the pool, and the pairs of subfolders below it.
struct PairNode
{
    QString left;
    QString right;
    QHash<QString, Item> leftItems;
    QHash<QString, Item> rightItems;
    QStringList names;
    QHash<QString, PairNode *> subfolders;
    std::vector<std::unique_ptr<PairNode>> owned;
};

// Lists every folder pair on the pool: the listings do not depend on the order in which they are read.
bool readPairs(PairNode &root, bool subfolders, bool includeHidden, const std::function<bool()> &isCancelled)
{
    auto visit = [&](const ParallelWalker::Folder &folder, ParallelWalker::Context &context) {
        PairNode &node = *static_cast<PairNode *>(folder.record);
        node.leftItems = listing(node.left, includeHidden, folder.depth == 0);
        node.rightItems = listing(node.right, includeHidden, folder.depth == 0);
        node.names = node.leftItems.keys();
        for (auto it = node.rightItems.cbegin(); it != node.rightItems.cend(); ++it) {
            if (!node.leftItems.contains(it.key()))
                node.names.append(it.key());
        }
        // The panels' natural order, through keys made once per name; equal keys keep a fixed order.
        std::vector<std::pair<QByteArray, QString>> keyed;
        keyed.reserve(std::size_t(node.names.size()));
        for (const QString &name : node.names)
            keyed.emplace_back(FileSort::naturalKey(name), name);
        std::sort(keyed.begin(), keyed.end());
        for (qsizetype i = 0; i < node.names.size(); ++i)
            node.names[i] = keyed[std::size_t(i)].second;
        if (!subfolders)
            return;
        for (const QString &name : node.names) {
            const auto l = node.leftItems.constFind(name);
            const auto r = node.rightItems.constFind(name);
            if (l == node.leftItems.cend() || r == node.rightItems.cend())
                continue;
            // Symbolic links to folders are never entered, so a link cycle cannot recurse without end.
            if (!l->isDirectory || !r->isDirectory || l->isSymbolicLink || r->isSymbolicLink)
                continue;
            auto child = std::make_unique<PairNode>();
            child->left = l->path;
            child->right = r->path;
            PairNode *raw = child.get();
            node.subfolders.insert(name, raw);
            node.owned.push_back(std::move(child));
            ParallelWalker::Folder next;
            next.depth = folder.depth + 1;
            next.record = raw;
            context.push(std::move(next));
        }
    };
    ParallelWalker::Folder start;
    start.record = &root;
    return ParallelWalker::run({ start }, ParallelWalker::defaultThreads(8), visit,
                               [&] { return !(isCancelled && isCancelled()); });
}

struct Worker
{
    QList<FolderComparison::Entry> &entries;
    std::vector<qsizetype> &byteChecks;
    std::vector<bool> &regular; // per byte check: both were regular files when listed
    bool subfolders;
    bool contents;
    const std::function<bool()> &isCancelled;
    bool stopped = false;

    void compare(const PairNode &node, const QString &prefix)
    {
        for (const QString &name : node.names) {
            if (isCancelled && isCancelled()) {
                stopped = true;
                return;
            }
            const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
            const auto l = node.leftItems.constFind(name);
            const auto r = node.rightItems.constFind(name);
            if (l == node.leftItems.cend()) {
                entries.append({ path, r->isDirectory, std::nullopt, sideOf(*r), FolderComparison::Status::RightOnly });
                continue;
            }
            if (r == node.rightItems.cend()) {
                entries.append({ path, l->isDirectory, sideOf(*l), std::nullopt, FolderComparison::Status::LeftOnly });
                continue;
            }
            if (l->isDirectory && r->isDirectory && !l->isSymbolicLink && !r->isSymbolicLink) {
                if (subfolders) {
                    compare(*node.subfolders.value(name), path);
                    if (stopped)
                        return;
                }
                continue;
            }
            bool needsBytes = false;
            const FolderComparison::Status status = quickStatus(*l, *r, contents, needsBytes);
            if (needsBytes) {
                byteChecks.push_back(entries.size());
                regular.push_back(l->isRegular && r->isRegular);
            }
            entries.append({ path, l->isDirectory, sideOf(*l), sideOf(*r), status });
        }
    }
};

bool readFull(int fd, char *buffer, std::size_t size, std::size_t &got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return true;
}

} // namespace

QList<FolderComparison::Entry> FolderComparison::compare(const QString &left, const QString &right, bool subfolders,
                                                         bool contents, bool includeHidden,
                                                         const std::function<bool()> &isCancelled)
{
    QList<Entry> entries;
    std::vector<qsizetype> byteChecks;
    std::vector<bool> regular;
    PairNode root;
    root.left = QDir::cleanPath(left);
    root.right = QDir::cleanPath(right);
    if (!readPairs(root, subfolders, includeHidden, isCancelled))
        return entries;
    Worker worker { entries, byteChecks, regular, subfolders, contents, isCancelled };
    worker.compare(root, QString());
    if (byteChecks.empty())
        return entries;

    // Compare the bytes of the candidate pairs on a small pool; results go straight into their entries.
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> stop { false };
    std::vector<unsigned char> done(byteChecks.size(), 0);
    std::mutex mutex;
    std::condition_variable finished;
    int running = ParallelWalker::defaultThreads(6);
    const int threads = running;
    auto work = [&] {
        for (;;) {
            if (stop.load(std::memory_order_relaxed))
                break;
            const std::size_t index = next.fetch_add(1);
            if (index >= byteChecks.size())
                break;
            Entry &entry = entries[byteChecks[index]];
            const bool same = sameContentsUnless(entry.left->path, entry.right->path, &stop, regular[index]);
            if (stop.load())
                break;
            if (!same)
                entry.status = Status::Different;
            done[index] = 1;
        }
        std::lock_guard lock(mutex);
        if (--running == 0)
            finished.notify_all();
    };
    entries.detach();
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        while (running > 0) {
            finished.wait_for(lock, std::chrono::milliseconds(20));
            if (running > 0 && isCancelled) {
                lock.unlock();
                if (isCancelled())
                    stop = true;
                lock.lock();
            }
        }
    }
    for (std::thread &thread : pool)
        thread.join();
    if (stop.load()) {
        // Keep only the entries before the first pair whose bytes were not compared.
        for (std::size_t i = 0; i < byteChecks.size(); ++i) {
            if (!done[i]) {
                entries.resize(byteChecks[i]);
                break;
            }
        }
    }
    return entries;
}

FolderComparison::Action FolderComparison::action(const Entry &entry, Direction direction)
{
    switch (entry.status) {
    case Status::LeftOnly:
    case Status::LeftNewer:
        return direction == Direction::RightToLeft ? Action::None : Action::CopyToRight;
    case Status::RightOnly:
    case Status::RightNewer:
        return direction == Direction::LeftToRight ? Action::None : Action::CopyToLeft;
    case Status::Different:
    case Status::Same:
        return Action::None;
    }
    return Action::None;
}

QList<FolderComparison::CopyBatch> FolderComparison::copies(const QList<Entry> &entries, Direction direction,
                                                            const QString &left, const QString &right)
{
    QList<CopyBatch> batches;
    QHash<QString, qsizetype> indexOf;
    for (const Entry &entry : entries) {
        const Action act = action(entry, direction);
        if (act == Action::None)
            continue;
        const std::optional<Side> &source = act == Action::CopyToRight ? entry.left : entry.right;
        if (!source)
            continue;
        const QString root = QDir::cleanPath(act == Action::CopyToRight ? right : left);
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        const QString destination = slash < 0 ? root : root + QLatin1Char('/') + entry.path.left(slash);
        auto it = indexOf.constFind(destination);
        if (it == indexOf.cend()) {
            it = indexOf.insert(destination, batches.size());
            batches.append(CopyBatch { {}, destination });
        }
        batches[*it].items.append(source->path);
    }
    return batches;
}

bool FolderComparison::sameContents(const QString &a, const QString &b)
{
    return sameContentsUnless(a, b, nullptr, false);
}

bool FolderComparison::sameContentsUnless(const QString &a, const QString &b, const std::atomic<bool> *stop,
                                          bool knownRegular)
{
    // Only regular files are read: a FIFO or device would block or never end.
    auto openRegular = [&](const QString &path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat info;
        if (fd >= 0 && !knownRegular && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    const int fa = openRegular(a);
    if (fa < 0)
        return false;
    const int fb = openRegular(b);
    if (fb < 0) {
        ::close(fa);
        return false;
    }
    constexpr std::size_t chunk = 1048576;
    thread_local std::vector<char> first(chunk), second(chunk);
    bool same = false;
    for (;;) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        std::size_t gotA = 0, gotB = 0;
        if (!readFull(fa, first.data(), chunk, gotA))
            gotA = 0;
        if (!readFull(fb, second.data(), chunk, gotB))
            gotB = 0;
        if (gotA != gotB || std::memcmp(first.data(), second.data(), gotA) != 0)
            break;
        if (gotA == 0) {
            same = true;
            break;
        }
    }
    ::close(fa);
    ::close(fb);
    return same;
}
