/*
 * Reads, scans and searches an open file in bounded windows. Reads go through readAt, whose counts
 * tell the callers above it where the data ends, so a file that shrinks under a scan simply ends
 * it. Line scans feed those bytes to collectStarts, either on the calling thread or on a ring of
 * workers whose pieces are handed over in file order. Literal searches fold the needle in find and
 * run a Matcher over overlapping windows in findBytes, while regular expressions have their own
 * loop with a larger overlap. The line scan and literal search share one scratch buffer per
 * thread, so its contents last only until the next such use on that thread.
 */
#include "Tools/TextFile.h"

#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"
#include "Base/CoreText.h"
#include "Tools/TextLineIndex.h"

// Must come before the include: it makes the plain pcre2_ names stand for the 8-bit library, which
// matches UTF-8 bytes directly, so match offsets are byte offsets.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes outside A to Z pass through unchanged, so the bytes of a multi-byte UTF-8 character are
// never altered and folding keeps the length.
inline char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// The matches of `needle` in `hay`, from left to right (ASCII letters folded when `matchCase` is false; the needle
// is folded already). The positions of the next lower- and upper-case first byte are kept from one call to the
// next, so walking every match of a buffer stays linear whatever the letters' case.
class Matcher
{
public:
    // Keeps a reference to `needle` and a bare pointer to `hay`, so both must outlive the matcher.
    // For a first byte that isn't a letter, m_nextUpper starts at -1, which rules out the
    // upper-case search for good.
    Matcher(const char *hay, int64_t length, const QByteArray &needle, bool matchCase)
        : m_hay(hay)
        , m_length(length)
        , m_needle(needle)
        , m_matchCase(matchCase)
        , m_first(needle.isEmpty() ? 0 : needle[0])
        , m_letter(m_first >= 'a' && m_first <= 'z')
        , m_nextUpper(m_letter ? -2 : -1)
    {
    }

    // The first match at or after `from` (calls must not go back), or -1.
    int64_t next(int64_t from)
    {
        // For example, "ab" in "xAbab" without case: the first call finds 'a' at 3 and 'A' at 1,
        // tries the nearer one and returns 1. A call with 2 searches again for 'A' only, finds
        // none, and returns 3 from the position it kept.
        const int64_t n = m_needle.size();
        if (from < 0)
            from = 0;
        // Also covers a `from` beyond the end, where the difference is negative. It keeps
        // lastStart at or above `from`, which the search below relies on.
        if (n == 0 || m_length - from < n)
            return -1;
        if (m_matchCase) {
            // The exact search needs no kept positions, so the two cached fields stay untouched in
            // this mode.
            const void *hit = memmem(m_hay + from, size_t(m_length - from), m_needle.constData(), size_t(n));
            return hit ? static_cast<const char *>(hit) - m_hay : -1;
        }
        const char *needleData = m_needle.constData();
        const int64_t lastStart = m_length - n;
        int64_t position = from;
        while (position <= lastStart) {
            // A kept position is searched again only once it lies behind `position`. The initial
            // -2 is below any valid position and so forces the first search, while -1 is final
            // because calls never go back.
            if (m_nextLower != -1 && m_nextLower < position)
                m_nextLower = search(m_first, position, lastStart);
            if (m_letter && m_nextUpper != -1 && m_nextUpper < position)
                m_nextUpper = search(char(m_first - 32), position, lastStart);
            int64_t candidate;
            if (m_nextLower < 0 && m_nextUpper < 0)
                return -1;
            if (m_nextLower < 0)
                candidate = m_nextUpper;
            else if (m_nextUpper < 0)
                candidate = m_nextLower;
            else
                candidate = std::min(m_nextLower, m_nextUpper);
            if (candidate > lastStart)
                return -1;
            bool equal = true;
            // Starts at 1 because the candidate was found by its first byte. Only the file's byte
            // is folded here; a needle holding capitals would never match.
            for (int64_t k = 1; k < n; ++k) {
                if (lowerAscii(m_hay[candidate + k]) != needleData[k]) {
                    equal = false;
                    break;
                }
            }
            if (equal)
                return candidate;
            // Moves on by one byte, not by the needle's length, since a match may begin inside a
            // failed candidate.
            position = candidate + 1;
        }
        return -1;
    }

private:
    // Looks at [position, lastStart] inclusive, hence the + 1. Bytes after lastStart are left out
    // because a whole needle could not fit there.
    int64_t search(char byte, int64_t position, int64_t lastStart) const
    {
        const void *p = memchr(m_hay + position, byte, size_t(lastStart - position + 1));
        return p ? static_cast<const char *>(p) - m_hay : -1;
    }

    const char *m_hay;
    int64_t m_length;
    const QByteArray &m_needle;
    bool m_matchCase;
    char m_first;
    bool m_letter;
    int64_t m_nextLower = -2; // -2: not searched yet, -1: none left
    int64_t m_nextUpper;
};

// The buffer is at least chunkSize bytes long and stays allocated until its thread ends. Two uses
// on one thread must not overlap in time, as the second would overwrite the first.
std::vector<char> &scratchBuffer()
{
    thread_local std::vector<char> buffer;
    if (buffer.size() < size_t(TextFile::chunkSize))
        buffer.resize(size_t(TextFile::chunkSize));
    return buffer;
}

// Gives `add` the offset after every line feed of data[0, length) (plus `base`), in order, 64 bytes at a time.
template <typename Emit>
void collectStarts(const char *data, int64_t length, int64_t base, Emit &&add)
{
    // The start of the data itself is not reported, but a line feed as the last byte does give a
    // start equal to the end: "a\n" with base 100 gives 102.
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 64 <= length; i += 64) {
        const auto block = reinterpret_cast<const __m128i *>(data + i);
        // Each comparison yields 16 bits, one per byte. Widening to 64 bits before the shifts
        // below lets four of them form one mask in which bit k stands for byte i + k. The load is
        // the unaligned one, as `data` may start at any address.
        const uint64_t m0 = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block), lf)));
        const uint64_t m1 = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + 1), lf)));
        const uint64_t m2 = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + 2), lf)));
        const uint64_t m3 = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + 3), lf)));
        uint64_t mask = m0 | (m1 << 16) | (m2 << 32) | (m3 << 48);
        while (mask) {
            // The lowest set bit is the earliest line feed, so offsets come out ascending. Bits 1
            // and 5 in the first block with base 0 give 2, then 6; the next line clears the bit
            // just used.
            add(base + i + __builtin_ctzll(mask) + 1);
            mask &= mask - 1;
        }
    }
#endif
    // Handles the tail of fewer than 64 bytes, or the whole range where SSE2 is not available.
    const char *p = data + i;
    const char *end = data + length;
    while (p < end) {
        const void *hit = memchr(p, '\n', size_t(end - p));
        if (!hit)
            break;
        const char *lf = static_cast<const char *>(hit);
        add(base + (lf - data) + 1);
        p = lf + 1;
    }
}

} // namespace

Result<std::shared_ptr<TextFile>> TextFile::open(const QString &path)
{
    // Opened without blocking, so a FIFO without a writer can't hold the caller forever (it reads as empty).
    FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return Error(errno, path,
                     CoreText::format(CoreText::tr("The file “%@” couldn’t be opened because there is no such file."),
                                      { NativePath::displayText(path) }));
    // Non-blocking mode was wanted for the open alone. Left on, a read from a FIFO with a writer
    // but no data yet would fail with EAGAIN instead of waiting.
    if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TextFile> file(new TextFile);
    file->m_path = path;
    struct stat info;
    // Identity is taken from the descriptor rather than the path, so it belongs to the file
    // actually opened even if the path is renamed over in between. If this fails, both numbers
    // stay 0.
    if (::fstat(fd.get(), &info) == 0) {
        file->m_inode = uint64_t(info.st_ino);
        file->m_device = uint64_t(info.st_dev);
    }
    file->m_descriptor = std::move(fd);
    return file;
}

int64_t TextFile::size() const
{
    struct stat info;
    if (::fstat(m_descriptor.get(), &info) != 0)
        return 0;
    return int64_t(info.st_size);
}

bool TextFile::isStillAtItsPath() const
{
    // stat follows symbolic links, as the open did, so a link is compared by its target. The
    // device is needed too, because inode numbers repeat between file systems.
    struct stat info;
    if (::stat(NativePath::encode(m_path).constData(), &info) != 0)
        return false;
    return uint64_t(info.st_ino) == m_inode && uint64_t(info.st_dev) == m_device;
}

// Identity is checked before size: a replacement file's length says nothing about the open one.
// With a known size of 500, a size of 300 is Shrunk and 700 is Grown.
TextFile::Change TextFile::change(int64_t knownSize) const
{
    struct stat info;
    if (::stat(NativePath::encode(m_path).constData(), &info) != 0)
        return Change::Gone;
    if (uint64_t(info.st_ino) != m_inode || uint64_t(info.st_dev) != m_device)
        return Change::Replaced;
    const int64_t now = size();
    if (now < knownSize)
        return Change::Shrunk;
    if (now > knownSize)
        return Change::Grown;
    return Change::Unchanged;
}

int64_t TextFile::readAt(int descriptor, char *buffer, int64_t begin, int64_t length)
{
    int64_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(descriptor, buffer + done, size_t(length - done), off_t(begin + done));
        if (got < 0) {
            // A signal that arrives before any byte was transferred is no failure, so the same
            // read is made again.
            if (errno == EINTR)
                continue;
            // An error after some progress gives the bytes already read: 60 of 100 bytes and then
            // a failure returns 60. The caller meets the error, if it persists, when it reads on
            // from there.
            return done > 0 ? done : -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

QByteArray TextFile::read(int64_t begin, int64_t end) const
{
    if (begin < 0 || end <= begin)
        return {};
    // Can't overflow, since `begin` is known to be at least 0. With a file of 5000000 bytes, a
    // range from 4900000 to the largest int64_t is cut below to 100000, and a start beyond the end
    // is cut to 0. Ranges up to a chunk skip the size query.
    int64_t length = end - begin;
    // A large range is cut to what the file holds now, so a range "to the end" never allocates more than that.
    if (length > chunkSize)
        length = std::min(length, std::max<int64_t>(size() - begin, 0));
    if (length == 0)
        return {};
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    const int64_t got = readInto(bytes.data(), begin, length);
    if (got <= 0)
        return {};
    // The array was created uninitialized, so whatever the read did not fill must be cut off.
    bytes.truncate(qsizetype(got));
    return bytes;
}

std::vector<int64_t> TextFile::lineStarts(int64_t from, int64_t to, std::stop_token stop) const
{
    std::vector<int64_t> starts;
    std::vector<char> &buffer = scratchBuffer();
    int64_t position = std::max<int64_t>(from, 0);
    while (position < to && !stop.stop_requested()) {
        const int64_t length = std::min(chunkSize, to - position);
        const int64_t got = readInto(buffer.data(), position, length);
        if (got <= 0)
            break;
        collectStarts(buffer.data(), got, position, [&](int64_t start) { starts.push_back(start); });
        // Advances by what was read, not by what was asked for, so no bytes are skipped after a
        // short read; the next read then gives 0 or -1 and ends the loop.
        position += got;
    }
    return starts;
}

int64_t TextFile::indexLines(int64_t from, int64_t to, TextLineIndex &index, std::stop_token stop) const
{
    const int64_t begin = std::max<int64_t>(from, 0);
    if (begin >= to)
        return begin;
    // Rounds up: a range of 2.5 MiB makes 3 pieces, the last one half full.
    const int64_t total = (to - begin + scanPiece - 1) / scanPiece;
    if (total == 1) {
        // A small range (the tail of a growing log) is scanned here, without helper threads.
        if (stop.stop_requested())
            return begin;
        // One piece is 1 MiB, so it always fits the 4 MiB scratch buffer.
        std::vector<char> &buffer = scratchBuffer();
        const int64_t got = readInto(buffer.data(), begin, to - begin);
        if (got <= 0)
            return begin;
        collectStarts(buffer.data(), got, begin, [&](int64_t start) { index.append(start); });
        return begin + got;
    }
    const int workers = WorkerGroup::countFor(total);
    // Piece p uses slot p % ring. With 4 workers the ring has 8 slots, so piece 8 reuses slot 0
    // and can't be claimed until piece 0 has been consumed. This also bounds how many segments
    // wait in memory.
    const int ring = workers * 2;
    struct Slot
    {
        TextLineIndex::Segment segment;
        int64_t begin = 0;
        int64_t length = 0;
        int64_t got = 0;
        int64_t noted = 0; // the segment's bytes reported to the index
        bool ready = false;
    };
    std::vector<Slot> pending(static_cast<size_t>(ring));
    std::mutex lock;
    std::condition_variable changed;
    // `next`, `consumed`, `finished` and each slot's `ready` are read and written under `lock`.
    // The other slot fields need no lock: a slot belongs to one worker from the claim until
    // `ready` is set, then to the calling thread until `consumed` moves on.
    int64_t next = 0, consumed = 0;
    bool finished = false;
    // Workers read pieces ahead (at most `ring` in flight), each into a compact segment; this thread hands them
    // to the index in file order as they become ready.
    auto work = [&](int, std::stop_token) {
        std::vector<char> buffer(256 * 1024);
        for (;;) {
            int64_t piece;
            {
                std::unique_lock guard(lock);
                // Workers are told to end through `finished`, not through their own stop token.
                // The second test lets idle workers leave once the last piece is claimed.
                changed.wait(guard, [&] { return finished || next >= total || next < consumed + ring; });
                if (finished || next >= total)
                    return;
                piece = next++;
            }
            Slot &slot = pending[static_cast<size_t>(piece % ring)];
            slot.segment = {};
            slot.begin = begin + piece * scanPiece;
            slot.length = std::min(scanPiece, to - slot.begin);
            slot.got = 0;
            slot.noted = 0;
            auto report = [&] {
                // Reports the change, not the total: growth from 40 to 64 bytes adds 24. `noted`
                // thus remains the amount to take back later. Workers call noteScanBytes
                // concurrently with each other and with the calling thread.
                const int64_t now = int64_t(slot.segment.memoryBytes());
                index.noteScanBytes(now - slot.noted);
                slot.noted = now;
            };
            // Read in pieces that stay in the processor's cache while they are scanned.
            while (slot.got < slot.length) {
                const int64_t want = std::min<int64_t>(int64_t(buffer.size()), slot.length - slot.got);
                const int64_t got = readInto(buffer.data(), slot.begin + slot.got, want);
                if (got <= 0)
                    break;
                collectStarts(buffer.data(), got, slot.begin + slot.got,
                              [&](int64_t start) { slot.segment.append(start); });
                report();
                slot.got += got;
                // readAt comes back short at the end of the file or on an error, so asking for
                // more would be pointless.
                if (got < want)
                    break;
            }
            // The exact copy is made before the grown one goes: both are held for that moment.
            index.noteScanBytes(int64_t(slot.segment.exactBytes()));
            slot.segment.shrink();
            index.noteScanBytes(-int64_t(slot.segment.exactBytes()));
            report();
            {
                std::lock_guard guard(lock);
                // Setting this under the lock publishes the fields written above to the waiting
                // thread. It is set even when nothing could be read, or the calling thread would
                // wait forever.
                slot.ready = true;
            }
            // Workers and the calling thread wait on the same condition variable for different
            // things, so waking a single waiter might wake the wrong one.
            changed.notify_all();
        }
    };
    WorkerGroup group;
    group.start(workers, work);
    int64_t position = begin;
    for (int64_t piece = 0; piece < total; ++piece) {
        // Checked once per piece. The wait below doesn't watch `stop`, but it does end: this piece
        // is always within the ring's limit, so some worker claims and finishes it.
        if (stop.stop_requested())
            break;
        Slot &slot = pending[static_cast<size_t>(piece % ring)];
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return slot.ready; });
        }
        // Nothing was read, so `position` keeps the end of the previous piece. The slot stays
        // ready, and the clean-up after the join takes back its bytes.
        if (slot.got <= 0)
            break;
        // Only this thread appends, piece by piece in file order, which keeps the index ascending
        // although the pieces finish in arbitrary order.
        index.append(std::move(slot.segment));
        index.noteScanBytes(-slot.noted);
        slot.segment = {};
        position = slot.begin + slot.got;
        // Worked out before the slot is released: once `consumed` rises, a worker may overwrite
        // its fields. Later pieces are not used after a short one, as that would leave a gap in
        // the index.
        const bool shortRead = slot.got < slot.length; // the file ended (or shrank) here
        {
            std::lock_guard guard(lock);
            slot.ready = false;
            ++consumed;
        }
        changed.notify_all();
        if (shortRead)
            break;
    }
    {
        std::lock_guard guard(lock);
        finished = true;
    }
    changed.notify_all();
    // The workers use this function's locals by reference, so they must be gone before it returns.
    // After the join the slots can also be read without the lock.
    group.join();
    // Segments read ahead but not taken are dropped with their slots.
    for (const Slot &slot : pending)
        if (slot.ready)
            index.noteScanBytes(-slot.noted);
    return position;
}

std::optional<TextFile::ByteRange> TextFile::find(const QString &text, int64_t from, bool backward, bool matchCase,
                                                  std::stop_token stop) const
{
    // The needle is normalized but the file's bytes are not. An "e" followed by a combining acute
    // accent is searched as the bytes C3 A9, so it finds the composed spelling in the file.
    QByteArray needle = text.normalized(QString::NormalizationForm_C).toUtf8();
    if (!matchCase)
        for (char &c : needle)
            c = lowerAscii(c);
    return findBytes(needle, from, backward, matchCase, stop);
}

std::optional<TextFile::ByteRange> TextFile::findBytes(const QByteArray &needle, int64_t from, bool backward,
                                                       bool matchCase, std::stop_token stop) const
{
    const int64_t n = needle.size();
    if (n == 0)
        return std::nullopt;
    // Consecutive windows overlap by one byte less than the needle, so a match across a border is found whole. A
    // needle longer than a chunk gets a window of a chunk more than itself, so every step still moves a chunk on.
    const int64_t window = n > chunkSize ? chunkSize + n - 1 : chunkSize;
    std::vector<char> ownBuffer;
    if (window > chunkSize)
        ownBuffer.resize(size_t(window));
    char *buffer = window > chunkSize ? ownBuffer.data() : scratchBuffer().data();
    // Taken once, so text appended during the search is not looked at.
    const int64_t fileSize = size();
    if (!backward) {
        int64_t position = std::max<int64_t>(from, 0);
        while (position < fileSize && !stop.stop_requested()) {
            const int64_t length = std::min(window, fileSize - position);
            const int64_t got = readInto(buffer, position, length);
            if (got <= 0)
                return std::nullopt;
            const int64_t hit = Matcher(buffer, got, needle, matchCase).next(0);
            if (hit >= 0)
                return ByteRange { position + hit, position + hit + n };
            if (got < window)
                return std::nullopt;
            // With a needle of 4 bytes, the last 3 bytes of a window are read again. A match
            // starting at offset 4194301 doesn't fit the first window of 4194304 bytes, but is
            // found at offset 0 of the next.
            position += window - (n - 1);
        }
        return std::nullopt;
    }
    // The last start allowed is from - 1, and such a match ends at from + n - 1. With `from` 100
    // and 3 bytes, the window ends at 102 and can hold a match at 99 to 101.
    int64_t end = std::min(fileSize, from + n - 1);
    while (end > 0 && !stop.stop_requested()) {
        const int64_t begin = std::max<int64_t>(0, end - window);
        const int64_t got = readInto(buffer, begin, end - begin);
        if (got >= n) {
            Matcher matcher(buffer, got, needle, matchCase);
            int64_t last = -1;
            // Matcher only runs forward, so the window is walked to its last match. Going on from
            // at + 1 also sees overlapping matches: "aa" in "aaa" is found at 0 and then at 1.
            for (int64_t at = matcher.next(0); at >= 0 && begin + at < from; at = matcher.next(at + 1))
                last = at;
            if (last >= 0)
                return ByteRange { begin + last, begin + last + n };
        }
        if (begin == 0)
            return std::nullopt;
        // Starts at or after `begin` have been checked; the extra n - 1 bytes let a match that
        // starts just before `begin` fit whole into the next window.
        end = begin + n - 1;
    }
    return std::nullopt;
}

Result<std::optional<TextFile::ByteRange>> TextFile::findRegularExpression(const QString &pattern, int64_t from,
                                                                           bool matchCase, std::stop_token stop,
                                                                           int64_t maxMatchLength) const
{
    const QByteArray utf8 = pattern.toUtf8();
    int code = 0;
    PCRE2_SIZE errorOffset = 0;
    // Invalid UTF-8 must be tolerated not just for damaged files: a window border can cut a
    // character in two. Multi-line mode makes "^" and "$" match at line feeds inside a window.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE;
    if (!matchCase)
        options |= PCRE2_CASELESS;
    pcre2_code *compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()),
                                         options, &code, &errorOffset, nullptr);
    if (!compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(code, message, sizeof message);
        return Error(EINVAL, QString(), QString::fromUtf8(reinterpret_cast<const char *>(message)));
    }
    std::unique_ptr<pcre2_code, void (*)(pcre2_code *)> codeOwner(compiled, pcre2_code_free);
    // The result is ignored on purpose: pcre2_match falls back to its interpreter when no compiled
    // code is available.
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
    pcre2_match_data *match = pcre2_match_data_create_from_pattern(compiled, nullptr);
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data *)> matchOwner(match, pcre2_match_data_free);
    pcre2_match_context *context = pcre2_match_context_create(nullptr);
    std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context *)> contextOwner(context,
                                                                                       pcre2_match_context_free);
    // Bounds backtracking, so a costly pattern ends with an error code in the loop below.
    pcre2_set_match_limit(context, 10000000);

    // The lower bound keeps the window longer than the step; the upper one limits the buffer to
    // two chunks, or 8 MiB.
    const int64_t overlap = std::clamp<int64_t>(maxMatchLength, 1, chunkSize);
    const int64_t fileSize = size();
    std::vector<char> buffer(size_t(chunkSize + overlap));
    int64_t position = std::max<int64_t>(from, 0);
    while (position < fileSize && !stop.stop_requested()) {
        const int64_t length = std::min(chunkSize + overlap, fileSize - position);
        const int64_t got = readInto(buffer.data(), position, length);
        if (got <= 0)
            return std::optional<ByteRange>();
        // Judged by the bytes actually read, against the size taken at the start.
        const bool atEnd = position + got >= fileSize;
        uint32_t flags = 0;
        // A window may begin in mid-line, where "^" must not match. The byte before it decides:
        // after a line feed the window's start is a real line start, and so is offset 0 of the
        // file.
        if (position > 0 && read(position - 1, position) != QByteArray("\n"))
            flags |= PCRE2_NOTBOL;
        // Without this flag, "$" would match at the cut where the window ends.
        if (!atEnd)
            flags |= PCRE2_NOTEOL;
        const int rc = pcre2_match(compiled, reinterpret_cast<PCRE2_SPTR>(buffer.data()), PCRE2_SIZE(got), 0, flags,
                                   match, context);
        if (rc >= 0) {
            const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(match);
            const int64_t begin = int64_t(ovector[0]);
            // A match starting in the overlap is left to the next window, which has more text
            // after it. One at 4194400 in the first window is found again at 96 in the second.
            // Nothing is skipped, as the leftmost match comes first.
            if (atEnd || begin < chunkSize)
                return std::optional<ByteRange>(ByteRange { position + begin, position + int64_t(ovector[1]) });
        } else if (rc != PCRE2_ERROR_NOMATCH) {
            return std::optional<ByteRange>(); // a match limit: treated as no match rather than a stall
        }
        if (atEnd)
            return std::optional<ByteRange>();
        position += chunkSize;
    }
    return std::optional<ByteRange>();
}
