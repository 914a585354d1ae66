#include "FolderSize.h"

#include "Tools/ParallelWalker.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

std::optional<qint64> FolderSize::calculate(const QString &folder, const std::function<bool()> &isCancelled)
{
    const std::string root = QFile::encodeName(QDir::cleanPath(folder)).toStdString();
    {
        ParallelWalker::Reader probe(root, true);
        if (!probe.isOpen())
            return std::nullopt;
    }
    std::atomic<qint64> total { 0 };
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
            if (S_ISREG(info.st_mode))
                sum += qint64(info.st_size);
            else if (S_ISDIR(info.st_mode))
                context.push(ParallelWalker::Folder { ParallelWalker::join(current.path, name), current.depth + 1 });
        }
        total.fetch_add(sum, std::memory_order_relaxed);
    };
    const bool complete =
        ParallelWalker::run({ ParallelWalker::Folder { root, 0 } }, ParallelWalker::defaultThreads(12), visit,
                            [&] { return !(isCancelled && isCancelled()); });
    if (!complete)
        return std::nullopt;
    return total.load();
}
