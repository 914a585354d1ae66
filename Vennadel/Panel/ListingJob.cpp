/*
 * Lists a folder, or runs the given work, on a background thread and hands the outcome to the main
 * thread. The lister's partial lists are prepared on further threads and posted; the result is
 * either picked up by a waiting caller or posted. One mutex guards what these threads share, and a
 * stop source ends them early. Call start first and then wait, as only a wait that runs out allows
 * the result to be posted.
 */
#include "ListingJob.h"

#include "Base/Background.h"
#include "Files/DirectoryLister.h"

#include <QScopeGuard>

namespace {

std::mutex pacingMutex;
ListingJob::Pacing pacing;

ListingJob::Pacing currentPacing()
{
    std::lock_guard lock(pacingMutex);
    return pacing;
}

} // namespace

void ListingJob::setPacing(const Pacing &chosen)
{
    std::lock_guard lock(pacingMutex);
    pacing = chosen;
}

// The pacing is copied here, so a later setPacing leaves this job as it is.
ListingJob::ListingJob(QObject *context, QString folder, bool showHidden, FileSort sort, std::optional<Base> base)
    : m_context(context)
    , m_folder(std::move(folder))
    , m_showHidden(showHidden)
    , m_sort(sort)
    , m_base(std::move(base))
    , m_pacing(currentPacing())
{
}

ListingJob::ListingJob(QObject *context, Work work)
    : m_context(context)
    , m_showHidden(false)
    , m_work(std::move(work))
{
}

// The job must be held by a shared_ptr, as shared_from_this needs one; the task's copy keeps it
// alive while it runs. The handlers are set before the thread starts and are read without the
// lock.
void ListingJob::start(PartialHandler partial, ResultHandler finished)
{
    m_partialHandler = std::move(partial);
    m_resultHandler = std::move(finished);
    Background::run(m_context, [self = shared_from_this()](const BackgroundTask &task) { self->run(task); });
}

void ListingJob::run(const BackgroundTask &task)
{
    // The lists compared with are let go on this thread: the last reference to a long one may be the job's, and
    // the main thread that drops the job must not be the one that frees it.
    const auto release = qScopeGuard([this] {
        std::lock_guard lock(m_mutex);
        m_taken.reset();
        m_base.reset();
        m_pendingPartial.reset();
    });
    const std::stop_token stop = m_stop.get_token();
    if (m_work) {
        Result result = m_work(stop);
        if (!stop.stop_requested())
            deliver(task, std::move(result));
        return;
    }
    DirectoryLister::Partial partial;
    if (m_partialHandler) {
        partial = [this, &stop](const FileItems &items) {
            if (!stop.stop_requested())
                postPartial(items);
        };
    }
    auto listed = DirectoryLister::stream(m_folder, m_showHidden, m_sort, m_pacing.interval, m_pacing.firstAfter,
                                          stop, partial);
    if (stop.stop_requested())
        return;
    std::optional<Base> base;
    bool afterPartial = false;
    {
        // From here on no partial list is handed out: one still waiting for the main thread is dropped, so that
        // the result is compared with the last list the main thread really took.
        std::lock_guard lock(m_mutex);
        m_finishing = true;
        m_pendingPartial.reset();
        // Set when the main thread has already taken a partial list of this job. That list is then
        // what the panel has, so it takes precedence over the one given at construction.
        afterPartial = m_taken.has_value();
        base = m_taken ? m_taken : m_base;
    }
    Result result;
    if (listed) {
        FileItems items = std::move(listed).value();
        result.update = base ? ListingUpdate::prepared(std::move(items), m_sort, &base->items, base->number,
                                                       afterPartial, stop)
                             : ListingUpdate::prepared(std::move(items), m_sort);
    } else {
        // A failed listing still carries a prepared empty list beside the error.
        result.error = listed.error();
        result.update = ListingUpdate::prepared({}, m_sort);
    }
    base.reset();
    if (stop.stop_requested())
        return;
    deliver(task, std::move(result));
}

// The flag is read under the lock in which wait sets it, so a result arriving just as the wait
// runs out goes one way only: stored for wait, or posted.
void ListingJob::deliver(const BackgroundTask &task, Result result)
{
    std::unique_lock lock(m_mutex);
    if (m_handedOver) {
        lock.unlock();
        auto self = shared_from_this();
        task.post([self, result = std::move(result)]() mutable {
            // Asked again on the main thread, since the job may be cancelled between the post and
            // this call.
            if (!self->isCancelled())
                self->m_resultHandler(std::move(result));
        });
        return;
    }
    m_result = std::move(result);
    m_done.notify_all();
}

// Runs on the lister's thread and drops the list while another is under way, once the result is
// being made, or too soon after the last one. With 200 ms apart, a list 150 ms after the last
// accepted one is dropped, while one after 250 ms passes if that one has been taken.
void ListingJob::postPartial(const FileItems &items)
{
    std::optional<Base> base;
    {
        std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        if (m_partialBusy || m_finishing || now - m_lastPartial < m_pacing.apart)
            return;
        m_partialBusy = true;
        m_lastPartial = now;
        // Before any partial list is taken this is empty, and the list is prepared without
        // comparison, even when the job was given a base.
        base = m_taken;
    }
    // The list is made ready on a thread of its own: the lister reads on meanwhile.
    Background::run(m_context, [self = shared_from_this(), items, base = std::move(base)](
                                   const BackgroundTask &task) mutable {
        const std::stop_token stop = self->m_stop.get_token();
        ListingUpdate update = base ? ListingUpdate::prepared(std::move(items), self->m_sort, &base->items,
                                                              base->number, true, stop)
                                    : ListingUpdate::prepared(std::move(items), self->m_sort);
        base.reset();
        {
            std::lock_guard lock(self->m_mutex);
            // The busy flag stays set here, which does no harm: a finishing or cancelled job wants
            // no further partial list.
            if (self->m_finishing || stop.stop_requested())
                return;
            self->m_pendingPartial = std::move(update);
        }
        task.post([self] {
            std::optional<ListingUpdate> partial;
            {
                std::lock_guard lock(self->m_mutex);
                // Empty when the result overtook this list; the handler is then not called and
                // nothing is recorded as taken.
                partial = std::move(self->m_pendingPartial);
                self->m_pendingPartial.reset();
                self->m_partialBusy = false;
                if (partial)
                    self->m_taken = Base{ partial->items, partial->number };
            }
            if (partial && !self->isCancelled())
                self->m_partialHandler(std::move(*partial));
        });
    });
}

// Gives a stored result at once, even with a timeout of zero. After a timeout the result goes to
// the handler, so a second wait would get nothing. A job cancelled before its result is stored
// lets the wait run its full length.
std::optional<ListingJob::Result> ListingJob::wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    m_done.wait_for(lock, timeout, [this] { return m_result.has_value(); });
    if (m_result) {
        auto result = std::move(m_result);
        // A moved-from optional still counts as set, so it is cleared to give the result out once.
        m_result.reset();
        return result;
    }
    m_handedOver = true;
    return std::nullopt;
}

// Only asks for the stop and returns at once; the threads notice it at their next check.
void ListingJob::cancel()
{
    m_stop.request_stop();
}
