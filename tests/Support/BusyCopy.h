#pragma once

#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Support/TempTree.h"

#include <chrono>
#include <memory>
#include <thread>

namespace VennadelTest {

// A copy that waits for the answer to a conflict keeps its window's queue busy until it is cancelled (then it
// stops without writing anything). It copies src/x into dst/, which holds an x already.
inline std::shared_ptr<TransferJob> busyCopy(TransferQueue &queue, TempTree &tree)
{
    auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.file("src/x", "1") },
                                             tree.folder("dst"));
    tree.file("dst/x", "2");
    queue.add(
        job,
        [](const Conflict &, std::stop_token stop) {
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ConflictResolution::stop();
        },
        [](const std::shared_ptr<TransferJob> &, const Result<void> &) {});
    return job;
}

} // namespace VennadelTest
