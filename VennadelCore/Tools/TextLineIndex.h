#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// The line starts of a large text file, delta-compressed: a full 64-bit offset every 128 lines and, between
// them, the distances as variable-length integers (one byte for lines under 128 bytes, two under 16 KiB), so an
// index of a multi-gigabyte log costs one to two bytes per line instead of eight. Line 0 starts at 0.
//
// The starts are kept in segments that never move once written, so the index grows without copying what it holds
// (a single growing array would hold twice its size while it is copied). A scan builds segments apart, on several
// threads, and hands them over whole; what they hold meanwhile is counted in `peakBytes`.
class TextLineIndex
{
public:
    // A run of consecutive line starts, encoded like the index; built anywhere, then taken in by `append`.
    class Segment
    {
    public:
        // Adds the start of the next line; it must lie after the last one.
        void append(int64_t start);
        int64_t count() const { return m_count; }
        int64_t first() const { return m_checkpoints.empty() ? 0 : m_checkpoints.front(); }
        int64_t last() const { return m_last; }
        // The start of the segment's line `line` (0-based, less than `count`).
        int64_t start(int64_t line) const;
        // The segment's line that holds byte `offset` (at least `first`).
        int64_t lineContaining(int64_t offset) const;
        size_t memoryBytes() const;
        // The bytes it holds once shrunk.
        size_t exactBytes() const;
        // Gives back the room reserved for growth.
        void shrink();

    private:
        std::vector<int64_t> m_checkpoints; // the start of every blockLines-th line of the segment
        std::vector<uint32_t> m_blockBytes; // where each block's deltas begin in m_deltas
        std::vector<uint8_t> m_deltas;
        int64_t m_count = 0;
        int64_t m_last = 0;
    };

    TextLineIndex();

    // Adds the start of the next line; it must lie after the last one.
    void append(int64_t start);
    // Takes in a segment whose first start lies after the last one (an empty one is ignored).
    void append(Segment &&segment);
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
    size_t memoryBytes() const { return m_ownBytes.load(); }
    // The most bytes held at once since the index was made or cleared: the index and the segments a scan was
    // building for it (reported through `noteScanBytes`).
    size_t peakBytes() const { return m_peak.load(); }
    // A scan reports bytes it holds for the index (positive when it takes memory, negative when it gives it back
    // or hands a segment over). Safe from any thread.
    void noteScanBytes(int64_t delta);

    static constexpr int blockLines = 128;
    // Lines that `append(int64_t)` adds to one segment before it starts another.
    static constexpr int64_t segmentLines = 65536;

private:
    void account();

    std::vector<Segment> m_segments;
    std::vector<int64_t> m_firstLines; // the number of each segment's first line
    std::vector<int64_t> m_firstStarts; // the start of each segment's first line
    bool m_lastIsOpen = false; // whether `append(int64_t)` may add to the last segment
    int64_t m_count = 1;
    int64_t m_last = 0;
    size_t m_sealedBytes = 0; // the segments before the last one
    std::atomic<size_t> m_ownBytes { 0 };
    std::atomic<int64_t> m_scanBytes { 0 };
    std::atomic<size_t> m_peak { 0 };
};
