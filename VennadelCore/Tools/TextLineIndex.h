#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The line starts of a large text file, delta-compressed: a full 64-bit offset every 128 lines and, between
// them, the distances as variable-length integers (one byte for lines under 128 bytes, two under 16 KiB), so an
// index of a multi-gigabyte log costs one to two bytes per line instead of eight. Line 0 starts at 0.
class TextLineIndex
{
public:
    TextLineIndex();

    // Adds the start of the next line; it must lie after the last one.
    void append(int64_t start);
    // Number of lines known (at least 1: the first line).
    int64_t count() const { return m_count; }
    int64_t last() const { return m_last; }
    // The start of line `line` (0-based; clamped to the known lines).
    int64_t start(int64_t line) const;
    // The number of the line that holds byte `offset`.
    int64_t lineContaining(int64_t offset) const;
    // Forgets everything (a truncated or replaced file is indexed again from the start).
    void clear();
    // Bytes held by the index.
    size_t memoryBytes() const;

    static constexpr int blockLines = 128;

private:
    std::vector<int64_t> m_checkpoints; // the start of every blockLines-th line
    std::vector<uint64_t> m_blockBytes; // where each block's deltas begin in m_deltas
    std::vector<uint8_t> m_deltas;
    int64_t m_count = 0;
    int64_t m_last = 0;
};
