/*
 * Keeps one history in a function-local optional, filled on first use and replaced by each save.
 */
#include "FolderHistoryStore.h"

#include "Config/StoreSaver.h"

#include <optional>

namespace {

std::optional<FolderHistory> &cached()
{
    static std::optional<FolderHistory> history;
    return history;
}

} // namespace

const FolderHistory &FolderHistoryStore::history()
{
    if (!cached())
        cached() = FolderHistory::load();
    return *cached();
}

void FolderHistoryStore::save(const FolderHistory &history)
{
    // Memory is updated first, so readers see the visit before the file is written; the writer
    // works on its own copy.
    cached() = history;
    const QString path = FolderHistory::defaultPath();
    StoreSaver::of(path).save([history, path] { return history.save(path); });
}

void FolderHistoryStore::record(const QString &folder, const QDateTime &when)
{
    FolderHistory updated = history();
    updated.record(folder, when);
    save(updated);
}

void FolderHistoryStore::forget()
{
    cached().reset();
}
