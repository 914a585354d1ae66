#pragma once

#include <QtGlobal>

#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

// The one way the core runs work on threads of its own. A group owns its threads: its destructor asks them to
// stop (through the std::stop_token each one is given) and waits for them, so no thread of the core outlives
// what started it. Cancellation everywhere in the core is a std::stop_token; a default token never stops.
class WorkerGroup
{
public:
    WorkerGroup() = default;
    ~WorkerGroup();
    WorkerGroup(const WorkerGroup &) = delete;
    WorkerGroup &operator=(const WorkerGroup &) = delete;

    // A cap for work that keeps a core busy (hashing): as many workers as cores.
    static constexpr int everyCore = 1 << 16;

    // The cores this process may run on (those its CPU affinity allows, which a container or `taskset` may limit
    // to fewer than the machine has), as found when first asked.
    static int cores();
    // How many workers suit `jobs` independent pieces of work: at least 1, at most `cap`, never more than the
    // process's cores or than the pieces. The default cap suits work that waits on the file system.
    static int countFor(qint64 jobs, int cap = 8);

    // Starts one thread running `work`; it should return soon after its token asks it to stop.
    void start(std::function<void(std::stop_token)> work);
    // Starts `count` threads running `work(index, token)`, index 0 … count - 1.
    void start(int count, const std::function<void(int, std::stop_token)> &work);

    // Asks every thread to stop; `join` or the destructor then waits for them.
    void requestStop();
    // Waits until every started thread has ended.
    void join();

    // Runs `work(index)` for index 0 … count - 1 on `count` workers (the calling thread is one of them) and returns
    // when all have ended.
    static void run(int count, const std::function<void(int)> &work);

private:
    std::vector<std::jthread> m_threads;
};
