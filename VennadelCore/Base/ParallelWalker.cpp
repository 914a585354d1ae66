/*
 * Spreads folder visits over worker threads until none is left or a stop is asked for. `run` puts
 * the roots on the first worker's stack, and each worker loops over `next`, which tries its own
 * stack, then the others', then sleeps. A visit may push subfolders, which count as pending before
 * the visited folder is counted off, so the count reaches zero only when the whole walk is done.
 * That zero, or the stop flag, ends the loops. `Reader` and `join` help a visitor list a folder
 * and build its children's paths.
 */
#include "ParallelWalker.h"

#include "Base/WorkerGroup.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// One worker's stack: the newest folder at the back, taken by its owner; the oldest at the front, taken by thieves.
struct Lane
{
    std::mutex mutex;
    std::deque<ParallelWalker::Folder> folders;
};

} // namespace

// The state of one run. It lives on the stack of `run` and workers hold plain pointers to it, so
// it must outlast them. `mutex` may be held while a lane's mutex is taken, never the other way
// round.
struct ParallelWalker::Context::Shared
{
    std::vector<std::unique_ptr<Lane>> lanes;
    std::mutex mutex; // guards the waiting below
    std::condition_variable wake; // work was pushed, the walk ended or it was stopped
    std::condition_variable finished;
    std::atomic<std::int64_t> pending { 0 }; // folders pushed and not yet visited to the end
    std::atomic<int> idle { 0 };
    std::atomic<bool> stop { false };
    int running = 0;

    void notifyAll()
    {
        // Under the lock, so that no worker misses the call between testing its condition and
        // falling asleep.
        std::lock_guard lock(mutex);
        wake.notify_all();
        finished.notify_all();
    }

    std::optional<Folder> takeOwn(int worker)
    {
        Lane &lane = *lanes[std::size_t(worker)];
        std::lock_guard lock(lane.mutex);
        if (lane.folders.empty())
            return std::nullopt;
        Folder folder = std::move(lane.folders.back());
        lane.folders.pop_back();
        return folder;
    }

    // Moves the oldest half of the first other stack that has folders to `worker`'s stack and gives one of them.
    std::optional<Folder> steal(int worker)
    {
        const std::size_t count = lanes.size();
        for (std::size_t step = 1; step < count; ++step) {
            Lane &victim = *lanes[(std::size_t(worker) + step) % count];
            std::deque<Folder> taken;
            {
                std::lock_guard lock(victim.mutex);
                const std::size_t size = victim.folders.size();
                if (size == 0)
                    continue;
                // Rounded up, so that a lone folder can be taken too: 1 of 1, 3 of 5.
                const std::size_t half = (size + 1) / 2;
                for (std::size_t i = 0; i < half; ++i) {
                    taken.push_back(std::move(victim.folders.front()));
                    victim.folders.pop_front();
                }
            }
            Folder first = std::move(taken.front());
            taken.pop_front();
            if (!taken.empty()) {
                // The victim's lock is released by now: holding two lane locks at once could
                // deadlock workers stealing from each other.
                Lane &own = *lanes[std::size_t(worker)];
                std::lock_guard lock(own.mutex);
                for (Folder &folder : taken)
                    own.folders.push_back(std::move(folder));
            }
            return first;
        }
        return std::nullopt;
    }

    bool anyQueued()
    {
        for (const std::unique_ptr<Lane> &lane : lanes) {
            std::lock_guard lock(lane->mutex);
            if (!lane->folders.empty())
                return true;
        }
        return false;
    }

    // The next folder for `worker`, waiting while others may still push some; nothing at the end or on a stop.
    std::optional<Folder> next(int worker)
    {
        for (;;) {
            if (stop.load())
                return std::nullopt;
            if (auto folder = takeOwn(worker))
                return folder;
            if (auto folder = steal(worker))
                return folder;
            std::unique_lock lock(mutex);
            idle.fetch_add(1);
            // A push sees `idle` above zero and notifies under `mutex`, or this check sees its folder.
            while (!stop.load() && pending.load() > 0 && !anyQueued())
                wake.wait(lock);
            idle.fetch_sub(1);
            // Otherwise a folder was seen, but seeing it reserves nothing: the loop competes for
            // it again.
            if (stop.load() || pending.load() == 0)
                return std::nullopt;
        }
    }
};

void ParallelWalker::Context::push(Folder folder)
{
    // Counted before it can be taken; otherwise a thief could finish it first and the count would
    // reach zero too early.
    m_shared->pending.fetch_add(1);
    {
        Lane &lane = *m_shared->lanes[std::size_t(m_worker)];
        std::lock_guard lock(lane.mutex);
        lane.folders.push_back(std::move(folder));
    }
    if (m_shared->idle.load() > 0) {
        std::lock_guard lock(m_shared->mutex);
        m_shared->wake.notify_one();
    }
}

bool ParallelWalker::Context::stopped() const
{
    return m_shared->stop.load(std::memory_order_relaxed);
}

int ParallelWalker::workersFor(int cap)
{
    return WorkerGroup::countFor(cap, cap);
}

bool ParallelWalker::run(std::vector<Folder> roots, int workers, const Visit &visit, std::stop_token stop,
                         const Tick &tick)
{
    workers = std::max(1, workers);
    Context::Shared shared;
    for (int i = 0; i < workers; ++i)
        shared.lanes.push_back(std::make_unique<Lane>());
    shared.pending = std::int64_t(roots.size());
    // Reversed because the owner takes from the back: roots A, B, C are stored as C, B, A, so A is
    // next for worker 0 and C for a thief.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        shared.lanes.front()->folders.push_back(std::move(*it));
    shared.running = workers;
    // Runs on the thread that requests the stop, or right here when it was requested already.
    std::stop_callback onStop(stop, [&] {
        shared.stop = true;
        shared.notifyAll();
    });

    auto work = [&](int worker) {
        Context context;
        context.m_shared = &shared;
        context.m_worker = worker;
        while (std::optional<Folder> folder = shared.next(worker)) {
            visit(*folder, context);
            // Counted off after the visit, when its pushes are in; whoever takes the count from 1
            // to 0 wakes the sleepers.
            if (shared.pending.fetch_sub(1) == 1)
                shared.notifyAll();
        }
        std::lock_guard lock(shared.mutex);
        if (--shared.running == 0)
            shared.finished.notify_all();
        shared.wake.notify_all();
    };

    WorkerGroup group;
    group.start(workers, [&](int worker, std::stop_token) { work(worker); });
    {
        std::unique_lock lock(shared.mutex);
        while (shared.running > 0) {
            shared.finished.wait_for(lock, std::chrono::milliseconds(20));
            if (shared.running == 0 || !tick)
                continue;
            // `tick` runs unlocked, since workers need this mutex to sleep, to wake others and to
            // finish.
            lock.unlock();
            tick();
            lock.lock();
        }
    }
    group.join();
    const bool complete = !shared.stop.load();
    // After the join, so that this last call sees what the final visits left.
    if (tick)
        tick();
    return complete;
}

ParallelWalker::Reader::Reader(const std::string &path, bool followLink)
{
    m_fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    DIR *dir = ::fdopendir(m_fd);
    if (!dir) {
        m_error = errno;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // The stream now owns the descriptor: closedir closes both, so `m_fd` must not be closed
    // separately.
    m_dir = dir;
}

ParallelWalker::Reader::~Reader()
{
    if (m_dir)
        ::closedir(static_cast<DIR *>(m_dir));
}

// `name` points into the stream's own entry, so it must be copied to outlive the next call or the
// Reader.
bool ParallelWalker::Reader::next(std::string_view &name, unsigned char &type)
{
    if (!m_dir)
        return false;
    while (dirent *entry = ::readdir(static_cast<DIR *>(m_dir))) {
        const char *n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        name = n;
        type = entry->d_type;
        return true;
    }
    return false;
}

std::string ParallelWalker::join(const std::string &folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    // "/" and "c" give "/c", as does an empty folder.
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path.append(name);
    return path;
}
