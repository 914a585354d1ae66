#include "Operations/ItemSize.h"

#include "Base/NativePath.h"
#include "Base/ParallelWalker.h"
#include "Operations/PosixFs.h"

#include <QDir>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The files with more than one name seen so far, by the walk's root (an item counts its own links, whatever other
// items hold) and (device, inode), in a few independently locked parts.
class SeenInodes
{
public:
    // True the first time a file is met below `root`.
    bool firstTime(std::int64_t root, dev_t device, ino_t inode)
    {
        Part &part = m_parts[std::size_t((inode ^ device) % m_parts.size())];
        std::lock_guard lock(part.mutex);
        return part.keys.emplace(root, device, inode).second;
    }

private:
    struct Part
    {
        std::mutex mutex;
        std::set<std::tuple<std::int64_t, dev_t, ino_t>> keys;
    };
    std::array<Part, 16> m_parts;
};

// The sizes of the folder trees at `roots` (each Folder's `id` its index in `totals`), in one walk on a few
// threads: a job of many small folders starts the threads once, not once a folder. False when stopped.
bool walk(std::vector<ParallelWalker::Folder> roots, std::vector<std::atomic<qint64>> &totals,
          const std::stop_token &stop)
{
    SeenInodes linked;
    auto visit = [&](const ParallelWalker::Folder &current, ParallelWalker::Context &context) {
        ParallelWalker::Reader reader(current.path, current.depth == 0);
        if (!reader.isOpen())
            return;
        qint64 sum = 0;
        std::string_view name;
        unsigned char type = DT_UNKNOWN;
        std::string buffer;
        const auto below = [&] {
            return ParallelWalker::Folder { ParallelWalker::join(current.path, name), current.depth + 1, current.id };
        };
        while (reader.next(name, type)) {
            if (context.stopped())
                return;
            if (type == DT_DIR) {
                context.push(below());
                continue;
            }
            if (type != DT_REG && type != DT_UNKNOWN)
                continue;
            buffer.assign(name);
            struct stat info;
            if (::fstatat(reader.fd(), buffer.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(info.st_mode)) {
                if (info.st_nlink <= 1 || linked.firstTime(current.id, info.st_dev, info.st_ino))
                    sum += qint64(info.st_size);
            } else if (S_ISDIR(info.st_mode)) {
                context.push(below());
            }
        }
        totals[std::size_t(current.id)].fetch_add(sum, std::memory_order_relaxed);
    };
    return roots.empty() || ParallelWalker::run(std::move(roots), ParallelWalker::workersFor(12), visit, stop);
}

std::string nativeFolder(const QString &path)
{
    return NativePath::encode(QDir::cleanPath(path)).toStdString();
}

} // namespace

qint64 ItemSize::of(const QString &path, std::stop_token stop)
{
    return ofEach({ path }, std::move(stop)).value(0);
}

QList<qint64> ItemSize::ofEach(const QStringList &paths, std::stop_token stop)
{
    QList<qint64> sizes(paths.size(), 0);
    std::vector<ParallelWalker::Folder> roots;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        struct stat st;
        if (::lstat(PosixFs::native(paths[i]).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            roots.push_back(ParallelWalker::Folder { nativeFolder(paths[i]), 0, std::int64_t(i) });
        else
            sizes[i] = st.st_size;
    }
    std::vector<std::atomic<qint64>> totals(std::size_t(paths.size()));
    if (!walk(std::move(roots), totals, stop))
        return QList<qint64>(paths.size(), 0);
    for (qsizetype i = 0; i < paths.size(); ++i)
        sizes[i] += totals[std::size_t(i)].load();
    return sizes;
}

Result<qint64> ItemSize::ofFolder(const QString &path, std::stop_token stop)
{
    const std::string root = nativeFolder(path);
    {
        ParallelWalker::Reader probe(root, true);
        if (!probe.isOpen())
            return Error::system(probe.error(), path);
    }
    std::vector<std::atomic<qint64>> totals(1);
    if (!walk({ ParallelWalker::Folder { root, 0, 0 } }, totals, stop))
        return Error::cancelled();
    return totals[0].load();
}
