/*
 * Walks folders on worker threads, tests each item from the cheapest check to the costliest, and
 * queues the hits under a mutex for the calling thread to deliver. Names are folded and matched
 * against wildcard masks, on raw bytes when both sides are ASCII and on grapheme clusters
 * otherwise. File content goes through a sliding window that folds only ASCII capitals, so a
 * needle must be folded before any of the scanning functions see it. Archives are searched by the
 * worker that meets them, and their hits join the same queue.
 */
#include "FileSearch.h"

#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/PageBuffer.h"
#include "Base/ParallelWalker.h"
#include "Files/Archive.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <mutex>
#include <set>

namespace {

// A tab is a control character in Unicode, not a space separator, so the category test alone would
// miss it.
bool isTrimmedSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Splits text into what a reader sees as single characters, so that "?" takes a letter together
// with its combining marks. Empty text gives an empty list.
QStringList graphemes(const QString &text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters;
}

// Composing first makes both spellings of an accented letter equal: "E" plus a combining acute
// becomes one code point, then its small form.
QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toLower();
}

// The form a name is matched in.
QString foldedName(const QString &name)
{
    return folded(NativePath::matchText(name));
}

// Left-to-right wildcard matching with one remembered "*": "?" is one element, "*" any run.
template<typename Sequence, typename IsStar, typename IsAny>
bool wildcardMatch(const Sequence &name, const Sequence &mask, IsStar isStar, IsAny isAny)
{
    const qsizetype nameSize = qsizetype(name.size());
    const qsizetype maskSize = qsizetype(mask.size());
    qsizetype n = 0, m = 0, star = -1, starName = 0;
    // On a mismatch the last "*" takes one more element and matching resumes after it. For the
    // name "abcb" and the mask "*b", the "b" at index 1 matches but leaves name over, so the star
    // grows to "abc" and the final "b" ends both together.
    while (n < nameSize) {
        if (m < maskSize && (isAny(mask[m]) || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < maskSize && isStar(mask[m])) {
            star = m;
            starName = n;
            ++m;
        } else if (star >= 0) {
            m = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the mask may only be stars, which can stand for
    // nothing.
    while (m < maskSize && isStar(mask[m]))
        ++m;
    return m == maskSize;
}

bool isAscii(std::string_view text)
{
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, and the comparison would fail
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

inline void lowerAscii(char *data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // The subtraction wraps in unsigned arithmetic, so one comparison checks both ends of the
        // range: "C" (67) gives 2 and becomes 99, while "@" (64) wraps to 255 and stays. Bytes of
        // multi-byte UTF-8 characters stay as well.
        data[i] = char(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
    }
}

inline unsigned char lowered(unsigned char c)
{
    return static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}

// Only `data` is folded here; a capital left in `needle` could not match anything.
bool equalFolded(const char *data, const char *needle, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (lowered(static_cast<unsigned char>(data[i])) != static_cast<unsigned char>(needle[i]))
            return false;
    }
    return true;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VENNADEL_SEARCH_AVX2 1
// The candidate loop of `findFolded` 32 positions at a time, on processors that have AVX2. Advances `i` past the
// positions it looked at.
__attribute__((target("avx2"))) bool findFoldedAvx2(const char *data, std::size_t size, const QByteArray &needle,
                                                    unsigned char firstHigh, unsigned char lastHigh, std::size_t &i)
{
    const std::size_t m = std::size_t(needle.size());
    const __m256i f0 = _mm256_set1_epi8(needle[0]), f1 = _mm256_set1_epi8(char(firstHigh));
    const __m256i l0 = _mm256_set1_epi8(needle[qsizetype(m - 1)]), l1 = _mm256_set1_epi8(char(lastHigh));
    // The second load starts m - 1 bytes further on, so the bound covers its 32 bytes too. With m
    // = 5 and size = 100, blocks start at 0, 32 and 64 and cover starts 0 to 95, which is every
    // possible one.
    for (; i + m - 1 + 32 <= size; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i + m - 1));
        const __m256i hitA = _mm256_or_si256(_mm256_cmpeq_epi8(a, f0), _mm256_cmpeq_epi8(a, f1));
        const __m256i hitB = _mm256_or_si256(_mm256_cmpeq_epi8(b, l0), _mm256_cmpeq_epi8(b, l1));
        // Each set bit is a start whose first and last bytes both fit, in either case.
        unsigned mask = unsigned(_mm256_movemask_epi8(_mm256_and_si256(hitA, hitB)));
        while (mask) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            // Both end bytes are already checked, so only the middle is compared. With m = 1, m -
            // 2 would wrap to a huge length, which the test on m prevents.
            if (m <= 2 || equalFolded(data + i + bit + 1, needle.constData() + 1, m - 2))
                return true;
            // Clears the lowest set bit, moving on to the next candidate.
            mask &= mask - 1;
        }
    }
    return false;
}
#endif

// Whether `data` holds `needle` (already folded) with ASCII capitals in `data` taken as small letters. Finds
// candidates by the needle's first and last byte, 16 positions at a time, then compares the rest; the same
// answer as folding `data` and searching it with memmem, without the folding pass.
bool findFolded(const char *data, std::size_t size, const QByteArray &needle)
{
    const std::size_t m = std::size_t(needle.size());
    if (m == 0)
        return true;
    // Also keeps the unsigned bounds below meaningful: past this point at least one start position
    // exists.
    if (size < m)
        return false;
    const unsigned char first = static_cast<unsigned char>(needle[0]);
    const unsigned char last = static_cast<unsigned char>(needle[qsizetype(m - 1)]);
    // For a byte that is not a small letter this returns the byte itself, so the two comparisons
    // made with it simply agree.
    auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; };
    std::size_t i = 0;
#ifdef VENNADEL_SEARCH_AVX2
    // The processor is asked once. The AVX2 function must not be called without this check, since
    // its instructions would fault on a processor lacking them.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2 && findFoldedAvx2(data, size, needle, upper(first), upper(last), i))
        return true;
#endif
#ifdef __SSE2__
    const __m128i firstLow = _mm_set1_epi8(char(first)), firstHigh = _mm_set1_epi8(char(upper(first)));
    const __m128i lastLow = _mm_set1_epi8(char(last)), lastHigh = _mm_set1_epi8(char(upper(last)));
    // Goes on from where the AVX2 loop left `i`. Every start below `i` has been ruled out by then,
    // and the same holds when the byte loop takes over.
    for (; i + m - 1 + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + m - 1));
        const __m128i hitA = _mm_or_si128(_mm_cmpeq_epi8(a, firstLow), _mm_cmpeq_epi8(a, firstHigh));
        const __m128i hitB = _mm_or_si128(_mm_cmpeq_epi8(b, lastLow), _mm_cmpeq_epi8(b, lastHigh));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(hitA, hitB)));
        while (mask) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (m <= 2 || equalFolded(data + i + bit + 1, needle.constData() + 1, m - 2))
                return true;
            mask &= mask - 1;
        }
    }
#endif
    // Handles the last starts, too close to the end for a full vector load, and all of them when
    // no vector loop was built.
    for (; i + m <= size; ++i) {
        if (lowered(static_cast<unsigned char>(data[i])) == first && equalFolded(data + i, needle.constData(), m))
            return true;
    }
    return false;
}

// Long needles fold the new bytes of the window in place and use memmem, which stays linear where comparing at
// every candidate would not (a needle of 4,000 "a" over a file of "a" with a "b" every 4,000 bytes).
constexpr std::size_t longNeedle = 32;

// Bytes before `unfoldedFrom` must have been through an earlier call with the same needle. A long
// needle changes the window in place, so carried bytes are already folded and are not folded
// again; a short needle leaves the window as read and ignores that argument.
bool searchWindow(char *window, std::size_t unfoldedFrom, std::size_t size, const QByteArray &needle)
{
    if (std::size_t(needle.size()) <= longNeedle)
        return findFolded(window, size, needle);
    lowerAscii(window + unfoldedFrom, size - unfoldedFrom);
    return ::memmem(window, size, needle.constData(), std::size_t(needle.size())) != nullptr;
}

// Scans an open file for the needle in pieces of `readSize()`, keeping needle-length-minus-one bytes between pieces.
// The piece stays in the core's own cache between the read that fills it and the scan: with pieces as large as
// that cache, every byte would go to memory and back once more, and many workers would share its bandwidth. Each
// read lands at the start of a page of the buffer (see PageBuffer), and the bytes kept from the piece before go
// just below it.
bool scanDescriptor(int fd, const QByteArray &needle, const std::stop_token &stop)
{
    // Must come before the next line, where a length of zero minus one would wrap around.
    if (needle.isEmpty())
        return false;
    const std::size_t keep = std::size_t(needle.size()) - 1;
    // Rounds the kept length up to whole pages so that `piece` starts on a page boundary. If a
    // page were 4,096 bytes, a needle of 5,000 bytes would keep 4,999 and reserve 8,192.
    const std::size_t room = (keep + PageBuffer::page - 1) / PageBuffer::page * PageBuffer::page;
    const std::size_t pieceSize = std::size_t(FileSearch::readSize());
    // One buffer per thread serves file after file. Old bytes may still lie in it, but `carried`
    // starts at zero, so the window does not reach them.
    thread_local PageBuffer buffer;
    char *const start = buffer.reserve(room + pieceSize);
    if (!start)
        return false;
    char *const piece = start + room;
    std::size_t carried = 0;
    for (;;) {
        if (stop.stop_requested())
            return false;
        const ssize_t got = ::read(fd, piece, pieceSize);
        // End of file and a read error both end as "not found".
        if (got <= 0)
            return false;
        const std::size_t window = carried + std::size_t(got);
        // The carried bytes sit directly below `piece`, so old tail and new data form one unbroken
        // window.
        if (searchWindow(piece - carried, carried, window, needle))
            return true;
        // A short read can leave a window smaller than `keep`, and then all of it is carried.
        const std::size_t tail = std::min(keep, window);
        // With a needle of 5 bytes, the last 4 of the window move to just below `piece`; a match
        // that began in them is completed by the next read. Source and destination can overlap
        // after a short read, hence memmove.
        std::memmove(piece - tail, piece + std::size_t(got) - tail, tail);
        carried = tail;
    }
}

// Opens a regular file for reading without following a link and without blocking on special files.
FileDescriptor openRegular(int dirfd, const char *name)
{
    // O_NONBLOCK matters for a FIFO, where a plain open for reading would wait for a writer.
    // O_NOFOLLOW refuses a link only in the last part of the path.
    FileDescriptor fd(::openat(dirfd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        return fd;
    struct stat info;
    // The type is checked on the open descriptor, so it belongs to the very file that will be
    // read, even if the name has been given to another file since.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileDescriptor();
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

// What statx told about one item. When `known` is false, the other fields keep their defaults and
// say nothing about the item.
struct ItemInfo
{
    bool known = false;
    bool isDirectory = false;
    bool isLink = false;
    std::optional<qint64> size;
    std::optional<QDateTime> modified;
    std::optional<QDateTime> created;
};

// Describes a link itself, not its target. A failure is reported only through `known`.
ItemInfo readInfo(int dirfd, const char *name)
{
    ItemInfo info;
    struct statx values;
    if (::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME,
                &values)
        != 0)
        return info;
    info.known = true;
    info.isDirectory = S_ISDIR(values.stx_mode);
    info.isLink = S_ISLNK(values.stx_mode);
    // A file system may leave out fields that were asked for, birth time above all, so each value
    // is used only if the returned mask confirms it.
    if (!info.isDirectory && (values.stx_mask & STATX_SIZE))
        info.size = qint64(values.stx_size);
    if (values.stx_mask & STATX_MTIME)
        info.modified = FileTime::fromStatx(values.stx_mtime);
    if (values.stx_mask & STATX_BTIME)
        info.created = FileTime::fromStatx(values.stx_btime);
    return info;
}

} // namespace

// Resolves the filter against one `now`, so that a long search applies the same bounds from its
// first item to its last. No filter gives no range, and callers then skip the date test.
std::optional<FileSearch::DateRange> FileSearch::DateRange::make(const std::optional<DateFilter> &filter,
                                                                 const QDateTime &now, const QTimeZone &zone)
{
    if (!filter)
        return std::nullopt;
    const auto [from, before] = filter->bounds(now, zone);
    return DateRange { filter->attribute, from, before };
}

// An item without the date fails, even when the range has neither bound.
bool FileSearch::DateRange::contains(const std::optional<QDateTime> &date) const
{
    if (!date)
        return false;
    if (from && *date < *from)
        return false;
    if (before && *date >= *before)
        return false;
    return true;
}

// Archive entries are built without a creation date, so a filter on Created lets none of them
// through.
bool FileSearch::DateRange::contains(const SearchResult &result) const
{
    return contains(attribute == DateFilter::Attribute::Created ? result.created : result.modified);
}

// Letters outside ASCII keep their case: "ÉCOLE" becomes "École" with a capital first letter and
// does not find "école". File bytes are not normalized, so a decomposed spelling in a file does
// not match either.
FileSearch::Needle FileSearch::Needle::fromText(const QString &text)
{
    Needle needle { text.normalized(QString::NormalizationForm_C).toUtf8() };
    lowerAscii(needle.bytes.data(), std::size_t(needle.bytes.size()));
    return needle;
}

FileSearch::NeedleScanner::NeedleScanner(Needle needle)
    : m_needle(std::move(needle))
{
}

// The window holds the unmatched tail of earlier pieces plus the new one. After a hit it is not
// trimmed, so start a new scanner for the next stream.
bool FileSearch::NeedleScanner::feed(QByteArrayView piece)
{
    // Short needles keep the window as read and fold as they compare; long ones fold the window.
    const std::size_t start = m_window.size();
    m_window.append(piece.data(), std::size_t(piece.size()));
    if (searchWindow(m_window.data(), start, m_window.size(), m_needle.bytes))
        return true;
    const std::size_t keep = m_needle.bytes.isEmpty() ? 0 : std::size_t(m_needle.bytes.size()) - 1;
    // For "needle" 5 bytes are kept: a window ending in "nee" still holds them when "dle" arrives.
    // The kept tail is too short to hold a whole needle.
    if (m_window.size() > keep)
        m_window.erase(0, m_window.size() - keep);
    return false;
}

// Compares bytes exactly, without folding; any folding has to be done on both arguments
// beforehand.
bool FileSearch::search(QByteArrayView needle, QByteArrayView window)
{
    if (needle.isEmpty())
        return true;
    if (window.size() < needle.size())
        return false;
    return ::memmem(window.data(), std::size_t(window.size()), needle.data(), std::size_t(needle.size())) != nullptr;
}

bool FileSearch::contains(const QString &file, const Needle &needle, std::stop_token stop)
{
    if (needle.isEmpty())
        return false;
    const FileDescriptor fd = openRegular(AT_FDCWD, NativePath::encode(file).constData());
    return fd && scanDescriptor(fd.get(), needle.bytes, stop);
}

QString FileSearch::trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmedSpace(text.at(start)))
        ++start;
    // Text made only of spaces has moved `start` up to `end` already, so this loop does nothing
    // and the result is empty.
    while (end > start && isTrimmedSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QStringList FileSearch::maskPieces(const QString &masks)
{
    QStringList pieces;
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString &raw : masks.split(separators, Qt::SkipEmptyParts)) {
        QString piece = trimSpaces(raw);
        // SkipEmptyParts drops the gap in "a;;b" but not the one in "a; ;b", which is empty only
        // after trimming.
        if (!piece.isEmpty())
            pieces.append(std::move(piece));
    }
    return pieces;
}

qint64 FileSearch::readSizeFor(qint64 cacheBytes)
{
    if (cacheBytes <= 0)
        return qint64(128) << 10;
    qint64 size = qint64(64) << 10;
    // Doubles from 64 KiB while the next size still fits in a quarter of the cache. A 2 MiB cache
    // gives 512 KiB; 1.25 MiB allows 320 KiB and so gives 256 KiB.
    while (size < (qint64(1) << 20) && size * 2 <= cacheBytes / 4)
        size *= 2;
    return size;
}

qint64 FileSearch::readSize()
{
    // sysconf answers 0 or -1 when the size is not known, and both lead to the default. The value
    // is worked out once per process.
    static const qint64 size = readSizeFor(qint64(::sysconf(_SC_LEVEL2_CACHE_SIZE)));
    return size;
}

// "*.txt; report" becomes "*.txt" and "*report*": a piece without wildcards matches anywhere in
// the name. An empty list means that every name matches.
QStringList FileSearch::parse(const QString &masks)
{
    QStringList result;
    for (const QString &piece : maskPieces(masks)) {
        // One bare "*" makes the other masks pointless, so the whole list is dropped.
        if (piece == QLatin1String("*"))
            return {};
        if (piece.contains(QLatin1Char('*')) || piece.contains(QLatin1Char('?')))
            result.append(piece);
        else
            result.append(QLatin1Char('*') + piece + QLatin1Char('*'));
    }
    return result;
}

// Prepares both sides anew on each call; `MaskMatcher` does the mask side once for a whole search.
bool FileSearch::matches(const QString &name, const QString &mask)
{
    const QStringList nameClusters = graphemes(foldedName(name));
    const QStringList maskClusters = graphemes(folded(mask));
    return wildcardMatch(
        nameClusters, maskClusters, [](const QString &c) { return c == QLatin1String("*"); },
        [](const QString &c) { return c == QLatin1String("?"); });
}

FileSearch::MaskMatcher::MaskMatcher(const QStringList &masks)
{
    for (const QString &mask : masks) {
        Mask prepared;
        prepared.graphemes = graphemes(folded(mask));
        const QByteArray utf8 = mask.toUtf8();
        // Only an ASCII mask gets a byte form, because there folding is no more than lowering A to
        // Z. Other masks keep just their graphemes.
        if (isAscii(std::string_view(utf8.constData(), std::size_t(utf8.size())))) {
            std::string ascii(utf8.constData(), std::size_t(utf8.size()));
            lowerAscii(ascii.data(), ascii.size());
            prepared.ascii = std::move(ascii);
        }
        m_masks.push_back(std::move(prepared));
    }
}

bool FileSearch::MaskMatcher::matches(const QString &name) const
{
    if (m_masks.empty())
        return true;
    // The costly split of the name is done once and shared by all masks.
    const QStringList clusters = graphemes(foldedName(name));
    for (const Mask &mask : m_masks) {
        if (wildcardMatch(
                clusters, mask.graphemes, [](const QString &c) { return c == QLatin1String("*"); },
                [](const QString &c) { return c == QLatin1String("?"); }))
            return true;
    }
    return false;
}

bool FileSearch::MaskMatcher::matches(std::string_view nameBytes) const
{
    if (m_masks.empty())
        return true;
    if (!isAscii(nameBytes))
        return matches(NativePath::decode(QByteArrayView(nameBytes.data(), qsizetype(nameBytes.size()))));
    // Workers share one matcher, so the scratch string belongs to the thread; it also keeps its
    // capacity from name to name.
    thread_local std::string lowered;
    lowered.assign(nameBytes);
    lowerAscii(lowered.data(), lowered.size());
    const std::string_view name(lowered);
    bool needGeneral = false;
    for (const Mask &mask : m_masks) {
        // An ASCII name can still match a mask that is not ASCII: the Kelvin sign (U+212A)
        // normalizes to "K" and folds to "k". Such masks are put off until the cheap ones have
        // failed.
        if (!mask.ascii) {
            needGeneral = true;
            continue;
        }
        if (wildcardMatch(
                name, std::string_view(*mask.ascii), [](char c) { return c == '*'; }, [](char c) { return c == '?'; }))
            return true;
    }
    return needGeneral && matches(QString::fromLatin1(nameBytes.data(), qsizetype(nameBytes.size())));
}

// With a size criterion set, folders and items of unknown size fail, whatever the comparison.
bool FileSearch::passesSize(const SearchCriteria &criteria, bool isDirectory, const std::optional<qint64> &size)
{
    if (!criteria.size)
        return true;
    if (isDirectory || !size)
        return false;
    switch (criteria.size->comparison) {
    case SearchCriteria::SizeComparison::AtLeast:
        return *size >= criteria.size->bytes;
    case SearchCriteria::SizeComparison::AtMost:
        return *size <= criteria.size->bytes;
    case SearchCriteria::SizeComparison::Exactly:
        return *size == criteria.size->bytes;
    }
    return false;
}

// Called from worker threads during a search, so `found` must tolerate concurrent calls. Without a
// needle the listing is enough; with one, the content is streamed through a scanner.
void FileSearch::searchArchive(const QString &archivePath, const SearchCriteria &criteria, const QStringList &masks,
                               const std::optional<DateRange> &dates, const std::optional<Needle> &needle,
                               std::stop_token stop, const Found &found)
{
    const MaskMatcher matcher(masks);
    auto resultOf = [&](const ArchiveEntry &entry) {
        return SearchResult(archivePath, entry.path, entry.name(), entry.isDirectory,
                            entry.isDirectory ? std::nullopt : std::optional<qint64>(entry.size), entry.modified,
                            std::nullopt);
    };
    auto passes = [&](const SearchResult &result) {
        const QString &entryPath = *result.pathInArchive;
        if (!criteria.includeSubfolders && entryPath.contains(QLatin1Char('/')))
            return false;
        if (!criteria.includeHidden) {
            // A hidden folder hides everything below it: ".git/config" fails on its first part.
            // This agrees with the folder walk, which does not enter hidden folders.
            for (const QString &part : entryPath.split(QLatin1Char('/'))) {
                if (part.startsWith(QLatin1Char('.')))
                    return false;
            }
        }
        if (criteria.kind == SearchCriteria::Kind::Files && result.isDirectory)
            return false;
        if (criteria.kind == SearchCriteria::Kind::Folders && !result.isDirectory)
            return false;
        if (!passesSize(criteria, result.isDirectory, result.size))
            return false;
        if (dates && !dates->contains(result))
            return false;
        return matcher.matches(result.name);
    };

    if (!needle) {
        const auto listing = Archive::list(archivePath, stop);
        // An archive that cannot be listed adds no hits and raises no error.
        if (!listing)
            return;
        for (const ArchiveEntry &entry : listing->entries) {
            if (stop.stop_requested())
                return;
            const SearchResult result = resultOf(entry);
            if (passes(result))
                found(result);
        }
        return;
    }
    // One pass over the archive; an entry's bytes are read only when its listing data pass the tests.
    QString current;
    bool first = true;
    std::optional<NeedleScanner> scanner;
    [[maybe_unused]] const Result<void> scanned = Archive::scanFiles(
        archivePath, [&](const ArchiveEntry &entry) { return !entry.isSymbolicLink && passes(resultOf(entry)); }, stop,
        [&](const ArchiveEntry &entry, const QByteArray &piece) {
            // A new entry gets a new scanner, so the end of one file and the start of the next
            // cannot form a match. `first` covers an opening entry whose path equals the still
            // empty `current`.
            if (first || entry.path != current) {
                first = false;
                current = entry.path;
                scanner.emplace(*needle);
            }
            if (!scanner->feed(piece))
                return true;
            if (!stop.stop_requested())
                found(resultOf(entry));
            return false;
        });
}

// `visit` runs on the workers and fills `output`; `tick` empties it towards `found`. Both refer to
// local variables here, so the walk must be over before this function returns.
void FileSearch::run(const QString &folder, const SearchCriteria &criteria, std::stop_token stop, const Found &found)
{
    const QStringList masks = parse(criteria.masks);
    const MaskMatcher matcher(masks);
    std::optional<Needle> needle;
    if (!criteria.containingText.isEmpty())
        needle = Needle::fromText(criteria.containingText);
    const std::optional<DateRange> dates = DateRange::make(criteria.date, QDateTime::currentDateTimeUtc());
    // Only these criteria need statx for every item. Otherwise it is called for items of unknown
    // type and for hits.
    const bool needsInfo = criteria.size || dates;

    std::mutex outputMutex;
    std::vector<SearchResult> output;
    auto report = [&](SearchResult result) {
        std::lock_guard lock(outputMutex);
        output.push_back(std::move(result));
    };

    const QString rootText = QDir::cleanPath(folder);
    const std::string root = NativePath::encode(rootText).toStdString();

    auto visit = [&](const ParallelWalker::Folder &current, ParallelWalker::Context &context) {
        ParallelWalker::Reader reader(current.path, current.depth == 0);
        if (!reader.isOpen())
            return;
        const QString folderText = current.depth == 0 ? rootText : NativePath::decode(current.path);
        std::string_view name;
        unsigned char type = DT_UNKNOWN;
        std::string nameBuffer;
        while (reader.next(name, type)) {
            if (context.stopped())
                return;
            // Skipping here, before the folder is pushed, also leaves out everything inside a
            // hidden folder.
            if (!criteria.includeHidden && name.front() == '.')
                continue;
            // The view carries no terminating NUL, which the system calls below need.
            nameBuffer.assign(name);
            const char *cname = nameBuffer.c_str();
            ItemInfo info;
            // Some file systems do not give the type in the directory entry. If statx fails too,
            // the item counts as a regular file, and `openRegular` still checks before any content
            // is read.
            if (type == DT_UNKNOWN || needsInfo) {
                info = readInfo(reader.fd(), cname);
                type = !info.known ? DT_REG : info.isDirectory ? DT_DIR : info.isLink ? DT_LNK : DT_REG;
            }
            const bool isDirectory = type == DT_DIR;
            // Pushed ahead of the tests: a folder whose own name or date does not pass may still
            // contain items that do.
            if (isDirectory && criteria.includeSubfolders)
                context.push(ParallelWalker::Folder { ParallelWalker::join(current.path, name), current.depth + 1 });
            const QString itemName = NativePath::decode(nameBuffer);
            const bool lookInside =
                criteria.includeArchives && !isDirectory && type != DT_LNK && Archive::isArchive(itemName);
            auto itemPath = [&] { return folderText + (folderText.endsWith(QLatin1Char('/')) ? "" : "/") + itemName; };

            bool passes = true;
            if (criteria.kind == SearchCriteria::Kind::Files && isDirectory)
                passes = false;
            else if (criteria.kind == SearchCriteria::Kind::Folders && !isDirectory)
                passes = false;
            else if (!passesSize(criteria, isDirectory, info.size))
                passes = false;
            else if (dates
                     && !dates->contains(dates->attribute == DateFilter::Attribute::Created ? info.created
                                                                                            : info.modified))
                passes = false;
            else if (!matcher.matches(name))
                passes = false;
            else if (needle) {
                // With a needle, an archive's raw bytes are not searched and the archive itself is
                // no hit; its entries are searched below instead.
                if (isDirectory || lookInside) {
                    passes = false;
                } else {
                    // The last test in the chain, so a file is opened only after kind, size, date
                    // and name have passed.
                    const FileDescriptor fd = openRegular(reader.fd(), cname);
                    passes = fd && scanDescriptor(fd.get(), needle->bytes, stop);
                }
            }
            if (passes) {
                if (!needsInfo)
                    info = readInfo(reader.fd(), cname);
                report(SearchResult(itemPath(), std::nullopt, itemName, isDirectory,
                                    isDirectory ? std::nullopt : info.size, info.modified, info.created));
            }
            // Does not depend on `passes`: an archive that fails the tests itself can still hold
            // matching entries.
            if (lookInside) {
                searchArchive(itemPath(), criteria, masks, dates, needle, stop, report);
            }
        }
    };

    std::vector<SearchResult> delivering;
    auto tick = [&] {
        {
            std::lock_guard lock(outputMutex);
            // The swap keeps the lock short, and `found` then runs without it, so a slow callback
            // does not hold up the workers. `delivering` is empty at this point because each tick
            // ends by clearing it.
            delivering.swap(output);
        }
        for (const SearchResult &result : delivering) {
            // Hits still waiting when a stop is requested are dropped.
            if (stop.stop_requested())
                break;
            found(result);
        }
        delivering.clear();
    };
    // Without subfolders nothing is ever pushed, so the root is the only folder and one worker is
    // enough.
    const int workers = criteria.includeSubfolders ? ParallelWalker::workersFor(needle ? 16 : 6) : 1;
    ParallelWalker::run({ ParallelWalker::Folder { root, 0 } }, workers, visit, stop, tick);
}
