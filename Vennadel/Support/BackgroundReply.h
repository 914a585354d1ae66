#pragma once

#include "WorkerThreads.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// The way back from a worker thread to a main-thread object that may be gone by then. The owner makes one guard
// and detaches it before it is destroyed; a worker posts through the guard, which does nothing once detached. The
// lock makes posting and detaching exclusive, so a worker never posts to a destroyed object. Posting is queued:
// the function runs on the receiver's thread, and not at all when the receiver is destroyed before it runs.
class BackgroundReply
{
public:
    explicit BackgroundReply(QObject *receiver)
        : m_receiver(receiver)
    {
    }

    void post(std::function<void()> function)
    {
        std::lock_guard lock(m_mutex);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, std::move(function), Qt::QueuedConnection);
    }

    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_receiver = nullptr;
    }

    // Runs `work` on a thread of its own (blocking calls on a dead mount must not hold a shared pool) and posts
    // `apply(result)` back through `reply`.
    template<typename Work, typename Apply>
    static void run(const std::shared_ptr<BackgroundReply> &reply, Work work, Apply apply)
    {
        WorkerThreads::start([reply, work = std::move(work), apply = std::move(apply)]() mutable {
            auto result = work();
            reply->post([apply = std::move(apply), result = std::move(result)]() mutable { apply(std::move(result)); });
        });
    }

private:
    std::mutex m_mutex;
    QObject *m_receiver;
};
