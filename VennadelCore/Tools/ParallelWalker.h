#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A small pool that walks folder trees in parallel for the tool engines (search, folder size, space usage).
// Each worker keeps its own depth-first stack of folders; a worker that runs dry takes work from a shared stack
// that busy workers fill with their oldest (shallowest, hence largest) folders. The caller's thread only waits:
// it runs `tick` about every 20 ms and once more at the end, so that it can pass results on and ask its own
// cancellation test; when `tick` answers false the walk stops. Symbolic links are never followed.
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
        // Schedules a folder for a visit, on this worker's stack first.
        void push(Folder folder);
        bool stopped() const;
        int worker() const { return m_worker; }

    private:
        friend class ParallelWalker;
        struct Shared;
        Shared *m_shared = nullptr;
        std::vector<Folder> *m_stack = nullptr;
        int m_worker = 0;
    };

    using Visit = std::function<void(const Folder &folder, Context &context)>;
    using Tick = std::function<bool()>;

    // Visits `roots` and every folder pushed by the visits on `threads` workers (at least 1). Gives false when
    // `tick` stopped the walk.
    static bool run(std::vector<Folder> roots, int threads, const Visit &visit, const Tick &tick);

    // The default pool size: 8 for stat-heavy walks, fewer on small machines.
    static int defaultThreads(int wanted = 8);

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
        // The next entry's name and its d_type (DT_UNKNOWN when the file system does not tell); false at the end.
        bool next(std::string_view &name, unsigned char &type);

    private:
        void *m_dir = nullptr;
        int m_fd = -1;
    };

    // "a/b" + "c" with one "/" between.
    static std::string join(const std::string &folder, std::string_view name);
};
