/*
 * Compares two files and describes the result as rows of same, removed and added lines, or as the
 * offset of the first unequal byte when the data is taken as binary or is over the text limit. On
 * the text path each distinct line becomes an integer, greedyScript looks for a shortest edit
 * script over those integers, and linearScript takes over when the first would need too much
 * memory. Both set one flag per line, and scriptRows merges the flags into rows. The rows hold
 * views rather than text, so the strings must outlive them: either the Comparison carries them in
 * its storage, or the caller of the view overload of compareLines keeps them.
 */
#include "Tools/FileDiff.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"
#include "Tools/TextFile.h"
#include "Tools/TextToolsUtf8.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

FileDescriptor openForReading(const QString &path)
{
    // O_NONBLOCK makes opening a FIFO that has no writer return at once instead of hanging, and
    // O_NOCTTY stops a terminal device from becoming the controlling terminal. The type of the
    // file is not checked here: readWhole does that on the open descriptor.
    return FileDescriptor(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
}

// Size of a regular file, or nothing when it is missing, unreadable or not a regular file.
std::optional<int64_t> regularFileSize(const QString &path)
{
    struct stat info;
    if (::stat(NativePath::encode(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return int64_t(info.st_size);
}

// `expected` is the size seen by an earlier stat. The type and size are taken again from the
// descriptor, because the path may name another file by now. The larger size is asked for, so
// growth in between is included, and a file that shrank is cut to the bytes really read.
std::optional<QByteArray> readWhole(const QString &path, int64_t expected)
{
    const FileDescriptor file = openForReading(path);
    if (!file)
        return std::nullopt;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Read into our own buffer rather than mapping: a file truncated meanwhile gives a short read, never SIGBUS.
    const int64_t length = std::min<int64_t>(std::max<int64_t>(expected, info.st_size), FileDiff::textLimit);
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    const int64_t got = TextFile::readAt(file.get(), bytes.data(), 0, length);
    if (got < 0)
        return std::nullopt;
    bytes.truncate(qsizetype(got));
    return bytes;
}

// Mixes eight bytes at a time, then the remaining zero to seven in a zero-filled word. The length
// goes into the seed because of that padding: without it a tail and the same tail followed by a
// zero byte would hash alike. A collision costs only time, since LineNumbers::number also compares
// the lines themselves.
uint64_t hashBytes(const unsigned char *p, size_t n)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (n * 0xC2B2AE3D27D4EB4Full);
    while (n >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    h = (h ^ tail) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

uint64_t hashOf(QStringView line)
{
    // The size counts UTF-16 units of two bytes each, hence the doubling.
    return hashBytes(reinterpret_cast<const unsigned char *>(line.data()), size_t(line.size()) * 2);
}

uint64_t hashOf(std::string_view line)
{
    return hashBytes(reinterpret_cast<const unsigned char *>(line.data()), line.size());
}

// Numbers for distinct lines: an open-addressing table over a fast hash of each line (its UTF-16 data, or its
// bytes where those stand for the text).
template<typename View> class LineNumbers
{
public:
    // The capacity is a power of two so that `hash & m_mask` picks a slot without a division, and
    // at least twice the expected count. For 10 expected lines it goes from 16 to 32.
    explicit LineNumbers(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
    }

    // The slot a line of this hash is looked for first, fetched ahead of its turn: the table is far larger than
    // the caches, and the lines come in order while their slots are anywhere.
    void prefetch(uint64_t hash) const { __builtin_prefetch(m_slots.data() + (size_t(hash) & m_mask)); }

    // Gives the line's number, adding the line when it is new. Numbers run from 0 in order of
    // first appearance. Probing goes on slot by slot to an equal line or an empty slot, and an
    // empty slot is always there because the table is kept at most half full. Only the view is
    // stored, so the text behind it must outlive the table.
    int number(View line, uint64_t hash)
    {
        for (size_t slot = size_t(hash) & m_mask;; slot = (slot + 1) & m_mask) {
            const uint32_t entry = m_slots[slot];
            if (entry == 0) {
                m_keys.push_back(line);
                m_hashes.push_back(hash);
                m_slots[slot] = uint32_t(m_keys.size());
                // Growth comes after the insertion: with 16 slots the ninth key makes 18 > 16 and
                // doubles the table. The number returned is unaffected, as it is the index in
                // m_keys and not the slot.
                if (m_keys.size() * 2 > m_slots.size())
                    grow();
                return int(m_keys.size() - 1);
            }
            if (m_hashes[entry - 1] == hash && m_keys[entry - 1] == line)
                return int(entry - 1);
        }
    }

private:
    // Puts every key into a table of twice the size from its stored hash, without reading the
    // lines again. The keys are known to be distinct, so the first empty slot will do and nothing
    // is compared.
    void grow()
    {
        std::vector<uint32_t> table(m_slots.size() * 2, 0);
        const size_t mask = table.size() - 1;
        for (size_t i = 0; i < m_keys.size(); ++i) {
            size_t slot = size_t(m_hashes[i]) & mask;
            while (table[slot] != 0)
                slot = (slot + 1) & mask;
            table[slot] = uint32_t(i + 1);
        }
        m_slots.swap(table);
        m_mask = mask;
    }

    std::vector<uint32_t> m_slots; // 0 empty, else index + 1 into m_keys
    std::vector<View> m_keys;
    std::vector<uint64_t> m_hashes;
    size_t m_mask = 0;
};

// The numbers of both sides' lines: equal lines get equal numbers. The table goes when they are made.
template<typename View>
std::pair<std::vector<int>, std::vector<int>> numberLines(const std::vector<View> &left, const std::vector<View> &right)
{
    // The right side adds only a sixteenth of its lines to the estimate, which suits two sides
    // that share most lines. A wrong guess is harmless: the table grows when needed.
    LineNumbers<View> numbers(left.size() + right.size() / 16);
    auto numbered = [&](const std::vector<View> &lines) {
        // The hashes read every line once, in order: computed on several threads; the table is filled here.
        std::vector<uint64_t> hashes(lines.size());
        const int threads = WorkerGroup::countFor(int64_t(lines.size() / 65536));
        // Rounded up so that the ranges cover every line. With 5 lines and 4 threads the step is
        // 2, giving 0-2, 2-4 and 4-5; the fourth range would start at 6, and clamping its start to
        // 5 leaves it empty. Each worker writes only its own part of `hashes`, so no lock is
        // needed.
        const size_t step = (lines.size() + size_t(threads) - 1) / size_t(threads);
        WorkerGroup::run(threads, [&](int t) {
            const size_t end = std::min(lines.size(), size_t(t + 1) * step);
            for (size_t i = std::min(lines.size(), size_t(t) * step); i < end; ++i)
                hashes[i] = hashOf(lines[i]);
        });
        constexpr size_t ahead = 16;
        std::vector<int> ids;
        ids.reserve(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i + ahead < lines.size())
                numbers.prefetch(hashes[i + ahead]);
            ids.push_back(numbers.number(lines[i], hashes[i]));
        }
        return ids;
    };
    std::vector<int> a = numbered(left);
    // Uses the same table after the left side has filled it, which is what makes numbers
    // comparable across sides. Left lines x, y, x give 0, 1, 0, and right lines y, z then give 1,
    // 2.
    std::vector<int> b = numbered(right);
    return { std::move(a), std::move(b) };
}

// Whether `bytes` are well-formed UTF-8 throughout: then two lines are equal as text exactly when their bytes are.
bool wellFormedUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const size_t n = size_t(bytes.size());
    size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            // No byte in the word has its top bit set, so all eight are ASCII and can be passed
            // over together.
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t need;
        // Only the second byte of a sequence may have a narrower range than 80 to BF. After E0 and
        // F0 the raised lower bound rejects overlong forms, after ED the lowered upper bound
        // rejects surrogates, and after F4 it rejects values above U+10FFFF. C0 and C1 could only
        // start overlong forms and fall through to the failing branch.
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + need and must lie inside the buffer. A
        // three-byte sequence at 0 needs n of at least 3, since 0 + 2 >= 2 would fail.
        if (i + need >= n)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (size_t k = 2; k <= need; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += need + 1;
    }
    return true;
}

// The lines of well-formed UTF-8 bytes, split as `FileDiff::lineViews` splits their text: at LF, CR, CRLF, U+0085,
// U+2028 and U+2029.
std::vector<std::string_view> byteLines(const QByteArray &bytes)
{
    // The views point into `bytes`, which must stay alive and unchanged while they are used.
    // Breaks are not part of a line, and a break at the very end adds no empty line after it,
    // while two breaks in a row do give an empty line between them.
    std::vector<std::string_view> result;
    const char *data = bytes.constData();
    const size_t n = size_t(bytes.size());
    result.reserve(n / 48 + 1);
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
#if defined(__SSE2__)
        // Skip sixteen bytes at a time while none of them can end a line or begin a separator of several bytes.
        while (i + 16 <= n) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i breaks =
                _mm_or_si128(_mm_cmpeq_epi8(units, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(units, _mm_set1_epi8('\r')));
            const __m128i leads = _mm_or_si128(_mm_cmpeq_epi8(units, _mm_set1_epi8(char(0xC2))),
                                               _mm_cmpeq_epi8(units, _mm_set1_epi8(char(0xE2))));
            // C2 and E2 also begin many ordinary characters, so a hit only means that the byte at
            // i has to be looked at by the exact tests below. The outer loop then moves on one
            // byte and tries the next sixteen again.
            if (_mm_movemask_epi8(_mm_or_si128(breaks, leads)) != 0)
                break;
            i += 16;
        }
        if (i >= n)
            break;
#endif
        const unsigned char c = static_cast<unsigned char>(data[i]);
        size_t length = 0; // of the line break at i
        if (c == '\n' || c == '\r')
            length = c == '\r' && i + 1 < n && data[i + 1] == '\n' ? 2 : 1;
        else if (c == 0xC2 && i + 1 < n && static_cast<unsigned char>(data[i + 1]) == 0x85)
            length = 2;
        else if (c == 0xE2 && i + 2 < n && static_cast<unsigned char>(data[i + 1]) == 0x80
                 && (static_cast<unsigned char>(data[i + 2]) == 0xA8
                     || static_cast<unsigned char>(data[i + 2]) == 0xA9))
            length = 3;
        if (length == 0)
            continue;
        result.emplace_back(data + start, i - start);
        // The loop adds the last step itself. For "a\r\nb" the break is at i = 1 with length 2, so
        // i becomes 2 and the next line starts at 3.
        i += length - 1;
        start = i + 1;
    }
    if (start < n)
        result.emplace_back(data + start, n - start);
    return result;
}

// Gives the key a line is compared by, not the text that is shown. Spaces and tabs go wherever
// they stand, so "a b" and "ab" compare equal; other white space stays.
QString normalised(const QString &line, const FileDiff::Options &options)
{
    QString out = line;
    if (options.ignoreWhitespace) {
        out.remove(u' ');
        out.remove(u'\t');
    }
    if (options.ignoreCase)
        out = out.toLower();
    return out;
}

// Myers' greedy algorithm with the paper's tie-break, keeping the furthest points of every round to walk the
// script back. Gives false when the trace would exceed its budget or the work was cancelled (`cancelled` says).
bool greedyScript(const std::vector<int> &a, const std::vector<int> &b, std::vector<bool> &removed,
                  std::vector<bool> &inserted, std::stop_token stop, bool &cancelled)
{
    const int64_t n = int64_t(a.size()), m = int64_t(b.size());
    const int64_t max = n + m;
    if (max > INT32_MAX)
        return false; // the trace holds 32-bit positions; the linear-space form takes over
    // Holds the furthest x on each diagonal k = x - y, with `offset` shifting k so that the index
    // is never negative. Diagonals -max to max are used and their neighbours on both sides may be
    // read, hence 2 * max + 3 entries. The zeros let round 0 start at x = 0 by reading diagonal 1.
    std::vector<int64_t> v(size_t(2 * max + 3), 0);
    const int64_t offset = max + 1;
    std::vector<std::vector<int32_t>> trace; // round d: the furthest x of diagonals -d, -d+2, ..., d
    int64_t traceEntries = 0;
    int64_t finalD = -1;
    for (int64_t d = 0; d <= max; ++d) {
        if ((d & 63) == 0 && stop.stop_requested()) {
            cancelled = true;
            return false;
        }
        // The trace grows with the square of the number of edits, not with the length of the
        // files: after round 1000 it has 1001 * 1002 / 2 = 501501 entries. Giving up here leaves
        // `removed` and `inserted` untouched, so linearScript can start from clear flags.
        traceEntries += d + 1;
        if (traceEntries > FileDiff::traceBudget)
            return false;
        std::vector<int32_t> round(size_t(d + 1));
        bool done = false;
        for (int64_t k = -d; k <= d; k += 2) {
            int64_t x;
            // A round writes only diagonals of its own parity and reads those of the other, so the
            // neighbours still hold the values of round d - 1 and one array is enough. Coming from
            // k + 1 keeps x and inserts a line of b; coming from k - 1 raises x and removes a line
            // of a. On a tie the removal wins.
            if (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                x = v[size_t(offset + k + 1)];
            else
                x = v[size_t(offset + k - 1)] + 1;
            int64_t y = x - k;
            while (x < n && y < m && a[size_t(x)] == b[size_t(y)]) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            round[size_t((k + d) / 2)] = int32_t(x);
            if (x >= n && y >= m)
                done = true;
        }
        trace.push_back(std::move(round));
        if (done) {
            finalD = d;
            break;
        }
    }
    // Walk back from the end.
    int64_t x = n, y = m;
    for (int64_t d = finalD; d > 0; --d) {
        const std::vector<int32_t> &previous = trace[size_t(d - 1)];
        auto at = [&](int64_t k) { return int64_t(previous[size_t((k + d - 1) / 2)]); };
        const int64_t k = x - y;
        // This must be the same choice, ties included, as in the forward rounds. A different one
        // would step to a point the forward search did not come from and mark the wrong lines.
        const bool insertion = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int64_t previousK = insertion ? k + 1 : k - 1;
        const int64_t previousX = at(previousK);
        const int64_t previousY = previousX - previousK;
        if (insertion)
            inserted[size_t(previousY)] = true;
        else
            removed[size_t(previousX)] = true;
        x = previousX;
        y = previousY;
    }
    return true;
}

// Myers' linear-space refinement (middle snakes, divide and conquer): a shortest script in O(N + M) memory.
bool linearScript(const std::vector<int> &a, const std::vector<int> &b, std::vector<bool> &removed,
                  std::vector<bool> &inserted, std::stop_token stop)
{
    // Half-open ranges of lines on both sides that are still to be matched with each other. An
    // explicit stack of them replaces recursion, so depth does not depend on the call stack.
    struct Box
    {
        int64_t aLo, aHi, bLo, bHi;
    };
    const int64_t total = int64_t(a.size() + b.size());
    std::vector<int64_t> vf(size_t(total + 3)), vb(size_t(total + 3));
    std::vector<Box> stack { { 0, int64_t(a.size()), 0, int64_t(b.size()) } };
    int64_t steps = 0;
    while (!stack.empty()) {
        Box box = stack.back();
        stack.pop_back();
        // Equal lines at both ends belong to a shortest script as they are. Dropping them also
        // ensures progress: a box that gets past the two empty-side cases has unequal first lines
        // and unequal last lines, so it needs at least two edits, and the split below leaves some
        // of them to each part.
        while (box.aLo < box.aHi && box.bLo < box.bHi && a[size_t(box.aLo)] == b[size_t(box.bLo)]) {
            ++box.aLo;
            ++box.bLo;
        }
        while (box.aLo < box.aHi && box.bLo < box.bHi && a[size_t(box.aHi - 1)] == b[size_t(box.bHi - 1)]) {
            --box.aHi;
            --box.bHi;
        }
        if (box.aLo == box.aHi) {
            for (int64_t j = box.bLo; j < box.bHi; ++j)
                inserted[size_t(j)] = true;
            continue;
        }
        if (box.bLo == box.bHi) {
            for (int64_t i = box.aLo; i < box.aHi; ++i)
                removed[size_t(i)] = true;
            continue;
        }
        const int64_t n = box.aHi - box.aLo, m = box.bHi - box.bLo;
        const int64_t delta = n - m;
        const bool odd = (delta & 1) != 0;
        const int64_t max = (n + m + 1) / 2;
        const int64_t offset = max + 1;
        // The first size is total + 3, which is one short when the total is odd: with 2 and 1
        // lines max is 2 and 7 entries are needed, but there are 6.
        if (size_t(2 * max + 3) > vf.size()) {
            vf.resize(size_t(2 * max + 3));
            vb.resize(size_t(2 * max + 3));
        }
        // Only the seed for round 0 is set, although both arrays still hold values of earlier
        // boxes. That is enough because each round reads just the seed or what the round before
        // wrote for this box.
        vf[size_t(offset + 1)] = 0;
        vb[size_t(offset + 1)] = 0;
        int64_t sx = -1, sy = 0, ex = 0, ey = 0;
        for (int64_t d = 0; d <= max && sx < 0; ++d) {
            // `steps` counts rounds over all boxes, so many small boxes also reach the check. A
            // stop leaves the flags half filled, and they must not be used after a false result.
            if ((++steps & 63) == 0 && stop.stop_requested())
                return false;
            for (int64_t k = -d; k <= d; k += 2) {
                int64_t x = (k == -d || (k != d && vf[size_t(offset + k - 1)] < vf[size_t(offset + k + 1)]))
                    ? vf[size_t(offset + k + 1)]
                    : vf[size_t(offset + k - 1)] + 1;
                int64_t y = x - k;
                const int64_t x0 = x, y0 = y;
                while (x < n && y < m && a[size_t(box.aLo + x)] == b[size_t(box.bLo + y)]) {
                    ++x;
                    ++y;
                }
                vf[size_t(offset + k)] = x;
                // The backward search counts x and y from the end of the box, so its diagonal kr
                // covers the same points as the forward diagonal delta - kr.
                const int64_t kr = delta - k;
                // With an odd delta the shortest script has an odd length, so the two searches
                // first meet in the forward half, against backward round d - 1. The range test on
                // kr admits only diagonals which that round has reached; entries outside it may be
                // left from another box. The searches have met when the two x values together
                // cover n.
                if (odd && kr >= -(d - 1) && kr <= d - 1 && x + vb[size_t(offset + kr)] >= n) {
                    sx = x0, sy = y0, ex = x, ey = y;
                    break;
                }
            }
            if (sx >= 0)
                break;
            for (int64_t k = -d; k <= d; k += 2) {
                int64_t x = (k == -d || (k != d && vb[size_t(offset + k - 1)] < vb[size_t(offset + k + 1)]))
                    ? vb[size_t(offset + k + 1)]
                    : vb[size_t(offset + k - 1)] + 1;
                int64_t y = x - k;
                const int64_t x0 = x, y0 = y;
                while (x < n && y < m && a[size_t(box.aHi - 1 - x)] == b[size_t(box.bHi - 1 - y)]) {
                    ++x;
                    ++y;
                }
                vb[size_t(offset + k)] = x;
                const int64_t kf = delta - k;
                // With an even delta the meeting is found in the backward half, against the
                // forward values of this same round, so the range is -d to d. The point is turned
                // back into forward coordinates by subtracting from n and m, which swaps the start
                // and the end of the run of equal lines.
                if (!odd && kf >= -d && kf <= d && x + vf[size_t(offset + kf)] >= n) {
                    sx = n - x, sy = m - y, ex = n - x0, ey = m - y0;
                    break;
                }
            }
        }
        // The equal lines between (sx, sy) and (ex, ey) need no flags, so only the parts before
        // and after go on the stack. For one line against a different one, n = m = 1, the meeting
        // in round 1 gives (1, 0) for both points: the first box removes the left line and the
        // second inserts the right one.
        stack.push_back({ box.aLo + ex, box.aHi, box.bLo + ey, box.bHi });
        stack.push_back({ box.aLo, box.aLo + sx, box.bLo, box.bLo + sy });
    }
    return true;
}

} // namespace

// The views point into `text`, which must outlive them and not be changed. As in byteLines, a
// final break adds no empty line, and the two functions have to agree on where lines end because
// compare matches their results by index.
std::vector<QStringView> FileDiff::lineViews(const QString &text)
{
    std::vector<QStringView> result;
    const qsizetype n = text.size();
    const QChar *data = text.constData();
    result.reserve(size_t(n / 48 + 1));
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
#if defined(__SSE2__)
        // Skip eight units at a time while none of them can end a line.
        while (i + 8 <= n) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            // Subtracting 1 and comparing with CR as signed numbers catches units 0 to 13. Units
            // from 0x8001 up become negative and are caught as well, which only ends the skip
            // early: the exact tests below decide whether a line ends.
            const __m128i low = _mm_cmplt_epi16(_mm_sub_epi16(units, _mm_set1_epi16(1)), _mm_set1_epi16(u'\r'));
            const __m128i other = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(0x85)),
                                               _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(0x2028)),
                                                            _mm_cmpeq_epi16(units, _mm_set1_epi16(0x2029))));
            if (_mm_movemask_epi8(_mm_or_si128(low, other)) != 0)
                break;
            i += 8;
        }
        if (i >= n)
            break;
#endif
        const char16_t c = data[i].unicode();
        if (c > u'\r' && c != 0x85 && c != 0x2028 && c != 0x2029)
            continue;
        if (c != u'\n' && c != u'\r' && c != 0x85 && c != 0x2028 && c != 0x2029)
            continue;
        result.emplace_back(data + start, i - start);
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        result.emplace_back(data + start, n - start);
    return result;
}

QStringList FileDiff::lines(const QByteArray &bytes)
{
    const QString text = TextToolsUtf8::decode(bytes);
    QStringList result;
    // Each line is copied, because the views would dangle once the local `text` is gone.
    for (QStringView line : lineViews(text))
        result.append(line.toString());
    return result;
}

FileDiff::Comparison FileDiff::compareLines(const QStringList &left, const QStringList &right, const Options &options,
                                            std::stop_token stop)
{
    // The views are made from these copies and not from the arguments, and storage then keeps the
    // copies alive for as long as the result lives, whatever the caller does with its lists.
    auto kept = std::make_shared<std::pair<QStringList, QStringList>>(left, right);
    std::vector<QStringView> a, b;
    a.reserve(size_t(left.size()));
    b.reserve(size_t(right.size()));
    for (const QString &line : kept->first)
        a.emplace_back(line);
    for (const QString &line : kept->second)
        b.emplace_back(line);
    Comparison result = compareLines(a, b, options, stop);
    result.storage = kept;
    return result;
}

namespace {

// The shortest script between two numbered sides: which lines of each are not in the other. False when cancelled.
bool shortestScript(const std::vector<int> &a, const std::vector<int> &b, std::vector<bool> &removed,
                    std::vector<bool> &inserted, const std::stop_token &stop)
{
    // linearScript runs only when greedyScript gave up for size. After a cancellation the whole
    // result is false, and the flags mean nothing.
    removed.assign(a.size(), false);
    inserted.assign(b.size(), false);
    bool cancelled = false;
    return greedyScript(a, b, removed, inserted, stop, cancelled)
        || (!cancelled && linearScript(a, b, removed, inserted, stop));
}

// The rows of a script, whose lines `leftLine(i)` and `rightLine(j)` give.
template<typename LeftLine, typename RightLine>
void scriptRows(FileDiff::Comparison &result, const std::vector<bool> &removed, const std::vector<bool> &inserted,
                const LeftLine &leftLine, const RightLine &rightLine)
{
    using Row = FileDiff::Row;
    result.kind = FileDiff::Comparison::Kind::Text;
    // Every left line gives one row, removed or same, and every inserted right line gives one
    // more.
    result.rows.reserve(qsizetype(removed.size() + size_t(std::count(inserted.begin(), inserted.end(), true))));
    const size_t n = removed.size(), m = inserted.size();
    size_t i = 0, j = 0;
    bool inChange = false;
    // The unmarked lines of both sides must be equal in number and order, as they are for a full
    // script, since a Same row advances both sides at once. `leftLine` is called once for each
    // removed line, in rising order, which compare relies on. A Same row shows the right side's
    // text, which can differ from the left when case or white space is ignored.
    for (;;) {
        if (i < n && removed[i]) {
            result.rows.append(Row { Row::Kind::Removed, 0, int64_t(i + 1), std::nullopt, leftLine(i) });
            ++i;
            // `changes` counts runs of changed rows and not the rows. One removed line followed by
            // two added ones is a single change, and the next Same row ends the run.
            if (!inChange)
                ++result.changes;
            inChange = true;
            continue;
        }
        if (i >= n && j >= m)
            break;
        if (j < m && inserted[j]) {
            result.rows.append(Row { Row::Kind::Added, 0, std::nullopt, int64_t(j + 1), rightLine(j) });
            ++j;
            if (!inChange)
                ++result.changes;
            inChange = true;
            continue;
        }
        result.rows.append(Row { Row::Kind::Same, 0, int64_t(i + 1), int64_t(j + 1), rightLine(j) });
        ++i;
        ++j;
        inChange = false;
    }
}

} // namespace

FileDiff::Comparison FileDiff::compareLines(const std::vector<QStringView> &left, const std::vector<QStringView> &right,
                                            const Options &options, std::stop_token stop)
{
    // Each distinct (normalised) line gets a number; the script is computed over the numbers.
    std::pair<std::vector<int>, std::vector<int>> ids;
    if (!options.ignoreWhitespace && !options.ignoreCase) {
        ids = numberLines(left, right);
    } else {
        // The views in `a` and `b` are made only after this vector is complete. The keys can go at
        // the end of the branch, because the integers no longer refer to them and the rows are
        // built from the lines as passed in.
        std::vector<QString> normalisedLines; // owns the keys
        normalisedLines.reserve(left.size() + right.size());
        for (QStringView line : left)
            normalisedLines.push_back(normalised(line.toString(), options));
        for (QStringView line : right)
            normalisedLines.push_back(normalised(line.toString(), options));
        std::vector<QStringView> a(normalisedLines.begin(), normalisedLines.begin() + qsizetype(left.size()));
        std::vector<QStringView> b(normalisedLines.begin() + qsizetype(left.size()), normalisedLines.end());
        ids = numberLines(a, b);
    }
    Comparison result;
    // Also true for sides that differ only in what the options ignore: the result then has no
    // rows, just as for equal input.
    if (ids.first == ids.second)
        return result;
    std::vector<bool> removed, inserted;
    if (stop.stop_requested() || !shortestScript(ids.first, ids.second, removed, inserted, stop)) {
        result.kind = Comparison::Kind::Cancelled;
        return result;
    }
    scriptRows(
        result, removed, inserted, [&](size_t i) { return left[i]; }, [&](size_t j) { return right[j]; });
    return result;
}

namespace {

// The offset of the first byte at which two buffers differ within `common` bytes, or `common` when none does.
int64_t firstUnequal(const char *a, const char *b, int64_t common)
{
    // Whole blocks are passed over with memcmp, then at most 4096 bytes or a shorter rest are
    // walked. For a difference at 5000 in long buffers, the first block is skipped and the walk
    // starts at 4096.
    int64_t at = 0;
    while (at + 4096 <= common && std::memcmp(a + at, b + at, 4096) == 0)
        at += 4096;
    while (at < common && a[at] == b[at])
        ++at;
    return at;
}

} // namespace

Result<std::optional<int64_t>> FileDiff::firstDifference(const QString &left, const QString &right,
                                                         std::stop_token stop)
{
    const FileDescriptor a = openForReading(left);
    if (!a)
        return Error::fromErrno(left);
    const FileDescriptor b = openForReading(right);
    if (!b)
        return Error::fromErrno(right);
    // Compares the block at `offset` of both files: the offset of its first difference (a read that ends early, or
    // fails, ends the file there), or nothing when the block is equal in both; `ended` when both ended in it.
    auto compareBlock = [&](int64_t offset, char *bufferA, char *bufferB, bool *ended) -> std::optional<int64_t> {
        const int64_t gotA = std::max<int64_t>(TextFile::readAt(a.get(), bufferA, offset, chunkSize), 0);
        const int64_t gotB = std::max<int64_t>(TextFile::readAt(b.get(), bufferB, offset, chunkSize), 0);
        const int64_t common = std::min(gotA, gotB);
        const int64_t at = firstUnequal(bufferA, bufferB, common);
        // When one file ends first, `at` equals the shorter length, so a 10-byte file and a
        // 12-byte file that begins with it differ at offset 10.
        if (at < common || gotA != gotB)
            return offset + at;
        if (ended)
            *ended = gotA < chunkSize;
        return std::nullopt;
    };
    // The blocks that both files hold go to several workers at once, handed out in order of their offsets: once a
    // difference is known, no block after it is begun, and the earliest one found is the first.
    struct stat infoA, infoB;
    // Stays 0 when a size cannot be had, which leaves no blocks for the workers and the whole
    // comparison to the sequential loop at the end.
    int64_t known = 0;
    if (::fstat(a.get(), &infoA) == 0 && ::fstat(b.get(), &infoB) == 0)
        known = std::max<int64_t>(int64_t(std::max(infoA.st_size, infoB.st_size)), 0);
    const int64_t blocks = (known + chunkSize - 1) / chunkSize;
    std::atomic<int64_t> next { 0 };
    std::atomic<int64_t> first { INT64_MAX };
    std::atomic<bool> cancelled { false };
    WorkerGroup::run(WorkerGroup::countFor(blocks / 4, 8), [&](int) {
        std::vector<char> bufferA(static_cast<size_t>(chunkSize)), bufferB(static_cast<size_t>(chunkSize));
        for (;;) {
            const int64_t block = next.fetch_add(1);
            // Offsets are handed out in rising order, so once a block lies past the known
            // difference every later one does too. Blocks before it that are already under way are
            // finished, as they may still hold an earlier difference.
            if (block >= blocks || block * chunkSize > first.load())
                return;
            if (stop.stop_requested()) {
                cancelled = true;
                return;
            }
            if (const std::optional<int64_t> at =
                    compareBlock(block * chunkSize, bufferA.data(), bufferB.data(), nullptr)) {
                int64_t seen = first.load();
                // Lowers `first` to the minimum without a lock. A failed exchange loads the
                // current value into `seen`, so the loop ends as soon as another worker has stored
                // a smaller or equal offset.
                while (*at < seen && !first.compare_exchange_weak(seen, *at)) { }
                return;
            }
        }
    });
    // Comes before the look at `first`: a worker that stopped may have left a block unread, so an
    // offset found elsewhere need not be the earliest.
    if (cancelled)
        return Error::cancelled();
    if (first.load() != INT64_MAX)
        return std::optional<int64_t>(first.load());
    // Equal as far as they were long when opened: whatever either gained since is compared too.
    std::vector<char> bufferA(static_cast<size_t>(chunkSize)), bufferB(static_cast<size_t>(chunkSize));
    // For files that did not change, the first pass reads nothing from either and `ended` is set
    // at once.
    for (int64_t offset = blocks * chunkSize;; offset += chunkSize) {
        if (stop.stop_requested())
            return Error::cancelled();
        bool ended = false;
        if (const std::optional<int64_t> at = compareBlock(offset, bufferA.data(), bufferB.data(), &ended))
            return at;
        if (ended)
            return std::optional<int64_t>();
    }
}

FileDiff::Comparison FileDiff::compare(const QString &left, const QString &right, const Options &options,
                                       std::stop_token stop)
{
    Comparison result;
    const auto leftSize = regularFileSize(left);
    const auto rightSize = regularFileSize(right);
    if (!leftSize || !rightSize) {
        result.kind = Comparison::Kind::Unreadable;
        result.unreadable = leftSize ? right : left;
        return result;
    }
    // Used for files over the text limit, which are compared in chunks and never loaded whole. The
    // sizes reported are those from the start of compare, not those at the time of reading.
    auto binary = [&]() {
        const auto difference = firstDifference(left, right, stop);
        Comparison r;
        if (!difference) {
            if (difference.error().isCancelled()) {
                r.kind = Comparison::Kind::Cancelled;
            } else {
                r.kind = Comparison::Kind::Unreadable;
                r.unreadable = difference.error().path();
            }
            return r;
        }
        if (!*difference)
            return r; // identical
        r.kind = Comparison::Kind::Binary;
        r.firstDifference = **difference;
        r.leftSize = *leftSize;
        r.rightSize = *rightSize;
        return r;
    };
    if (*leftSize > textLimit || *rightSize > textLimit)
        return binary();
    auto leftBytes = readWhole(left, *leftSize);
    if (!leftBytes) {
        result.kind = Comparison::Kind::Unreadable;
        result.unreadable = left;
        return result;
    }
    auto rightBytes = readWhole(right, *rightSize);
    if (!rightBytes) {
        result.kind = Comparison::Kind::Unreadable;
        result.unreadable = right;
        return result;
    }
    if (*leftBytes == *rightBytes)
        return result;
    // Only the first sniffLength bytes are searched, so a zero further on does not make a file
    // binary. An empty file has none.
    auto hasZero = [](const QByteArray &bytes) {
        return std::memchr(bytes.constData(), 0, size_t(std::min<qsizetype>(bytes.size(), sniffLength))) != nullptr;
    };
    if (hasZero(*leftBytes) || hasZero(*rightBytes)) {
        // Both files are in memory already: find the first difference there.
        result.kind = Comparison::Kind::Binary;
        result.firstDifference = firstUnequal(leftBytes->constData(), rightBytes->constData(),
                                              std::min(leftBytes->size(), rightBytes->size()));
        result.leftSize = *leftSize;
        result.rightSize = *rightSize;
        return result;
    }
    if (stop.stop_requested()) {
        result.kind = Comparison::Kind::Cancelled;
        return result;
    }
    auto asTexts = [&](const QByteArray &leftText, const QByteArray &rightText) {
        // The strings are in their shared holder before the lines are split, so the views point at
        // text that does not move and that the result keeps alive through storage.
        auto texts = std::make_shared<std::pair<QString, QString>>(TextToolsUtf8::decode(leftText),
                                                                   TextToolsUtf8::decode(rightText));
        Comparison compared = compareLines(lineViews(texts->first), lineViews(texts->second), options, stop);
        compared.storage = texts;
        return compared;
    };
    if (options != Options() || !wellFormedUtf8(*leftBytes) || !wellFormedUtf8(*rightBytes)) {
        const QByteArray leftText = std::move(*leftBytes), rightText = std::move(*rightBytes);
        leftBytes.reset();
        rightBytes.reset();
        return asTexts(leftText, rightText);
    }
    // Lines equal as text are equal as bytes here: they are numbered and compared as read, and only the lines that
    // the rows show are decoded (the right text whole, and the left lines that were removed), so that the
    // comparison never holds both texts in both forms.
    std::vector<std::string_view> leftLines = byteLines(*leftBytes);
    std::vector<std::string_view> rightLines = byteLines(*rightBytes);
    std::vector<bool> removed, inserted;
    {
        auto [a, b] = numberLines(leftLines, rightLines);
        // Can hold although the bytes differ, for files that differ only in the kind of line break
        // or in a missing final one: "a\n" and "a\r\n" both give the single line "a". The result
        // is then the same as for identical files.
        if (a == b)
            return result;
        if (stop.stop_requested() || !shortestScript(a, b, removed, inserted, stop)) {
            result.kind = Comparison::Kind::Cancelled;
            return result;
        }
    }
    // Each removed line is decoded into one text, which their rows view; the rest of the left side goes before the
    // right text is decoded, and the rows are made last.
    auto texts = std::make_shared<std::pair<QString, QString>>();
    // Holds the bounds of the removed lines within the joined text, one more than there are lines.
    // Removed lines "ab" and "cde" give "abcde" and 0, 2, 5. Offsets are kept instead of views
    // because an append may move the text.
    std::vector<qsizetype> removedAt { 0 };
    for (size_t i = 0; i < removed.size(); ++i) {
        if (removed[i]) {
            texts->second.append(TextToolsUtf8::decode(leftLines[i].data(), leftLines[i].size()));
            removedAt.push_back(texts->second.size());
        }
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do. The byte
    // views have to be finished with here, as the buffers they point into are released next.
    std::vector<std::string_view>().swap(leftLines);
    std::vector<std::string_view>().swap(rightLines);
    leftBytes.reset();
    texts->first = TextToolsUtf8::decode(*rightBytes);
    rightBytes.reset();
    const std::vector<QStringView> shown = lineViews(texts->first);
    // The flags were made from the lines of byteLines but index the lines of lineViews from here
    // on, so the two counts must agree.
    if (shown.size() != inserted.size()) {
        // Never with well-formed text, whose bytes split as its characters do; compared as texts should it be.
        const auto leftAgain = readWhole(left, *leftSize), rightAgain = readWhole(right, *rightSize);
        if (!leftAgain || !rightAgain) {
            result.kind = Comparison::Kind::Unreadable;
            result.unreadable = leftAgain ? right : left;
            return result;
        }
        return asTexts(*leftAgain, *rightAgain);
    }
    size_t removedIndex = 0;
    // Made after the last append, so that the view cannot be left pointing at a moved buffer.
    const QStringView removedText(texts->second);
    scriptRows(
        result, removed, inserted,
        [&](size_t) {
            // The line index is ignored: the counter moves on by one with each call, which matches
            // the order in which scriptRows asks for removed lines. With bounds 0, 2, 5 the first
            // call gives characters 0 to 2 and the second 2 to 5.
            const qsizetype from = removedAt[removedIndex], to = removedAt[++removedIndex];
            return removedText.mid(from, to - from);
        },
        [&](size_t j) { return shown[j]; });
    result.storage = texts;
    return result;
}

// Keeps each row that is not Same with up to `context` rows on either side, and replaces each
// remaining stretch by one Skipped row that holds its length. With 10 rows, a change at index 5
// and a context of 2, the result is Skipped 3, rows 3 to 7, Skipped 2. Overlapping surroundings
// merge, and rows without a change fold into one Skipped row.
FileDiff::Comparison FileDiff::folded(const Comparison &comparison, int context)
{
    const QList<Row> &rows = comparison.rows;
    const qsizetype n = rows.size();
    std::vector<bool> keep(size_t(n), false);
    for (qsizetype i = 0; i < n; ++i) {
        if (rows[i].kind == Row::Kind::Same)
            continue;
        const qsizetype from = std::max<qsizetype>(0, i - context);
        const qsizetype to = std::min<qsizetype>(n - 1, i + context);
        for (qsizetype k = from; k <= to; ++k)
            keep[size_t(k)] = true;
    }
    QList<Row> out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (keep[size_t(i)]) {
            if (run > 0)
                out.append(Row { Row::Kind::Skipped, run, std::nullopt, std::nullopt, QStringView() });
            run = 0;
            out.append(rows[i]);
        } else {
            ++run;
        }
    }
    // A stretch that reaches the end has no kept row after it to write it out in the loop.
    if (run > 0)
        out.append(Row { Row::Kind::Skipped, run, std::nullopt, std::nullopt, QStringView() });
    Comparison result = comparison; // shares the texts that the rows view
    result.rows = std::move(out);
    return result;
}
