/*
 * Keeps one process-wide injector behind a mutex, with an atomic flag that lets `check` answer 0
 * without locking while none is installed.
 */
#include "Operations/IoFaults.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {
std::mutex injectorLock;
std::shared_ptr<IoFaults::Injector> installed;
std::atomic<bool> anyInstalled { false };
} // namespace

void IoFaults::install(Injector injector)
{
    std::lock_guard guard(injectorLock);
    installed = injector ? std::make_shared<Injector>(std::move(injector)) : nullptr;
    anyInstalled = bool(installed);
}

int IoFaults::check(Call call, const QByteArray &path)
{
    if (!anyInstalled.load(std::memory_order_relaxed))
        return 0;
    std::shared_ptr<Injector> injector;
    {
        std::lock_guard guard(injectorLock);
        // The copied pointer keeps the injector alive while it runs outside the lock, so it may
        // itself call `install`.
        injector = installed;
    }
    return injector ? (*injector)(call, path) : 0;
}
