#pragma once

#include "Base/Result.h"
#include "Files/ArchiveEntry.h"
#include "Operations/Conflict.h"
#include "Operations/ItemFailure.h"
#include "Operations/ItemPlacement.h"
#include "Operations/UndoableOperation.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

// One background file operation: a copy or move of items into a folder, an extraction of archive entries into a
// folder, a permanent deletion, or one step of a command that changes files (a trash, a rename, a creation, a
// compression, an undo), which the transfers view does not list. The queue runs it on a worker thread with `run`;
// any thread may read its `snapshot` and pause, resume or cancel it. Everything a transfer writes it writes under
// hidden temporary names first; what it replaced goes to the trash and is listed in the snapshot, so that undo can
// bring it back.
class TransferJob
{
public:
    // Answers a conflict on the job's thread. It may block until the user has answered, and must return soon
    // once `stop` is requested (the job was cancelled, or the application quits); its answer then counts as
    // "stop". `askingThrough` makes one that hands the question to another thread and waits for the reply.
    using ConflictQuestion = std::function<ConflictResolution(const Conflict &, std::stop_token stop)>;
    // Hands a question to the thread that asks the user (a window's main thread), with the function to call
    // with the answer. The reply may come at any time and from any thread, also after the job stopped waiting.
    using ConflictPoster = std::function<void(const Conflict &, std::function<void(const ConflictResolution &)> reply)>;
    static ConflictQuestion askingThrough(ConflictPoster post);

    enum class Kind { Copy, Move, Extract, Delete, Step };
    enum class State { Waiting, Running, Paused, Finished, Failed, Cancelled };

    struct Snapshot
    {
        enum class Phase { Copying, Counting, Verifying, Retrying };

        State state = State::Waiting;
        qint64 bytesDone = 0;
        qint64 bytesTotal = 0;
        int itemsDone = 0;
        int itemsTotal = 0;
        QString currentName;
        bool isPauseRequested = false;
        QList<ItemPlacement> placements;
        Phase phase = Phase::Copying;
        int retry = 0; // the number of the coming retry while the phase is Retrying, from 1
        QString failureMessage; // the message of the state Failed
        // Existing items that a "replace" answer moved to the trash: their old place and their place in the trash.
        QList<ItemPlacement> replaced;
        // Archive entries that an extraction refused to write (a ".." path, a link leading out of the destination,
        // a device, anything below such a link), by their paths in the archive, with why. The other items are
        // extracted all the same.
        QList<ItemFailure> refused;
        // Items that a copy left out (special files it could not make, such as device nodes for a user), each named.
        QList<ItemFailure> skipped;

        double fraction() const;
        bool isMeasured() const;
        bool operator==(const Snapshot &other) const = default;
    };

    TransferJob(Kind kind, const QStringList &items, const QString &destination);
    static std::shared_ptr<TransferJob> extracting(const QStringList &paths, const QString &archive,
                                                   const ArchiveEntries &entries, const QString &destination);
    static std::shared_ptr<TransferJob> deleting(const QStringList &items);
    // A step of a command: `work` runs once on the job's thread (not at all when the job is cancelled before it
    // starts) and gives the job's outcome; what else it finds it leaves where its caller reads it. The queue orders
    // it by the volumes of `items` and `folder`.
    using Work = std::function<Result<void>(std::stop_token stop)>;
    static std::shared_ptr<TransferJob> step(const QStringList &items, const QString &folder, Work work);

    TransferJob(const TransferJob &) = delete;
    TransferJob &operator=(const TransferJob &) = delete;

    QUuid id() const { return m_id; }
    Kind kind() const { return m_kind; }
    QStringList sources() const { return m_sources; }
    QString destination() const { return m_destination; }
    QString archive() const { return m_archive; }
    // Whether the transfers view lists it: every job but a step.
    bool isListed() const { return m_kind != Kind::Step; }

    // Compare each copy with its original before it counts as placed (set before the job starts).
    bool verifies = false;
    // Waits before the first, second and third retry of a copy that failed with a network error.
    QList<double> retryDelays = { 2, 5, 10 };
    // Waits between attempts of a deletion's listing or removal that failed with a network error.
    QList<double> deletionRetryDelays = { 0.5, 1, 2, 4 };
    // Threads that copy the files of different folders of one item at once.
    int copyWorkers = 8;

    Snapshot snapshot() const;
    void pause();
    void resume();
    // Asks the job to stop: its state becomes Cancelled and its stop token is requested, which also ends a wait
    // for the answer to a conflict question.
    void cancel();
    std::stop_token stopToken() const { return m_stop.get_token(); }

    // Runs the whole job once, blocking (never call it on the main thread). Succeeds when the job finished or
    // was cancelled (a "stop" answer counts as cancelled); fails with the error that ended it otherwise, after
    // the state has become Failed with its text. `onConflict` is asked whenever a target name is taken.
    Result<void> run(const ConflictQuestion &onConflict);
    // The same with a handler that answers at once.
    Result<void> run(const ConflictHandler &onConflict);

    // The keys of the volumes the job reads and writes (mount points, links resolved), for the queue's
    // ordering; the mount table is read once.
    QSet<QString> volumes() const;

    // What undo should reverse after the job: its placements, after the items it replaced come back from the
    // trash (a group of the trash of the replaced items and the copy or move). Nothing for deletions.
    std::optional<UndoableOperation> undoableOperation() const;

private:
    TransferJob(Kind kind);

    bool gate(); // blocks while paused; false once cancelled
    void waitWhilePaused();
    bool waitFor(double seconds); // false when cancelled during the wait
    bool isCancelled() const;
    void setFinished();

    // The bytes to transfer, in all and per item (`m_sizes`), before the first item is placed.
    void measure();
    // Places one item of `size` bytes (or skips it as the conflict answer says). Fails with what ends the job: an
    // error, or FileOperationError::stopped() for a "stop" answer; succeeds also when the job was cancelled
    // meanwhile.
    Result<void> transfer(const QString &source, const std::optional<QString> &archivePath, qint64 size,
                          const ConflictQuestion &onConflict);
    Conflict::Item incoming(const QString &source, const std::optional<QString> &archivePath) const;
    // The identity of the item a step placed at its target, or nothing when the job stopped before it was placed.
    using Placed = std::optional<FileIdentity>;
    Result<Placed> copyRetrying(const QString &source, const QString &target, qint64 bytesBefore, bool flush);
    Result<Placed> extract(const QString &path, const QString &target);
    Result<void> runDeletion();
    // Records a failure (or a stop) in the snapshot; what run() then gives back.
    Result<void> failed(const Error &error);

    QUuid m_id;
    Kind m_kind;
    QStringList m_sources;
    QString m_destination;
    QString m_archive;
    QStringList m_archivePaths;
    ArchiveEntries m_archiveEntries;
    QList<qint64> m_sizes; // of each source or archive entry, as measured at the start
    Work m_work; // a step's

    mutable std::mutex m_lock;
    std::condition_variable m_condition;
    std::stop_source m_stop; // requested by cancel()
    Snapshot m_current;
};
