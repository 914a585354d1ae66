/*
 * Checks that WorkerGroup hands out indices, waits for its threads and limits their number, and
 * that Result holds either a value or an Error. The thread tests count progress in atomics and
 * read them after run() has returned or the group is destroyed.
 */
#include "Base/Result.h"
#include "Base/WorkerGroup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

TEST(WorkerGroup, RunsEveryIndexOnceAndReturnsWhenAllEnded)
{
    for (int count : { 1, 3, 8 }) {
        // Index i sets bit i, so count 3 must end at 0b111 = 7; a skipped index leaves a gap.
        std::atomic<int> mask = 0;
        WorkerGroup::run(count, [&](int i) { mask |= 1 << i; });
        EXPECT_EQ(mask.load(), (1 << count) - 1) << count;
    }
}

TEST(WorkerGroup, ItsDestructorStopsAndJoinsItsThreads)
{
    std::atomic<int> ended = 0;
    {
        WorkerGroup group;
        group.start(4, [&](int, std::stop_token token) {
            while (!token.stop_requested())
                std::this_thread::yield();
            ++ended;
        });
    }
    EXPECT_EQ(ended.load(), 4);
}

TEST(WorkerGroup, SizesByWorkCoresAndCap)
{
    EXPECT_EQ(WorkerGroup::countFor(0), 1);
    EXPECT_EQ(WorkerGroup::countFor(1), 1);
    EXPECT_LE(WorkerGroup::countFor(1000, 8), 8);
    // hardware_concurrency() may return 0 when the number is unknown, hence the floor of 1.
    EXPECT_LE(WorkerGroup::countFor(1000, 32), int(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(Result, CarriesAValueOrAnError)
{
    const Result<int> good = 4;
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 4);
    const Result<int> bad = Error::system(ENOENT, "/x/missing.txt");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().code(), ENOENT);
    EXPECT_EQ(bad.error().path(), "/x/missing.txt");
    EXPECT_TRUE(bad.error().text().startsWith(QString::fromUtf8("\u201cmissing.txt\u201d: ")));
    EXPECT_EQ(bad.valueOr(9), 9);
    EXPECT_EQ(Error::symbolicName(ENOSPC), "ENOSPC");
    const Result<void> done;
    EXPECT_TRUE(done);
    EXPECT_TRUE(Result<void>(Error::cancelled()).error().isCancelled());
}
