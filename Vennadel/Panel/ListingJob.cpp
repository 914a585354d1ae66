#include "ListingJob.h"

#include "Base/Background.h"
#include "Files/DirectoryLister.h"

ListingJob::ListingJob(QObject *context, QString folder, bool showHidden, FileSort sort)
    : m_context(context)
    , m_folder(std::move(folder))
    , m_showHidden(showHidden)
    , m_sort(sort)
{
}

ListingJob::ListingJob(QObject *context, Work work)
    : m_context(context)
    , m_showHidden(false)
    , m_work(std::move(work))
{
}

void ListingJob::start(PartialHandler partial, ResultHandler finished)
{
    m_partialHandler = std::move(partial);
    m_resultHandler = std::move(finished);
    Background::run(m_context, [self = shared_from_this()](const BackgroundTask &task) { self->run(task); });
}

void ListingJob::run(const BackgroundTask &task)
{
    const std::stop_token stop = m_stop.get_token();
    if (m_work) {
        Result result = m_work(stop);
        if (!stop.stop_requested())
            deliver(task, std::move(result));
        return;
    }
    auto listed =
        DirectoryLister::stream(m_folder, m_showHidden, m_sort, 0.5, 0.15, stop, [&](const FileItems &items) {
            if (!stop.stop_requested())
                postPartial(task, items);
        });
    if (stop.stop_requested())
        return;
    Result result;
    if (listed)
        result.items = std::move(listed).value();
    else
        result.error = listed.error();
    deliver(task, std::move(result));
}

void ListingJob::deliver(const BackgroundTask &task, Result result)
{
    std::unique_lock lock(m_mutex);
    if (m_handedOver) {
        lock.unlock();
        auto self = shared_from_this();
        task.post([self, result = std::move(result)]() mutable {
            if (!self->isCancelled())
                self->m_resultHandler(std::move(result));
        });
        return;
    }
    m_result = std::move(result);
    m_done.notify_all();
}

void ListingJob::postPartial(const BackgroundTask &task, const FileItems &items)
{
    std::lock_guard lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    if (m_partialPosted || now - m_lastPartial < std::chrono::milliseconds(200))
        return;
    m_pendingPartial = items;
    m_partialPosted = true;
    m_lastPartial = now;
    task.post([self = shared_from_this()] {
        std::optional<FileItems> partial;
        {
            std::lock_guard lock(self->m_mutex);
            partial = std::move(self->m_pendingPartial);
            self->m_pendingPartial.reset();
            self->m_partialPosted = false;
        }
        if (partial && !self->isCancelled())
            self->m_partialHandler(*partial);
    });
}

std::optional<ListingJob::Result> ListingJob::wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    m_done.wait_for(lock, timeout, [this] { return m_result.has_value(); });
    if (m_result) {
        auto result = std::move(m_result);
        m_result.reset();
        return result;
    }
    m_handedOver = true;
    return std::nullopt;
}

void ListingJob::cancel()
{
    m_stop.request_stop();
}
