/*
 * Blocks a worker on a future and checks that waiting for all workers times out until the future
 * is released, and that the worker's captures are destroyed by the time the wait succeeds.
 */
#include "Support/WorkerThreads.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace std::chrono_literals;

TEST(WorkerThreads, TheEndWaitsForABlockedWorkerAndItsCapturesAreGoneOnceItCountsAsEnded)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto captured = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = captured;
    // Moving the pointer in leaves the worker's function as the owner, and watch sees the value
    // die without keeping it alive.
    WorkerThreads::start([released, captured = std::move(captured)] { released.wait(); });

    EXPECT_FALSE(WorkerThreads::waitForAll(20ms)) << "a blocked worker counts as running";
    EXPECT_GE(WorkerThreads::running(), 1);
    EXPECT_FALSE(watch.expired());

    release.set_value();
    ASSERT_TRUE(WorkerThreads::waitForAll(10s));
    // Nothing the worker held may outlive the moment the program stops waiting for it.
    EXPECT_TRUE(watch.expired());
}
