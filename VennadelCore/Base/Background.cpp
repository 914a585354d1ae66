#include "Base/Background.h"

#include "Base/BackgroundLane.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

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

void ended()
{
    Counter &c = counter();
    std::lock_guard lock(c.mutex);
    if (--c.running == 0)
        c.changed.notify_all();
}

} // namespace

void Background::enqueue(const BackgroundTask &task, BackgroundLane *lane, std::function<void()> job)
{
    if (lane) {
        lane->add(task, std::move(job));
        return;
    }
    startThread([task, job = std::move(job)]() mutable { perform(task, job); });
}

void Background::perform(const BackgroundTask &task, std::function<void()> &job)
{
    if (!task.isCancelled())
        job();
    job = nullptr;
    task.markFinished();
}

void Background::startThread(std::function<void()> body)
{
    Counter &c = counter();
    {
        std::lock_guard lock(c.mutex);
        ++c.running;
    }
    // Detached, but counted until its body and everything the body held are gone: a thread blocked on a dead mount
    // can never be joined, and the end of the program waits for the count instead.
    std::thread([body = std::optional(std::move(body))]() mutable {
        (*body)();
        body.reset();
        ended();
    }).detach();
}

bool Background::waitForAll(std::chrono::milliseconds limit)
{
    Counter &c = counter();
    std::unique_lock lock(c.mutex);
    return c.changed.wait_for(lock, limit, [&c] { return c.running == 0; });
}

int Background::running()
{
    Counter &c = counter();
    std::lock_guard lock(c.mutex);
    return c.running;
}

int Background::finish(int status, std::chrono::milliseconds limit)
{
    if (waitForAll(limit))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}
