/*
 * Holds one history for the whole process: history() loads it on first use, save() replaces it and
 * queues the write. A reference from history() shows later saves until forget() destroys the
 * object behind it.
 */
#include "SearchHistoryStore.h"

#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"

#include <QFile>

#include <optional>

namespace {

struct State
{
    std::optional<SearchHistory> history;
    bool damaged = false;
};

State &state()
{
    static State value;
    return value;
}

QString filePath()
{
    return SupportFiles::path(SearchHistory::fileName());
}

} // namespace

const SearchHistory &SearchHistoryStore::history()
{
    State &s = state();
    if (!s.history) {
        const QString path = SupportFiles::path(SearchHistory::fileName());
        // Asked before load(), which may move the file away; a file that was missing from the
        // start does not count as damaged.
        const bool existed = QFile::exists(path);
        s.history = SearchHistory::load();
        // The reader moves a file it cannot decode aside.
        s.damaged = existed && !QFile::exists(path);
    }
    return *s.history;
}

void SearchHistoryStore::save(const SearchHistory &history)
{
    state().history = history;
    const QString path = filePath();
    // The bytes are made here, so the writing lambda carries its own copies and does not read the
    // shared state.
    StoreSaver::of(path).save([path, bytes = history.toJson()] { return SupportFiles::writeAtomically(path, bytes); });
}

bool SearchHistoryStore::takeDamageNotice()
{
    (void)history();
    return std::exchange(state().damaged, false);
}

void SearchHistoryStore::waitForWrites()
{
    (void)StoreSaver::of(filePath()).waitUntilWritten(std::chrono::seconds(30));
}

void SearchHistoryStore::forget()
{
    // The next history() call reads the file, so a save still queued has to be waited for first.
    waitForWrites();
    state() = State{};
}
