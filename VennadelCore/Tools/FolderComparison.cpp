/*
 * Compares two folder trees in phases and turns the result into copy work. First a worker pool
 * lists the folder pairs into a tree of nodes; then one thread walks the finished tree, so the
 * order of entries does not depend on how the listings were scheduled. When contents count, files
 * that agree in time and size enter the list with a provisional Same, and a second pool reads
 * their bytes and corrects the status in place. After a stop the list is cut so that no
 * provisional status gets out. Choosing actions and batching copies work on finished entries
 * alone.
 */
#include "FolderComparison.h"

#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/ParallelWalker.h"
#include "Base/WorkerGroup.h"
#include "Files/FileSort.h"

#include <QDir>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What one directory entry looked like when it was listed. For a link that can be followed, the
// type, size and time describe its target. The size stays unset for folders, and a failed statx
// leaves type, size and time at their defaults while the item still counts as present.
struct Item
{
    QString name;
    QString path;
    bool isDirectory = false;
    bool isSymbolicLink = false;
    bool isRegular = false;
    // A link that is compared as a link, not as what it points to: it points to a folder or cannot be followed.
    bool comparedAsLink = false;
    QByteArray linkTarget;
    std::optional<qint64> size;
    std::optional<QDateTime> modified;
};

QByteArray linkText(int dirfd, const char *name)
{
    char buffer[PATH_MAX];
    // readlinkat writes no terminating zero, so the returned length is the only bound of the text.
    const ssize_t length = ::readlinkat(dirfd, name, buffer, sizeof buffer);
    return length < 0 ? QByteArray() : QByteArray(buffer, qsizetype(length));
}

// A folder's items keyed by name, as a listing shows them: a link counts as what it points to.
QHash<QString, Item> listing(const QString &folder, bool includeHidden, bool followLink)
{
    QHash<QString, Item> items;
    const std::string path = NativePath::encode(folder).toStdString();
    ParallelWalker::Reader reader(path, followLink);
    std::string_view name;
    unsigned char type = 0;
    std::string buffer;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    while (reader.next(name, type)) {
        if (!includeHidden && name.front() == '.')
            continue;
        // The statx and readlinkat calls below need a zero-terminated string, which a string_view
        // does not promise; one buffer serves all names.
        buffer.assign(name);
        Item item;
        item.name = NativePath::decode(buffer);
        // The map is keyed by decoded text, so if two raw names decode alike, the first one read
        // stays.
        if (items.contains(item.name))
            continue;
        item.path = prefix + item.name;
        struct statx values;
        const unsigned mask = STATX_TYPE | STATX_SIZE | STATX_MTIME;
        bool known = ::statx(reader.fd(), buffer.c_str(), AT_SYMLINK_NOFOLLOW, mask, &values) == 0;
        if (known && S_ISLNK(values.stx_mode)) {
            item.isSymbolicLink = true;
            item.linkTarget = linkText(reader.fd(), buffer.c_str());
            struct statx target;
            // When following works, the target's values replace the link's own; when it fails, the
            // mode still says link, which is how a dangling link is recognised below. A link to a
            // regular file therefore ends up with comparedAsLink false and is compared by the
            // target's time, size and bytes.
            if (::statx(reader.fd(), buffer.c_str(), 0, mask, &target) == 0)
                values = target;
            item.comparedAsLink = S_ISLNK(values.stx_mode) || S_ISDIR(values.stx_mode);
        }
        if (known) {
            item.isDirectory = S_ISDIR(values.stx_mode);
            item.isRegular = S_ISREG(values.stx_mode);
            if (!item.isDirectory)
                item.size = qint64(values.stx_size);
            item.modified = FileTime::fromStatx(values.stx_mtime);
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
    // This comes before the time and size tests because those values may belong to the link's
    // target folder. Letting them decide could give a newer status, and with it a copy, to a pair
    // that involves a link.
    if (left.comparedAsLink || right.comparedAsLink) {
        const bool sameLink = left.comparedAsLink && right.comparedAsLink && left.linkTarget == right.linkTarget;
        return sameLink ? Status::Same : Status::Different;
    }
    // A missing time counts as far in the past, so a side that has a time is newer than one that
    // has none, and two missing times are equal.
    const qint64 distantPast = std::numeric_limits<qint64>::min() / 2;
    const qint64 l = left.modified ? left.modified->toMSecsSinceEpoch() : distantPast;
    const qint64 r = right.modified ? right.modified->toMSecsSinceEpoch() : distantPast;
    // Subtracting as doubles cannot overflow. Times of 10000 and 8001 ms are 1999 apart and go on
    // to the size test; 10000 and 8000 give LeftNewer. Time is tested before size, so a newer file
    // of another size is still newer, not Different.
    if (std::abs(double(l) - double(r)) >= FolderComparison::timeTolerance * 1000.0)
        return l > r ? Status::LeftNewer : Status::RightNewer;
    if (left.size != right.size)
        return Status::Different;
    if (contents && !left.isDirectory) {
        // The Same returned here is provisional: the caller must queue the pair for a byte
        // comparison.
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
    // Points into `owned`. The nodes are held by unique_ptr, so their addresses stay fixed while
    // that vector grows.
    QHash<QString, PairNode *> subfolders;
    std::vector<std::unique_ptr<PairNode>> owned;
};

// Lists every folder pair on the pool: the listings do not depend on the order in which they are read.
bool readPairs(PairNode &root, bool subfolders, bool includeHidden, std::stop_token stop)
{
    // Each node is pushed once and filled by the one worker that visits it, so the nodes need no
    // lock. The walker carries the node through the folder's record pointer.
    auto visit = [&](const ParallelWalker::Folder &folder, ParallelWalker::Context &context) {
        PairNode &node = *static_cast<PairNode *>(folder.record);
        // Only the two starting folders may themselves be links. Further down a link is refused on
        // opening, which also covers a folder replaced by a link after its parent was listed.
        node.leftItems = listing(node.left, includeHidden, folder.depth == 0);
        node.rightItems = listing(node.right, includeHidden, folder.depth == 0);
        // The union of both sides with each shared name once: left {a, b} and right {b, c} give a,
        // b and c in some hash order, which the sort below settles.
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
        // Pairs compare by key and then by name, so names with equal keys do not fall back to the
        // hash order.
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
            // The child's paths are set before the push; its listings are filled when a worker
            // visits it, perhaps after this visit has returned.
            ParallelWalker::Folder next;
            next.depth = folder.depth + 1;
            next.record = raw;
            context.push(std::move(next));
        }
    };
    ParallelWalker::Folder start;
    start.record = &root;
    return ParallelWalker::run({ start }, ParallelWalker::workersFor(8), visit, stop);
}

// Walks the listed tree on one thread and appends to the caller's lists. `byteChecks` holds
// positions in `entries`, and `regular` runs parallel to it, so both must grow together.
struct Worker
{
    QList<FolderComparison::Entry> &entries;
    std::vector<qsizetype> &byteChecks;
    std::vector<bool> &regular; // per byte check: both were regular files when listed
    bool subfolders;
    bool contents;
    std::stop_token stop;
    bool stopped = false;

    void compare(const PairNode &node, const QString &prefix)
    {
        for (const QString &name : node.names) {
            if (stop.stop_requested()) {
                stopped = true;
                return;
            }
            const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
            const auto l = node.leftItems.constFind(name);
            const auto r = node.rightItems.constFind(name);
            // An item on one side only gives a single entry, even for a folder: what lies below it
            // was not listed and gets no entries.
            if (l == node.leftItems.cend()) {
                entries.append({ path, r->isDirectory, std::nullopt, sideOf(*r), FolderComparison::Status::RightOnly });
                continue;
            }
            if (r == node.rightItems.cend()) {
                entries.append({ path, l->isDirectory, sideOf(*l), std::nullopt, FolderComparison::Status::LeftOnly });
                continue;
            }
            // This must stay the same test as in readPairs, which made a child node for exactly
            // these pairs; a looser test here would dereference a null pointer. Folder times are
            // not compared for such pairs.
            if (l->isDirectory && r->isDirectory && !l->isSymbolicLink && !r->isSymbolicLink) {
                if (subfolders) {
                    compare(*node.subfolders.value(name), path);
                    // Leaves all levels of the recursion at once after a stop inside the
                    // subfolder.
                    if (stopped)
                        return;
                }
                continue;
            }
            bool needsBytes = false;
            const FolderComparison::Status status = quickStatus(*l, *r, contents, needsBytes);
            if (needsBytes) {
                // Taken before the append, so it is the index of the entry about to be added: with
                // 3 entries in the list it is 3. The indexes therefore ascend, which the cut after
                // a stop relies on.
                byteChecks.push_back(entries.size());
                regular.push_back(l->isRegular && r->isRegular);
            }
            entries.append({ path, l->isDirectory, sideOf(*l), sideOf(*r), status });
        }
    }
};

// Repeats read until the buffer is full or the file ends, since one read may return less than
// asked. Without this, two equal files could deliver pieces of different length. At the end of the
// file `got` is smaller than `size`, or 0.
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
                                                         std::stop_token stop)
{
    QList<Entry> entries;
    std::vector<qsizetype> byteChecks;
    std::vector<bool> regular;
    PairNode root;
    root.left = QDir::cleanPath(left);
    root.right = QDir::cleanPath(right);
    // A stop during listing gives an empty result, because a half-read tree would show unread
    // folders as empty.
    if (!readPairs(root, subfolders, includeHidden, stop))
        return entries;
    Worker worker { entries, byteChecks, regular, subfolders, contents, stop };
    worker.compare(root, QString());
    if (byteChecks.empty())
        return entries;

    // Compare the bytes of the candidate pairs on a small pool; results go straight into their entries.
    std::atomic<std::size_t> next { 0 };
    // One byte per pair rather than vector<bool>, whose packed bits would make workers write to
    // the same memory.
    std::vector<unsigned char> done(byteChecks.size(), 0);
    // Gives the list its own storage before the threads start, so that the non-const access in the
    // workers does not have to copy it.
    entries.detach();
    WorkerGroup::run(WorkerGroup::countFor(qint64(byteChecks.size()), 6), [&](int) {
        // fetch_add hands each index to one worker only, so no two of them write to the same
        // entry.
        for (std::size_t index; !stop.stop_requested() && (index = next.fetch_add(1)) < byteChecks.size();) {
            Entry &entry = entries[byteChecks[index]];
            const bool same = sameContentsUnless(entry.left->path, entry.right->path, stop, regular[index]);
            // A stopped comparison also returns false, so the stop is tested before the result is
            // used; otherwise a pair that was not fully read would be marked Different.
            if (stop.stop_requested())
                break;
            if (!same)
                entry.status = Status::Different;
            done[index] = 1;
        }
    });
    if (stop.stop_requested()) {
        // Keep only the entries before the first pair whose bytes were not compared.
        for (std::size_t i = 0; i < byteChecks.size(); ++i) {
            if (!done[i]) {
                // With byteChecks {2, 5, 9} and done {1, 0, 1} the list shrinks to 5 entries. The
                // pair at 9 is dropped although it was compared, since the result has to be an
                // unbroken beginning of the full list.
                entries.resize(byteChecks[i]);
                break;
            }
        }
    }
    return entries;
}

// A newer or lone item is copied only if the direction allows it, so an older file never replaces
// a newer one: LeftNewer with RightToLeft gives None. Different has no newer side to prefer and is
// left alone in every direction.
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

// Groups the sources by destination folder, in the order in which the destinations first appear.
// The hash holds batch indexes, not pointers, because the list may move its elements as it grows.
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
        // For the right root /r, the path a/b/c.txt gives /r/a/b, and c.txt gives /r itself.
        // Entries below a subfolder exist only where both sides had that folder, so the
        // destination was there when listed.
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
    // A default stop token never requests a stop, and nothing is known about these paths, so the
    // file type is checked.
    return sameContentsUnless(a, b, {}, false);
}

bool FolderComparison::sameContentsUnless(const QString &a, const QString &b, std::stop_token stop,
                                          bool knownRegular)
{
    // Only regular files are read: a FIFO or device would block or never end.
    auto openRegular = [&](const QString &path) {
        // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that fstat can
        // then reject it. O_NOCTTY keeps a terminal device from becoming the controlling terminal.
        FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        struct stat info;
        if (fd && !knownRegular && (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)))
            fd.reset();
        return fd;
    };
    const FileDescriptor fileA = openRegular(a);
    if (!fileA)
        return false;
    const FileDescriptor fileB = openRegular(b);
    if (!fileB)
        return false;
    const int fa = fileA.get(), fb = fileB.get();
    constexpr std::size_t chunk = 1048576;
    // Each thread keeps its own two buffers and reuses them for later pairs, so pool workers
    // neither share them nor allocate 2 MiB per pair.
    thread_local std::vector<char> first(chunk), second(chunk);
    bool same = false;
    for (;;) {
        if (stop.stop_requested())
            break;
        std::size_t gotA = 0, gotB = 0;
        if (!readFull(fa, first.data(), chunk, gotA))
            gotA = 0;
        if (!readFull(fb, second.data(), chunk, gotB))
            gotB = 0;
        // The counts are compared first, so memcmp looks only at bytes that both reads delivered.
        // Two equal files of 1572864 bytes take three rounds, of 1048576, 524288 and 0 bytes; the
        // empty round ends the loop.
        if (gotA != gotB || std::memcmp(first.data(), second.data(), gotA) != 0)
            break;
        if (gotA == 0) {
            same = true;
            break;
        }
    }
    return same;
}
