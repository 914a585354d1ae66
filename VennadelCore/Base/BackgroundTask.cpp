#include "Base/BackgroundTask.h"

#include <QObject>

#include <condition_variable>
#include <mutex>

namespace {

// One function on its way to a task's context, with the token that tells whether it may still run.
struct Delivery
{
    std::stop_token stop;
    std::shared_ptr<std::function<void()>> function;
};

// The sender of a task's deliveries. A queued connection from it to the context carries each one: Qt breaks the
// connection and drops the calls still queued when the context is destroyed, whatever thread emits meanwhile. It
// belongs to no thread, so the task's last owner may destroy it on any thread.
class Courier : public QObject
{
    Q_OBJECT

public:
    explicit Courier(QObject *context)
    {
        moveToThread(nullptr);
        connect(
            this, &Courier::arrived, context,
            [](const Delivery &delivery) {
                if (!delivery.stop.stop_requested())
                    (*delivery.function)();
            },
            Qt::QueuedConnection);
    }

Q_SIGNALS:
    void arrived(const Delivery &delivery);
};

} // namespace

struct BackgroundTask::State
{
    std::stop_source stop;
    std::unique_ptr<Courier> courier;
    std::mutex posting; // one post at a time: what several threads post arrives in one order
    mutable std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

BackgroundTask::BackgroundTask(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

BackgroundTask BackgroundTask::make(QObject *context)
{
    auto state = std::make_shared<State>();
    if (context)
        state->courier = std::make_unique<Courier>(context);
    return BackgroundTask(std::move(state));
}

void BackgroundTask::cancel() const
{
    if (m_state)
        m_state->stop.request_stop();
}

bool BackgroundTask::isCancelled() const
{
    return m_state && m_state->stop.stop_requested();
}

std::stop_token BackgroundTask::stopToken() const
{
    return m_state ? m_state->stop.get_token() : std::stop_token();
}

bool BackgroundTask::isFinished() const
{
    if (!m_state)
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

bool BackgroundTask::wait(std::chrono::milliseconds limit) const
{
    if (!m_state)
        return true;
    std::unique_lock lock(m_state->mutex);
    return m_state->ended.wait_for(lock, limit, [this] { return m_state->finished; });
}

void BackgroundTask::post(std::function<void()> function) const
{
    if (!m_state || !m_state->courier || m_state->stop.stop_requested())
        return;
    std::lock_guard lock(m_state->posting);
    Q_EMIT m_state->courier->arrived(
        Delivery { m_state->stop.get_token(), std::make_shared<std::function<void()>>(std::move(function)) });
}

void BackgroundTask::markFinished() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->finished = true;
    m_state->ended.notify_all();
}

#include "BackgroundTask.moc"
