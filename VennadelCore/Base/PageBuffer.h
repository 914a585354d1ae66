#pragma once

#include <cstddef>

// A buffer for reads and writes of file data that starts at a page boundary. The kernel copies between a file's
// pages and a buffer at full speed when both start at the same offset in a page; some processors copy far slower
// when the offsets differ by a few bytes, as they do for an ordinary allocation (whose bytes start just after the
// allocator's header).
class PageBuffer
{
public:
    static constexpr std::size_t page = 4096;

    PageBuffer() = default;
    explicit PageBuffer(std::size_t size) { reserve(size); }
    ~PageBuffer();
    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;
    PageBuffer(PageBuffer &&other) noexcept;
    PageBuffer &operator=(PageBuffer &&other) noexcept;

    // At least `size` bytes, in whole pages (nothing when there is no memory for them); what they held before is
    // not kept when they grow.
    char *reserve(std::size_t size);
    char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char *m_data = nullptr;
    std::size_t m_size = 0;
};
