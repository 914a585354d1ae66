#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <sys/types.h>

// How the bulk of a large file goes from one volume to another. The fastest way depends on the file systems, the
// kernel and the machine, so it is measured: the first large file copied between two volumes copies its first
// pieces by each candidate in turn, and the faster one copies the rest of it and every large file after it between
// the same two volumes, for the life of the process. Safe to use from any thread.
class LargeCopyWay
{
public:
    enum class Way {
        Kernel, // copy_file_range: the kernel copies (or shares, or has the server copy) the data itself
        ReadAhead, // read and write, with the reads on a worker of their own ahead of the writes
        Mapped, // the copy's pages mapped and read into straight by several workers (a memory file system)
        Plain, // read and write in turn on one thread, in large pieces (where the target is the slow side)
    };

    // Two volumes by their device numbers, and the kind of the target's file system (its statfs type), so that a
    // device number used again by another mount does not inherit the choice.
    struct Volumes
    {
        dev_t source = 0;
        dev_t target = 0;
        long targetType = 0;
        friend bool operator==(const Volumes &, const Volumes &) = default;
    };

    // The way measured for these volumes, or nothing when none was measured yet.
    static std::optional<Way> known(const Volumes &volumes);
    static void learn(const Volumes &volumes, Way way);
    // Drops every choice, so that the next large copy between any two volumes measures again.
    static void forget();

    // The choice between the kernel's way (taking `kernelSeconds` for some bytes, or nothing when the kernel does
    // not copy between these volumes) and `others` (each with its seconds for as many bytes): the fastest, the
    // kernel's way when it is no slower (it keeps one core busy at most and needs no memory of ours), else the
    // first listed of those that were fastest.
    static Way choose(std::optional<double> kernelSeconds, const std::vector<std::pair<Way, double>> &others);
};
