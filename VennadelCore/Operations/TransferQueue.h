#pragma once

#include "Base/WorkerGroup.h"
#include "Operations/Throughput.h"
#include "Operations/TransferJob.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

// A window's queue of the jobs that change files. Jobs run in the order of addition per volume (told apart by
// mount) and in parallel across volumes: an entry starts only when its volumes are disjoint from those of every
// entry ahead of it, running or waiting; a command's step (a rename, a trash, ...) waits only for the steps ahead of
// it, so that it never waits for a long copy, while a copy waits for the steps ahead of it too. A job's volumes are
// found off the main thread (finding them stats its paths, which can block on a server that went away); until they
// are known, the job and every entry behind it wait. Each job runs
// on a thread that the queue owns; the queue itself lives on the main
// thread, and completions are called there. No job outlives the queue: `shutdown` (and the destructor) cancels
// every job, which also ends a wait for the answer to a conflict question, and waits until all have ended.
class TransferQueue : public QObject
{
    Q_OBJECT

public:
    // Called once when the entry leaves the queue, with what the job's run gave (success for a cancelled job).
    using Completion = std::function<void(const std::shared_ptr<TransferJob> &job, const Result<void> &outcome)>;

    explicit TransferQueue(QObject *parent = nullptr);
    ~TransferQueue() override;

    void add(const std::shared_ptr<TransferJob> &job, TransferJob::ConflictQuestion onConflict,
             Completion completion);
    void add(const std::shared_ptr<TransferJob> &job, const ConflictHandler &onConflict, Completion completion);
    // A job that asks no question (a step).
    void add(const std::shared_ptr<TransferJob> &job, Completion completion);
    // Adds a step (TransferJob::step) that runs `work` and hands what it gives to `deliver` on the main thread,
    // unless the step was cancelled before it ran or `context` is gone by then.
    template<typename Work, typename Deliver>
    void addStep(const QStringList &items, const QString &folder, QObject *context, Work work, Deliver deliver)
    {
        using Outcome = std::invoke_result_t<Work &>;
        auto outcome = std::make_shared<std::optional<Outcome>>();
        auto job = TransferJob::step(items, folder, [work = std::move(work), outcome](std::stop_token) mutable {
            outcome->emplace(work());
            return Result<void>();
        });
        add(job, [outcome, context = QPointer<QObject>(context), deliver = std::move(deliver)](
                     const std::shared_ptr<TransferJob> &, const Result<void> &) mutable {
            if (*outcome && context)
                deliver(std::move(**outcome));
        });
    }
    void cancel(const std::shared_ptr<TransferJob> &job);
    void togglePause(const std::shared_ptr<TransferJob> &job);
    void cancelAll(std::function<void()> then);
    // For the application's quit: cancels every job and returns when all their threads have ended (a cancelled
    // copy has removed its temporary by then). No completion is called and nothing starts afterwards.
    void shutdown();

    // The jobs the transfers view lists (all but steps): started ones first, then waiting ones, each in queue order.
    QList<std::shared_ptr<TransferJob>> jobs() const;
    // Whether no listed job is queued (steps may be).
    bool isEmpty() const;
    // Whether no job at all is queued.
    bool isIdle() const { return m_entries.isEmpty(); }
    bool isRunning(const std::shared_ptr<TransferJob> &job) const { return m_running.contains(job->id()); }
    // Whether the volumes of every entry are known, so that the order of the queue is settled.
    bool knowsAllVolumes() const;
    bool hasRefreshTimer() const { return m_refreshTimer.isActive(); }

    // "12 MB/s · 01:05 left" for a running job with a rate, else nothing.
    std::optional<QString> pace(const std::shared_ptr<TransferJob> &job) const;
    static QString title(const TransferJob &job);
    static QString statusText(const TransferJob::Snapshot &snapshot, TransferJob::Kind kind);
    static QString formatBytes(qint64 bytes);

    bool verifiesCopies = false;
    std::function<void()> onChange;

    // Feeds the byte-rate meters once (the refresh timer does this four times a second).
    void measure(Throughput::Clock::time_point now = Throughput::Clock::now());

private:
    struct Entry
    {
        std::shared_ptr<TransferJob> job;
        QSet<QString> volumes;
        bool volumesKnown = false;
        TransferJob::ConflictQuestion onConflict;
        Completion completion;
    };

    void findVolumes(std::stop_token stop);
    void foundVolumes(const std::shared_ptr<TransferJob> &job, const QSet<QString> &volumes);
    // Takes what the finder found (on the queue's thread).
    void takeFoundVolumes();
    void startPass();
    void start(const Entry &entry);
    void ended(const std::shared_ptr<TransferJob> &job, const Result<void> &outcome);
    void changed();

    QList<Entry> m_entries;
    QSet<QUuid> m_running;
    QTimer m_refreshTimer;
    std::function<void()> m_whenEmpty;
    QHash<QUuid, Throughput> m_throughput;
    std::vector<std::pair<QUuid, std::jthread>> m_threads; // one per started job, joined when it has ended
    bool m_shutDown = false;
    bool m_finderStarted = false;
    // Jobs whose volumes the finder thread is to find, in the order of addition.
    std::mutex m_findLock;
    std::condition_variable_any m_findWork;
    std::deque<std::shared_ptr<TransferJob>> m_toFind;
    std::deque<std::pair<std::shared_ptr<TransferJob>, QSet<QString>>> m_found;
    WorkerGroup m_finder;
};
