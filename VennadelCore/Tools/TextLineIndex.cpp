#include "Tools/TextLineIndex.h"

#include <algorithm>

namespace {

// Reads one distance stored by `append` (seven bits a byte, low bits first) and moves past it.
uint64_t nextDelta(const uint8_t *&p)
{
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

} // namespace

TextLineIndex::TextLineIndex()
{
    clear();
}

void TextLineIndex::clear()
{
    m_checkpoints.assign(1, 0);
    m_blockBytes.assign(1, 0);
    m_deltas.clear();
    m_count = 1;
    m_last = 0;
}

void TextLineIndex::append(int64_t start)
{
    if (start <= m_last)
        return;
    if (m_count % blockLines == 0) {
        m_checkpoints.push_back(start);
        m_blockBytes.push_back(m_deltas.size());
    } else {
        uint64_t delta = uint64_t(start - m_last);
        while (delta >= 0x80) {
            m_deltas.push_back(uint8_t(delta | 0x80));
            delta >>= 7;
        }
        m_deltas.push_back(uint8_t(delta));
    }
    m_last = start;
    ++m_count;
}

int64_t TextLineIndex::start(int64_t line) const
{
    line = std::clamp<int64_t>(line, 0, m_count - 1);
    const size_t block = size_t(line / blockLines);
    int64_t offset = m_checkpoints[block];
    const uint8_t *p = m_deltas.data() + m_blockBytes[block];
    for (int64_t k = line % blockLines; k > 0; --k)
        offset += int64_t(nextDelta(p));
    return offset;
}

int64_t TextLineIndex::lineContaining(int64_t offset) const
{
    if (offset <= 0)
        return 0;
    const auto it = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), offset);
    const size_t block = size_t(it - m_checkpoints.begin()) - 1;
    int64_t line = int64_t(block) * blockLines;
    int64_t position = m_checkpoints[block];
    const uint8_t *p = m_deltas.data() + m_blockBytes[block];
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

size_t TextLineIndex::memoryBytes() const
{
    return m_checkpoints.capacity() * sizeof(int64_t) + m_blockBytes.capacity() * sizeof(uint64_t)
        + m_deltas.capacity();
}
