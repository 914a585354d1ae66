/*
 * Remembers, in one mutex-guarded list for the whole process, which way of copying was chosen for
 * a pair of volumes, and picks a way from timings. `choose` touches no shared state: its answer
 * reaches `known` only when a caller passes it to `learn`.
 */
#include "Operations/LargeCopyWay.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex choicesLock;

// A few pairs of volumes per process: a list is enough.
std::vector<std::pair<LargeCopyWay::Volumes, LargeCopyWay::Way>> &choices()
{
    static std::vector<std::pair<LargeCopyWay::Volumes, LargeCopyWay::Way>> instance;
    return instance;
}

} // namespace

std::optional<LargeCopyWay::Way> LargeCopyWay::known(const Volumes &volumes)
{
    std::lock_guard guard(choicesLock);
    for (const auto &[measured, way] : choices()) {
        if (measured == volumes)
            return way;
    }
    return std::nullopt;
}

void LargeCopyWay::learn(const Volumes &volumes, Way way)
{
    std::lock_guard guard(choicesLock);
    // Overwriting a matching entry keeps one per key, so `known` can stop at its first match.
    for (auto &[measured, known] : choices()) {
        if (measured == volumes) {
            known = way;
            return;
        }
    }
    choices().emplace_back(volumes, way);
}

void LargeCopyWay::forget()
{
    std::lock_guard guard(choicesLock);
    choices().clear();
}

LargeCopyWay::Way LargeCopyWay::choose(std::optional<double> kernelSeconds,
                                       const std::vector<std::pair<Way, double>> &others)
{
    if (others.empty())
        return Way::Kernel;
    const auto fastest = std::min_element(others.begin(), others.end(),
                                          [](const auto &a, const auto &b) { return a.second < b.second; });
    // With 2.0 s as the fastest other, a kernel time of 2.0 gives Kernel and 2.1 gives the other.
    return kernelSeconds && *kernelSeconds <= fastest->second ? Way::Kernel : fastest->first;
}
