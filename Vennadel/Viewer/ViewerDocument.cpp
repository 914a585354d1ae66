/*
 * Opens a text file, indexes where its lines start, and reads, searches and watches it on
 * background threads, while the object's own state changes in callbacks on the main thread. An
 * opening seeds the index and the line cache, then an indexing run goes on from there, and a timer
 * and inotify lead to checks that extend the index or rebuild it. The index is the state shared
 * with the indexing thread and is guarded by its own lock. Work in flight carries the generation
 * it began under, and a result from an older generation is dropped.
 */
#include "ViewerDocument.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Tools/TextLine.h"

#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include <malloc.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The first piece is small, so that the first screen of a large file is there at once; the rest go in larger
// steps, each scanned by one thread. A piece is read a step at a time into a buffer that stays in the core's own
// cache while its line feeds are looked for, so each byte crosses the memory bus once (the kernel's copy).
constexpr int64_t firstPiece = 262144;
// 16 MiB, which is 64 read steps, so a thread started for a piece has enough work to be worth
// starting.
constexpr int64_t piece = 16777216;
constexpr int64_t readStep = 262144;
// Starts handed over one by one below this count, as a whole segment above it.
constexpr size_t segmentHandOver = 4096;
constexpr auto progressInterval = std::chrono::milliseconds(50);
// In lines, not bytes: a new batch that would take the cache past this empties it first.
constexpr qsizetype lineCacheLimit = 4000;
// Bounds one round of indexing to 8 pieces, 128 MiB of file, and its buffers to 8 times 256 KiB, 2
// MiB in all.
constexpr int64_t parallelPieces = 8;
// The first screen: the lines in the file's first bytes are read, decoded and coloured with the opening, so that
// they can be drawn as soon as the file is open, before the index has handed anything over.
constexpr int64_t headBytes = 65536;

// A piece's read buffer, mapped apart from the heap: once freed it leaves the process (heap blocks of this size
// would stay resident in the indexing thread's arena long after the indexing).
class PieceBuffer
{
public:
    PieceBuffer()
        : m_data(::mmap(nullptr, size_t(readStep), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
    }
    ~PieceBuffer()
    {
        // A failed mapping is MAP_FAILED, not null, and must not be unmapped.
        if (m_data != MAP_FAILED)
            ::munmap(m_data, size_t(readStep));
    }
    // Not copyable: two owners would unmap the same memory twice.
    PieceBuffer(const PieceBuffer &) = delete;
    PieceBuffer &operator=(const PieceBuffer &) = delete;
    // Turns a failed mapping into null, which `scanPiece` reports as a piece with nothing read.
    char *data() const { return m_data == MAP_FAILED ? nullptr : static_cast<char *>(m_data); }

private:
    void *m_data;
};

struct ScannedPiece
{
    int64_t begin = 0;
    int64_t want = 0;
    int64_t got = 0;
    // Empty unless the piece has more than `segmentHandOver` starts; when filled it holds those in
    // `few` too, so only one of the two may be appended to the index.
    TextLineIndex::Segment segment;
    std::vector<int64_t> few; // the starts of a piece with few lines, taken one by one
};

// Reads [begin, begin + want) through `buffer` (`readStep` bytes) and collects the offsets just past its line
// feeds; `got` is short of `want` only where the file ended, and -1 when nothing could be read.
ScannedPiece scanPiece(const TextFile &file, char *buffer, int64_t begin, int64_t want)
{
    ScannedPiece scanned;
    scanned.begin = begin;
    scanned.want = want;
    scanned.got = buffer ? 0 : -1;
    // A line feed is one byte, so nothing has to be carried from one step to the next, or from one
    // piece to another. That is what lets pieces be scanned independently.
    while (buffer && scanned.got < want) {
        const int64_t at = begin + scanned.got;
        const int64_t ask = std::min(readStep, want - scanned.got);
        const int64_t read = TextFile::readAt(file.descriptor(), buffer, at, ask);
        if (read <= 0) {
            // An error after some bytes were read keeps those bytes and their starts; the piece is
            // then merely short.
            if (read < 0 && scanned.got == 0)
                scanned.got = -1;
            break;
        }
        const char *stopAt = buffer + read;
        for (const char *p = buffer; p < stopAt;) {
            const void *hit = std::memchr(p, '\n', size_t(stopAt - p));
            if (!hit)
                break;
            p = static_cast<const char *>(hit) + 1;
            // A start is the offset after the feed: with `at` 100 and a feed at buffer position 7,
            // the next line starts at 108. A feed on the last byte of a piece gives the first
            // offset of the next piece, which that piece does not report again.
            const int64_t start = at + (p - buffer);
            if (scanned.few.size() < segmentHandOver) {
                scanned.few.push_back(start);
            } else {
                // The 4097th start moves the piece over to a segment: the 4096 collected so far go
                // in first, to keep the starts ascending, and later ones go straight to the
                // segment.
                if (scanned.segment.count() == 0)
                    for (int64_t s : scanned.few)
                        scanned.segment.append(s);
                scanned.segment.append(start);
            }
        }
        scanned.got += read;
        if (read < ask)
            break; // the file ended here
    }
    return scanned;
}

// Decodes and tokenizes on the calling worker thread. `range` is the whole line's range even when
// `bytes` was cut at `lineReadLimit`, because `readLine` compares it with the index.
ViewerDocument::ReadLine readLineOf(TextFile::ByteRange range, QByteArray bytes,
                                    std::optional<SyntaxHighlighter::Language> language)
{
    QString text = TextLine::string(bytes);
    QList<SyntaxHighlighter::Token> tokens =
        language ? SyntaxHighlighter::tokens(text, *language) : QList<SyntaxHighlighter::Token>();
    return ViewerDocument::ReadLine { range, std::move(bytes), std::move(text), std::move(tokens) };
}

} // namespace

// The file as the opening thread hands it over: the open file and its first whole lines, read.
struct ViewerDocument::Opening
{
    std::shared_ptr<TextFile> file;
    int64_t size = 0;
    // The last entry becomes the indexed end, from which the indexing run goes on.
    std::vector<int64_t> starts; // the starts of the lines after the first, the last one where the head ends
    std::vector<ReadLine> lines;
};

ViewerDocument::ViewerDocument(const QString &path, QObject *parent)
    : ViewerDocument(path, defaultFirstLines, parent)
{
}

// The language comes from the part of the path after the last slash alone, so "/var/log/a.json" is
// judged as "a.json". At least one first line is asked for, whatever the caller passes.
ViewerDocument::ViewerDocument(const QString &path, int firstLines, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_firstLines(std::max(firstLines, 1))
    , m_index(std::make_shared<Index>())
    , m_language(SyntaxHighlighter::language(NativePath::displayText(path).section(u'/', -1)))
{
    // The opening starts first; the watcher it starts once the file is open is made meanwhile.
    open();
    m_poll.setInterval(1000);
    connect(&m_poll, &QTimer::timeout, this, &ViewerDocument::checkNow);
    // Non-blocking, so that the draining loop below ends when the queue is empty instead of
    // hanging the main thread.
    m_inotify = std::make_shared<FileDescriptor>(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (*m_inotify) {
        m_notifier = new QSocketNotifier(m_inotify->get(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char buffer[4096];
            // The events are read only to empty the queue, since a descriptor left readable would
            // fire the notifier again and again. What changed is found out by `checkNow` from the
            // file itself.
            while (::read(m_inotify->get(), buffer, sizeof buffer) > 0) { }
            checkNow();
        });
    }
}

ViewerDocument::~ViewerDocument()
{
    stop();
    // Deleted here, not left to the parent's clean-up: that runs after the members are gone, when
    // the descriptor it listens on may already be closed.
    delete m_notifier;
}

int64_t ViewerDocument::indexedEnd() const
{
    std::lock_guard guard(m_index->lock);
    return m_index->end;
}

int64_t ViewerDocument::lineCount() const
{
    std::lock_guard guard(m_index->lock);
    const int64_t count = m_index->lines.count();
    // A file ending in a line feed has a last start equal to the end, which is no line. "a\nb\n"
    // has starts 0, 2 and 4 and end 4, so it counts 2 lines. The test for two or more keeps the
    // single empty line of an empty file.
    return count >= 2 && m_index->lines.last() == m_index->end ? count - 1 : count;
}

ViewerDocument::ByteRange ViewerDocument::lineRange(int64_t line) const
{
    std::lock_guard guard(m_index->lock);
    const TextLineIndex &lines = m_index->lines;
    // A line outside the index gives an empty range at the indexed end, so callers need not check
    // first.
    if (line < 0 || line >= lines.count())
        return { m_index->end, m_index->end };
    const int64_t begin = lines.start(line);
    const int64_t end = line + 1 < lines.count() ? lines.start(line + 1) : m_index->end;
    return { begin, std::max(begin, end) };
}

int64_t ViewerDocument::lineContaining(int64_t offset) const
{
    std::lock_guard guard(m_index->lock);
    const TextLineIndex &lines = m_index->lines;
    int64_t line = lines.lineContaining(std::max<int64_t>(offset, 0));
    const int64_t count = lines.count() >= 2 && lines.last() == m_index->end ? lines.count() - 1 : lines.count();
    return std::clamp<int64_t>(line, 0, count - 1);
}

int64_t ViewerDocument::indexTarget() const
{
    std::lock_guard guard(m_index->lock);
    // The target is 0 until an opening or a run sets it, so the indexed end is the least it can
    // be.
    return std::max(m_index->target, m_index->end);
}

size_t ViewerDocument::indexBytes() const
{
    return m_index->lines.memoryBytes();
}

// The range check drops a line that has grown since it was read, such as a last line without its
// feed, so that it is asked for again. The pointer leads into the cache and must not be kept
// across a change to it.
const ViewerDocument::ReadLine *ViewerDocument::readLine(int64_t line) const
{
    const auto it = m_lines.constFind(line);
    if (it == m_lines.cend() || it->range != lineRange(line))
        return nullptr;
    return &*it;
}

const QByteArray *ViewerDocument::lineBytes(int64_t line) const
{
    const ReadLine *read = readLine(line);
    return read ? &read->bytes : nullptr;
}

void ViewerDocument::requestLines(int64_t first, int64_t last)
{
    if (!m_file || m_stopped)
        return;
    first = std::max<int64_t>(first, 0);
    last = std::min(last, lineCount() - 1);
    bool missing = false;
    for (int64_t line = first; line <= last && !missing; ++line)
        missing = !lineBytes(line);
    if (!missing)
        return;
    // Only the newest request is kept. While a read is under way a later request replaces the
    // waiting one, so lines scrolled past quickly are not read at all.
    m_pendingLines = { first, last };
    if (!m_reading)
        readPending();
}

void ViewerDocument::readPending()
{
    if (!m_pendingLines || !m_file)
        return;
    const auto [first, last] = *m_pendingLines;
    m_pendingLines.reset();
    std::vector<std::pair<int64_t, ByteRange>> wanted;
    // Lines already cached for their current range are left out. The rest stay in ascending order,
    // so the first and last of them bound the span read below.
    for (int64_t line = first; line <= last; ++line)
        if (!lineBytes(line))
            wanted.push_back({ line, lineRange(line) });
    if (wanted.empty())
        return;
    m_reading = true;
    const quint64 generation = m_generation;
    Background::run(
        this,
        [file = m_file, wanted = std::move(wanted), language = m_language]() mutable {
            std::vector<std::pair<int64_t, ReadLine>> lines;
            lines.reserve(wanted.size());
            const int64_t spanBegin = wanted.front().second.begin;
            const int64_t spanEnd = wanted.back().second.end;
            // Lines close together are read at once and cut apart.
            QByteArray span;
            // Up to 1 MiB is read in one go, including cached lines that lie between. A wider
            // span, as with very long lines, is read line by line, at most `lineReadLimit` bytes
            // each.
            const bool together = spanEnd - spanBegin <= 1048576;
            if (together)
                span = file->read(spanBegin, spanEnd);
            for (auto &[line, range] : wanted) {
                const int64_t end = std::min(range.end, range.begin + lineReadLimit);
                QByteArray bytes = together ? span.mid(qsizetype(range.begin - spanBegin), qsizetype(end - range.begin))
                                            : file->read(range.begin, end);
                lines.push_back({ line, readLineOf(range, std::move(bytes), language) });
            }
            return lines;
        },
        [this, generation](std::vector<std::pair<int64_t, ReadLine>> lines) {
            // Cleared before the generation test, so that a dropped result does not block later
            // reads.
            m_reading = false;
            if (generation != m_generation || m_stopped)
                return;
            // The whole cache goes, not its oldest lines: with 3950 lines held and 100 arriving,
            // only the 100 remain.
            if (m_lines.size() + qsizetype(lines.size()) > lineCacheLimit)
                m_lines.clear();
            for (auto &[line, entry] : lines)
                m_lines.insert(line, std::move(entry));
            emit linesArrived();
            // Takes up the request that came in during this read, if there was one.
            readPending();
        });
}

void ViewerDocument::find(const QString &text, int64_t from, bool backward, bool matchCase, bool wraps)
{
    cancelFind();
    if (!m_file || text.isEmpty())
        return;
    const quint64 generation = ++m_findGeneration;
    // Fixed at the start of the search: where a wrapped backward search begins again, even if the
    // index grows meanwhile.
    const int64_t limit = indexedEnd();
    std::stop_source stop;
    m_findStop = stop;
    Background::run(
        this, [file = m_file, text, from, backward, matchCase, wraps, limit, stop, generation, this](const BackgroundTask &task) {
            const std::stop_token token = stop.get_token();
            std::optional<ByteRange> match = file->find(text, from, backward, matchCase, token);
            bool second = false;
            if (!match && wraps && !token.stop_requested()) {
                match = file->find(text, backward ? limit : 0, backward, matchCase, token);
                second = true;
            }
            // A cancelled search posts nothing, so no `findFinished` follows for it.
            if (token.stop_requested())
                return;
            task.post([this, generation, match, second] {
                // The result may already be queued when the search is cancelled or replaced; the
                // generation tells it from the current one.
                if (generation != m_findGeneration || !m_findStop)
                    return;
                // Reset before the signal, so that a slot sees `isFinding` false and can start a
                // new search whose stop source is not then cleared.
                m_findStop.reset();
                emit findFinished(match, second);
            });
        });
}

void ViewerDocument::cancelFind()
{
    if (m_findStop)
        m_findStop->request_stop();
    m_findStop.reset();
    ++m_findGeneration;
}

void ViewerDocument::read(int64_t begin, int64_t end, QObject *context, std::function<void(QByteArray)> done)
{
    if (!m_file)
        return;
    // Cut from the end: a request for 100000000 bytes from 0 gives the first 67108864. With no
    // file open, `done` is not called at all.
    end = std::min(end, begin + copyLimit);
    QPointer<QObject> receiver(context);
    Background::run(
        this, [file = m_file, begin, end] { return file->read(begin, end); },
        [receiver, done = std::move(done)](QByteArray bytes) {
            if (receiver)
                done(std::move(bytes));
        });
}

void ViewerDocument::load()
{
    open();
}

void ViewerDocument::open()
{
    // Lets `load` bring a stopped document back to life.
    m_stopped = false;
    stopIndexing();
    m_changedWhileIndexing = false;
    m_file.reset();
    resetIndex();
    m_state = State::Opening;
    // Taken after `resetIndex` has raised it; the number before that would make the opening's own
    // result look outdated.
    const quint64 generation = m_generation;
    Background::run(
        this,
        [path = m_path, language = m_language, headLines = size_t(m_firstLines)]() -> std::shared_ptr<Opening> {
            auto opening = std::make_shared<Opening>();
            Result<std::shared_ptr<TextFile>> file = TextFile::open(path);
            if (!file)
                return opening;
            opening->file = *file;
            opening->size = opening->file->size();
            const QByteArray head = opening->file->read(0, headBytes);
            int64_t begin = 0;
            while (opening->lines.size() < headLines) {
                const qsizetype feed = head.indexOf('\n', qsizetype(begin));
                // Only lines whose feed lies within the head are taken. The rest, such as a first
                // line longer than `headBytes`, is left to the indexing.
                if (feed < 0)
                    break;
                const int64_t end = feed + 1;
                const int64_t shown = std::min(end, begin + lineReadLimit);
                opening->lines.push_back(
                    readLineOf({ begin, end }, head.mid(qsizetype(begin), qsizetype(shown - begin)), language));
                opening->starts.push_back(end);
                begin = end;
            }
            return opening;
        },
        [this, generation](std::shared_ptr<Opening> opening) {
            if (generation != m_generation || m_stopped)
                return;
            opened(std::move(opening->file), opening.get());
        });
}

void ViewerDocument::opened(std::shared_ptr<TextFile> file, Opening *head)
{
    m_file = std::move(file);
    if (m_file && head && !head->starts.empty()) {
        {
            std::lock_guard guard(m_index->lock);
            // Seeds only an empty index. If the first lines end at byte 5200, the indexing run
            // starts at 5200 and adds no start twice.
            if (m_index->end == 0) {
                for (int64_t start : head->starts)
                    m_index->lines.append(start);
                m_index->end = head->starts.back();
                m_index->target = std::max(head->size, m_index->end);
            }
        }
        for (size_t line = 0; line < head->lines.size(); ++line)
            m_lines.insert(int64_t(line), std::move(head->lines[line]));
    }
    m_state = m_file ? State::Open : State::Unreadable;
    emit stateChanged();
    // The first lines go on screen before the indexing threads take the processors, then the indexing shows.
    const bool seeded = m_file && head && !head->starts.empty();
    if (seeded)
        emit indexGrew();
    index();
    // Also done when the file could not be opened: the poll then keeps trying the path until it
    // opens.
    startWatching();
    if (seeded)
        emit indexGrew();
}

void ViewerDocument::resetIndex()
{
    ++m_generation;
    // A new object, not a cleared one: an indexing thread still running holds the old index and
    // can go on writing to it without touching this one.
    m_index = std::make_shared<Index>();
    m_lines.clear();
    m_pendingLines.reset();
    m_reading = false;
    emit indexReset();
}

void ViewerDocument::index()
{
    if (!m_file || m_stopped)
        return;
    // Two runs on one index would append the same starts twice, so a change during a run is only
    // noted, and `indexEnded` starts the next run.
    if (m_indexing) {
        m_changedWhileIndexing = true;
        return;
    }
    m_indexing = true;
    std::stop_source stop;
    m_indexStop = stop;
    const quint64 generation = m_generation;
    Background::run(this, [file = m_file, index = m_index, stop, generation, this](const BackgroundTask &task) {
        const std::stop_token token = stop.get_token();
        int64_t position;
        {
            std::lock_guard guard(index->lock);
            position = index->end;
        }
        const int64_t end = file->size();
        {
            std::lock_guard guard(index->lock);
            index->target = end;
        }
        // The file is now shorter than what was indexed, so the starts cannot be trusted; the main
        // thread resets the index and begins anew.
        if (end < position) {
            task.post([this, generation] { indexEnded(generation, true); });
            return;
        }
        // Pieces are read and scanned a few at a time on parallel threads, then handed over in file order.
        const int64_t remaining = std::max<int64_t>(end - position, 1);
        // One buffer for each full piece remaining, between 1 and 8: 100000000 bytes give 5. They
        // are reused in every round, and their number also caps the pieces of a round.
        std::vector<std::unique_ptr<PieceBuffer>> buffers(
            size_t(std::clamp<int64_t>(remaining / piece, 1, parallelPieces)));
        for (std::unique_ptr<PieceBuffer> &buffer : buffers)
            buffer = std::make_unique<PieceBuffer>();
        auto lastPost = std::chrono::steady_clock::now();
        bool first = true;
        while (position < end && !token.stop_requested()) {
            const size_t count =
                first ? 1 : size_t(std::min<int64_t>((end - position + piece - 1) / piece, int64_t(buffers.size())));
            std::vector<ScannedPiece> pieces(count);
            std::vector<std::future<void>> helpers;
            int64_t begin = position;
            for (size_t k = 0; k < count; ++k) {
                const int64_t want = std::min(end - begin, first ? firstPiece : piece);
                char *buffer = buffers[k]->data();
                auto work = [&file, &pieces, buffer, k, begin, want] {
                    pieces[k] = scanPiece(*file, buffer, begin, want);
                };
                // The first piece runs on this thread, inside `get` below, while the others run on
                // threads of their own. Each writes only its own element of `pieces`, whose size
                // does not change.
                if (k == 0)
                    helpers.push_back(std::async(std::launch::deferred, work));
                else
                    helpers.push_back(std::async(std::launch::async, work));
                begin += want;
            }
            for (std::future<void> &helper : helpers)
                helper.get();
            bool ended = false;
            for (ScannedPiece &scanned : pieces) {
                // The hand-over stops at the first empty or short piece, since appending a later
                // one would leave a gap in the index.
                if (scanned.got <= 0) {
                    ended = true;
                    break;
                }
                {
                    std::lock_guard guard(index->lock);
                    if (scanned.segment.count() > 0) {
                        scanned.segment.shrink();
                        index->lines.append(std::move(scanned.segment));
                    } else {
                        for (int64_t s : scanned.few)
                            index->lines.append(s);
                    }
                    // Moved under the same lock as the starts, so that a reader does not see
                    // starts that lie beyond the end.
                    index->end = scanned.begin + scanned.got;
                }
                position = scanned.begin + scanned.got;
                if (scanned.got < scanned.want) {
                    ended = true; // the file ended (or shrank) here
                    break;
                }
            }
            const auto now = std::chrono::steady_clock::now();
            // The first piece is announced at once, later ones at most every 50 ms, so a fast disk
            // does not flood the main thread. The last growth is announced by `indexEnded`.
            if (first || now - lastPost >= progressInterval) {
                lastPost = now;
                task.post([this, generation] {
                    if (generation == m_generation && !m_stopped)
                        emit indexGrew();
                });
            }
            first = false;
            if (ended)
                break;
        }
        // The pieces' line starts were built in the helpers' heaps and moved into the index: what they held while
        // growing goes back to the system, so that the index is what the indexing leaves resident.
        ::malloc_trim(0);
        // A stopped run does not report its end: whoever stopped it has already cleared
        // `m_indexing`.
        if (token.stop_requested())
            return;
        task.post([this, generation] { indexEnded(generation, false); });
    });
}

void ViewerDocument::indexEnded(quint64 generation, bool shrank)
{
    if (generation != m_generation || m_stopped)
        return;
    m_indexing = false;
    m_indexStop.reset();
    if (shrank) {
        resetIndex();
        index();
        return;
    }
    emit indexGrew();
    if (m_changedWhileIndexing) {
        m_changedWhileIndexing = false;
        index();
    }
}

void ViewerDocument::startWatching()
{
    if (m_stopped)
        return;
    m_poll.start();
    watchPath();
}

void ViewerDocument::watchPath()
{
    if (!*m_inotify)
        return;
    // Adding the watch looks the path up: off the main thread. The thread shares the descriptor, so it is not
    // closed under it.
    Background::start([inotify = m_inotify, path = NativePath::encode(m_path)] {
        ::inotify_add_watch(inotify->get(), path.constData(),
                            IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF);
    });
}

void ViewerDocument::checkNow()
{
    // One check at a time, and none during an opening, when there is no file to compare yet.
    if (m_stopped || m_checking || m_state == State::Opening)
        return;
    m_checking = true;
    const quint64 generation = m_generation;
    // The indexed end is the size the file is compared with, so growth means bytes that the index
    // does not have.
    const int64_t known = indexedEnd();
    Background::run(
        this,
        [file = m_file, path = m_path, known]() -> std::pair<Check, std::shared_ptr<TextFile>> {
            if (!file) {
                Result<std::shared_ptr<TextFile>> opened = TextFile::open(path);
                return opened ? std::pair(Check::Opened, *opened) : std::pair(Check::Unopenable, nullptr);
            }
            switch (file->change(known)) {
            case TextFile::Change::Unchanged:
                return { Check::Unchanged, nullptr };
            case TextFile::Change::Grown:
                return { Check::Grown, nullptr };
            case TextFile::Change::Shrunk:
                return { Check::Shrunk, nullptr };
            case TextFile::Change::Gone:
                return { Check::Gone, nullptr };
            case TextFile::Change::Replaced:
                break;
            }
            Result<std::shared_ptr<TextFile>> opened = TextFile::open(path);
            // A replaced file that cannot be opened counts as gone, which keeps the old text on
            // show.
            return opened ? std::pair(Check::Opened, *opened) : std::pair(Check::Gone, nullptr);
        },
        [this, generation](std::pair<Check, std::shared_ptr<TextFile>> result) {
            // Cleared even for an outdated result; otherwise no further check would ever start.
            m_checking = false;
            if (generation != m_generation || m_stopped)
                return;
            checked(generation, result.first, std::move(result.second));
        });
}

void ViewerDocument::checked(quint64, Check check, std::shared_ptr<TextFile> file)
{
    switch (check) {
    case Check::Unchanged:
    case Check::Unopenable:
        // The file is at its path again, unchanged, so the deleted state is taken back without
        // indexing anew.
        if (m_state == State::Deleted && m_file) {
            m_state = State::Open;
            emit stateChanged();
        }
        return;
    case Check::Grown:
        if (m_state == State::Deleted) {
            m_state = State::Open;
            emit stateChanged();
        }
        index();
        return;
    case Check::Shrunk:
        if (m_indexStop)
            m_indexStop->request_stop();
        m_indexStop.reset();
        // Cleared by hand, as the stopped run will not do it and `index` below would otherwise
        // only note a change.
        m_indexing = false;
        m_changedWhileIndexing = false;
        resetIndex();
        index();
        return;
    case Check::Gone:
        // The open file, the index and the cached lines are kept, so the text can still be read
        // through the descriptor.
        if (m_state != State::Deleted) {
            m_state = State::Deleted;
            emit stateChanged();
        }
        return;
    case Check::Opened:
        // A new file at the path (a rotated log, a file that became readable): shown from scratch.
        if (m_indexStop)
            m_indexStop->request_stop();
        m_indexStop.reset();
        m_indexing = false;
        m_changedWhileIndexing = false;
        resetIndex();
        // No first lines come with this file, so its index starts empty and grows from byte 0.
        opened(std::move(file), nullptr);
        return;
    }
}

void ViewerDocument::stop()
{
    // Set first, as callbacks already queued test it and then do nothing.
    m_stopped = true;
    stopIndexing();
    cancelFind();
}

// Only asks the run to stop and does not wait: the thread finishes its round of pieces before it
// looks at the token.
void ViewerDocument::stopIndexing()
{
    m_poll.stop();
    if (m_indexStop)
        m_indexStop->request_stop();
    m_indexStop.reset();
    m_indexing = false;
}
