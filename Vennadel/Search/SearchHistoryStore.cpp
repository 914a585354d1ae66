#include "SearchHistoryStore.h"

#include "Base/Background.h"
#include "Config/SupportFiles.h"

#include <QFile>

#include <condition_variable>
#include <mutex>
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

// The writes on worker threads: each carries a number, and only the newest one still waiting writes.
struct Writes
{
    std::mutex mutex;
    std::condition_variable idle;
    quint64 newest = 0;
    int running = 0;
};

Writes &writes()
{
    static Writes value;
    return value;
}

} // namespace

const SearchHistory &SearchHistoryStore::history()
{
    State &s = state();
    if (!s.history) {
        const QString path = SupportFiles::path(SearchHistory::fileName());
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
    Writes &w = writes();
    quint64 number = 0;
    {
        std::lock_guard lock(w.mutex);
        number = ++w.newest;
        ++w.running;
    }
    Background::start([number, bytes = history.toJson()] {
        Writes &w = writes();
        std::unique_lock lock(w.mutex);
        if (number == w.newest)
            (void)SupportFiles::writeAtomically(SupportFiles::path(SearchHistory::fileName()), bytes);
        --w.running;
        w.idle.notify_all();
    });
}

bool SearchHistoryStore::takeDamageNotice()
{
    (void)history();
    return std::exchange(state().damaged, false);
}

void SearchHistoryStore::waitForWrites()
{
    Writes &w = writes();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&w] { return w.running == 0; });
}

void SearchHistoryStore::forget()
{
    waitForWrites();
    state() = State{};
}
