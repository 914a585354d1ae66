#include "Base/ChildReaper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <list>
#include <vector>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lives on the main thread for the program's life.
class Hub : public QObject
{
public:
    static Hub &instance()
    {
        static Hub *const hub = [] {
            auto *made = new Hub;
            if (QCoreApplication *app = QCoreApplication::instance())
                made->moveToThread(app->thread());
            return made;
        }();
        return *hub;
    }

    void add(pid_t pid, QPointer<QObject> context, bool hasContext, std::function<void(int)> ended)
    {
        m_children.push_back({ pid, -1, nullptr, std::move(context), hasContext, std::move(ended) });
        Watched &child = m_children.back();
        child.pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (child.pidfd >= 0) {
            ::fcntl(child.pidfd, F_SETFD, FD_CLOEXEC);
            child.notifier = new QSocketNotifier(child.pidfd, QSocketNotifier::Read, this);
            connect(child.notifier, &QSocketNotifier::activated, this, [this, pid] { look(pid); });
        } else if (!m_poll->isActive()) {
            m_poll->start(); // an end before this is seen at the first look, as is any other
        }
    }

private:
    struct Watched
    {
        pid_t pid;
        int pidfd;
        QSocketNotifier *notifier;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void(int)> ended;
    };

    Hub()
        : m_poll(new QTimer(this))
    {
        m_poll->setInterval(250);
        connect(m_poll, &QTimer::timeout, this, [this] {
            std::vector<pid_t> polled;
            for (const Watched &child : m_children) {
                if (child.pidfd < 0)
                    polled.push_back(child.pid);
            }
            for (pid_t pid : polled)
                look(pid);
            if (polled.empty())
                m_poll->stop();
        });
    }

    // Reaps `pid` when it has ended (never waiting) and tells whoever asked.
    void look(pid_t pid)
    {
        const auto found =
            std::find_if(m_children.begin(), m_children.end(), [pid](const Watched &w) { return w.pid == pid; });
        if (found == m_children.end())
            return;
        int status = 0;
        pid_t reaped;
        do
            reaped = ::waitpid(pid, &status, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return;
        Watched child = std::move(*found);
        m_children.erase(found);
        if (child.notifier) {
            child.notifier->setEnabled(false);
            child.notifier->deleteLater();
        }
        if (child.pidfd >= 0)
            ::close(child.pidfd);
        // Reaped elsewhere (or never ours): it counts as failed, with status 255.
        if (child.ended && (!child.hasContext || child.context))
            child.ended(reaped == pid ? status : 255 << 8);
    }

    std::list<Watched> m_children;
    QTimer *m_poll;
};

} // namespace

void ChildReaper::watch(pid_t pid, QObject *context, std::function<void(int waitStatus)> ended)
{
    if (pid <= 0)
        return;
    Hub &hub = Hub::instance();
    if (QThread::currentThread() == hub.thread()) {
        hub.add(pid, context, context != nullptr, std::move(ended));
        return;
    }
    Q_ASSERT(!context);
    QMetaObject::invokeMethod(
        &hub, [&hub, pid, ended = std::move(ended)]() mutable { hub.add(pid, nullptr, false, std::move(ended)); },
        Qt::QueuedConnection);
}
