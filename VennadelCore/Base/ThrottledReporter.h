#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

// Passes progress values from background work on at most once per 0.2 s and drops the values offered in between;
// nothing is kept for later, so the user shows its finished state from the work's own result. `pass` runs on the
// offering thread, after the lock is released, and is expected to post the value to the main thread. The interval
// is measured on a monotonic clock, so a change of the wall clock neither stops nor floods the progress. Any
// thread; one reporter per run of work.
template<typename T>
class ThrottledReporter
{
public:
    using Clock = std::chrono::steady_clock;
    static_assert(Clock::is_steady);
    static constexpr Clock::duration interval = std::chrono::milliseconds(200);

    explicit ThrottledReporter(std::function<void(T)> pass, std::function<Clock::time_point()> now = &Clock::now)
        : m_pass(std::move(pass))
        , m_now(std::move(now))
    {
    }

    // Offers one value; true when it was passed on. The first value always passes, later ones only when strictly
    // more than the interval has gone by since the last value passed.
    bool report(T value)
    {
        {
            std::lock_guard lock(m_mutex);
            const Clock::time_point now = m_now();
            if (m_last && now - *m_last <= interval)
                return false;
            m_last = now;
        }
        m_pass(std::move(value));
        return true;
    }

private:
    std::mutex m_mutex;
    std::optional<Clock::time_point> m_last;
    std::function<void(T)> m_pass;
    std::function<Clock::time_point()> m_now;
};
