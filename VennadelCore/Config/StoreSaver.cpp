/*
 * Collects write requests for a file and runs them in batches on a background lane, so that quick
 * successive changes share one delay. save and change queue a request, schedule starts the timer,
 * flush hands the queue to the lane, and finished passes the outcomes on. `of` shares one saver
 * per path. The timer belongs to the saver's thread, so requests and flushes have to be made
 * there.
 */
#include "Config/StoreSaver.h"

#include "Base/Background.h"
#include "Config/SupportFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QThread>

#include <mutex>

namespace {

std::mutex reportLock;
std::function<void(const Error &)> &reporter()
{
    static std::function<void(const Error &)> report;
    return report;
}

// Set once the event loop ends: from then on every save is written at once.
bool &quitting()
{
    static bool ending = false;
    return ending;
}

// The savers are children of the application object and are deleted with it; QPointer then turns
// null, and `of` makes a new one.
QHash<QString, QPointer<StoreSaver>> &savers()
{
    static QHash<QString, QPointer<StoreSaver>> made;
    return made;
}

} // namespace

StoreSaver &StoreSaver::of(const QString &path)
{
    QPointer<StoreSaver> &saver = savers()[path];
    if (!saver)
        saver = new StoreSaver(path, std::chrono::milliseconds(250), QCoreApplication::instance());
    return *saver;
}

// Only starts the writes and does not wait for them; waitUntilWritten does that for one saver.
void StoreSaver::flushAll()
{
    for (const QPointer<StoreSaver> &saver : std::as_const(savers())) {
        if (saver)
            saver->flush();
    }
}

bool StoreSaver::allIdle()
{
    for (const QPointer<StoreSaver> &saver : std::as_const(savers())) {
        if (saver && !saver->isIdle())
            return false;
    }
    return true;
}

void StoreSaver::reportTo(std::function<void(const Error &)> report)
{
    std::lock_guard lock(reportLock);
    reporter() = std::move(report);
}

StoreSaver::StoreSaver(QString path, std::chrono::milliseconds delay, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(int(delay.count()));
    connect(&m_delay, &QTimer::timeout, this, &StoreSaver::flush);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            quitting() = true;
            flush();
        });
    }
}

StoreSaver::~StoreSaver()
{
    flush();
}

void StoreSaver::save(Work work)
{
    // A save replaces whatever is still waiting, so three saves within the delay end in one write,
    // the last.
    m_pending.clear();
    m_pending.append({ std::move(work), nullptr, false, {} });
    schedule();
}

void StoreSaver::change(Work work, QObject *context, Done done)
{
    // Whether a context was given is stored separately, because a null pointer later could also
    // mean that the context was destroyed.
    m_pending.append({ std::move(work), context, context != nullptr, std::move(done) });
    schedule();
}

void StoreSaver::schedule()
{
    // A running timer is not restarted, so steady changes can't put off the write: the delay
    // counts from the first waiting request.
    if (quitting() || QCoreApplication::closingDown())
        flush();
    else if (!m_delay.isActive())
        m_delay.start();
}

void StoreSaver::flush()
{
    m_delay.stop();
    if (m_pending.isEmpty())
        return;
    // Empties the queue before the work starts, so requests made meanwhile form the next batch.
    const QList<Request> batch = std::exchange(m_pending, {});
    QList<Work> works;
    for (const Request &request : batch)
        works.append(request.work);
    ++m_writing;
    // The lane writes one batch after the other, in the order they were asked for.
    Background::run(
        m_lane, this,
        [works, path = m_path] {
            QList<Result<void>> outcomes;
            for (const Work &work : works) {
                outcomes.append(work());
                if (!outcomes.last())
                    qWarning().noquote() << "Vennadel:" << SupportFiles::problemLine(outcomes.last().error());
            }
            return outcomes;
        },
        [this, batch](const QList<Result<void>> &outcomes) { finished(batch, outcomes); });
}

bool StoreSaver::waitUntilWritten(std::chrono::milliseconds limit)
{
    // Requests still waiting for the timer are not on the lane yet, so waiting without this flush
    // would miss them.
    flush();
    return m_lane.waitForIdle(limit);
}

void StoreSaver::finished(const QList<Request> &batch, const QList<Result<void>> &outcomes)
{
    --m_writing;
    std::function<void(const Error &)> report;
    {
        // Copies the function under the lock and calls it after release, so a report may itself
        // call reportTo without a deadlock.
        std::lock_guard lock(reportLock);
        report = reporter();
    }
    for (qsizetype i = 0; i < batch.size() && i < outcomes.size(); ++i) {
        // A change with a `done` of its own is reported by whoever asked for it.
        const Request &request = batch[i];
        if (request.done) {
            // When the context is gone the outcome is dropped, and the general report does not get
            // it either.
            if (!request.hasContext || request.context)
                request.done(outcomes[i]);
        } else if (!outcomes[i] && report) {
            report(outcomes[i].error());
        }
    }
}
