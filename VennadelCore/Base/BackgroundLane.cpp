/*
 * Runs a lane's jobs first come, first served on a bounded number of threads, which share the
 * queue with the lane object. add() starts a thread only below the limit; each thread takes jobs
 * until none waits.
 */
#include "Base/BackgroundLane.h"

#include "Base/Background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

struct BackgroundLane::Queue
{
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::pair<BackgroundTask, std::function<void()>>> waiting;
    int running = 0; // threads of the lane
    int limit = 1;
};

BackgroundLane::BackgroundLane(int threads)
    : m_queue(std::make_shared<Queue>())
{
    m_queue->limit = std::max(1, threads);
}

// The threads hold the queue: they end on their own once it is empty.
BackgroundLane::~BackgroundLane() = default;

int BackgroundLane::threads() const
{
    return m_queue->limit;
}

bool BackgroundLane::waitForIdle(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_queue->mutex);
    // No thread running also means nothing waits: a thread leaves only after finding the queue
    // empty under this same mutex.
    return m_queue->idle.wait_for(lock, limit, [this] { return m_queue->running == 0; });
}

void BackgroundLane::add(const BackgroundTask &task, std::function<void()> job)
{
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->waiting.emplace_back(task, std::move(job));
        // With a limit of 2, a third job just waits here; a running thread must look at the queue
        // again before it ends.
        if (m_queue->running >= m_queue->limit)
            return;
        ++m_queue->running;
    }
    Background::startThread([queue = m_queue] {
        for (;;) {
            std::pair<BackgroundTask, std::function<void()>> next;
            {
                std::lock_guard lock(queue->mutex);
                if (queue->waiting.empty()) {
                    if (--queue->running == 0)
                        queue->idle.notify_all();
                    return;
                }
                next = std::move(queue->waiting.front());
                queue->waiting.pop_front();
            }
            // Run without the lock, so other threads can take or add jobs meanwhile.
            Background::perform(next.first, next.second);
        }
    });
}
