#include "ChildReaper.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildReaper {

namespace {

// Takes the status of `pid` when it has ended; whether it had.
bool collected(pid_t pid)
{
    pid_t got = 0;
    do
        got = ::waitpid(pid, nullptr, WNOHANG);
    while (got < 0 && errno == EINTR);
    return got != 0; // ended and collected, or not our child any more
}

int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

// The children without a descriptor, looked at by a timer on the main thread.
void poll(pid_t pid)
{
    static QList<pid_t> pending;
    static QPointer<QTimer> timer;
    pending.append(pid);
    if (timer)
        return;
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, [] {
        pending.removeIf([](pid_t each) { return collected(each); });
        if (pending.isEmpty())
            timer->deleteLater();
    });
    timer->start();
}

void watch(pid_t pid)
{
    if (collected(pid))
        return;
    const int fd = openPidFd(pid);
    if (fd < 0) {
        poll(pid);
        return;
    }
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd, pid] {
        notifier->setEnabled(false);
        collected(pid);
        ::close(fd);
        notifier->deleteLater();
    });
}

} // namespace

void reap(pid_t pid)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (pid <= 0 || !application)
        return;
    QMetaObject::invokeMethod(
        application, [pid] { watch(pid); }, Qt::QueuedConnection);
}

} // namespace ChildReaper
