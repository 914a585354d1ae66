#include "Support/BackgroundReply.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Runs every function posted to the main thread so far.
void drain()
{
    QCoreApplication::sendPostedEvents();
}

// Waits until `count` reaches `target`; false when it does not within ten seconds.
bool waitFor(const std::atomic<int> &count, int target)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (count < target && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return count >= target;
}

} // namespace

// Workers keep posting while the owner detaches on the main thread (as a panel does while it is destroyed): what was
// posted before runs on the main thread, nothing posted after does. The ThreadSanitizer run checks that posting and
// detaching never touch the receiver at once.
TEST(BackgroundReply, NothingPostedAfterTheDetachRunsWhileWorkersKeepPosting)
{
    QObject receiver;
    auto reply = std::make_shared<BackgroundReply>(&receiver);
    std::atomic<bool> stop = false;
    std::atomic<int> posts = 0;
    int ran = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop) {
                reply->post([&] {
                    ++ran;
                    offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
                });
                ++posts;
            }
        });
    }
    ASSERT_TRUE(waitFor(posts, 200)) << posts;
    reply->detach();
    drain();
    const int ranBeforeDetach = ran;
    EXPECT_GT(ranBeforeDetach, 0);

    ASSERT_TRUE(waitFor(posts, posts + 1000)) << posts;
    drain();
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
    drain();
    EXPECT_EQ(ran, ranBeforeDetach) << "a function posted after the detach ran";
    EXPECT_FALSE(offMainThread);
}
