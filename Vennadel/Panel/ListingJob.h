#pragma once

#include "Base/BackgroundTask.h"
#include "Base/Error.h"
#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "ListingUpdate.h"
#include "Panel/Archives/ArchiveListing.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

// One listing of a folder on a thread of its own. Its partial lists reach the main thread at most once per
// 0.2 seconds (the newest one; older ones are dropped), its result exactly once: either to a main thread that
// waited for it (`wait`), or posted afterwards. Cancelling stops the lister at its next item; nothing of a
// cancelled job is delivered.
//
// Every list comes made ready for the panel's model (ListingUpdate), on a thread other than the lister's: a partial
// list compared with the partial list before it that the main thread took, the result with the last one taken,
// else with the list the job was given to compare with (the one shown when a folder is read again).
class ListingJob : public std::enable_shared_from_this<ListingJob>
{
public:
    struct Result
    {
        ListingUpdate update;
        std::optional<Error> error;
        // What an archive listing found (see ArchiveListing).
        std::shared_ptr<const ArchiveListing::Entered> archive;
    };
    using Work = std::function<Result(std::stop_token)>;
    using PartialHandler = std::function<void(ListingUpdate)>;
    // What the lists are compared with before any partial list was taken: the list shown, and its number.
    struct Base
    {
        FileItems items;
        quint64 number = 0;
    };
    // How often partial lists come (tests make them come at every group of items the lister reads).
    struct Pacing
    {
        double firstAfter = 0.15;
        double interval = 0.5;
        std::chrono::milliseconds apart { 200 };
    };
    static void setPacing(const Pacing &pacing);
    using ResultHandler = std::function<void(Result)>;

    // What the job hands over goes to `context`, and nothing once the context is destroyed.
    ListingJob(QObject *context, QString folder, bool showHidden, FileSort sort, std::optional<Base> base = std::nullopt);
    // A listing of what is not a folder (an archive): `work` runs on the job's thread and gives the result.
    ListingJob(QObject *context, Work work);

    // Starts the thread. `partial` and `finished` run on the context's (the main) thread; without `partial` no
    // partial list is made.
    void start(PartialHandler partial, ResultHandler finished);
    // Waits up to `timeout` for the result. Gives it when it came in time (and it is then not posted); otherwise
    // none, and the result is posted when it comes.
    std::optional<Result> wait(std::chrono::milliseconds timeout);
    void cancel();
    bool isCancelled() const { return m_stop.stop_requested(); }

private:
    void run(const BackgroundTask &task);
    void deliver(const BackgroundTask &task, Result result);
    void postPartial(const FileItems &items);

    QObject *m_context;
    QString m_folder;
    bool m_showHidden;
    FileSort m_sort;
    std::optional<Base> m_base;
    Pacing m_pacing;
    Work m_work;
    std::stop_source m_stop;
    PartialHandler m_partialHandler;
    ResultHandler m_resultHandler;

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::optional<Result> m_result;
    bool m_handedOver = false;
    std::optional<ListingUpdate> m_pendingPartial;
    // A partial list is being made ready or waits for the main thread.
    bool m_partialBusy = false;
    // The result is being made: no partial list is handed out any more.
    bool m_finishing = false;
    std::optional<Base> m_taken;
    std::chrono::steady_clock::time_point m_lastPartial {};
};
