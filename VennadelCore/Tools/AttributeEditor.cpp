#include "Tools/AttributeEditor.h"

#include "Config/CoreText.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void applyOne(const AttributeChange &change, const QString &path, QList<AttributeEditor::Failure> &failures)
{
    auto fail = [&](const QString &message) { failures.append({ path, message }); };
    int error = 0;
    auto current = FileAttributes::read(path, &error);
    if (!current) {
        fail(systemText(error ? error : EIO));
        return;
    }
    const QByteArray native = QFile::encodeName(path);
    uint16_t mode = current->permissions;

    if (change.owner || change.group) {
        const uint32_t owner = change.owner.value_or(current->owner);
        const uint32_t group = change.group.value_or(current->group);
        if (owner != current->owner || group != current->group) {
            if (::lchown(native.constData(), owner, group) != 0) {
                fail(systemText(errno));
            } else if (auto after = FileAttributes::read(path)) {
                mode = after->permissions; // a new owner clears set-user-ID and set-group-ID on Linux
            }
        }
    }

    const uint16_t wanted = change.permissionsFrom(current->permissions);
    if (!current->isSymbolicLink && wanted != mode) {
        if (::fchmodat(AT_FDCWD, native.constData(), wanted, AT_SYMLINK_NOFOLLOW) != 0)
            fail(systemText(errno));
    }

    if (change.accessed || change.modified) {
        struct timespec times[2];
        auto fill = [](struct timespec &t, const std::optional<FileAttributes::Time> &time) {
            if (time) {
                t.tv_sec = time_t(time->seconds);
                t.tv_nsec = long(time->nanoseconds);
            } else {
                t.tv_sec = 0;
                t.tv_nsec = UTIME_OMIT;
            }
        };
        fill(times[0], change.accessed);
        fill(times[1], change.modified);
        if (::utimensat(AT_FDCWD, native.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
            fail(systemText(errno));
    }

    if (change.created)
        fail(CoreText::translate(QStringLiteral("Linux can't change the creation date of an item.")));

    const uint32_t newFlags = change.flagsFrom(current->flags);
    if (newFlags != current->flags) {
        for (FileFlag flag : allFileFlags())
            if (!isFlagAvailable(flag) && (newFlags & flagMask(flag)))
                fail(CoreText::translate(QStringLiteral("This file flag doesn't exist on Linux.")));
        // A symbolic link, a device, a FIFO or a socket has no flags of its own here: it is never opened.
        const bool hasFlags = current->isRegularFile || current->isDirectory;
        const int fd = hasFlags ? FileAttributes::openForFlags(path) : -1;
        if (fd < 0) {
            fail(systemText(hasFlags ? errno : EOPNOTSUPP));
        } else {
            int inode = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &inode) != 0) {
                fail(systemText(errno));
            } else {
                uint32_t mapped = 0;
                for (FileFlag flag : allFileFlags())
                    mapped |= linuxInodeFlag(flag);
                // Only the flags we know are changed; every other inode flag is kept as it is.
                int updated = int((uint32_t(inode) & ~mapped) | linuxFromFlags(newFlags));
                if (updated != inode && ::ioctl(fd, FS_IOC_SETFLAGS, &updated) != 0)
                    fail(systemText(errno));
            }
            ::close(fd);
        }
    }
}

} // namespace

QList<AttributeEditor::Failure> AttributeEditor::apply(const AttributeChange &change, const QStringList &paths,
                                                       bool recursive, const std::function<bool()> &isCancelled)
{
    QList<Failure> failures;
    auto cancelled = [&] { return isCancelled && isCancelled(); };
    for (const QString &path : paths) {
        if (cancelled())
            return failures;
        applyOne(change, path, failures);
        if (!recursive)
            continue;
        const auto top = FileAttributes::read(path);
        if (!top || !top->isDirectory)
            continue;
        // Depth first, a folder before its contents; read a folder only after it was changed.
        std::vector<QString> stack { path };
        bool first = true;
        while (!stack.empty()) {
            const QString current = stack.back();
            stack.pop_back();
            if (!first) {
                if (cancelled())
                    return failures;
                applyOne(change, current, failures);
                const auto attributes = FileAttributes::read(current);
                if (!attributes || !attributes->isDirectory)
                    continue;
            }
            first = false;
            DIR *dir = ::opendir(QFile::encodeName(current).constData());
            if (!dir)
                continue; // errors of the walk are skipped
            std::vector<QString> children;
            while (dirent *entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                children.push_back(current + u'/' + QFile::decodeName(entry->d_name));
            }
            ::closedir(dir);
            std::sort(children.begin(), children.end());
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
    return failures;
}
