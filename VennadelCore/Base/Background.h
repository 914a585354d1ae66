#pragma once

#include "Base/BackgroundTask.h"

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class BackgroundLane;
class QObject;

// The one way work that may block (a folder on a dead mount, a large archive, a program to wait for) leaves the
// main thread. Each piece runs on a thread of its own, or in a lane that runs a few at once; its result comes back
// once, as a queued call to a context object on the main thread, and never after the context is destroyed or the
// task cancelled. The threads are counted: before the program returns from main() it waits for them, because a
// worker still running while Qt's statics are torn down crashes the ending process.
//
// The work is called with the task's handle (to see whether it is cancelled and to post partial results), with
// its stop token, or with nothing; `deliver` gets what it returns (nothing for void work).
class Background
{
public:
    template<typename Work, typename Deliver>
    static BackgroundTask run(QObject *context, Work work, Deliver deliver)
    {
        return launch(context, nullptr, std::move(work), std::move(deliver));
    }
    template<typename Work, typename Deliver>
    static BackgroundTask run(BackgroundLane &lane, QObject *context, Work work, Deliver deliver)
    {
        return launch(context, &lane, std::move(work), std::move(deliver));
    }
    // Work that posts what it has to `context` through its task itself; what it returns is dropped.
    template<typename Work> static BackgroundTask run(QObject *context, Work work)
    {
        return launch(context, nullptr, std::move(work), Nothing());
    }
    template<typename Work> static BackgroundTask run(BackgroundLane &lane, QObject *context, Work work)
    {
        return launch(context, &lane, std::move(work), Nothing());
    }
    // Work whose end nobody waits for; what it returns is dropped.
    template<typename Work> static BackgroundTask start(Work work)
    {
        return launch(nullptr, nullptr, std::move(work), Nothing());
    }
    template<typename Work> static BackgroundTask start(BackgroundLane &lane, Work work)
    {
        return launch(nullptr, &lane, std::move(work), Nothing());
    }

    // Waits until no work runs or waits in a lane, at most `limit`; false when some still does then.
    static bool waitForAll(std::chrono::milliseconds limit);
    static int running();
    // The end of main(): waits for the work and returns `status`, or, when some is still blocked after `limit`,
    // ends the process at once with `status` (what had to be saved was saved as the event loop ended).
    static int finish(int status, std::chrono::milliseconds limit);

private:
    friend class BackgroundLane;

    struct Nothing
    {
        template<typename... Any> void operator()(Any &&...) const { }
    };

    template<typename Work> static decltype(auto) call(Work &work, const BackgroundTask &task)
    {
        if constexpr (std::is_invocable_v<Work &, const BackgroundTask &>)
            return work(task);
        else if constexpr (std::is_invocable_v<Work &, std::stop_token>)
            return work(task.stopToken());
        else
            return work();
    }

    template<typename Work, typename Deliver>
    static BackgroundTask launch(QObject *context, BackgroundLane *lane, Work work, Deliver deliver)
    {
        BackgroundTask task = BackgroundTask::make(context);
        // Held by pointer so that neither needs to be copyable. The work goes with the job, which is destroyed on
        // the worker's thread before the task counts as finished; the delivery goes with what is posted.
        auto held = std::make_shared<Work>(std::move(work));
        auto then = std::make_shared<Deliver>(std::move(deliver));
        enqueue(task, lane, [held, then, task]() {
            using Result = decltype(call(*held, task));
            if constexpr (std::is_void_v<Result>) {
                call(*held, task);
                if constexpr (!std::is_same_v<Deliver, Nothing>)
                    task.post([then] { (*then)(); });
            } else if constexpr (std::is_same_v<Deliver, Nothing>) {
                (void)call(*held, task);
            } else {
                auto result = std::make_shared<std::decay_t<Result>>(call(*held, task));
                task.post([then, result] { (*then)(std::move(*result)); });
            }
        });
        return task;
    }

    static void enqueue(const BackgroundTask &task, BackgroundLane *lane, std::function<void()> job);
    // Runs `job` for `task` on the calling thread unless the task was cancelled before, destroys it, and marks the
    // task finished.
    static void perform(const BackgroundTask &task, std::function<void()> &job);
    // A counted thread of its own for `body`.
    static void startThread(std::function<void()> body);
};
