/*
 * Checks that a PageBuffer starts on a page boundary, rounds its size up to whole pages and hands
 * its memory over when moved: 10 bytes take one page, and one byte more than 2^20 takes a further
 * whole page.
 */
#include "Base/PageBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(PageBuffer, StartsAtAPageAndHoldsWholePagesAcrossGrowthAndMoves)
{
    PageBuffer buffer(10);
    ASSERT_NE(buffer.data(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % PageBuffer::page, 0u);
    EXPECT_EQ(buffer.size(), PageBuffer::page);
    char *const first = buffer.data();
    // The buffer was asked for 10 bytes but holds a page, so this needs no new memory.
    EXPECT_EQ(buffer.reserve(PageBuffer::page), first); // fits: kept
    char *const grown = buffer.reserve((size_t(1) << 20) + 1);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grown) % PageBuffer::page, 0u);
    EXPECT_EQ(buffer.size(), (size_t(1) << 20) + PageBuffer::page);
    std::memset(grown, 'x', buffer.size()); // all of it is ours

    PageBuffer moved(std::move(buffer));
    EXPECT_EQ(moved.data(), grown);
    EXPECT_EQ(buffer.data(), nullptr); // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
    PageBuffer other;
    other = std::move(moved);
    EXPECT_EQ(other.data(), grown);
    EXPECT_EQ(other.size(), (size_t(1) << 20) + PageBuffer::page);
}
