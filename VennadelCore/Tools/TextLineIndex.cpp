/*
 * Keeps line starts in two levels and finds them by binary search over the segments, then over the
 * checkpoints of one segment, then by adding up at most 127 distances. Starts arrive singly or as
 * finished segments, and both ways keep them strictly increasing, which the searches depend on.
 * Byte totals follow each change of the index, while scans on other threads may raise the same
 * peak.
 */
#include "Tools/TextLineIndex.h"

#include <algorithm>

namespace {

// Reads one distance stored by `append` (seven bits a byte, low bits first) and moves past it.
uint64_t nextDelta(const uint8_t *&p)
{
    // There is no end marker for a block, so the caller must know how many distances are left to
    // read.
    uint64_t delta = 0;
    int shift = 0;
    uint8_t byte;
    do {
        byte = *p++;
        delta |= uint64_t(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return delta;
}

template <typename T>
size_t bytesOf(const std::vector<T> &v)
{
    return v.capacity() * sizeof(T);
}

template <typename T>
void shrinkExactly(std::vector<T> &v)
{
    // `shrink_to_fit` is only a request, so the elements are copied into a new vector instead;
    // both exist until the swap is done.
    if (v.capacity() != v.size())
        std::vector<T>(v.begin(), v.end()).swap(v);
}

} // namespace

void TextLineIndex::Segment::append(int64_t start)
{
    if (m_count > 0 && start <= m_last)
        return;
    if (m_count % blockLines == 0) {
        m_checkpoints.push_back(start);
        m_blockBytes.push_back(uint32_t(m_deltas.size()));
    } else {
        uint64_t delta = uint64_t(start - m_last);
        // The high bit marks that more bytes follow: a distance of 300 is stored as 0xAC, 0x02.
        while (delta >= 0x80) {
            m_deltas.push_back(uint8_t(delta | 0x80));
            delta >>= 7;
        }
        m_deltas.push_back(uint8_t(delta));
    }
    m_last = start;
    ++m_count;
}

int64_t TextLineIndex::Segment::start(int64_t line) const
{
    const size_t block = size_t(line / blockLines);
    int64_t offset = m_checkpoints[block];
    const uint8_t *p = m_deltas.data() + m_blockBytes[block];
    for (int64_t k = line % blockLines; k > 0; --k)
        offset += int64_t(nextDelta(p));
    return offset;
}

int64_t TextLineIndex::Segment::lineContaining(int64_t offset) const
{
    // The block wanted is the one before the first checkpoint beyond `offset`; the lower bound of
    // 1 keeps an offset before the first checkpoint in block 0.
    const auto it = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), offset);
    const size_t block = size_t(std::max<ptrdiff_t>(it - m_checkpoints.begin(), 1)) - 1;
    int64_t line = int64_t(block) * blockLines;
    int64_t position = m_checkpoints[block];
    const uint8_t *p = m_deltas.data() + m_blockBytes[block];
    // The last block may be partly filled, and stopping at `m_count` keeps the loop from reading
    // past its distances.
    const int64_t blockEnd = std::min<int64_t>(m_count, line + blockLines);
    while (line + 1 < blockEnd) {
        const int64_t delta = int64_t(nextDelta(p));
        if (position + delta > offset)
            break;
        position += delta;
        ++line;
    }
    return line;
}

size_t TextLineIndex::Segment::memoryBytes() const
{
    return bytesOf(m_checkpoints) + bytesOf(m_blockBytes) + bytesOf(m_deltas);
}

size_t TextLineIndex::Segment::exactBytes() const
{
    return m_checkpoints.size() * sizeof(int64_t) + m_blockBytes.size() * sizeof(uint32_t) + m_deltas.size();
}

void TextLineIndex::Segment::shrink()
{
    shrinkExactly(m_checkpoints);
    shrinkExactly(m_blockBytes);
    shrinkExactly(m_deltas);
}

TextLineIndex::TextLineIndex()
{
    clear();
}

void TextLineIndex::clear()
{
    m_segments.clear();
    m_segments.shrink_to_fit();
    m_firstLines.clear();
    m_firstLines.shrink_to_fit();
    m_firstStarts.clear();
    m_firstStarts.shrink_to_fit();
    m_lastIsOpen = false;
    m_count = 1;
    m_last = 0;
    m_sealedBytes = 0;
    m_ownBytes = 0;
    // Segments still being built by a scan survive the clearing, so the new peak starts from their
    // bytes and not from zero.
    m_peak = size_t(std::max<int64_t>(m_scanBytes.load(), 0));
}

void TextLineIndex::account()
{
    size_t own = bytesOf(m_segments) + bytesOf(m_firstLines) + bytesOf(m_firstStarts);
    // Only the last segment changes between two calls; the others were counted when they were added.
    own += m_segments.empty() ? 0 : m_segments.back().memoryBytes();
    m_ownBytes = own + m_sealedBytes;
    const size_t now = own + m_sealedBytes + size_t(std::max<int64_t>(m_scanBytes.load(), 0));
    size_t peak = m_peak.load();
    // A failed exchange reloads `peak`, so the loop ends as soon as another thread has stored a
    // value at least as large.
    while (now > peak && !m_peak.compare_exchange_weak(peak, now)) {
    }
}

void TextLineIndex::noteScanBytes(int64_t delta)
{
    const int64_t scan = m_scanBytes.fetch_add(delta) + delta;
    const size_t now = m_ownBytes + size_t(std::max<int64_t>(scan, 0));
    size_t peak = m_peak.load();
    while (now > peak && !m_peak.compare_exchange_weak(peak, now)) {
    }
}

void TextLineIndex::append(int64_t start)
{
    if (start <= m_last)
        return;
    // A segment handed over whole is closed to single starts, even when it is short.
    if (!m_lastIsOpen || m_segments.back().count() >= segmentLines) {
        if (!m_segments.empty()) {
            m_segments.back().shrink();
            m_sealedBytes += m_segments.back().memoryBytes();
        }
        m_segments.emplace_back();
        m_firstLines.push_back(m_count);
        m_firstStarts.push_back(start);
        m_lastIsOpen = true;
    }
    // Totals depend on vector capacity, so they are recomputed only when this start made a vector
    // grow or opened a segment.
    const size_t before = m_segments.back().memoryBytes();
    m_segments.back().append(start);
    m_last = start;
    ++m_count;
    if (m_segments.back().memoryBytes() != before || m_segments.back().count() == 1)
        account();
}

void TextLineIndex::append(Segment &&segment)
{
    if (segment.count() == 0)
        return;
    // With `m_last` at 20, a segment holding 10, 20 and 30 adds only 30.
    if (segment.first() <= m_last) {
        // Overlaps what is known: take the starts one by one, each after the last.
        for (int64_t i = 0; i < segment.count(); ++i)
            append(segment.start(i));
        return;
    }
    if (!m_segments.empty()) {
        if (m_lastIsOpen)
            m_segments.back().shrink();
        m_sealedBytes += m_segments.back().memoryBytes();
    }
    // The segment's figures must be read before it is moved from, as the move empties its vectors.
    m_firstLines.push_back(m_count);
    m_firstStarts.push_back(segment.first());
    m_count += segment.count();
    m_last = segment.last();
    m_segments.push_back(std::move(segment));
    m_lastIsOpen = false;
    account();
}

int64_t TextLineIndex::start(int64_t line) const
{
    line = std::clamp<int64_t>(line, 0, m_count - 1);
    if (line == 0)
        return 0;
    const auto it = std::upper_bound(m_firstLines.begin(), m_firstLines.end(), line);
    const size_t segment = size_t(it - m_firstLines.begin()) - 1;
    return m_segments[segment].start(line - m_firstLines[segment]);
}

int64_t TextLineIndex::lineContaining(int64_t offset) const
{
    if (m_firstStarts.empty() || offset < m_firstStarts.front())
        return 0;
    const auto it = std::upper_bound(m_firstStarts.begin(), m_firstStarts.end(), offset);
    const size_t segment = size_t(it - m_firstStarts.begin()) - 1;
    return m_firstLines[segment] + m_segments[segment].lineContaining(offset);
}
