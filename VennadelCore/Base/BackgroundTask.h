#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

class QObject;

// A handle on one piece of work that Background runs. Any thread may cancel the work, ask whether it has ended,
// wait for it, or drop the handle (the work runs on and delivers as before). The work posts what it gives back to
// its context object: the function runs on the context's thread through a queued call, and never once the
// context is destroyed or the task cancelled, so that after cancel() returns on the context's thread nothing of
// the task runs there any more.
class BackgroundTask
{
public:
    struct State;

    // No work: nothing to cancel, ended, and what is posted to it runs nowhere.
    BackgroundTask() = default;

    // Asks the work to stop (its stop token) and drops whatever it posted that has not run yet.
    void cancel() const;
    bool isCancelled() const;
    std::stop_token stopToken() const;

    // Whether the work has returned (or was skipped because it was cancelled before it started) and what it
    // captured is destroyed.
    bool isFinished() const;
    // Waits until it has, at most `limit`; false when the work still runs. For the end of the program and tests:
    // a window's thread never waits for work that may block.
    bool wait(std::chrono::milliseconds limit) const;

    // Runs `function` on the context's thread, unless the task is cancelled before it runs or the context is gone.
    // Any thread; functions posted by one thread run in the order they were posted.
    void post(std::function<void()> function) const;

    explicit operator bool() const { return bool(m_state); }

private:
    friend class Background;
    friend class BackgroundLane;

    explicit BackgroundTask(std::shared_ptr<State> state);
    // A task whose posts go to `context` (none: posts run nowhere).
    static BackgroundTask make(QObject *context);
    void markFinished() const;

    std::shared_ptr<State> m_state;
};
