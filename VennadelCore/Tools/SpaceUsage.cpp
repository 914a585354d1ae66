/*
 * Measures the disk space of a folder tree and lays out sizes as a treemap. A parallel walk
 * creates one record per folder; each visit fills only its own record, and a mutex guards the
 * shared list of records. After the walk, files with several names are settled, totals are summed
 * from the deepest folders up, and the records become a node tree that folds small items together.
 * That order matters, because each step reads what the one before it completed. The treemap layout
 * is independent of the scan and works on plain numbers.
 */
#include "SpaceUsage.h"

#include "Base/NativePath.h"
#include "Base/ParallelWalker.h"
#include "Base/WorkerGroup.h"
#include "Files/FileSort.h"

#include <QDir>
#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

struct FileEntry
{
    QString name;
    qint64 size = 0;
};

struct Record;

// A name of a file that has more than one: its space is counted at one name only, once the walk is done.
struct LinkedName
{
    // Device and inode together identify the file; an inode number alone may recur on another
    // device.
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    Record *record = nullptr;
    std::ptrdiff_t fileIndex = -1; // in the record's kept files, or -1
    std::string name;
};

struct Record
{
    // Index of the enclosing folder in the record list, -1 for the scanned folder. Records are
    // held through unique pointers, so raw pointers to them survive growth of that list.
    std::int64_t parent = -1;
    int depth = 0;
    std::string path;
    dev_t device = 0;
    // During the walk this leaves out files with several names; their space is added when the
    // names are settled.
    qint64 ownBytes = 0;
    qint64 ownFiles = 0;
    qint64 subfolders = 0;
    std::vector<FileEntry> files; // kept only above the keep depth
    std::vector<LinkedName> linked;
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
};

// Gives each file with several names its space at the name first in byte order; the others keep size 0.
void settleLinkedNames(std::vector<std::unique_ptr<Record>> &records)
{
    // Pointers into the records' own vectors, which is sound because the walk is over and those
    // vectors no longer grow.
    std::vector<LinkedName *> names;
    for (const std::unique_ptr<Record> &record : records) {
        for (LinkedName &name : record->linked)
            names.push_back(&name);
    }
    auto pathOf = [](const LinkedName *name) { return ParallelWalker::join(name->record->path, name->name); };
    // Sorting only brings the names of one file together. Their order within a group does not
    // matter, since the loop below looks for the smallest path itself.
    std::sort(names.begin(), names.end(), [](const LinkedName *a, const LinkedName *b) {
        return std::tie(a->device, a->inode) < std::tie(b->device, b->inode);
    });
    for (std::size_t start = 0; start < names.size();) {
        std::size_t end = start + 1;
        // For one 4096-byte file named "/r/b/x" and "/r/a/y", the second path wins and its folder
        // gets the 4096 bytes. Choosing by path makes the result independent of which worker saw
        // which name first. A file whose other names lie outside the scanned folder forms a group
        // of one and is still counted.
        LinkedName *owner = names[start];
        std::string ownerPath = pathOf(owner);
        for (; end < names.size() && names[end]->device == owner->device && names[end]->inode == owner->inode; ++end) {
            std::string path = pathOf(names[end]);
            if (path < ownerPath) {
                owner = names[end];
                ownerPath = std::move(path);
            }
        }
        owner->record->ownBytes += owner->size;
        if (owner->fileIndex >= 0)
            owner->record->files[std::size_t(owner->fileIndex)].size = owner->size;
        start = end;
    }
}

} // namespace

Result<SpaceNode> SpaceUsage::scan(const QString &folder, int keepDepth, double smallestShare, int maxChildren,
                                   std::stop_token stop, const std::function<void(const Progress &)> &progress)
{
    const QString rootPath = QDir::cleanPath(folder);
    const std::string root = NativePath::encode(rootPath).toStdString();

    std::mutex recordsMutex;
    std::vector<std::unique_ptr<Record>> records;
    // Called from several workers at once. The index is computed while the lock is held, as
    // another worker's insertion would otherwise shift it.
    auto makeRecord = [&](std::int64_t parent, int depth, std::string path, dev_t device) {
        auto record = std::make_unique<Record>();
        record->parent = parent;
        record->depth = depth;
        record->path = std::move(path);
        record->device = device;
        Record *raw = record.get();
        std::lock_guard lock(recordsMutex);
        records.push_back(std::move(record));
        return std::make_pair(std::int64_t(records.size() - 1), raw);
    };

    struct stat rootInfo;
    // `stat` follows a symbolic link here, in step with the reader, which follows one only at
    // depth 0.
    const bool rootIsFolder = ::stat(root.c_str(), &rootInfo) == 0 && S_ISDIR(rootInfo.st_mode);
    if (!rootIsFolder) {
        if (stop.stop_requested())
            return Error::cancelled();
        // A missing root or one that is not a folder is not an error: the result is an empty
        // folder node of size 0.
        SpaceNode node;
        node.path = rootPath;
        node.name = rootPath;
        node.isDirectory = true;
        return node;
    }
    auto [rootId, rootRecord] = makeRecord(-1, 0, root, rootInfo.st_dev);

    std::atomic<qint64> files { 0 };
    std::atomic<qint64> bytes { 0 };
    std::mutex lastMutex;
    std::string lastFolder;
    std::atomic<bool> folderFinished { false };

    auto visit = [&](const ParallelWalker::Folder &current, ParallelWalker::Context &context) {
        Record *record = static_cast<Record *>(current.record);
        ParallelWalker::Reader reader(current.path, current.depth == 0);
        std::string_view name;
        unsigned char type = 0;
        std::string buffer;
        // The same bound decides below which folders get children, so file names are stored only
        // where they can be shown; deeper folders contribute sums alone.
        const bool keepFiles = record->depth < keepDepth;
        while (reader.isOpen() && reader.next(name, type)) {
            if (context.stopped())
                return;
            // `fstatat` needs a terminated string, which a string view does not promise.
            buffer.assign(name);
            struct stat info;
            // Links are examined as themselves, so one that points to a folder counts as a file
            // and is not descended into.
            const bool known = ::fstatat(reader.fd(), buffer.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
            if (known && S_ISDIR(info.st_mode)) {
                // Skipped before any counter changes, so a mounted volume adds neither bytes nor a
                // subfolder.
                if (info.st_dev != record->device)
                    continue; // a mount point: another device
                ++record->subfolders;
                std::string path = ParallelWalker::join(current.path, name);
                // The path is copied into the record first and moved into the walker's folder
                // afterwards; the other order would record an empty path.
                auto [id, child] = makeRecord(current.id, record->depth + 1, path, info.st_dev);
                ParallelWalker::Folder next { std::move(path), record->depth + 1, id, info.st_dev };
                next.record = child;
                context.push(std::move(next));
                continue;
            }
            // Space allocated on disk, not the file's length: 8 blocks give 4096 bytes. An item
            // that cannot be examined still counts as a file, with size 0.
            const qint64 size = known ? qint64(info.st_blocks) * 512 : 0;
            ++record->ownFiles;
            std::ptrdiff_t fileIndex = -1;
            if (keepFiles) {
                fileIndex = std::ptrdiff_t(record->files.size());
                record->files.push_back(FileEntry { NativePath::decode(buffer), size });
            }
            // With more than one name the size is held back, in the sum and in the kept entry,
            // until the names are settled. Counting it here would add the same space once for
            // every name found.
            if (known && info.st_nlink > 1) {
                record->linked.push_back(LinkedName { info.st_dev, info.st_ino, size, record, fileIndex, buffer });
                if (keepFiles)
                    record->files.back().size = 0;
            } else {
                record->ownBytes += size;
            }
        }
        // These two counters feed the progress reports only, so relaxed ordering is enough; the
        // result is computed from the records.
        files.fetch_add(record->ownFiles, std::memory_order_relaxed);
        bytes.fetch_add(record->ownBytes, std::memory_order_relaxed);
        if (progress) {
            std::lock_guard lock(lastMutex);
            lastFolder = current.path;
            folderFinished = true;
        }
    };

    QElapsedTimer sinceReport;
    bool reported = false;
    auto tick = [&] {
        // The first report goes out as soon as one folder is finished, later ones more than 100 ms
        // apart. Testing `reported` first also avoids asking a timer that has not been started.
        if (progress && folderFinished.load() && (!reported || sinceReport.elapsed() > 100)) {
            Progress value;
            value.files = files.load();
            value.bytes = bytes.load();
            {
                std::lock_guard lock(lastMutex);
                value.folder = NativePath::decode(lastFolder);
                // Cleared under the same lock that copies the folder name, so a folder finished
                // right afterwards sets the flag again and is not lost.
                folderFinished = false;
            }
            reported = true;
            sinceReport.start();
            progress(value);
        }
    };
    ParallelWalker::Folder start { root, 0, rootId, rootInfo.st_dev };
    start.record = rootRecord;
    if (!ParallelWalker::run({ start }, ParallelWalker::workersFor(12), visit, stop, tick))
        return Error::cancelled();
    // Has to precede the summing, which would otherwise miss the space of files with several
    // names.
    settleLinkedNames(records);

    // Children are always recorded after their parent, so one backward pass sums every level.
    for (std::size_t i = records.size(); i-- > 0;) {
        Record &record = *records[i];
        // All children have higher indexes and have already added their totals. With own bytes of
        // 10, 5 and 3 in a chain of three folders, the totals become 3, then 8, then 18.
        record.totalBytes += record.ownBytes;
        record.totalFiles += record.ownFiles;
        if (record.parent >= 0) {
            records[std::size_t(record.parent)]->totalBytes += record.totalBytes;
            records[std::size_t(record.parent)]->totalFiles += record.totalFiles;
        }
    }
    std::vector<std::vector<std::int64_t>> subfoldersOf(records.size());
    // Starts at 1 because record 0 is the scanned folder and has no parent to index.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Record &record = *records[i];
        if (records[std::size_t(record.parent)]->depth < keepDepth)
            subfoldersOf[std::size_t(record.parent)].push_back(std::int64_t(i));
    }

    // Builds the node of one record recursively. It moves the file list out of the record, so it
    // can run only once per id; calls for different subtrees touch different records and can run
    // side by side.
    std::function<SpaceNode(std::int64_t)> build = [&](std::int64_t id) {
        const Record &record = *records[std::size_t(id)];
        SpaceNode node;
        node.path = id == 0 ? rootPath : NativePath::decode(record.path);
        node.name = id == 0 ? rootPath : node.path.section(QLatin1Char('/'), -1);
        node.isDirectory = true;
        node.size = record.totalBytes;
        node.fileCount = record.totalFiles;
        // The sums are complete even though no children are attached. The flag tells a folder with
        // unkept content from an empty one, and the space map uses it to ask for a deeper scan.
        if (record.depth >= keepDepth) {
            node.isTruncated = record.subfolders > 0 || record.ownFiles > 0;
            return node;
        }
        const std::vector<std::int64_t> &subfolders = subfoldersOf[std::size_t(id)];
        std::vector<SpaceNode> folders(subfolders.size());
        if (id == 0 && subfolders.size() > 1) {
            // The root's subtrees are independent: build them on a few threads.
            std::atomic<std::size_t> next { 0 };
            WorkerGroup::run(WorkerGroup::countFor(qint64(subfolders.size()), 8), [&](int) {
                // Each thread claims the next unused index and writes only that slot of the
                // presized vector, so no lock is needed. Nested calls have a nonzero id and stay
                // on their thread.
                for (std::size_t i; (i = next.fetch_add(1)) < subfolders.size();)
                    folders[i] = build(subfolders[i]);
            });
        } else {
            for (std::size_t i = 0; i < subfolders.size(); ++i)
                folders[i] = build(subfolders[i]);
        }
        std::vector<FileEntry> entries = std::move(records[std::size_t(id)]->files);
        std::stable_sort(folders.begin(), folders.end(),
                         [](const SpaceNode &a, const SpaceNode &b) { return a.size > b.size; });
        std::stable_sort(entries.begin(), entries.end(),
                         [](const FileEntry &a, const FileEntry &b) { return a.size > b.size; });
        // With a total of 1000000 and a share of 0.01, items under 10000 are folded. The minimum
        // of 1 sends empty items to the folded node even when the share is 0.
        const qint64 threshold = std::max<qint64>(1, qint64(double(node.size) * smallestShare));
        SpaceNode folded;
        folded.path = node.path;
        std::size_t f = 0, e = 0;
        int kept = 0;
        while (f < folders.size() || e < entries.size()) {
            // Merges two lists that are each sorted largest first, a folder going before a file of
            // equal size. Sizes therefore only fall, and once one item is folded all later ones
            // are too.
            const bool takeFolder = e >= entries.size() || (f < folders.size() && folders[f].size >= entries[e].size);
            const qint64 size = takeFolder ? folders[f].size : entries[e].size;
            const bool keep = size >= threshold && kept < maxChildren;
            if (keep)
                ++kept;
            if (takeFolder) {
                if (keep) {
                    node.children.append(std::move(folders[f]));
                } else {
                    folded.size += folders[f].size;
                    folded.fileCount += folders[f].fileCount;
                    // Counts the folded items, not their files: a folder holding 12 files adds 1
                    // here and 12 to the file count.
                    ++folded.otherCount;
                }
                ++f;
            } else {
                if (keep) {
                    SpaceNode file;
                    file.path = node.path + QLatin1Char('/') + entries[e].name;
                    file.name = entries[e].name;
                    file.size = entries[e].size;
                    file.fileCount = 1;
                    node.children.append(std::move(file));
                } else {
                    folded.size += entries[e].size;
                    folded.fileCount += 1;
                    ++folded.otherCount;
                }
                ++e;
            }
        }
        // Comes on top of `maxChildren`, so a folder can end up with one child more than that.
        if (folded.otherCount > 0)
            node.children.append(std::move(folded));
        // Largest first; equal sizes in the panels' natural name order (the folded node's empty name first).
        std::vector<std::pair<QByteArray, qsizetype>> keys;
        keys.reserve(std::size_t(node.children.size()));
        // Keys are computed once per child and carry its index, so the sort moves small pairs and
        // leaves the nodes in place.
        for (qsizetype i = 0; i < node.children.size(); ++i)
            keys.emplace_back(FileSort::naturalKey(node.children[i].name), i);
        std::stable_sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
            const qint64 sizeA = node.children[a.second].size, sizeB = node.children[b.second].size;
            if (sizeA != sizeB)
                return sizeA > sizeB;
            return a.first < b.first;
        });
        QList<SpaceNode> ordered;
        ordered.reserve(node.children.size());
        // Moving must wait until the sort is done, because the comparison reads the sizes through
        // these indexes.
        for (const auto &key : keys)
            ordered.append(std::move(node.children[key.second]));
        node.children = std::move(ordered);
        return node;
    };
    return build(0);
}

// Fills the rectangle strip by strip, adding items to a strip while their shapes do not get worse.
// Each result sits at the index of its size. Layout stops at the first size below 1, so positive
// sizes have to come before any others; whatever is not laid out keeps an empty rectangle.
QList<QRectF> SpaceUsage::treemap(const QList<qint64> &sizes, const QRectF &rect)
{
    QList<QRectF> result(sizes.size(), QRectF(0, 0, 0, 0));
    if (sizes.isEmpty())
        return result;
    double total = 0;
    for (qint64 size : sizes)
        total += size < 1 ? 0.0 : double(size);
    // The negated comparisons also turn away a width or height that is not a number.
    if (total <= 0 || !(rect.width() > 0) || !(rect.height() > 0))
        return result;
    std::vector<double> areas;
    areas.reserve(std::size_t(sizes.size()));
    // Scales the sizes so that the areas add up to the whole rectangle: 3 and 1 in a 4 by 2
    // rectangle become areas 6 and 2.
    for (qint64 size : sizes)
        areas.push_back((size < 1 ? 0.0 : double(size)) * rect.width() * rect.height() / total);

    double x = rect.x(), y = rect.y(), width = rect.width(), height = rect.height();
    // The worst aspect ratio in a strip laid along `side`. An item's length is area * side / sum
    // and the thickness is sum / side, so only the largest and smallest areas can be the extremes.
    auto worst = [](double sum, double largest, double smallest, double side) {
        if (smallest <= 0 || sum <= 0)
            return std::numeric_limits<double>::infinity();
        const double side2 = side * side;
        return std::max(side2 * largest / (sum * sum), (sum * sum) / (side2 * smallest));
    };
    const std::size_t count = areas.size();
    std::size_t index = 0;
    while (index < count) {
        if (!(areas[index] > 0))
            break;
        const double side = std::min(width, height);
        std::size_t end = index + 1;
        double sum = areas[index], largest = areas[index], smallest = areas[index];
        while (end < count && areas[end] > 0) {
            const double next = areas[end];
            // With areas 6 and 2 and a side of 2, the first alone scores 1.5 and both together 8,
            // so the strip closes after one item.
            const double withNext = worst(sum + next, std::max(largest, next), std::min(smallest, next), side);
            const double without = worst(sum, largest, smallest, side);
            if (withNext > without)
                break;
            sum += next;
            largest = std::max(largest, next);
            smallest = std::min(smallest, next);
            ++end;
        }
        // The strip spans the whole shorter side. In that example it is 3 thick, and the second
        // item then fills the remaining 1 by 2.
        const double thickness = sum / side;
        double offset = 0;
        if (width >= height) {
            for (std::size_t i = index; i < end; ++i) {
                const double length = areas[i] / thickness;
                result[qsizetype(i)] = QRectF(x, y + offset, thickness, length);
                offset += length;
            }
            x += thickness;
            // Rounding could leave a tiny negative remainder; clamping keeps later sides from
            // going below zero.
            width = std::max(0.0, width - thickness);
        } else {
            for (std::size_t i = index; i < end; ++i) {
                const double length = areas[i] / thickness;
                result[qsizetype(i)] = QRectF(x + offset, y, length, thickness);
                offset += length;
            }
            y += thickness;
            height = std::max(0.0, height - thickness);
        }
        index = end;
    }
    return result;
}
