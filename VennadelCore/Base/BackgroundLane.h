#pragma once

#include "Base/BackgroundTask.h"

#include <chrono>
#include <functional>
#include <memory>

// Work that Background runs a few pieces at a time (thumbnails, previews): at most `threads` of the lane's tasks
// run at once, the others wait in the order they came. A thread ends as soon as nothing waits, so an idle lane
// holds none; a task cancelled while it waits never runs. A lane is made once and kept for the program's life.
class BackgroundLane
{
public:
    explicit BackgroundLane(int threads);
    BackgroundLane(const BackgroundLane &) = delete;
    BackgroundLane &operator=(const BackgroundLane &) = delete;
    ~BackgroundLane();

    int threads() const;
    // Waits until no task of the lane runs or waits, at most `limit`; false when some still does.
    bool waitForIdle(std::chrono::milliseconds limit) const;

private:
    friend class Background;
    struct Queue;

    void add(const BackgroundTask &task, std::function<void()> job);

    std::shared_ptr<Queue> m_queue;
};
