#include "Operations/CopyEngine.h"

#include "Operations/IoFaults.h"
#include "Operations/PosixFs.h"
#include "Operations/SystemError.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr size_t rangeChunk = size_t(16) << 20;
constexpr size_t bufferSize = size_t(1) << 20;
constexpr int nameMax = 255;

struct Failure
{
    int code = 0;
    QByteArray path;
};

class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// One copy call: the options, the first failure and the cancellation, shared by all workers.
struct Run
{
    const CopyEngine::Options &options;
    std::mutex lock;
    Failure failure;
    bool cancelled = false;
    bool stopped = false;

    explicit Run(const CopyEngine::Options &options)
        : options(options)
    {
    }

    bool halted()
    {
        std::lock_guard guard(lock);
        return stopped;
    }
    void fail(int code, const QByteArray &path)
    {
        std::lock_guard guard(lock);
        if (!stopped)
            failure = { code, path };
        stopped = true;
    }
    void cancel()
    {
        std::lock_guard guard(lock);
        if (!stopped)
            cancelled = true;
        stopped = true;
    }
    bool proceed()
    {
        if (halted())
            return false;
        if (options.proceed && !options.proceed()) {
            cancel();
            return false;
        }
        return true;
    }
    void progress(qint64 bytes)
    {
        if (options.progress && bytes > 0)
            options.progress(bytes);
    }
};

void copyExtendedAttributes(int from, int to)
{
    const ssize_t length = ::flistxattr(from, nullptr, 0);
    if (length <= 0)
        return;
    std::vector<char> names(size_t(length) + 1);
    const ssize_t got = ::flistxattr(from, names.data(), names.size());
    if (got <= 0)
        return;
    std::vector<char> value;
    for (ssize_t i = 0; i < got; i += ssize_t(strlen(names.data() + i)) + 1) {
        const char *name = names.data() + i;
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(size_t(size) + 1);
        const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
        if (read < 0)
            continue;
        // Attributes the target file system or our rights do not allow are left out, as cp -a does.
        ::fsetxattr(to, name, value.data(), size_t(read), 0);
    }
}

// Ownership, mode, extended attributes and times of `fd` from `st`. The setuid and setgid bits survive only when
// the owner and group could be kept.
void applyMetadata(int fd, const struct stat &st, int source, const QByteArray &path)
{
    mode_t mode = st.st_mode & 07777;
    if (IoFaults::check(IoFaults::Call::ChangeOwner, path) != 0 || ::fchown(fd, st.st_uid, st.st_gid) != 0)
        mode &= ~mode_t(S_ISUID | S_ISGID);
    if (source >= 0)
        copyExtendedAttributes(source, fd);
    ::fchmod(fd, mode);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::futimens(fd, times);
}

// Writes what `fd` holds through to the disk; false with errno when that fails.
bool flushed(int fd, const QByteArray &path)
{
    if (const int fault = IoFaults::check(IoFaults::Call::Flush, path)) {
        errno = fault;
        return false;
    }
    return ::fsync(fd) == 0;
}

// A file's data copy, kept across the spans it copies: which kernel path still works, and whether a chunk went
// already (the first chunk of a file follows the check before the file).
class DataCopy
{
public:
    DataCopy(Run &run, int in, int out, const struct stat &st, const QByteArray &path)
        : m_run(run)
        , m_in(in)
        , m_out(out)
        , m_st(st)
        , m_path(path)
    {
    }

    // Before each chunk and before the copy gets its length: blocks while paused, and false once cancelled or
    // failed (the fault seam counts as a failing write).
    bool step()
    {
        if (m_started && !m_run.proceed())
            return false;
        if (const int fault = IoFaults::check(IoFaults::Call::CopyData, m_path)) {
            m_run.fail(fault, m_path);
            return false;
        }
        return true;
    }

    // Copies the bytes from `from` up to `to` (to the end of the original when `to` is negative) to the same
    // offsets of the copy, in chunks. `reached` receives the offset after the last byte copied, which is short of
    // `to` only when the original ended earlier.
    bool span(off_t from, off_t to, off_t *reached)
    {
        off_t at = from;
        for (;;) {
            if (to >= 0 && at >= to)
                break;
            if (!step())
                return false;
            const size_t limit = m_useRange ? rangeChunk : bufferSize;
            const size_t want = to < 0 ? limit : size_t(std::min<off_t>(to - at, off_t(limit)));
            ssize_t n = -1;
            if (m_useRange) {
                loff_t inAt = at;
                loff_t outAt = at;
                n = ::copy_file_range(m_in, &inAt, m_out, &outAt, want, 0);
                if (n < 0 && !m_started
                    && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                    m_useRange = false;
                    continue;
                }
                if (n == 0 && !m_started && m_st.st_size > 0) {
                    m_useRange = false; // special files that report no data through the kernel path
                    continue;
                }
            } else {
                if (!m_buffer)
                    m_buffer.reset(new char[bufferSize]);
                n = ::pread(m_in, m_buffer.get(), want, at);
                if (n > 0 && !writeAll(m_buffer.get(), size_t(n), at))
                    return false;
            }
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                m_run.fail(errno, m_path);
                return false;
            }
            if (n == 0)
                break;
            at += n;
            m_started = true;
            m_run.progress(n);
        }
        *reached = at;
        return true;
    }

private:
    bool writeAll(const char *data, size_t size, off_t at)
    {
        size_t written = 0;
        while (written < size) {
            const ssize_t w = ::pwrite(m_out, data + written, size - written, at + off_t(written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                m_run.fail(errno, m_path);
                return false;
            }
            written += size_t(w);
        }
        return true;
    }

    Run &m_run;
    int m_in;
    int m_out;
    const struct stat &m_st;
    const QByteArray &m_path;
    bool m_useRange = true;
    bool m_started = false;
    std::unique_ptr<char[]> m_buffer;
};

enum class Sparse { Copied, Failed, Unsupported };

// Copies only the data segments of a file with holes, at their offsets, and gives the copy the original's length
// at the end, so that the holes (a trailing one included) stay holes. Holes count as copied bytes for the progress:
// the total of a transfer is the logical size of its files. Unsupported when the file system cannot tell where the
// data is; nothing was written then.
Sparse copySparse(Run &run, DataCopy &data, int in, int out, const struct stat &st, const QByteArray &path)
{
    off_t end = st.st_size; // what the original was when listed; a file that grows meanwhile is copied up to it
    off_t at = 0;
    while (at < end) {
        off_t start = ::lseek(in, at, SEEK_DATA);
        if (start < 0) {
            if (errno == ENXIO) {
                start = end; // nothing but a hole from here on
            } else if (at == 0 && (errno == EINVAL || errno == EOPNOTSUPP)) {
                return Sparse::Unsupported;
            } else {
                run.fail(errno, path);
                return Sparse::Failed;
            }
        }
        start = std::min(start, end);
        run.progress(start - at);
        at = start;
        if (at >= end)
            break;
        off_t stop = ::lseek(in, at, SEEK_HOLE);
        if (stop < 0) {
            if (errno != ENXIO) {
                run.fail(errno, path);
                return Sparse::Failed;
            }
            end = at; // the original got shorter meanwhile: the copy ends where it did
            break;
        }
        stop = std::min(stop, end);
        off_t reached = at;
        if (!data.span(at, stop, &reached))
            return Sparse::Failed;
        if (reached < stop) {
            end = reached; // likewise
            break;
        }
        at = stop;
    }
    if (!data.step())
        return Sparse::Failed;
    if (::ftruncate(out, end) != 0) {
        run.fail(errno, path);
        return Sparse::Failed;
    }
    return Sparse::Copied;
}

// A file that takes as much room as its length has no holes, so it is copied whole without looking for them.
bool mayHaveHoles(const struct stat &st)
{
    return st.st_size > 0 && qint64(st.st_blocks) * 512 < qint64(st.st_size);
}

bool copyData(Run &run, int in, int out, const struct stat &st, const QByteArray &path)
{
    if (run.options.clone && ::ioctl(out, FICLONE, in) == 0) {
        run.progress(st.st_size);
        return true;
    }
    DataCopy data(run, in, out, st, path);
    if (mayHaveHoles(st)) {
        switch (copySparse(run, data, in, out, st, path)) {
        case Sparse::Copied:
            return true;
        case Sparse::Failed:
            return false;
        case Sparse::Unsupported:
            break;
        }
    }
    off_t reached = 0;
    return data.span(0, -1, &reached);
}

bool copyFile(Run &run, int srcDir, const char *name, int dstDir, const char *dstName, const struct stat &st,
              const QByteArray &path)
{
    if (const int fault = IoFaults::check(IoFaults::Call::OpenSource, path)) {
        run.fail(fault, path);
        return false;
    }
    Fd in(::openat(srcDir, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid()) {
        run.fail(errno, path);
        return false;
    }
    if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, path)) {
        run.fail(fault, path);
        return false;
    }
    Fd out(::openat(dstDir, dstName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid()) {
        run.fail(errno, path);
        return false;
    }
    if (run.options.fileStarted)
        run.options.fileStarted(QString::fromUtf8(name));
    if (!copyData(run, in.get(), out.get(), st, path))
        return false;
    applyMetadata(out.get(), st, in.get(), path);
    if (run.options.flush && !flushed(out.get(), path)) {
        run.fail(errno, path);
        return false;
    }
    return true;
}

bool copyLink(Run &run, int srcDir, const char *name, int dstDir, const char *dstName, const struct stat &st,
              const QByteArray &path)
{
    std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlinkat(srcDir, name, target.data(), target.size() - 1);
    if (length < 0) {
        run.fail(errno, path);
        return false;
    }
    target[size_t(length)] = 0;
    if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, path)) {
        run.fail(fault, path);
        return false;
    }
    if (::symlinkat(target.data(), dstDir, dstName) != 0) {
        run.fail(errno, path);
        return false;
    }
    ::fchownat(dstDir, dstName, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::utimensat(dstDir, dstName, times, AT_SYMLINK_NOFOLLOW);
    return true;
}

bool copyOther(Run &run, int dstDir, const char *dstName, const struct stat &st, const QByteArray &path)
{
    if (!S_ISFIFO(st.st_mode)) {
        run.fail(EOPNOTSUPP, path); // devices and sockets are not copied, so a move never drops them
        return false;
    }
    if (::mkfifoat(dstDir, dstName, 0600) != 0) {
        run.fail(errno, path);
        return false;
    }
    ::fchownat(dstDir, dstName, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
    mode_t mode = st.st_mode & 07777;
    ::fchmodat(dstDir, dstName, mode, 0);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::utimensat(dstDir, dstName, times, AT_SYMLINK_NOFOLLOW);
    return true;
}

// A folder of the tree: where it is below the top, what its original is, and which folder we created for it.
struct Folder
{
    QByteArray relative; // empty for the top folder
    struct stat source;
    FileIdentity created;
};

class TreeCopy
{
public:
    TreeCopy(Run &run, int srcParent, QByteArray srcName, int dstParent, QByteArray dstName)
        : m_run(run)
        , m_srcParent(srcParent)
        , m_srcName(std::move(srcName))
        , m_dstParent(dstParent)
        , m_dstName(std::move(dstName))
    {
    }

    bool copy(const struct stat &top)
    {
        if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, m_srcName)) {
            m_run.fail(fault, m_srcName);
            return false;
        }
        if (::mkdirat(m_dstParent, m_dstName.constData(), 0700) != 0) {
            m_run.fail(errno, m_srcName);
            return false;
        }
        struct stat made;
        if (::fstatat(m_dstParent, m_dstName.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0) {
            m_run.fail(errno, m_srcName);
            return false;
        }
        m_folders.push_back({ QByteArray(), top, { made.st_dev, made.st_ino } });
        m_queue.push_back(0);

        const int workers = std::max(1, m_run.options.workers);
        if (workers == 1) {
            work();
        } else {
            std::vector<std::thread> threads;
            for (int i = 0; i < workers; ++i)
                threads.emplace_back([this] { work(); });
            for (std::thread &thread : threads)
                thread.join();
        }
        if (m_run.halted())
            return false;
        // Folder metadata last and deepest first, so that copying into a folder does not change its times again.
        for (size_t i = m_folders.size(); i-- > 0;) {
            Fd dst(openCreated(m_folders[i]));
            if (!dst.valid()) {
                m_run.fail(errno, path(m_folders[i].relative));
                return false;
            }
            Fd src(openSource(m_folders[i]));
            applyMetadata(dst.get(), m_folders[i].source, src.get(), path(m_folders[i].relative));
            if (m_run.options.flush && !flushed(dst.get(), path(m_folders[i].relative))) {
                m_run.fail(errno, path(m_folders[i].relative));
                return false;
            }
        }
        return true;
    }

private:
    QByteArray path(const QByteArray &relative) const
    {
        return relative.isEmpty() ? m_srcName : m_srcName + '/' + relative;
    }

    // Opens an original folder and checks that it still is the folder that was listed: a folder on the way that
    // was swapped for a link since would lead elsewhere.
    int openSource(const Folder &folder) const
    {
        const int fd =
            ::openat(m_srcParent, path(folder.relative).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st;
        if (::fstat(fd, &st) != 0 || st.st_dev != folder.source.st_dev || st.st_ino != folder.source.st_ino) {
            ::close(fd);
            errno = ESTALE;
            return -1;
        }
        return fd;
    }

    // Opens a folder this copy created and checks that it still is that folder.
    int openCreated(const Folder &folder) const
    {
        const QByteArray relative = folder.relative.isEmpty() ? m_dstName : m_dstName + '/' + folder.relative;
        const int fd = ::openat(m_dstParent, relative.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st;
        if (::fstat(fd, &st) != 0 || st.st_dev != folder.created.device || st.st_ino != folder.created.inode) {
            ::close(fd);
            errno = ESTALE;
            return -1;
        }
        return fd;
    }

    void work()
    {
        for (;;) {
            size_t index;
            {
                std::unique_lock guard(m_lock);
                m_wake.wait(guard, [this] { return !m_queue.empty() || m_busy == 0 || m_run.halted(); });
                if (m_queue.empty() || m_run.halted()) {
                    m_wake.notify_all();
                    return;
                }
                index = m_queue.front();
                m_queue.pop_front();
                ++m_busy;
            }
            copyFolder(index);
            {
                std::lock_guard guard(m_lock);
                --m_busy;
            }
            m_wake.notify_all();
        }
    }

    void copyFolder(size_t index)
    {
        Folder folder;
        {
            std::lock_guard guard(m_lock);
            folder = m_folders[index];
        }
        const QByteArray here = path(folder.relative);
        Fd src(openSource(folder));
        if (!src.valid()) {
            m_run.fail(errno, here);
            return;
        }
        Fd dst(openCreated(folder));
        if (!dst.valid()) {
            m_run.fail(errno, here);
            return;
        }
        std::vector<QByteArray> names;
        if (!PosixFs::list(src.get(), [&](const char *name, unsigned char) { names.emplace_back(name); })) {
            m_run.fail(errno, here);
            return;
        }
        for (const QByteArray &name : names) {
            if (m_run.halted())
                return;
            const QByteArray itemPath = here + '/' + name;
            struct stat st;
            if (::fstatat(src.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue; // removed while we copied: nothing to copy
                m_run.fail(errno, itemPath);
                return;
            }
            if (S_ISDIR(st.st_mode)) {
                if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, itemPath)) {
                    m_run.fail(fault, itemPath);
                    return;
                }
                if (::mkdirat(dst.get(), name.constData(), 0700) != 0) {
                    m_run.fail(errno, itemPath);
                    return;
                }
                struct stat made;
                if (::fstatat(dst.get(), name.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0) {
                    m_run.fail(errno, itemPath);
                    return;
                }
                const QByteArray relative = folder.relative.isEmpty() ? name : folder.relative + '/' + name;
                {
                    std::lock_guard guard(m_lock);
                    m_folders.push_back({ relative, st, { made.st_dev, made.st_ino } });
                    m_queue.push_back(m_folders.size() - 1);
                }
                m_wake.notify_one();
            } else if (S_ISREG(st.st_mode)) {
                if (!m_run.proceed())
                    return;
                if (!copyFile(m_run, src.get(), name.constData(), dst.get(), name.constData(), st, itemPath))
                    return;
            } else if (S_ISLNK(st.st_mode)) {
                if (!copyLink(m_run, src.get(), name.constData(), dst.get(), name.constData(), st, itemPath))
                    return;
            } else if (!copyOther(m_run, dst.get(), name.constData(), st, itemPath)) {
                return;
            }
        }
    }

    Run &m_run;
    int m_srcParent;
    QByteArray m_srcName;
    int m_dstParent;
    QByteArray m_dstName;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Folder> m_folders;
    std::deque<size_t> m_queue;
    int m_busy = 0;
};

} // namespace

QString CopyEngine::temporaryName(const QString &name)
{
    const QString prefix =
        QStringLiteral(".vennadel-%1-").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    QString result = prefix + name;
    while (PosixFs::native(result).size() > nameMax)
        result.chop(1);
    return result;
}

CopyEngine::Outcome CopyEngine::copy(const QString &source, const QString &target, const Options &options,
                                     FileIdentity *placed)
{
    const QByteArray srcParentPath = PosixFs::native(PosixFs::parentPath(source));
    const QByteArray srcName = PosixFs::native(PosixFs::fileName(source));
    const QByteArray dstParentPath = PosixFs::native(PosixFs::parentPath(target));
    const QByteArray finalName = PosixFs::native(PosixFs::fileName(target));

    Fd srcParent(::open(srcParentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!srcParent.valid())
        throw SystemError(errno, source);
    Fd dstParent(::open(dstParentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dstParent.valid())
        throw SystemError(errno, target);
    struct stat st;
    if (::fstatat(srcParent.get(), srcName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        throw SystemError(errno, source);

    const QByteArray temporary = PosixFs::native(temporaryName(PosixFs::fileName(target)));
    Run run(options);
    if (!run.proceed())
        return Outcome::Cancelled;
    bool ok;
    if (S_ISDIR(st.st_mode)) {
        TreeCopy tree(run, srcParent.get(), srcName, dstParent.get(), temporary);
        ok = tree.copy(st);
    } else if (S_ISREG(st.st_mode)) {
        ok = copyFile(run, srcParent.get(), srcName.constData(), dstParent.get(), temporary.constData(), st, srcName);
    } else if (S_ISLNK(st.st_mode)) {
        ok = copyLink(run, srcParent.get(), srcName.constData(), dstParent.get(), temporary.constData(), st, srcName);
    } else {
        ok = copyOther(run, dstParent.get(), temporary.constData(), st, srcName);
    }
    if (ok && !run.proceed())
        ok = false;
    if (ok
        && !PosixFs::renameNoReplace(dstParent.get(), temporary.constData(), dstParent.get(), finalName.constData())) {
        run.fail(errno, finalName);
        ok = false;
    }
    if (!ok) {
        // Only the temporary item is ours; whatever has the real name was never touched.
        PosixFs::removeTree(dstParent.get(), temporary.constData());
        if (run.cancelled)
            return Outcome::Cancelled;
        const QString failing = PosixFs::fromNative(run.failure.path);
        throw SystemError(
            run.failure.code ? run.failure.code : EIO,
            failing == PosixFs::fromNative(finalName) ? target : PosixFs::join(PosixFs::parentPath(source), failing));
    }
    const FileIdentity made = FileIdentity::of(target);
    if (options.flush && !flushed(dstParent.get(), finalName)) {
        // The new name may not survive a crash, so the copy does not count: it is taken back while it is ours.
        const int code = errno;
        if (made.isValid() && FileIdentity::of(target) == made)
            PosixFs::removeTree(dstParent.get(), finalName.constData());
        throw SystemError(code, target);
    }
    if (placed)
        *placed = made;
    return Outcome::Copied;
}
