/*
 * Runs file jobs on one thread each and decides when each may start, from the volumes it touches
 * and the entries ahead of it. A job goes through add(), which queues it; the finder thread, which
 * looks up its volumes; startPass(), which starts what may run; and ended(), which removes the
 * entry, calls its completion and makes the next pass. Both kinds of worker thread hand their
 * results back through queued calls, so the entries, running ids, meters and threads are touched
 * on the queue's own thread and need no lock. Only the two deques shared with the finder are
 * guarded by m_findLock. After shutdown() the queue accepts and starts nothing more.
 */
#include "Operations/TransferQueue.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Config/SizeFormat.h"
#include "Operations/PosixFs.h"

#include <QLocale>

#include <algorithm>

#include <cmath>

TransferQueue::TransferQueue(QObject *parent)
    : QObject(parent)
{
    // The timer is only set up here; changed() starts it with the first entry and stops it when
    // the queue is empty.
    m_refreshTimer.setInterval(250);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        measure();
        if (onChange)
            onChange();
    });
}

TransferQueue::~TransferQueue()
{
    // Done in the destructor's body, while all members still exist, because the finder and job
    // threads use this object until they are joined.
    shutdown();
}

void TransferQueue::shutdown()
{
    // Set before anything else, so that calls already posted by the threads and delivered later
    // return at once in ended() and foundVolumes().
    m_shutDown = true;
    m_finder.requestStop();
    m_finder.join();
    // All jobs are cancelled before the first join. The threads then wind down side by side, where
    // cancelling and joining one by one would add up their waits.
    for (const Entry &entry : std::as_const(m_entries))
        entry.job->cancel();
    m_threads.clear(); // joins: each cancelled job returns soon and cleans up after itself
    m_entries.clear();
    m_running.clear();
    m_throughput.clear();
    m_whenEmpty = nullptr;
    m_refreshTimer.stop();
}

void TransferQueue::add(const std::shared_ptr<TransferJob> &job, const ConflictHandler &onConflict,
                        Completion completion)
{
    add(
        job, [onConflict](const Conflict &conflict, std::stop_token) { return onConflict(conflict); },
        std::move(completion));
}

void TransferQueue::add(const std::shared_ptr<TransferJob> &job, Completion completion)
{
    add(job, TransferJob::ConflictQuestion([](const Conflict &, std::stop_token) { return ConflictResolution::stop(); }),
        std::move(completion));
}

void TransferQueue::add(const std::shared_ptr<TransferJob> &job, TransferJob::ConflictQuestion onConflict,
                        Completion completion)
{
    if (m_shutDown) {
        // After shutdown the job is cancelled and dropped, and its completion is not called.
        job->cancel();
        return;
    }
    // Decided when the job is added, before any thread can run it; a later change of
    // verifiesCopies affects only jobs added after it.
    job->verifies =
        verifiesCopies && (job->kind() == TransferJob::Kind::Copy || job->kind() == TransferJob::Kind::Move);
    // The empty volume set means "not known yet" here, not "touches no volume"; the false flag
    // keeps startPass() from reading it as disjoint from everything.
    m_entries.append({ job, {}, false, std::move(onConflict), std::move(completion) });
    {
        std::lock_guard guard(m_findLock);
        m_toFind.push_back(job);
    }
    m_findWork.notify_one();
    // The finder starts with the first job. The notify above may come before the thread exists,
    // but nothing is lost, since the wait checks the deque before it sleeps.
    if (!m_finderStarted) {
        m_finderStarted = true;
        m_finder.start([this](std::stop_token stop) { findVolumes(stop); });
    }
    // No pass is made here: the new entry cannot start until its volumes are known, and
    // foundVolumes() makes the pass then.
    changed();
}

void TransferQueue::findVolumes(std::stop_token stop)
{
    for (;;) {
        std::shared_ptr<TransferJob> job;
        {
            std::unique_lock guard(m_findLock);
            if (!m_findWork.wait(guard, stop, [this] { return !m_toFind.empty(); }))
                return;
            job = std::move(m_toFind.front());
            m_toFind.pop_front();
        }
        // Called without the lock, so that a slow lookup does not block add() on the queue's
        // thread.
        QSet<QString> volumes = job->volumes();
        // The result goes over under the lock, not inside the queued call: the queue's own lock is inside Qt,
        // where ThreadSanitizer cannot see it order the finder's writes before the reads of this thread.
        {
            std::lock_guard guard(m_findLock);
            m_found.emplace_back(std::move(job), std::move(volumes));
        }
        QMetaObject::invokeMethod(this, [this] { takeFoundVolumes(); }, Qt::QueuedConnection);
    }
}

void TransferQueue::takeFoundVolumes()
{
    std::deque<std::pair<std::shared_ptr<TransferJob>, QSet<QString>>> found;
    {
        std::lock_guard guard(m_findLock);
        // The results are swapped out and handled without the lock, because foundVolumes() can
        // call onChange, and a handler that adds a job would lock the same mutex again. Since one
        // call takes all the results there are, a later queued call may find none.
        found.swap(m_found);
    }
    for (const auto &[job, volumes] : found)
        foundVolumes(job, volumes);
}

void TransferQueue::foundVolumes(const std::shared_ptr<TransferJob> &job, const QSet<QString> &volumes)
{
    if (m_shutDown)
        return;
    // A job cancelled in the meantime has no entry left and matches nothing. A job queued twice
    // gets both entries filled by the first result.
    for (Entry &entry : m_entries) {
        if (entry.job == job && !entry.volumesKnown) {
            entry.volumes = volumes;
            entry.volumesKnown = true;
        }
    }
    startPass();
    changed();
}

bool TransferQueue::knowsAllVolumes() const
{
    for (const Entry &entry : m_entries) {
        if (!entry.volumesKnown)
            return false;
    }
    return true;
}

// Walks the queue from the front and starts each entry that shares no volume with those it must
// wait for. Say copy A on x and y runs, followed by copy B on y, copy C on z and steps D and E on
// y. B waits for A, C starts, D starts because no step is ahead of it, and E waits for D.
void TransferQueue::startPass()
{
    if (m_shutDown)
        return;
    QSet<QString> ahead; // of every entry so far
    QSet<QString> stepsAhead; // of the steps so far
    const QList<Entry> entries = m_entries;
    for (const Entry &entry : entries) {
        if (!entry.volumesKnown)
            return; // may share a volume with anything behind it
        const bool step = !entry.job->isListed();
        if (!m_running.contains(entry.job->id()) && !(step ? stepsAhead : ahead).intersects(entry.volumes))
            start(entry);
        // Added whether the entry runs, has just started or still waits, so that a later entry
        // cannot overtake a waiting one on the same volume.
        ahead.unite(entry.volumes);
        if (step)
            stepsAhead.unite(entry.volumes);
    }
}

void TransferQueue::start(const Entry &entry)
{
    // Marked as running before the thread exists; the next pass relies on this id to not start the
    // entry a second time.
    m_running.insert(entry.job->id());
    m_throughput.insert(entry.job->id(), Throughput());
    // The thread only runs the job and posts its end; a post that finds the queue gone is dropped with it.
    m_threads.emplace_back(entry.job->id(), std::jthread([this, job = entry.job, onConflict = entry.onConflict] {
                               const Result<void> outcome = job->run(onConflict);
                               // Posted rather than called directly, since ended() joins this very
                               // thread and must run on the queue's own.
                               QMetaObject::invokeMethod(
                                   this, [this, job, outcome] { ended(job, outcome); }, Qt::QueuedConnection);
                           }));
}

void TransferQueue::ended(const std::shared_ptr<TransferJob> &job, const Result<void> &outcome)
{
    if (m_shutDown)
        return;
    for (auto it = m_threads.begin(); it != m_threads.end(); ++it) {
        if (it->first == job->id()) {
            m_threads.erase(it); // joins a thread that has posted its last act
            break;
        }
    }
    m_running.remove(job->id());
    m_throughput.remove(job->id());
    Completion completion;
    // Goes from the back, so that removing an entry does not shift those still to be visited. If
    // the job was queued more than once, all its entries go, but only one completion is kept and
    // called.
    for (qsizetype i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].job == job) {
            if (!completion)
                completion = m_entries[i].completion;
            m_entries.removeAt(i);
        }
    }
    // Called when the entry is already gone, so the completion sees the queue without this job and
    // may add others to it.
    if (completion)
        completion(job, outcome);
    startPass();
    changed();
}

void TransferQueue::changed()
{
    if (onChange)
        onChange();
    if (m_entries.isEmpty() && m_whenEmpty) {
        // Moved out and cleared before the call, because the callback may change the queue and
        // come back into this method, or set a new callback that must not be wiped afterwards.
        auto then = std::move(m_whenEmpty);
        m_whenEmpty = nullptr;
        then();
    }
    // The entries are looked at again, since the callbacks above may have added some.
    if (!m_entries.isEmpty()) {
        // Starting an active QTimer restarts its interval, so changes that come faster than every
        // 250 ms would keep putting off the tick.
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    } else {
        m_refreshTimer.stop();
    }
}

void TransferQueue::measure(Throughput::Clock::time_point now)
{
    for (const Entry &entry : std::as_const(m_entries)) {
        auto meter = m_throughput.find(entry.job->id());
        if (!m_running.contains(entry.job->id()) || meter == m_throughput.end())
            continue;
        const TransferJob::Snapshot snapshot = entry.job->snapshot();
        // The meter is reset during a pause instead of fed, so that the standstill does not count
        // as a slow stretch.
        if (snapshot.state == TransferJob::State::Paused)
            meter->reset();
        else
            meter->record(snapshot.bytesDone, now);
    }
}

void TransferQueue::cancel(const std::shared_ptr<TransferJob> &job)
{
    job->cancel();
    // A running job is only told to stop; its entry stays until ended() removes it and calls the
    // completion. For a waiting job no thread will ever report an end, so both happen here, with
    // success as the outcome.
    if (!m_running.contains(job->id())) {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].job == job) {
                const Completion completion = m_entries[i].completion;
                // The completion was copied first because this destroys the entry. The loop ends
                // right after the call, since the completion may change the list.
                m_entries.removeAt(i);
                if (completion)
                    completion(job, Result<void>());
                break;
            }
        }
    }
    changed();
}

void TransferQueue::togglePause(const std::shared_ptr<TransferJob> &job)
{
    const TransferJob::Snapshot snapshot = job->snapshot();
    // A pause that is requested but has not taken effect yet counts as paused, so a second toggle
    // takes it back.
    if (snapshot.isPauseRequested || snapshot.state == TransferJob::State::Paused)
        job->resume();
    else
        job->pause();
    auto meter = m_throughput.find(job->id());
    if (meter != m_throughput.end())
        meter->reset();
    changed();
}

void TransferQueue::cancelAll(std::function<void()> then)
{
    // jobs() returns a list of its own, so cancel() can remove entries while this loop runs.
    for (const std::shared_ptr<TransferJob> &job : jobs()) {
        if (!m_running.contains(job->id()))
            cancel(job);
    }
    // With nothing running, no end will be reported that could trigger the callback later, so it
    // is called at once.
    if (m_running.isEmpty()) {
        if (then)
            then();
        return;
    }
    for (const Entry &entry : std::as_const(m_entries)) {
        if (m_running.contains(entry.job->id()))
            entry.job->cancel();
    }
    // Kept until changed() finds no entries left, which happens after the last running job has
    // gone through ended().
    m_whenEmpty = std::move(then);
}

QList<std::shared_ptr<TransferJob>> TransferQueue::jobs() const
{
    QList<std::shared_ptr<TransferJob>> started, waiting;
    for (const Entry &entry : m_entries) {
        if (entry.job->isListed())
            (m_running.contains(entry.job->id()) ? started : waiting).append(entry.job);
    }
    return started + waiting;
}

bool TransferQueue::isEmpty() const
{
    return std::none_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return entry.job->isListed(); });
}

QString TransferQueue::formatBytes(qint64 bytes)
{
    // The file style used for sizes everywhere in the program: decimal units.
    return sizeFormatString(SizeFormat::Short, bytes);
}

std::optional<QString> TransferQueue::pace(const std::shared_ptr<TransferJob> &job) const
{
    const TransferJob::Snapshot snapshot = job->snapshot();
    const auto meter = m_throughput.constFind(job->id());
    if (snapshot.state != TransferJob::State::Running || meter == m_throughput.constEnd())
        return std::nullopt;
    const std::optional<double> rate = meter->bytesPerSecond();
    // Also keeps the division below from having a zero divisor.
    if (!rate || *rate <= 0)
        return std::nullopt;
    const QString speed = CoreText::format(CoreText::tr("%@/s"), { formatBytes(qint64(*rate)) });
    if (snapshot.bytesTotal <= 0)
        return speed;
    // With 780 MB left at 12 MB/s this gives 65 seconds, shown as "01:05". The lower bound of zero
    // covers a job that has done more bytes than its total says.
    const double seconds = std::max<double>(0, double(snapshot.bytesTotal - snapshot.bytesDone)) / *rate;
    const qint64 whole = qint64(std::llround(seconds));
    QString time;
    // From an hour on the two fields are hours and minutes instead of minutes and seconds: 3599
    // gives "59:59", while 3725 gives "01:02".
    if (whole >= 3600)
        time = QStringLiteral("%1:%2").arg(whole / 3600, 2, 10, QChar('0')).arg((whole % 3600) / 60, 2, 10, QChar('0'));
    else
        time = QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QChar('0')).arg(whole % 60, 2, 10, QChar('0'));
    return CoreText::format(CoreText::tr("%@ · %@ left"), { speed, time });
}

QString TransferQueue::title(const TransferJob &job)
{
    QString destination = NativePath::displayText(PosixFs::fileName(job.destination()));
    // The root folder has no last path component, so its name comes out empty.
    if (destination.isEmpty())
        destination = QStringLiteral("/");
    const QStringList sources = job.sources();
    const QString object = sources.size() == 1
        ? CoreText::format(CoreText::tr("“%@”"), { NativePath::displayText(PosixFs::fileName(sources.first())) })
        : CoreText::format(CoreText::tr("%lld items"), { qlonglong(sources.size()) });
    switch (job.kind()) {
    case TransferJob::Kind::Copy:
        return CoreText::format(CoreText::tr("Copying %@ to %@"), { object, destination });
    case TransferJob::Kind::Move:
        return CoreText::format(CoreText::tr("Moving %@ to %@"), { object, destination });
    case TransferJob::Kind::Extract:
        return CoreText::format(CoreText::tr("Extracting %@ to %@"), { object, destination });
    case TransferJob::Kind::Delete:
        return CoreText::format(CoreText::tr("Deleting %@ from %@"), { object, destination });
    case TransferJob::Kind::Step:
        break; // not listed
    }
    return {};
}

QString TransferQueue::statusText(const TransferJob::Snapshot &snapshot, TransferJob::Kind kind)
{
    using Phase = TransferJob::Snapshot::Phase;
    using State = TransferJob::State;
    const QLocale locale;
    QString progress;
    // Deletes are measured in items, everything else in bytes. The text is built before the state
    // is looked at because both running and paused jobs show it.
    if (kind == TransferJob::Kind::Delete) {
        if (snapshot.phase == Phase::Counting)
            progress = snapshot.itemsTotal < 1 ? CoreText::tr("Looking for items…")
                                               : CoreText::format(CoreText::tr("Looking for items… %@ found"),
                                                                  { locale.toString(snapshot.itemsTotal) });
        else
            progress = CoreText::format(CoreText::tr("%@ of %@ items"),
                                        { locale.toString(snapshot.itemsDone), locale.toString(snapshot.itemsTotal) });
    } else if (snapshot.bytesTotal < 1) {
        // A total below one byte also occurs when there is nothing but empty files to copy, so
        // such a job shows this text instead of "0 of 0".
        progress = CoreText::tr("Preparing…");
    } else {
        progress = CoreText::format(CoreText::tr("%@ of %@"),
                                    { formatBytes(snapshot.bytesDone), formatBytes(snapshot.bytesTotal) });
    }
    switch (snapshot.state) {
    case State::Waiting:
        return snapshot.isPauseRequested ? CoreText::tr("Paused, waiting") : CoreText::tr("Waiting");
    case State::Running:
        // Returned before the phase is looked at, so a delete shows neither a retry nor the
        // current name.
        if (kind == TransferJob::Kind::Delete)
            return progress;
        switch (snapshot.phase) {
        case Phase::Retrying:
            return CoreText::format(CoreText::tr("The network went away, trying again (%lld)…"),
                                    { qlonglong(snapshot.retry) });
        case Phase::Verifying:
            return CoreText::format(CoreText::tr("Checking the copy of %@"),
                                    { NativePath::displayText(snapshot.currentName) });
        case Phase::Counting:
            return progress;
        case Phase::Copying:
            return snapshot.currentName.isEmpty()
                ? progress
                : progress + QStringLiteral(" · ") + NativePath::displayText(snapshot.currentName);
        }
        return progress;
    case State::Paused:
        return CoreText::format(CoreText::tr("Paused · %@"), { progress });
    case State::Finished:
        return CoreText::tr("Done");
    case State::Cancelled:
        return CoreText::tr("Cancelled");
    case State::Failed:
        return snapshot.failureMessage;
    }
    // Reached only with a state value outside the enumerators above.
    return progress;
}
