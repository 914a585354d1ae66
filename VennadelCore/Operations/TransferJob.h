#pragma once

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
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

// One background file operation: a copy or move of items into a folder, an extraction of archive entries into a
// folder, or a permanent deletion. The queue runs it on a worker thread with `run`; any thread may read its
// `snapshot` and pause, resume or cancel it. Everything it writes it writes under hidden temporary names first;
// what it replaced goes to the trash and is listed in the snapshot, so that undo can bring it back.
class TransferJob
{
public:
    enum class Kind { Copy, Move, Extract, Delete };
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

    TransferJob(const TransferJob &) = delete;
    TransferJob &operator=(const TransferJob &) = delete;

    QUuid id() const { return m_id; }
    Kind kind() const { return m_kind; }
    QStringList sources() const { return m_sources; }
    QString destination() const { return m_destination; }
    QString archive() const { return m_archive; }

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
    void cancel();

    // Runs the whole job once, blocking (never call it on the main thread). Returns when the job finished or was
    // cancelled (a "stop" answer counts as cancelled); throws the error that ended it otherwise, after the state
    // has become Failed with its message. `onConflict` is asked whenever a target name is taken.
    void run(const ConflictHandler &onConflict);

    // The keys of the volumes the job reads and writes (mount points), for the queue's ordering.
    QSet<QString> volumes() const;
    static QString volumeKey(const QString &path);

    // What undo should reverse after the job: its placements, after the items it replaced come back from the
    // trash (a group of the trash of the replaced items and the copy or move). Nothing for deletions.
    std::optional<UndoableOperation> undoableOperation() const;

private:
    TransferJob(Kind kind);

    bool gate(); // blocks while paused; false once cancelled
    bool waitFor(double seconds); // false when cancelled during the wait
    bool isCancelled() const;
    void setFinished();

    void measure();
    void transfer(const QString &source, const std::optional<QString> &archivePath, const ConflictHandler &onConflict);
    Conflict::Item incoming(const QString &source, const std::optional<QString> &archivePath) const;
    bool copyRetrying(const QString &source, const QString &target, qint64 bytesBefore, bool flush,
                      FileIdentity *placed);
    bool extract(const QString &path, const QString &target, FileIdentity *placed);
    void runDeletion();

    QUuid m_id;
    Kind m_kind;
    QStringList m_sources;
    QString m_destination;
    QString m_archive;
    QStringList m_archivePaths;
    ArchiveEntries m_archiveEntries;

    mutable std::mutex m_lock;
    std::condition_variable m_condition;
    std::stop_source m_stop; // requested by cancel()
    Snapshot m_current;
};
