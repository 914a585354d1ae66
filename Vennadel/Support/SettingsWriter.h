#pragma once

#include "Base/Result.h"
#include "Config/Storage.h"
#include "Config/VennadelConfig.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>


// Changes to the settings file ("config.json") written off the main thread, one write at a time for the whole
// program: each goes into the file as it then stands, every key it does not change kept as the user wrote it (a
// missing file is made with the defaults first). Changes asked for while one is written go into the next write
// together, a later value of a key winning. The file is also read again through here, off the main thread and
// after every write asked for before. Main thread only.
class SettingsWriter : public QObject
{
    Q_OBJECT

public:
    static SettingsWriter *instance();
    ~SettingsWriter() override;

    // Writes `changes` (keys of the settings file and their new values) and `bindings` (VennadelConfig::changing).
    // `done` gets the outcome on the main thread once the write that took them ended.
    void change(const QJsonObject &changes, std::function<void(const Result<void> &)> done = {},
                const VennadelConfig::BindingChanges &bindings = {});
    // Reads the settings file (Storage::loadConfig: made or completed when needed) once every change asked for
    // before is written, and gives what it read to `done` on the main thread, unless `context` is gone by then.
    void reload(QObject *context, std::function<void(const Storage::ConfigLoad &loaded)> done);
    // Whether a write or a read is under way or asked for.
    bool isWriting() const { return m_writing; }
    // Writes the changes not written yet now, on this thread (when the application quits: they would be lost with
    // the process otherwise); the write on a worker that has not begun is taken into this one. Writes never
    // interleave.
    void flush();

    // The write itself: blocks; any thread. `superseded`, when set by the time the file is free, makes it a write
    // that flush() took over.
    static Result<void> write(const QJsonObject &changes, const VennadelConfig::BindingChanges &bindings = {},
                              const std::atomic<bool> *superseded = nullptr);

private:
    explicit SettingsWriter(QObject *parent);
    void writeNext();

    bool m_writing = false;
    QJsonObject m_pending;
    VennadelConfig::BindingChanges m_pendingBindings;
    QList<std::function<void(const Result<void> &)>> m_waiting;
    struct Reader
    {
        QPointer<QObject> context;
        std::function<void(const Storage::ConfigLoad &)> done;
    };
    QList<Reader> m_readers;
    // The changes of the write on the worker, and the flag that tells it flush() took them over.
    QJsonObject m_inFlight;
    VennadelConfig::BindingChanges m_inFlightBindings;
    std::shared_ptr<std::atomic<bool>> m_superseded;
};
