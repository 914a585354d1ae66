/*
 * Keeps the panels' remembered settings in memory on the main thread and moves them to and from an
 * INI file on background workers. A setter changes the value in memory and notes its key; the
 * first load merges the file's contents beneath whatever was changed before it finished, and
 * nothing is written until then. Writing copies the noted entries into a mutex-guarded map shared
 * with one worker, which empties it round by round. Each load carries a generation number, so that
 * an answer overtaken by a reset is dropped.
 */
#include "PanelDefaults.h"

#include "Base/Background.h"
#include "Config/SupportFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QVariantMap>

#include <condition_variable>
#include <mutex>

namespace {

const QString widthsKey = QStringLiteral("PanelColumnWidths");
const QString historyKey = QStringLiteral("MaskHistory");
const QString expressionKey = QStringLiteral("MaskSelectionIsRegularExpression");
const QString batchRenameKey = QStringLiteral("BatchRenameSettings");
constexpr qsizetype historyLimit = 16;

struct Read
{
    QVariantMap widths;
    QStringList history;
    bool expression = false;
    QVariant batchRename;
};

// Reads the file system: called off the main thread only.
Read readDefaults()
{
    const QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    // A key the file lacks gives an empty map, an empty list, false or an invalid variant: the
    // values a fresh object starts with.
    return { defaults.value(widthsKey).toMap(), defaults.value(historyKey).toStringList(),
             defaults.value(expressionKey, false).toBool(), defaults.value(batchRenameKey) };
}

} // namespace

// The values waiting to be written, and whether a worker writes them.
struct PanelDefaults::Writing
{
    std::mutex mutex;
    std::condition_variable idle;
    // Whole entries by key, so a later value replaces one not yet picked up: three width changes
    // during a write cost one more round, which stores the last widths.
    QVariantMap pending;
    bool running = false;
};

PanelDefaults::PanelDefaults(QObject *parent)
    : QObject(parent)
    , m_writing(std::make_shared<Writing>())
{
    setObjectName(QStringLiteral("panelDefaults"));
}

PanelDefaults::~PanelDefaults()
{
}

PanelDefaults *PanelDefaults::instance()
{
    QObject *application = QCoreApplication::instance();
    // The application owns the single instance, so one must exist before this is called, and the
    // instance goes with it.
    if (auto *found = application->findChild<PanelDefaults *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new PanelDefaults(application);
}

void PanelDefaults::load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    const quint64 generation = ++m_loadGeneration;
    Background::run(this, [] { return readDefaults(); }, [this, generation](Read read) {
        // A reset after the read began has raised the generation and cleared the flags itself, so
        // this answer must leave them alone.
        if (generation != m_loadGeneration)
            return;
        m_loading = false;
        m_loaded = true;
        // What the file says, then what was changed while it was read.
        m_widths.clear();
        for (auto it = read.widths.cbegin(); it != read.widths.cend(); ++it)
            m_widths.insert(it.key(), it.value().toInt());
        for (auto it = m_widthsSet.cbegin(); it != m_widthsSet.cend(); ++it)
            m_widths.insert(it.key(), it.value());
        m_widthsSet.clear();
        m_maskHistory = m_maskHistoryCleared ? QStringList() : read.history;
        m_maskHistoryCleared = false;
        // Walked from oldest to newest, since each mask is put in front. With a, b in the file and
        // c, a remembered (c newest), a goes first, then c, which gives c, a, b without a
        // duplicate.
        for (auto mask = m_masksRemembered.crbegin(); mask != m_masksRemembered.crend(); ++mask) {
            m_maskHistory.removeAll(*mask);
            m_maskHistory.prepend(*mask);
        }
        m_maskHistory = m_maskHistory.mid(0, historyLimit);
        m_masksRemembered.clear();
        // Single values need no record of their own: a noted key means the one in memory wins over
        // the file's.
        if (!m_changed.contains(expressionKey))
            m_maskIsRegularExpression = read.expression;
        if (!m_changed.contains(batchRenameKey))
            m_batchRenameSettings = read.batchRename;
        // A slot that sets a value here finds m_loaded true and writes at once. That empties
        // m_changed, so the check below then has nothing left to write.
        Q_EMIT loaded();
        if (!m_changed.isEmpty())
            write();
    });
}

std::optional<int> PanelDefaults::columnWidth(const QString &column) const
{
    const auto found = m_widths.constFind(column);
    return found == m_widths.cend() ? std::nullopt : std::optional(*found);
}

void PanelDefaults::setColumnWidth(const QString &column, int width)
{
    // A column without a width equals no number, so its first width is taken; setting the same one
    // again causes no write.
    if (columnWidth(column) == width)
        return;
    m_widths.insert(column, width);
    if (!m_loaded)
        m_widthsSet.insert(column, width);
    changed(widthsKey);
}

void PanelDefaults::rememberMask(const QString &mask)
{
    m_maskHistory.removeAll(mask);
    m_maskHistory.prepend(mask);
    m_maskHistory = m_maskHistory.mid(0, historyLimit);
    if (!m_loaded) {
        m_masksRemembered.removeAll(mask);
        m_masksRemembered.prepend(mask);
    }
    changed(historyKey);
}

void PanelDefaults::clearMaskHistory()
{
    m_maskHistory.clear();
    if (!m_loaded) {
        // Masks remembered before the clear go with it, while those remembered afterwards are
        // still merged, onto an empty list instead of the file's.
        m_masksRemembered.clear();
        m_maskHistoryCleared = true;
    }
    changed(historyKey);
}

void PanelDefaults::setMaskIsRegularExpression(bool on)
{
    m_maskIsRegularExpression = on;
    changed(expressionKey);
}

void PanelDefaults::setBatchRenameSettings(const QVariantMap &settings)
{
    m_batchRenameSettings = settings;
    changed(batchRenameKey);
}

void PanelDefaults::changed(const QString &key)
{
    if (!m_changed.contains(key))
        m_changed.append(key);
    // Nothing is written before the file is read: a whole entry written then would drop what it holds.
    if (m_loaded)
        write();
    else
        load();
}

void PanelDefaults::write()
{
    QVariantMap values;
    for (const QString &key : std::as_const(m_changed)) {
        if (key == widthsKey) {
            QVariantMap widths;
            for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
                widths.insert(it.key(), it.value());
            values.insert(key, widths);
        } else if (key == historyKey) {
            values.insert(key, m_maskHistory);
        } else if (key == expressionKey) {
            values.insert(key, m_maskIsRegularExpression);
        } else if (key == batchRenameKey) {
            values.insert(key, m_batchRenameSettings);
        }
    }
    m_changed.clear();
    // The worker holds its own reference, so the shared state stays valid even if this object is
    // destroyed during a write.
    std::shared_ptr<Writing> writing = m_writing;
    {
        std::lock_guard lock(writing->mutex);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            writing->pending.insert(it.key(), it.value());
        // A running worker checks pending again under this mutex before it stops, so it finds what
        // was just added. Starting a second one would have two writing the same file.
        if (writing->running)
            return;
        writing->running = true;
    }
    // One worker writes what waits until nothing does; changes made meanwhile go into its next round.
    Background::start([writing] {
        for (;;) {
            QVariantMap next;
            {
                std::lock_guard lock(writing->mutex);
                if (writing->pending.isEmpty()) {
                    // Cleared under the same lock as the check for emptiness. With a gap between
                    // them, a change could be added, see a worker still running, and be left
                    // unwritten.
                    writing->running = false;
                    writing->idle.notify_all();
                    return;
                }
                // Taking the whole map lets the file be written with the mutex free, so a setter
                // on the main thread doesn't wait for the disk.
                next = std::exchange(writing->pending, {});
            }
            QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
            for (auto it = next.cbegin(); it != next.cend(); ++it)
                defaults.setValue(it.key(), it.value());
            defaults.sync();
            if (defaults.status() != QSettings::NoError)
                qWarning().noquote() << "Vennadel: the panel's defaults were not written to"
                                     << SupportFiles::userDefaultsPath();
        }
    });
}

void PanelDefaults::forgetForTesting()
{
    PanelDefaults *defaults = instance();
    {
        std::unique_lock lock(defaults->m_writing->mutex);
        defaults->m_writing->idle.wait_for(lock, std::chrono::seconds(10),
                                           [&] { return !defaults->m_writing->running; });
    }
    defaults->m_loaded = false;
    defaults->m_loading = false;
    // Makes a read still under way count as outdated, so its answer can't fill the values cleared
    // here.
    ++defaults->m_loadGeneration;
    defaults->m_widths.clear();
    defaults->m_maskHistory.clear();
    defaults->m_maskIsRegularExpression = false;
    defaults->m_batchRenameSettings = QVariant();
    defaults->m_changed.clear();
    defaults->m_widthsSet.clear();
    defaults->m_masksRemembered.clear();
    defaults->m_maskHistoryCleared = false;
}
