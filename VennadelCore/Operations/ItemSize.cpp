#include "Operations/ItemSize.h"

#include "Base/NativePath.h"
#include "Base/ParallelWalker.h"
#include "Operations/PosixFs.h"

#include <QDir>

#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The files with more than one name seen so far, by (device, inode), in a few independently locked parts.
class SeenInodes
{
public:
    // True the first time a file is met.
    bool firstTime(dev_t device, ino_t inode)
    {
        Part &part = m_parts[std::size_t((inode ^ device) % m_parts.size())];
        std::lock_guard lock(part.mutex);
        return part.keys.emplace(device, inode).second;
    }

private:
    struct Part
    {
        std::mutex mutex;
        std::set<std::pair<dev_t, ino_t>> keys;
    };
    std::array<Part, 16> m_parts;
};

} // namespace

qint64 ItemSize::of(const QString &path, std::stop_token stop)
{
    struct stat st;
    if (::lstat(PosixFs::native(path).constData(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return st.st_size;
    const Result<qint64> size = ofFolder(path, std::move(stop));
    return size ? *size : 0;
}

Result<qint64> ItemSize::ofFolder(const QString &path, std::stop_token stop)
{
    const std::string root = NativePath::encode(QDir::cleanPath(path)).toStdString();
    {
        ParallelWalker::Reader probe(root, true);
        if (!probe.isOpen())
            return Error::system(probe.error(), path);
    }
    std::atomic<qint64> total { 0 };
    SeenInodes linked;
    auto visit = [&](const ParallelWalker::Folder &current, ParallelWalker::Context &context) {
        ParallelWalker::Reader reader(current.path, current.depth == 0);
        if (!reader.isOpen())
            return;
        qint64 sum = 0;
        std::string_view name;
        unsigned char type = DT_UNKNOWN;
        std::string buffer;
        while (reader.next(name, type)) {
            if (context.stopped())
                return;
            if (type == DT_DIR) {
                context.push(ParallelWalker::Folder { ParallelWalker::join(current.path, name), current.depth + 1 });
                continue;
            }
            if (type != DT_REG && type != DT_UNKNOWN)
                continue;
            buffer.assign(name);
            struct stat info;
            if (::fstatat(reader.fd(), buffer.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(info.st_mode)) {
                if (info.st_nlink <= 1 || linked.firstTime(info.st_dev, info.st_ino))
                    sum += qint64(info.st_size);
            } else if (S_ISDIR(info.st_mode)) {
                context.push(ParallelWalker::Folder { ParallelWalker::join(current.path, name), current.depth + 1 });
            }
        }
        total.fetch_add(sum, std::memory_order_relaxed);
    };
    if (!ParallelWalker::run({ ParallelWalker::Folder { root, 0 } }, ParallelWalker::workersFor(12), visit, stop))
        return Error::cancelled();
    return total.load();
}
