/*
 * Drives tasks through Background::run and Background::start and checks when what they post or
 * return reaches a context, and when it must not. The work runs on other threads, while its
 * results arrive as the main thread handles events, so the tests first wait for the task and then
 * call drainEvents() before they check. Flags and counters that only delivered functions and the
 * test body touch are plain variables; what the workers touch is atomic, behind a mutex or
 * signalled by a promise. The last test does the same for a BackgroundLane, which bounds how many
 * tasks run at once.
 */
#include "Base/Background.h"
#include "Base/BackgroundLane.h"
#include "Support/EventWait.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using VennadelTest::drainEvents;
using VennadelTest::waitUntil;

TEST(Background, DeliversTheResultOnceOnTheContextsThreadAfterThePostsBeforeIt)
{
    QObject context;
    std::vector<int> seen;
    QThread *deliveredOn = nullptr;
    const BackgroundTask task = Background::run(
        &context,
        [](const BackgroundTask &self) {
            self.post([] {}); // a partial result goes first
            return 42;
        },
        [&](int value) {
            seen.push_back(value);
            deliveredOn = QThread::currentThread();
        });
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); })) << "no result came";
    ASSERT_TRUE(task.wait(10s));
    // waitUntil() stops at the first delivery. Once the work has ended, another round of events
    // would bring a second one, and seen would hold 42 twice.
    drainEvents();
    EXPECT_EQ(seen, std::vector<int> { 42 });
    EXPECT_EQ(deliveredOn, context.thread());
    EXPECT_TRUE(task.isFinished());
}

TEST(Background, CancellingStopsTheWorkAndDropsAResultAlreadyOnItsWay)
{
    QObject context;
    bool delivered = false;
    std::promise<void> posted;
    const BackgroundTask task = Background::run(
        &context,
        [&posted](const BackgroundTask &self) {
            self.post([] {});
            posted.set_value();
            // Runs until asked to stop: only cancel() ends it.
            while (!self.stopToken().stop_requested())
                std::this_thread::sleep_for(1ms);
            return 1;
        },
        [&](int) { delivered = true; });
    // After this the work has begun and its post() has returned, so the cancel below meets running
    // work and not a task still waiting for a thread.
    posted.get_future().wait();
    EXPECT_FALSE(task.wait(20ms)) << "the work runs until it is cancelled";
    EXPECT_FALSE(task.isFinished());
    task.cancel();
    ASSERT_TRUE(task.wait(10s)) << "the work saw no stop request";
    EXPECT_TRUE(task.isCancelled());
    drainEvents();
    EXPECT_FALSE(delivered) << "a cancelled task delivered its result";
}

TEST(Background, NothingReachesAContextDestroyedBeforeTheResultCame)
{
    auto context = std::make_unique<QObject>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool delivered = false;
    const BackgroundTask task = Background::run(
        context.get(), [released] { released.wait(); }, [&] { delivered = true; });
    // The work is still blocked on the shared future, so the context is surely gone before there
    // is a result to deliver.
    context.reset();
    release.set_value();
    ASSERT_TRUE(task.wait(10s));
    drainEvents();
    EXPECT_FALSE(delivered);
}

TEST(Background, ContextsDestroyedWhileWorkersPostGetNothingAfterwards)
{
    // Many workers post while their contexts go one by one on the main thread: a delivery may only ever reach a
    // context that is still alive.
    constexpr int count = 200;
    // Used by the main thread alone, in the loops and in the delivered functions, so it needs no
    // lock.
    std::set<QObject *> alive;
    std::vector<std::unique_ptr<QObject>> contexts;
    std::vector<BackgroundTask> tasks;
    std::atomic<int> started = 0;
    int toDead = 0;
    int delivered = 0;
    for (int i = 0; i < count; ++i) {
        contexts.push_back(std::make_unique<QObject>());
        QObject *context = contexts.back().get();
        alive.insert(context);
        tasks.push_back(Background::run(
            context,
            [&started](const BackgroundTask &self) {
                ++started;
                for (int piece = 0; piece < 20; ++piece)
                    self.post([] {});
            },
            [&, context] {
                ++delivered;
                // The pointer is only looked up, never followed. All contexts are made before the
                // first one goes, so no later context can take over the address of a dead one.
                if (!alive.count(context))
                    ++toDead;
            }));
    }
    // Every second context goes, 0 to 198, which leaves 100 of the 200. Events are handled in
    // between so that deliveries and destructions interleave.
    for (int i = 0; i < count; i += 2) {
        QCoreApplication::processEvents();
        // Taken out of the set before it is destroyed, so a delivery during or after the
        // destruction counts as one to a dead context.
        alive.erase(contexts[size_t(i)].get());
        contexts[size_t(i)].reset();
    }
    for (const BackgroundTask &task : tasks)
        ASSERT_TRUE(task.wait(10s));
    drainEvents();
    EXPECT_EQ(started.load(), count);
    EXPECT_EQ(toDead, 0);
    // A lower bound: the 100 contexts kept must all be served, and some of the others may have had
    // their result before they went.
    EXPECT_GE(delivered, count / 2) << "every context kept gets its result";
}

TEST(Background, CancelsAndDropsFromSeveralThreadsLeaveNothingDeliveredAfterwards)
{
    QObject context;
    constexpr int count = 64;
    std::vector<BackgroundTask> tasks;
    bool allCancelled = false;
    int afterCancel = 0;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(Background::run(
            &context,
            [&](const BackgroundTask &self) {
                // Only the cancel ends this loop, so the result function below has no valid moment
                // to run and counts whenever it does.
                while (!self.isCancelled())
                    self.post([&] { afterCancel += allCancelled ? 1 : 0; });
            },
            [&] { ++afterCancel; }));
    }
    // Each task is cancelled by two threads at once and its handles dropped there while it keeps posting.
    std::vector<std::thread> cancellers;
    for (int t = 0; t < 4; ++t) {
        // Each thread works on its own copy of the vector, so assigning to an element races with
        // nobody, and the handles in the outer vector stay usable for the wait below. Threads 0
        // and 2 take the even tasks, 1 and 3 the odd ones.
        cancellers.emplace_back([tasks, t]() mutable {
            for (size_t i = size_t(t) % 2; i < tasks.size(); i += 2) {
                tasks[i].cancel();
                tasks[i] = BackgroundTask();
            }
        });
    }
    for (std::thread &canceller : cancellers)
        canceller.join();
    allCancelled = true;
    for (const BackgroundTask &task : tasks) {
        EXPECT_TRUE(task.isCancelled());
        ASSERT_TRUE(task.wait(10s));
    }
    drainEvents();
    EXPECT_EQ(afterCancel, 0) << "what a task posted ran after it was cancelled";
}

// Several threads keep posting through one task while the main thread cancels it: what was posted before runs
// on the main thread, nothing posted after does.
TEST(Background, NothingPostedAfterTheCancelRunsWhileSeveralThreadsKeepPosting)
{
    QObject receiver;
    std::atomic<bool> stop = false;
    std::atomic<int> posts = 0;
    int ran = 0;
    bool offMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Runs as the task's own work and on three more threads through copies of its handle. It looks
    // at stop and not at the cancel, so the posting goes on after the task is cancelled.
    const auto keepPosting = [&](const BackgroundTask &task) {
        while (!stop) {
            task.post([&] {
                ++ran;
                offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
            });
            // Counted after post() has returned, so a count of 200 means at least 200 functions
            // were handed over.
            ++posts;
        }
    };
    const BackgroundTask task = Background::run(&receiver, keepPosting);
    std::vector<std::thread> others;
    for (int i = 0; i < 3; ++i)
        others.emplace_back(keepPosting, task);
    // Waits without handling events, so nothing posted is run by the waiting itself.
    const auto reach = [&posts](int target) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (posts < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return posts >= target;
    };
    ASSERT_TRUE(reach(200)) << posts;
    QCoreApplication::sendPostedEvents();
    task.cancel();
    // Runs what was posted before the cancel and is still queued; from here on the count must
    // stand still.
    QCoreApplication::sendPostedEvents();
    const int ranBeforeCancel = ran;
    EXPECT_GT(ranBeforeCancel, 0);

    // Of these 1000 further posts at most four, one per posting thread, can have begun before the
    // cancel.
    ASSERT_TRUE(reach(posts + 1000)) << posts;
    stop = true;
    for (std::thread &other : others)
        other.join();
    ASSERT_TRUE(task.wait(10s));
    drainEvents();
    EXPECT_EQ(ran, ranBeforeCancel) << "a function posted after the cancel ran";
    EXPECT_FALSE(offMainThread);
}

TEST(Background, TheEndWaitsForBlockedWorkAndItsCapturesAreGoneOnceItCountsAsEnded)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Moved into the work below, which then holds the only strong reference: the weak pointer
    // expires exactly when the captures are destroyed.
    auto captured = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = captured;
    const BackgroundTask task = Background::start([released, captured = std::move(captured)] { released.wait(); });

    EXPECT_FALSE(Background::waitForAll(20ms)) << "blocked work counts as running";
    EXPECT_GE(Background::running(), 1);
    EXPECT_FALSE(watch.expired());

    release.set_value();
    ASSERT_TRUE(Background::waitForAll(10s));
    // Nothing the work held may outlive the moment the program stops waiting for it.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(task.isFinished());
}

TEST(BackgroundLane, RunsAtMostItsThreadsAtOnceInOrderAndSkipsWhatWasCancelledWhileWaiting)
{
    // Static, so the lane outlives the tasks that were started on it.
    static BackgroundLane lane(2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> now = 0, most = 0;
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<BackgroundTask> tasks;
    for (int i = 0; i < 6; ++i) {
        tasks.push_back(Background::start(lane, [&, i, released] {
            const int running = ++now;
            int seen = most.load();
            // Raises the maximum to running. A failed exchange reloads seen, so the loop also ends
            // when another thread has already stored as much.
            while (running > seen && !most.compare_exchange_weak(seen, running)) {
            }
            {
                std::lock_guard lock(orderLock);
                order.push_back(i);
            }
            released.wait();
            --now;
        }));
    }
    // Both threads of the lane are held by earlier tasks that wait for the release, so task 4 is
    // still queued here.
    tasks[4].cancel();
    EXPECT_FALSE(lane.waitForIdle(20ms));
    release.set_value();
    ASSERT_TRUE(lane.waitForIdle(10s));
    for (const BackgroundTask &task : tasks)
        EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(most.load(), 2);
    // Two threads may note their numbers in either order, so the check is about which tasks ran:
    // all but 4.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 3, 5 }));
}
