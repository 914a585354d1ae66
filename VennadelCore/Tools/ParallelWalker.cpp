/*
 * Walks folder trees on a pool of threads, calling a visitor for each folder, which may push
 * further folders. Each worker takes from the end of its own stack without locking and turns to
 * the shared stack only when that is empty; busy workers pass on part of their stack when others
 * are idle. A count of unfinished folders tells when the walk is over. Meanwhile the calling
 * thread polls the tick function and can stop the walk. Reader and join are the helpers for
 * reading a folder and building paths.
 */
#include "ParallelWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct ParallelWalker::Context::Shared
{
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable finished;
    std::vector<Folder> stack;
    std::atomic<std::int64_t> pending { 0 }; // folders pushed and not yet visited to the end
    std::atomic<int> idle { 0 };
    std::atomic<bool> stop { false };
    int running = 0;
};

// Called during a visit, whose own folder is still counted, so `pending` cannot reach 0 before
// this folder is added. That is why relaxed ordering is enough.
void ParallelWalker::Context::push(Folder folder)
{
    m_shared->pending.fetch_add(1, std::memory_order_relaxed);
    m_stack->push_back(std::move(folder));
}

bool ParallelWalker::Context::stopped() const
{
    return m_shared->stop.load(std::memory_order_relaxed);
}

int ParallelWalker::defaultThreads(int wanted)
{
    // hardware_concurrency may return 0 when the number is unknown. Wanting 8 on 4 cores gives 4;
    // wanting 0 gives 1.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min(wanted, cores), 1, 64);
}

bool ParallelWalker::run(std::vector<Folder> roots, int threads, const Visit &visit, const Tick &tick)
{
    Context::Shared shared;
    shared.pending = std::int64_t(roots.size());
    shared.stack = std::move(roots);
    // Workers take from the back, so reversing makes the first root the first one taken.
    std::reverse(shared.stack.begin(), shared.stack.end());
    threads = std::max(1, threads);
    shared.running = threads;

    auto work = [&](int worker) {
        std::vector<Folder> local;
        Context context;
        context.m_shared = &shared;
        context.m_stack = &local;
        context.m_worker = worker;
        for (;;) {
            if (local.empty()) {
                std::unique_lock lock(shared.mutex);
                // An empty shared stack does not mean the end: a visit under way may still push
                // folders. A worker leaves only when nothing is pending or the walk is stopped.
                while (shared.stack.empty() && shared.pending.load() > 0 && !shared.stop.load()) {
                    shared.idle.fetch_add(1);
                    shared.workAvailable.wait(lock);
                    shared.idle.fetch_sub(1);
                }
                if (shared.stop.load() || shared.stack.empty())
                    break;
                local.push_back(std::move(shared.stack.back()));
                shared.stack.pop_back();
            }
            if (shared.stop.load(std::memory_order_relaxed))
                break;
            Folder folder = std::move(local.back());
            local.pop_back();
            visit(folder, context);
            // Hand the oldest half of our stack to idle workers.
            if (local.size() > 1 && shared.idle.load(std::memory_order_relaxed) > 0) {
                const std::size_t give = local.size() / 2;
                std::lock_guard lock(shared.mutex);
                for (std::size_t i = 0; i < give; ++i)
                    shared.stack.push_back(std::move(local[i]));
                local.erase(local.begin(), local.begin() + std::ptrdiff_t(give));
                shared.workAvailable.notify_all();
            }
            // Lowered only after the visit and its pushes, so reaching 0 means no folder is
            // waiting or being visited. Taking the mutex before notifying keeps a worker that has
            // just tested the condition from missing the wake-up.
            if (shared.pending.fetch_sub(1) == 1) {
                std::lock_guard lock(shared.mutex);
                shared.workAvailable.notify_all();
            }
        }
        std::lock_guard lock(shared.mutex);
        if (--shared.running == 0)
            shared.finished.notify_all();
        shared.workAvailable.notify_all();
    };

    std::vector<std::thread> pool;
    pool.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(work, i);

    {
        std::unique_lock lock(shared.mutex);
        while (shared.running > 0) {
            shared.finished.wait_for(lock, std::chrono::milliseconds(20));
            if (shared.running == 0)
                break;
            // The tick runs unlocked so that it does not hold up the workers. It goes on being
            // called while they wind down after a stop.
            lock.unlock();
            const bool goOn = tick();
            lock.lock();
            if (!goOn) {
                shared.stop = true;
                shared.workAvailable.notify_all();
            }
        }
    }
    // The workers use `shared` and `visit` by reference, so they must have ended before this
    // function returns.
    for (std::thread &thread : pool)
        thread.join();
    // A walk may finish before the first 20 ms are over; this last tick lets a late stop still
    // turn the result into false.
    if (!shared.stop.load() && !tick())
        shared.stop = true;
    return !shared.stop.load();
}

ParallelWalker::Reader::Reader(const std::string &path, bool followLink)
{
    m_fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (m_fd < 0)
        return;
    DIR *dir = ::fdopendir(m_fd);
    if (!dir) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_dir = dir;
}

ParallelWalker::Reader::~Reader()
{
    if (m_dir)
        ::closedir(static_cast<DIR *>(m_dir));
}

bool ParallelWalker::Reader::next(std::string_view &name, unsigned char &type)
{
    if (!m_dir)
        return false;
    while (dirent *entry = ::readdir(static_cast<DIR *>(m_dir))) {
        const char *n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        // The view points into the directory stream's own storage and holds only until the next
        // call.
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
    // The folder / with name a gives /a, and /x gives /x/a; an empty folder also gives /a.
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path.append(name);
    return path;
}
