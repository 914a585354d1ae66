/*
 * Sizes, starts, stops and joins sets of threads; `join` empties the list, so a group can be used
 * again afterwards.
 */
#include "Base/WorkerGroup.h"

#include <algorithm>

#include <sched.h>

WorkerGroup::~WorkerGroup()
{
    // Every thread is asked before the first wait, so that they wind down together.
    requestStop();
    join();
}

int WorkerGroup::cores()
{
    static const int count = [] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
            return CPU_COUNT(&allowed);
        return int(std::max(1u, std::thread::hardware_concurrency()));
    }();
    return count;
}

int WorkerGroup::countFor(qint64 jobs, int cap)
{
    const qint64 cores = WorkerGroup::cores();
    // With 8 cores and a cap of 8, 3 jobs give 3 workers and 0 jobs still give 1.
    return int(std::clamp<qint64>(std::min<qint64>({ jobs, cores, qint64(cap) }), 1, std::max(1, cap)));
}

void WorkerGroup::start(std::function<void(std::stop_token)> work)
{
    m_threads.emplace_back(std::move(work));
}

void WorkerGroup::start(int count, const std::function<void(int, std::stop_token)> &work)
{
    // Each thread keeps its own copy of `work`, as this call returns while they run.
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([work, i](std::stop_token token) { work(i, token); });
}

void WorkerGroup::requestStop()
{
    for (std::jthread &thread : m_threads)
        thread.request_stop();
}

void WorkerGroup::join()
{
    for (std::jthread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
}

void WorkerGroup::run(int count, const std::function<void(int)> &work)
{
    if (count <= 1) {
        work(0);
        return;
    }
    WorkerGroup group;
    // A reference is enough here: the group is joined before `work` can go away.
    for (int i = 1; i < count; ++i)
        group.m_threads.emplace_back([&work, i] { work(i); });
    work(0);
    group.join();
}
