#include "SettingsWriter.h"

#include "Base/Background.h"
#include "Config/Storage.h"
#include "Config/SupportFiles.h"
#include "Config/VennadelConfig.h"

#include <QCoreApplication>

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
    QObject *application = QCoreApplication::instance();
    if (auto *found = application->findChild<SettingsWriter *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new SettingsWriter(application);
}

Result<void> SettingsWriter::write(const QJsonObject &changes, const VennadelConfig::BindingChanges &bindings)
{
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
    if (m_pending.isEmpty() && m_pendingBindings.isEmpty() && m_waiting.isEmpty() && m_readers.isEmpty()) {
        m_writing = false;
        return;
    }
    m_writing = true;
    const QJsonObject changes = std::exchange(m_pending, {});
    const VennadelConfig::BindingChanges bindings = std::exchange(m_pendingBindings, {});
    QList<std::function<void(const Result<void> &)>> waiting = std::exchange(m_waiting, {});
    QList<Reader> readers = std::exchange(m_readers, {});
    const bool writing = !changes.isEmpty() || !bindings.isEmpty() || !waiting.isEmpty();
    const bool reading = !readers.isEmpty();
    struct Outcome
    {
        Result<void> written;
        Storage::ConfigLoad loaded;
    };
    Background::run(
        this,
        [changes, bindings, writing, reading] {
            Outcome outcome { writing ? write(changes, bindings) : Result<void>(), {} };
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
            writeNext();
        });
}
