#pragma once

#include "Base/BackgroundLane.h"
#include "Base/Error.h"
#include "Base/Result.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Saves one file of the support folder (a history, the favourites, the windows) off the main thread, where the
// atomic write and its flush to the disk cannot hold the window. A save stands for the whole file and replaces
// every save still pending; a change (a read-modify-write, such as adding a favourite) comes after what is pending.
// What is asked for within `delay` of the first request, or while an earlier batch is being written, goes to the
// disk in one batch. A failure leaves the file as it was and is reported: a line in the log at once, and
// reportTo()'s function on the main thread (the application shows a toast). The program's end writes what is
// pending (as the event loop ends) and waits for it. Main thread, but for the work, which runs on a thread of
// the saver's own, one batch after the other.
class StoreSaver : public QObject
{
public:
    using Work = std::function<Result<void>()>;
    using Done = std::function<void(const Result<void> &outcome)>;

    // The saver of the support file `path`, made on first use; it lives as long as the application object.
    static StoreSaver &of(const QString &path);
    // Starts writing what every saver made by of() has pending (the application's end and a logout call it once
    // their last saves are asked for).
    static void flushAll();
    // Whether no saver made by of() has anything pending or being written.
    static bool allIdle();
    // Where failures are reported on the main thread (besides the log); none: the log only.
    static void reportTo(std::function<void(const Error &error)> report);

    explicit StoreSaver(QString path, std::chrono::milliseconds delay = std::chrono::milliseconds(250),
                        QObject *parent = nullptr);
    // Writes what is pending (without waiting for it).
    ~StoreSaver() override;

    QString path() const { return m_path; }

    // Replaces what is pending with `work`, which writes the whole file.
    void save(Work work);
    // Adds `work`, which changes the file, after what is pending; `done` runs on the main thread with its outcome
    // once the batch it is in is written, unless `context` is gone by then (a failure with a `done` is reported
    // there instead of to reportTo()'s function).
    void change(Work work, QObject *context = nullptr, Done done = {});
    // Starts writing what is pending now instead of after the delay.
    void flush();
    // Whether nothing is pending or being written.
    bool isIdle() const { return m_pending.isEmpty() && m_writing == 0; }
    // For tests: writes what is pending and waits until it is written, at most `limit` (the outcome still comes
    // through the event loop); false when it is not written by then.
    bool waitUntilWritten(std::chrono::milliseconds limit);

private:
    struct Request
    {
        Work work;
        QPointer<QObject> context;
        bool hasContext = false;
        Done done;
    };

    void schedule();
    void finished(const QList<Request> &batch, const QList<Result<void>> &outcomes);

    QString m_path;
    QList<Request> m_pending;
    int m_writing = 0; // batches under way
    QTimer m_delay;
    BackgroundLane m_lane { 1 };
};
