/*
 * Owns one page-aligned block that is freed on destruction, handed over on a move, and replaced
 * without copying when a larger size is asked for.
 */
#include "Base/PageBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

PageBuffer::~PageBuffer()
{
    std::free(m_data);
}

PageBuffer::PageBuffer(PageBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

PageBuffer &PageBuffer::operator=(PageBuffer &&other) noexcept
{
    if (this != &other) {
        std::free(m_data);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

char *PageBuffer::reserve(std::size_t size)
{
    if (size > m_size || !m_data) {
        std::free(m_data);
        // Whole pages, since aligned_alloc expects a multiple of the alignment: 0 becomes 4096,
        // 5000 becomes 8192.
        m_size = (std::max<std::size_t>(size, 1) + page - 1) / page * page;
        m_data = static_cast<char *>(std::aligned_alloc(page, m_size));
        if (!m_data)
            m_size = 0;
    }
    return m_data;
}
