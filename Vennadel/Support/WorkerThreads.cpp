/*
 * Counts the running workers under a mutex and wakes waiters when the count falls to zero.
 * started() and ended() must come in pairs, or waitForAll() would sit out its whole limit.
 */
#include "WorkerThreads.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Never destroyed: a worker may still be ending while the process tears its statics down.
struct Counter
{
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

Counter &counter()
{
    static Counter *const instance = new Counter;
    return *instance;
}

} // namespace

void WorkerThreads::started()
{
    Counter &c = counter();
    std::lock_guard lock(c.mutex);
    ++c.running;
}

void WorkerThreads::ended()
{
    Counter &c = counter();
    std::lock_guard lock(c.mutex);
    if (--c.running == 0)
        c.changed.notify_all();
}

bool WorkerThreads::waitForAll(std::chrono::milliseconds limit)
{
    Counter &c = counter();
    std::unique_lock lock(c.mutex);
    // The predicate is tested first, so with no worker this returns at once.
    return c.changed.wait_for(lock, limit, [&c] { return c.running == 0; });
}

int WorkerThreads::running()
{
    Counter &c = counter();
    std::lock_guard lock(c.mutex);
    return c.running;
}

int WorkerThreads::finish(int status, std::chrono::milliseconds limit)
{
    if (waitForAll(limit))
        return status;
    // _Exit() runs no static destructors and need not flush stdio, so buffered output is written
    // out first.
    std::fflush(nullptr);
    std::_Exit(status);
}
