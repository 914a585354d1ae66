#pragma once

#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Support/TempTree.h"

#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace TransfersTest {

// A conflict question that holds its job running until it is opened (or the job is stopped), then skips.
struct Hold
{
    std::mutex lock;
    std::condition_variable_any opened;
    bool open = false;
    bool asked = false;

    void release()
    {
        {
            std::lock_guard guard(lock);
            open = true;
        }
        opened.notify_all();
    }
    bool wasAsked()
    {
        std::lock_guard guard(lock);
        return asked;
    }
    TransferJob::ConflictQuestion question()
    {
        return [this](const Conflict &, std::stop_token stop) {
            std::unique_lock guard(lock);
            asked = true;
            opened.wait(guard, stop, [this] { return open; });
            return ConflictResolution::skip();
        };
    }
};

// A copy of `name` from src/ into dest/, where dest/ holds an item of that name already.
inline std::shared_ptr<TransferJob> conflictingCopy(VennadelTest::TempTree &tree, const QString &name)
{
    tree.file(QStringLiteral("src/") + name, "new");
    tree.file(QStringLiteral("dest/") + name, "old!");
    return std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList{ tree.path(QStringLiteral("src/") + name) },
                                         tree.path(QStringLiteral("dest")));
}

inline bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 20000);
}

} // namespace TransfersTest
