#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// A small pool that walks folder trees in parallel, for transfers measuring what they place and for the tool
// engines (search, folder size, space usage, folder comparison). Each worker keeps its own depth-first stack of
// folders; a worker that runs dry takes the oldest (shallowest, hence largest) half of another worker's stack, even
// while that worker is busy inside a visit. The
// caller's thread only waits: it runs `tick` about every 20 ms and once more at the end, so that it can pass
// results on. A stop request ends the walk: no folder is visited after it, and visits under way see `stopped()`.
// Symbolic links are never followed.
class ParallelWalker
{
public:
    struct Folder
    {
        std::string path; // as bytes, without a trailing "/" (except for "/" itself)
        int depth = 0;
        std::int64_t id = -1; // free for the visitor: for example the index of a record of the folder
        dev_t device = 0;
        void *record = nullptr; // free for the visitor, like `id`
    };

    class Context
    {
    public:
        // Schedules a folder for a visit, on this worker's stack.
        void push(Folder folder);
        bool stopped() const;
        int worker() const { return m_worker; }

    private:
        friend class ParallelWalker;
        struct Shared;
        Shared *m_shared = nullptr;
        int m_worker = 0;
    };

    using Visit = std::function<void(const Folder &folder, Context &context)>;
    // Progress on the calling thread; it does not decide whether the walk goes on.
    using Tick = std::function<void()>;

    // Visits `roots` and every folder pushed by the visits on `workers` threads (at least 1). Gives false when
    // `stop` was requested before every folder had been visited.
    static bool run(std::vector<Folder> roots, int workers, const Visit &visit, std::stop_token stop,
                    const Tick &tick = {});

    // The pool size for a walk, whose number of folders is not known ahead: WorkerGroup's policy with at most `cap`.
    static int workersFor(int cap);

    // Reads one folder; a symbolic link at its path is followed only when `followLink` is set (for the folder a
    // walk starts at, which the user chose). Entries "." and ".." are skipped.
    class Reader
    {
    public:
        explicit Reader(const std::string &path, bool followLink = false);
        ~Reader();
        Reader(const Reader &) = delete;
        Reader &operator=(const Reader &) = delete;

        bool isOpen() const { return m_dir != nullptr; }
        int fd() const { return m_fd; }
        // The errno of a folder that could not be opened.
        int error() const { return m_error; }
        // The next entry's name and its d_type (DT_UNKNOWN when the file system does not tell); false at the end.
        bool next(std::string_view &name, unsigned char &type);

    private:
        void *m_dir = nullptr;
        int m_fd = -1;
        int m_error = 0;
    };

    // "a/b" + "c" with one "/" between.
    static std::string join(const std::string &folder, std::string_view name);
};
