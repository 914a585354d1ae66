#pragma once

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

// Threads of their own for work that may block for long (a folder on a dead mount, a large archive) and so must
// not hold a shared pool. They are detached but counted: before the program returns from main() it waits for
// them, because a worker that is still running while Qt's statics are torn down crashes the ending process.
class WorkerThreads
{
public:
    // Runs `function` on a new thread; its captures are destroyed on that thread before it counts as ended.
    template<typename Function> static void start(Function function)
    {
        started();
        try {
            std::thread([job = std::optional<Function>(std::move(function))]() mutable {
                (*job)();
                job.reset();
                ended();
            }).detach();
        } catch (...) {
            ended();
            throw;
        }
    }

    // Waits until no worker runs, at most `limit`; false when some still run then.
    static bool waitForAll(std::chrono::milliseconds limit);
    static int running();

    // The end of main(): waits for the workers and returns `status`, or, when one is still blocked after `limit`,
    // ends the process at once with `status` (what had to be saved was saved as the event loop ended).
    static int finish(int status, std::chrono::milliseconds limit);

private:
    static void started();
    static void ended();
};
