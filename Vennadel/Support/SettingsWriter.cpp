/*
 * Queues setting changes and runs them through one background job at a time. change() and reload()
 * add their request and call writeNext() when no job is under way; writeNext() moves the whole
 * queue into a job, whose completion calls it again until nothing is left. flush() goes around
 * this chain and writes on the calling thread, with the mutex taken in write() keeping the two
 * apart.
 */
#include "SettingsWriter.h"

#include "Base/Background.h"
#include "Config/Storage.h"
#include "Config/SupportFiles.h"
#include "Config/VennadelConfig.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// One lock for the process, as write() is static and can run on a worker and in flush() together.
// It is held from the read to the write back, so neither drops keys the other has just written.
std::mutex &writeLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

SettingsWriter::SettingsWriter(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("settingsWriter"));
}

SettingsWriter::~SettingsWriter()
{
}

SettingsWriter *SettingsWriter::instance()
{
    // The application object owns the writer, so it must exist before the first call.
    QObject *application = QCoreApplication::instance();
    if (auto *found = application->findChild<SettingsWriter *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new SettingsWriter(application);
}

Result<void> SettingsWriter::write(const QJsonObject &changes, const VennadelConfig::BindingChanges &bindings,
                                   const std::atomic<bool> *superseded)
{
    const std::lock_guard lock(writeLock());
    // Looked at only under the lock: a worker that waited here while flush() wrote would otherwise
    // put its older values over the newer ones.
    if (superseded && superseded->load())
        return {};
    // Reading the settings makes a missing file and completes one that lacks keys.
    (void)Storage::loadConfig();
    const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::configPath());
    if (!bytes)
        return bytes.error();
    const Result<QByteArray> changed = VennadelConfig::changing(changes, bindings, *bytes);
    if (!changed)
        return changed.error();
    return Storage::writeConfig(*changed);
}

void SettingsWriter::change(const QJsonObject &changes, std::function<void(const Result<void> &)> done,
                            const VennadelConfig::BindingChanges &bindings)
{
    // insert() replaces a queued key: {a: 1}, then {a: 2, b: 3} before the next job, are written
    // once as a = 2, b = 3.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        m_pending.insert(it.key(), it.value());
    for (auto it = bindings.begin(); it != bindings.end(); ++it)
        m_pendingBindings.insert(it.key(), it.value());
    m_waiting.append(std::move(done));
    if (!m_writing)
        writeNext();
}

void SettingsWriter::reload(QObject *context, std::function<void(const Storage::ConfigLoad &)> done)
{
    m_readers.append({ context, std::move(done) });
    if (!m_writing)
        writeNext();
}

void SettingsWriter::writeNext()
{
    // The last job has ended, so flush() must not take its changes over any more.
    m_inFlight = {};
    m_inFlightBindings = {};
    if (m_pending.isEmpty() && m_pendingBindings.isEmpty() && m_waiting.isEmpty() && m_readers.isEmpty()) {
        m_writing = false;
        return;
    }
    m_writing = true;
    const QJsonObject changes = std::exchange(m_pending, {});
    const VennadelConfig::BindingChanges bindings = std::exchange(m_pendingBindings, {});
    QList<std::function<void(const Result<void> &)>> waiting = std::exchange(m_waiting, {});
    QList<Reader> readers = std::exchange(m_readers, {});
    // A callback without changes still goes through write(), while a reload alone only reads.
    const bool writing = !changes.isEmpty() || !bindings.isEmpty() || !waiting.isEmpty();
    const bool reading = !readers.isEmpty();
    m_inFlight = changes;
    m_inFlightBindings = bindings;
    // A new flag for each job, so that one set by flush() cannot cancel a later job.
    m_superseded = std::make_shared<std::atomic<bool>>(false);
    struct Outcome
    {
        Result<void> written;
        Storage::ConfigLoad loaded;
    };
    Background::run(
        this,
        [changes, bindings, writing, reading, superseded = m_superseded] {
            Outcome outcome { writing ? write(changes, bindings, superseded.get()) : Result<void>(), {} };
            if (reading)
                outcome.loaded = Storage::loadConfig();
            return outcome;
        },
        [this, waiting = std::move(waiting), readers = std::move(readers)](const Outcome &outcome) {
            for (const auto &done : waiting) {
                if (done)
                    done(outcome.written);
            }
            for (const Reader &reader : readers) {
                if (reader.context && reader.done)
                    reader.done(outcome.loaded);
            }
            // Comes after the callbacks: m_writing is still true while they run, so a change()
            // made inside one is only queued, then picked up here.
            writeNext();
        });
}

void SettingsWriter::flush()
{
    if (m_pending.isEmpty() && m_pendingBindings.isEmpty() && m_inFlight.isEmpty() && m_inFlightBindings.isEmpty())
        return;
    // A worker already past its check keeps the lock, so write() below waits for it and then
    // applies the same changes again with the newer ones.
    if (m_superseded)
        m_superseded->store(true);
    // The changes on the worker first, the newer ones over them.
    QJsonObject changes = std::exchange(m_inFlight, {});
    VennadelConfig::BindingChanges bindings = std::exchange(m_inFlightBindings, {});
    const QJsonObject pending = std::exchange(m_pending, {});
    for (auto it = pending.begin(); it != pending.end(); ++it)
        changes.insert(it.key(), it.value());
    const VennadelConfig::BindingChanges pendingBindings = std::exchange(m_pendingBindings, {});
    for (auto it = pendingBindings.begin(); it != pendingBindings.end(); ++it)
        bindings.insert(it.key(), it.value());
    const Result<void> written = write(changes, bindings);
    const QList<std::function<void(const Result<void> &)>> waiting = std::exchange(m_waiting, {});
    for (const auto &done : waiting) {
        if (done)
            done(written);
    }
}
