#include "Operations/CopyEngine.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/PageBuffer.h"
#include "Base/ProcessTag.h"
#include "Base/WorkerGroup.h"
#include "Operations/IoFaults.h"
#include "Operations/LargeCopyWay.h"
#include "Operations/PosixFs.h"
#include "Operations/TransferError.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr size_t rangeChunk = size_t(16) << 20;
// The read/write path's buffer stays in the core's own cache between the read and the write; a buffer as large as
// that cache would send every byte to memory and back once more.
constexpr size_t bufferSize = size_t(128) << 10;
// Written data is handed to the disk every this many bytes, so that its write-back runs beside the copy instead of
// after it.
constexpr off_t writeBackStep = off_t(16) << 20;
// A file at least this long that goes by read/write is read by a worker of its own while the copy's pieces are
// written: the writes into one file take turns whoever makes them, but the reads need not wait for them.
constexpr off_t splitFrom = off_t(32) << 20;
// The pieces on which the ways of a large copy are measured, two of each of three ways: a sixteenth of the file in
// whole MiB (whole pages, as a mapping's offset must be), from 4 MiB, so that they fit in the smallest large file,
// to 16 MiB, so that the measuring copies little of a large file by the slower ways.
off_t trialPieceFor(off_t size)
{
    constexpr off_t mib = off_t(1) << 20;
    return std::clamp(size / 16 / mib * mib, splitFrom / 8, 16 * mib);
}
constexpr size_t pipeSize = size_t(512) << 10;
// The pieces of the plain read/write way: as large as one write request to a FUSE file system can be (256 pages),
// so that a mount that accepts large writes gets them, and whatever it accepts the kernel's requests stay full.
constexpr size_t plainPiece = size_t(1) << 20;
constexpr int nameMax = 255;

constexpr const char accessAcl[] = "system.posix_acl_access";
constexpr const char defaultAcl[] = "system.posix_acl_default";

struct Failure
{
    int code = 0;
    QByteArray path; // from the item's own name on, or the target's name when `atTarget`
    bool atTarget = false;
};

// Where the first of a file's hard links inside the copy was made, so that its other links become links of it.
struct LinkOrigin
{
    QByteArray made; // path of the first copy, relative to the target's folder
    enum class State { Making, Made, Failed } state = State::Making;
};

// One copy call: the options, the first failure, the cancellation and the hard links, shared by all workers.
struct Run
{
    const CopyEngine::Options &options;
    std::mutex lock;
    std::condition_variable changed;
    Failure failure;
    bool cancelled = false;
    bool stopped = false;
    std::map<std::pair<dev_t, ino_t>, LinkOrigin> links;
    QList<ItemFailure> skipped;
    QString sourceFolder; // the folder holding the item, to name failing items by path

    explicit Run(const CopyEngine::Options &options)
        : options(options)
    {
    }

    bool halted()
    {
        std::lock_guard guard(lock);
        return stopped;
    }
    void fail(int code, const QByteArray &path, bool atTarget = false)
    {
        {
            std::lock_guard guard(lock);
            if (!stopped)
                failure = { code ? code : EIO, path, atTarget };
            stopped = true;
        }
        changed.notify_all();
    }
    void cancel()
    {
        {
            std::lock_guard guard(lock);
            if (!stopped)
                cancelled = true;
            stopped = true;
        }
        changed.notify_all();
    }
    bool proceed()
    {
        if (halted())
            return false;
        if (options.waitWhilePaused)
            options.waitWhilePaused();
        if (options.stop.stop_requested()) {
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
    void skip(int code, const QByteArray &path)
    {
        const QString name = NativePath::decode(path);
        std::lock_guard guard(lock);
        skipped.append({ PosixFs::join(sourceFolder, name), TransferError::copyFailed(name, code).text() });
    }
};

// The claim of one non-folder item on its hard-link origin. The first link of a file found makes the file and
// records where; the others wait until it exists and then link to it. An item with one link claims nothing.
class LinkClaim
{
public:
    LinkClaim(Run &run, const struct stat &st, const QByteArray &made)
        : m_run(run)
    {
        if (S_ISDIR(st.st_mode) || st.st_nlink < 2)
            return;
        m_key = { st.st_dev, st.st_ino };
        std::unique_lock guard(run.lock);
        auto [at, inserted] = run.links.try_emplace(*m_key, LinkOrigin { made });
        if (inserted) {
            m_first = true;
            return;
        }
        run.changed.wait(guard, [&] { return at->second.state != LinkOrigin::State::Making || run.stopped; });
        if (at->second.state == LinkOrigin::State::Made)
            m_origin = at->second.made;
        m_key.reset();
    }
    ~LinkClaim() { settle(LinkOrigin::State::Failed); }
    LinkClaim(const LinkClaim &) = delete;
    LinkClaim &operator=(const LinkClaim &) = delete;

    // The first copy of this file made already, to be linked to.
    const std::optional<QByteArray> &origin() const { return m_origin; }
    // The first copy now exists under the name given.
    void made() { settle(LinkOrigin::State::Made); }

private:
    void settle(LinkOrigin::State state)
    {
        if (!m_first || !m_key)
            return;
        {
            std::lock_guard guard(m_run.lock);
            m_run.links[*m_key].state = state;
        }
        m_key.reset();
        m_run.changed.notify_all();
    }

    Run &m_run;
    std::optional<std::pair<dev_t, ino_t>> m_key;
    std::optional<QByteArray> m_origin;
    bool m_first = false;
};

bool hasAttribute(int fd, const char *name)
{
    return ::fgetxattr(fd, name, nullptr, 0) >= 0;
}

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

// Ownership, mode, extended attributes, access control lists and times of `fd` from `st`. The setuid and setgid
// bits survive only when the owner and group could be kept. A list that the copy inherited from the target
// folder's default list, and the original does not have, is removed: the copy grants what the original grants.
// Each change is made only where the copy differs: on most file systems every one is a journalled write of the
// copy's inode, and a copy of many small files is made of little else.
void applyMetadata(int fd, const struct stat &st, int source, const QByteArray &path)
{
    mode_t mode = st.st_mode & 07777;
    struct stat made;
    const bool sameOwner = ::fstat(fd, &made) == 0 && made.st_uid == st.st_uid && made.st_gid == st.st_gid;
    if (IoFaults::check(IoFaults::Call::ChangeOwner, path) != 0
        || (!sameOwner && ::fchown(fd, st.st_uid, st.st_gid) != 0))
        mode &= ~mode_t(S_ISUID | S_ISGID);
    if (source >= 0)
        copyExtendedAttributes(source, fd);
    if ((source < 0 || !hasAttribute(source, accessAcl)) && hasAttribute(fd, accessAcl))
        ::fremovexattr(fd, accessAcl);
    if (S_ISDIR(st.st_mode) && (source < 0 || !hasAttribute(source, defaultAcl)) && hasAttribute(fd, defaultAcl))
        ::fremovexattr(fd, defaultAcl);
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

// The candidate that does not go through copy_file_range for a large file into the file system holding `fd`. Into
// a tmpfs each write pays for the memory page it fills, and the writes to one file take turns: the copy's pages are
// mapped instead and several workers read the original straight into them, so each byte is copied once and the
// pages are filled side by side. Elsewhere reads on a worker of their own run ahead of the writes.
LargeCopyWay::Way readWriteWayInto(int fd, const struct statfs &info)
{
    if (info.f_type != TMPFS_MAGIC)
        return LargeCopyWay::Way::ReadAhead;
    // A descriptor that may not be mapped for writing goes the read/write way (nothing is touched here: the mapping
    // is let go at once).
    void *probe = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (probe == MAP_FAILED)
        return LargeCopyWay::Way::ReadAhead;
    ::munmap(probe, 4096);
    return LargeCopyWay::Way::Mapped;
}

// Errors with which copy_file_range says that it does not copy between these two files (and nothing was copied).
bool kernelRefuses(int code)
{
    return code == EXDEV || code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

// One copy_file_range call, through the fault seam.
ssize_t kernelCopy(int in, loff_t *inAt, int out, loff_t *outAt, size_t want, const QByteArray &path)
{
    if (const int fault = IoFaults::check(IoFaults::Call::KernelCopy, path)) {
        errno = fault;
        return -1;
    }
    if (const int limit = IoFaults::check(IoFaults::Call::KernelCopyLimit, path); limit > 0)
        want = std::min(want, size_t(limit));
    return ::copy_file_range(in, inAt, out, outAt, want, 0);
}

// The read/write buffer of the calling worker, kept across the files it copies: a buffer this large made for each
// file would be mapped and unmapped for each, and its pages faulted in again.
PageBuffer &workerBuffer()
{
    thread_local PageBuffer buffer;
    return buffer;
}

double secondsNow()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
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
        m_handedTo = from;
        if (to < 0 && from == 0 && m_st.st_size >= splitFrom) {
            if (!large(&at))
                return false;
            if (at < m_st.st_size)
                return endedEarly(at, reached);
            m_handedTo = at; // and on, should the original have grown since it was listed
        }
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
                n = kernelCopy(m_in, &inAt, m_out, &outAt, want, m_path);
                if (n < 0 && !m_started && kernelRefuses(errno)) {
                    m_useRange = false;
                    continue;
                }
                if (n == 0 && !m_started && m_st.st_size > 0) {
                    m_useRange = false; // special files that report no data through the kernel path
                    continue;
                }
            } else {
                char *const buffer = workerBuffer().reserve(bufferSize);
                if (!buffer) {
                    m_run.fail(ENOMEM, m_path);
                    return false;
                }
                n = ::pread(m_in, buffer, want, at);
                if (n > 0 && !writeAll(buffer, size_t(n), at))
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
            handToDisk(at);
        }
        if (to < 0 && at < m_st.st_size)
            return endedEarly(at, reached);
        *reached = at;
        return true;
    }

private:
    // The original ended at `at`, before the length it was listed with. Pieces read at once, or ahead, may have
    // been read before it got shorter: the copy ends where the original ends now.
    bool endedEarly(off_t at, off_t *reached)
    {
        struct stat now;
        if (::fstat(m_in, &now) == 0 && now.st_size < at) {
            at = now.st_size;
            if (::ftruncate(m_out, at) != 0) {
                m_run.fail(errno, m_path);
                return false;
            }
        }
        *reached = at;
        return true;
    }

    enum class Range { Done, Refused, Failed };

    // Copies the bulk of a large file, [0, its listed length), by the way measured for its two volumes, measuring it
    // on this file's first pieces when it is not known yet. `at` receives where the copy ended, which is short of
    // the listed length only when the original ended earlier. Whatever way is chosen, the chunks that follow go by
    // the kernel only when that way is the kernel's.
    bool large(off_t *at)
    {
        const off_t end = m_st.st_size;
        struct stat made;
        struct statfs info;
        if (::fstat(m_out, &made) != 0 || ::fstatfs(m_out, &info) != 0)
            return bulk(LargeCopyWay::Way::ReadAhead, 0, end, at);
        const LargeCopyWay::Volumes volumes { m_st.st_dev, made.st_dev, long(info.f_type) };
        const LargeCopyWay::Way other = readWriteWayInto(m_out, info);
        m_other = other;
        if (const std::optional<LargeCopyWay::Way> way = LargeCopyWay::known(volumes))
            return bulk(*way, 0, end, at);

        // Two rounds of one piece by each way, the faster piece of each counting: a piece slowed by something else
        // on the machine does not decide. A way the kernel refuses is left out.
        std::optional<double> kernel;
        std::vector<std::pair<LargeCopyWay::Way, double>> others { { other, -1 }, { LargeCopyWay::Way::Plain, -1 } };
        bool kernelWorks = true;
        off_t done = 0;
        const off_t trialPiece = trialPieceFor(end);
        for (int round = 0; round < 2; ++round) {
            if (kernelWorks) {
                const double start = secondsNow();
                off_t reached = done;
                switch (kernelRange(done, done + trialPiece, &reached)) {
                case Range::Failed:
                    return false;
                case Range::Refused:
                    kernelWorks = false;
                    kernel.reset();
                    break;
                case Range::Done:
                    kernel = std::min(kernel.value_or(1e300), secondsNow() - start);
                    if (reached < done + trialPiece) {
                        *at = reached;
                        return true;
                    }
                    done = reached;
                    break;
                }
            }
            for (auto &[way, seconds] : others) {
                const double start = secondsNow();
                off_t reached = done;
                if (!bulk(way, done, done + trialPiece, &reached))
                    return false;
                const double took = secondsNow() - start;
                seconds = seconds < 0 ? took : std::min(seconds, took);
                if (reached < done + trialPiece) {
                    *at = reached;
                    return true;
                }
                done = reached;
            }
        }
        const LargeCopyWay::Way way = LargeCopyWay::choose(kernel, others);
        LargeCopyWay::learn(volumes, way);
        return bulk(way, done, end, at);
    }

    // Copies [from, end) by `way`; `at` receives where the copy ended (short of `end` when the original ended).
    bool bulk(LargeCopyWay::Way way, off_t from, off_t end, off_t *at)
    {
        if (way == LargeCopyWay::Way::Kernel) {
            switch (kernelRange(from, end, at)) {
            case Range::Done:
                return true;
            case Range::Failed:
                return false;
            case Range::Refused:
                break; // the choice was made for other files: this one goes the other way
            }
            way = m_other;
        }
        m_useRange = false;
        switch (way) {
        case LargeCopyWay::Way::Mapped:
            return mapped(from, end, at);
        case LargeCopyWay::Way::Plain:
            return plain(from, end, at);
        default:
            return pipelined(from, end, at);
        }
    }

    // Copies [from, end) by reading and writing in turn, a piece at a time; `at` receives where the copy ended.
    bool plain(off_t from, off_t end, off_t *at)
    {
        char *const piece = workerBuffer().reserve(plainPiece);
        if (!piece) {
            m_run.fail(ENOMEM, m_path);
            return false;
        }
        off_t done = from;
        while (done < end) {
            if (!step())
                return false;
            const ssize_t n = ::pread(m_in, piece, size_t(std::min<off_t>(end - done, off_t(plainPiece))), done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_run.fail(errno, m_path);
                return false;
            }
            if (n == 0)
                break;
            if (!writeAll(piece, size_t(n), done))
                return false;
            done += n;
            m_started = true;
            m_run.progress(n);
            handToDisk(done);
        }
        *at = done;
        return true;
    }

    // Copies [from, to) by copy_file_range, in chunks; `reached` receives the offset after the last byte copied.
    // Refused, with nothing copied, when the kernel does not copy between these files.
    Range kernelRange(off_t from, off_t to, off_t *reached)
    {
        off_t at = from;
        while (at < to) {
            if (!step())
                return Range::Failed;
            loff_t inAt = at;
            loff_t outAt = at;
            const ssize_t n =
                kernelCopy(m_in, &inAt, m_out, &outAt, size_t(std::min<off_t>(to - at, off_t(rangeChunk))), m_path);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (at == from && !m_started && kernelRefuses(errno))
                    return Range::Refused;
                m_run.fail(errno, m_path);
                return Range::Failed;
            }
            if (n == 0) {
                if (at == from && !m_started)
                    return Range::Refused; // a file that reports no data through the kernel path
                break;
            }
            at += n;
            m_started = true;
            m_run.progress(n);
            handToDisk(at);
        }
        *reached = at;
        return Range::Done;
    }

    // Hands the data written since the last time to the disk's write-back once there is enough of it, so that the
    // write-back runs beside the copy instead of after it.
    void handToDisk(off_t at)
    {
        if (at - m_handedTo >= writeBackStep) {
            ::sync_file_range(m_out, m_handedTo, at - m_handedTo, SYNC_FILE_RANGE_WRITE);
            m_handedTo = at;
        }
    }

    // Copies [from, end) by reading the original straight into the copy's pages, mapped a piece at a time, on a few
    // workers at once; `length` receives how long the copy is, which is short of `end` only when the original
    // ended earlier. Only the kernel writes into the mappings (a page the file system cannot give fails that read
    // with EFAULT, never with a signal), and the copy is given its length before.
    bool mapped(off_t from, off_t end, off_t *length)
    {
        constexpr off_t mapPiece = off_t(4) << 20;
        if (::ftruncate(m_out, end) != 0) {
            m_run.fail(errno, m_path);
            return false;
        }
        std::atomic<off_t> next { from };
        std::atomic<off_t> shortAt { end }; // the earliest offset at which the original ended
        std::atomic<bool> failed { false };
        std::mutex progressLock; // one file's progress arrives in order, as from a single worker
        const auto fail = [&](int code) {
            failed = true;
            if (code == EFAULT) {
                // The file system had no page to give: out of room, or out of memory.
                struct statfs info;
                code = ::fstatfs(m_out, &info) == 0 && info.f_bavail == 0 ? ENOSPC : ENOMEM;
            }
            m_run.fail(code, m_path);
        };
        const int workers = WorkerGroup::countFor((end - from + mapPiece - 1) / mapPiece, 6);
        WorkerGroup::run(workers, [&](int) {
            for (;;) {
                // Each worker waits at the pause gate before its next piece; the pieces read meanwhile still count.
                if (!step()) {
                    failed = true;
                    return;
                }
                const off_t at = next.fetch_add(mapPiece);
                if (at >= shortAt.load() || failed)
                    return;
                const size_t want = size_t(std::min(end - at, mapPiece));
                void *target = ::mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_SHARED, m_out, at);
                if (target == MAP_FAILED) {
                    fail(errno);
                    return;
                }
                size_t got = 0;
                int code = 0;
                while (got < want) {
                    const ssize_t n = ::pread(m_in, static_cast<char *>(target) + got, want - got, at + off_t(got));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0) {
                        code = n < 0 ? errno : 0;
                        break;
                    }
                    got += size_t(n);
                }
                ::munmap(target, want);
                if (code != 0) {
                    fail(code);
                    return;
                }
                if (got < want) {
                    off_t seen = shortAt.load();
                    while (at + off_t(got) < seen && !shortAt.compare_exchange_weak(seen, at + off_t(got))) { }
                }
                std::lock_guard guard(progressLock);
                m_run.progress(qint64(got));
            }
        });
        m_started = true;
        if (failed || m_run.halted())
            return false;
        *length = shortAt.load();
        if (*length < end && ::ftruncate(m_out, *length) != 0) {
            m_run.fail(errno, m_path);
            return false;
        }
        return true;
    }

    // Copies [from, end) by read/write with the reads on a worker of their own, a few pieces ahead of the writes;
    // `length` receives where the copy ends, which is short of `end` only when the original ended earlier.
    bool pipelined(off_t from, off_t end, off_t *length)
    {
        constexpr int ring = 4;
        struct Piece
        {
            PageBuffer data { pipeSize };
            ssize_t size = 0;
        };
        Piece pieces[ring];
        for (const Piece &piece : pieces) {
            if (!piece.data.data()) {
                m_run.fail(ENOMEM, m_path);
                return false;
            }
        }
        std::mutex lock;
        std::condition_variable changed;
        qint64 filled = 0, emptied = 0; // pieces read and written so far
        bool readEnded = false, writeEnded = false;
        off_t read = from, written = from;
        WorkerGroup::run(2, [&](int worker) {
            if (worker == 1) {
                for (off_t at = from;;) {
                    qint64 index;
                    {
                        std::unique_lock guard(lock);
                        changed.wait(guard, [&] { return filled - emptied < ring || writeEnded; });
                        if (writeEnded)
                            break;
                        index = filled;
                    }
                    Piece &piece = pieces[index % ring];
                    const size_t want = size_t(std::min<off_t>(end - at, off_t(pipeSize)));
                    piece.size = want == 0 ? 0 : ::pread(m_in, piece.data.data(), want, at);
                    if (piece.size < 0 && errno == EINTR)
                        continue;
                    if (piece.size < 0)
                        m_run.fail(errno, m_path);
                    at += std::max<ssize_t>(piece.size, 0);
                    {
                        std::lock_guard guard(lock);
                        ++filled;
                        read = at;
                        readEnded = piece.size <= 0;
                    }
                    changed.notify_all();
                    if (piece.size <= 0)
                        break;
                }
                return;
            }
            for (off_t at = from;;) {
                qint64 index;
                {
                    std::unique_lock guard(lock);
                    changed.wait(guard, [&] { return filled > emptied; });
                    index = emptied;
                }
                Piece &piece = pieces[index % ring];
                const bool go = piece.size > 0 && step() && writeAll(piece.data.data(), size_t(piece.size), at);
                if (go) {
                    at += piece.size;
                    m_started = true;
                    m_run.progress(piece.size);
                    handToDisk(at);
                }
                {
                    std::lock_guard guard(lock);
                    ++emptied;
                    written = at;
                    writeEnded = !go;
                }
                changed.notify_all();
                if (!go)
                    return;
            }
        });
        m_started = true;
        if (m_run.halted())
            return false;
        *length = written;
        return read == written;
    }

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
    LargeCopyWay::Way m_other = LargeCopyWay::Way::ReadAhead; // a large copy's way when the kernel's is refused
    bool m_started = false;
    off_t m_handedTo = 0; // the copy's data before this offset went to the disk's write-back already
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

// Where one item goes: the folder it is made in, its name there, and its path from the target's folder (for the
// hard links that follow it).
struct Place
{
    int dir;
    const char *name;
    QByteArray made;
};

bool copyFile(Run &run, int srcDir, const char *name, const Place &to, const struct stat &st, const QByteArray &path,
              LinkClaim &claim)
{
    if (const int fault = IoFaults::check(IoFaults::Call::OpenSource, path)) {
        run.fail(fault, path);
        return false;
    }
    FileDescriptor in(::openat(srcDir, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in) {
        run.fail(errno, path);
        return false;
    }
    if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, path)) {
        run.fail(fault, path);
        return false;
    }
    // Readable too, for the copies that map their pages.
    FileDescriptor out(::openat(to.dir, to.name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out) {
        run.fail(errno, path);
        return false;
    }
    claim.made();
    if (run.options.fileStarted)
        run.options.fileStarted(NativePath::decode(name));
    if (!copyData(run, in.get(), out.get(), st, path))
        return false;
    applyMetadata(out.get(), st, in.get(), path);
    if (run.options.flush && !flushed(out.get(), path)) {
        run.fail(errno, path);
        return false;
    }
    return true;
}

bool copyLink(Run &run, int srcDir, const char *name, const Place &to, const struct stat &st, const QByteArray &path,
              LinkClaim &claim)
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
    if (::symlinkat(target.data(), to.dir, to.name) != 0) {
        run.fail(errno, path);
        return false;
    }
    claim.made();
    ::fchownat(to.dir, to.name, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::utimensat(to.dir, to.name, times, AT_SYMLINK_NOFOLLOW);
    return true;
}

// FIFOs, sockets and device nodes are made anew, as cp -a makes them (a socket as a socket node, nothing listening
// on it). Making a device node takes a right that users lack: that one item is then left out and listed when the
// options allow, and fails the copy otherwise.
bool copySpecial(Run &run, const Place &to, const struct stat &st, const QByteArray &path, LinkClaim &claim)
{
    const mode_t type = st.st_mode & S_IFMT;
    const dev_t device = (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) ? st.st_rdev : 0;
    int code = IoFaults::check(IoFaults::Call::CreateTarget, path);
    if (code == 0 && ::mknodat(to.dir, to.name, type | 0600, device) != 0)
        code = errno;
    if (code != 0) {
        if (run.options.skipUncopyable && (code == EPERM || code == EACCES || code == EOPNOTSUPP)) {
            run.skip(code, path);
            return true;
        }
        run.fail(code, path);
        return false;
    }
    claim.made();
    // A special file cannot be opened to set its attributes without acting on it; it is reached by its path
    // through the folder's descriptor.
    const QByteArray at = "/proc/self/fd/" + QByteArray::number(to.dir) + '/' + to.name;
    mode_t mode = st.st_mode & 07777;
    if (::fchownat(to.dir, to.name, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
        mode &= ~mode_t(S_ISUID | S_ISGID);
    ::lremovexattr(at.constData(), accessAcl);
    ::fchmodat(to.dir, to.name, mode, 0);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::utimensat(to.dir, to.name, times, AT_SYMLINK_NOFOLLOW);
    return true;
}

// Copies one item that is not a folder: a further hard link of a file copied already becomes a link of that copy.
bool copyItem(Run &run, int srcDir, const char *name, int dstRoot, const Place &to, const struct stat &st,
              const QByteArray &path)
{
    LinkClaim claim(run, st, to.made);
    if (run.halted())
        return false;
    if (const std::optional<QByteArray> &origin = claim.origin()) {
        if (const int fault = IoFaults::check(IoFaults::Call::CreateTarget, path)) {
            run.fail(fault, path);
            return false;
        }
        if (::linkat(dstRoot, origin->constData(), to.dir, to.name, 0) == 0)
            return true;
        // A file system without hard links gets a copy of its own.
    }
    if (S_ISREG(st.st_mode))
        return copyFile(run, srcDir, name, to, st, path, claim);
    if (S_ISLNK(st.st_mode))
        return copyLink(run, srcDir, name, to, st, path, claim);
    return copySpecial(run, to, st, path, claim);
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

        const int workers = WorkerGroup::countFor(m_run.options.workers, std::max(1, m_run.options.workers));
        WorkerGroup::run(workers, [this](int) { work(); });
        if (m_run.halted())
            return false;
        // Folder metadata last and deepest first, so that copying into a folder does not change its times again.
        for (size_t i = m_folders.size(); i-- > 0;) {
            FileDescriptor dst(openCreated(m_folders[i]));
            if (!dst) {
                m_run.fail(errno, path(m_folders[i].relative));
                return false;
            }
            FileDescriptor src(openSource(m_folders[i]));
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
    QByteArray made(const QByteArray &relative) const
    {
        return relative.isEmpty() ? m_dstName : m_dstName + '/' + relative;
    }

    // Opens an original folder and checks that it still is the folder that was listed: a folder on the way that
    // was swapped for a link since would lead elsewhere.
    int openSource(const Folder &folder) const
    {
        FileDescriptor fd(
            ::openat(m_srcParent, path(folder.relative).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd)
            return -1;
        struct stat st;
        if (::fstat(fd.get(), &st) != 0 || st.st_dev != folder.source.st_dev || st.st_ino != folder.source.st_ino) {
            errno = ESTALE;
            return -1;
        }
        return fd.release();
    }

    // Opens a folder this copy created and checks that it still is that folder.
    int openCreated(const Folder &folder) const
    {
        FileDescriptor fd(
            ::openat(m_dstParent, made(folder.relative).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd)
            return -1;
        struct stat st;
        if (::fstat(fd.get(), &st) != 0 || st.st_dev != folder.created.device || st.st_ino != folder.created.inode) {
            errno = ESTALE;
            return -1;
        }
        return fd.release();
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
        FileDescriptor src(openSource(folder));
        if (!src) {
            m_run.fail(errno, here);
            return;
        }
        FileDescriptor dst(openCreated(folder));
        if (!dst) {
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
            const QByteArray relative = folder.relative.isEmpty() ? name : folder.relative + '/' + name;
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
                {
                    std::lock_guard guard(m_lock);
                    m_folders.push_back({ relative, st, { made.st_dev, made.st_ino } });
                    m_queue.push_back(m_folders.size() - 1);
                }
                m_wake.notify_one();
                continue;
            }
            if (S_ISREG(st.st_mode) && !m_run.proceed())
                return;
            const Place to { dst.get(), name.constData(), made(relative) };
            if (!copyItem(m_run, src.get(), name.constData(), m_dstParent, to, st, itemPath))
                return;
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

constexpr qsizetype tagDigits = ProcessTag::digits;
constexpr qsizetype randomDigits = 8;
constexpr QLatin1StringView temporaryPrefix(".vennadel-");

// The process tag of a temporary name this program makes, or nothing.
std::optional<QStringView> tagOf(QStringView name)
{
    if (!name.startsWith(temporaryPrefix))
        return std::nullopt;
    const QStringView digits = name.mid(temporaryPrefix.size(), tagDigits + randomDigits);
    if (digits.size() != tagDigits + randomDigits || name.size() <= temporaryPrefix.size() + digits.size()
        || name[temporaryPrefix.size() + digits.size()] != u'-')
        return std::nullopt;
    for (QChar c : digits.mid(tagDigits)) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    }
    return digits.left(tagDigits);
}

} // namespace

QString CopyEngine::temporaryName(const QString &name)
{
    const QString tag = ProcessTag::current()
        + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray prefix = NativePath::encode(QString(temporaryPrefix + tag + u'-'));
    // Shortened by bytes, so that the name is never longer than a file system allows; the bytes of a character cut
    // in two stay exact in the lossless form.
    const QByteArray full = prefix + NativePath::encode(name);
    return NativePath::decode(full.left(nameMax));
}

bool CopyEngine::isAbandonedTemporary(const QString &name, std::optional<qint64> lastModified)
{
    const std::optional<QStringView> tag = tagOf(name);
    return tag && ProcessTag::isGone(*tag, lastModified);
}

Result<QStringList> CopyEngine::removeAbandoned(const QString &folder)
{
    FileDescriptor dir(PosixFs::openFolder(AT_FDCWD, PosixFs::native(folder).constData()));
    if (!dir)
        return Error::fromErrno(folder);
    std::vector<QByteArray> candidates;
    if (!PosixFs::list(dir.get(), [&](const char *name, unsigned char) {
            if (std::strncmp(name, ".vennadel-", 10) == 0)
                candidates.emplace_back(name);
        }))
        return Error::fromErrno(folder);
    QStringList removed;
    for (const QByteArray &name : candidates) {
        const QString decoded = NativePath::decode(name);
        struct stat st;
        if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid())
            continue;
        if (!isAbandonedTemporary(decoded, qint64(st.st_mtim.tv_sec)))
            continue;
        if (PosixFs::removeTree(dir.get(), name.constData()))
            removed.append(PosixFs::join(folder, decoded));
    }
    return removed;
}

Result<CopyEngine::Copied> CopyEngine::copy(const QString &source, const QString &target, const Options &options)
{
    const QString sourceFolder = PosixFs::parentPath(source);
    const QByteArray srcName = PosixFs::native(PosixFs::fileName(source));
    const QByteArray finalName = PosixFs::native(PosixFs::fileName(target));
    const QString topName = PosixFs::fileName(source);

    FileDescriptor srcParent(::open(PosixFs::native(sourceFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!srcParent)
        return TransferError::copyFailed(topName, errno, source);
    FileDescriptor dstParent(
        ::open(PosixFs::native(PosixFs::parentPath(target)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dstParent)
        return TransferError::copyFailed(topName, errno, target);
    struct stat st;
    if (::fstatat(srcParent.get(), srcName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return TransferError::copyFailed(topName, errno, source);

    Copied copied;
    const QByteArray temporary = PosixFs::native(temporaryName(PosixFs::fileName(target)));
    Run run(options);
    run.sourceFolder = sourceFolder;
    if (!run.proceed()) {
        copied.cancelled = true;
        return copied;
    }
    bool ok;
    if (S_ISDIR(st.st_mode)) {
        TreeCopy tree(run, srcParent.get(), srcName, dstParent.get(), temporary);
        ok = tree.copy(st);
    } else {
        const Place to { dstParent.get(), temporary.constData(), temporary };
        ok = copyItem(run, srcParent.get(), srcName.constData(), dstParent.get(), to, st, srcName);
    }
    if (ok && !run.proceed())
        ok = false;
    if (ok && !run.skipped.isEmpty() && !S_ISDIR(st.st_mode)) {
        // The item itself was left out: there is no copy to name.
        PosixFs::removeTree(dstParent.get(), temporary.constData());
        copied.skipped = run.skipped;
        return copied;
    }
    if (ok
        && !PosixFs::renameNoReplace(dstParent.get(), temporary.constData(), dstParent.get(), finalName.constData())) {
        run.fail(errno, finalName, true);
        ok = false;
    }
    if (!ok) {
        // Only the temporary item is ours; whatever has the real name was never touched.
        PosixFs::removeTree(dstParent.get(), temporary.constData());
        if (run.cancelled) {
            copied.cancelled = true;
            return copied;
        }
        const QString failing = PosixFs::fromNative(run.failure.path);
        return TransferError::copyFailed(failing, run.failure.code,
                                         run.failure.atTarget ? target : PosixFs::join(sourceFolder, failing));
    }
    const FileIdentity made = FileIdentity::of(target);
    if (options.flush && !flushed(dstParent.get(), finalName)) {
        // The new name may not survive a crash, so the copy does not count: it is taken back while it is ours.
        const int code = errno;
        if (made.isValid() && FileIdentity::of(target) == made)
            PosixFs::removeTree(dstParent.get(), finalName.constData());
        return TransferError::copyFailed(PosixFs::fileName(target), code, target);
    }
    copied.identity = made;
    copied.skipped = run.skipped;
    return copied;
}
