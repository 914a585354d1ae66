/*
 * Turns inotify events, or a repeating timer on a network volume, into calls of a watcher's change
 * handler. The constructor sends the volume lookup and the creation of the watch to a worker; the
 * result reaches `started`, which begins polling or registers the watcher with the one hub. The
 * hub maps the watch numbers it reads to watchers and calls `changed`, which starts the timer that
 * runs the handler. `stop` ends the timers and the registration, and no handler runs after it.
 */
#include "FolderWatcher.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Operations/Volumes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// IN_ONLYDIR is a flag for adding the watch, not an event: the call fails when the path is no
// directory.
constexpr uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE
    | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// One inotify instance for the process (the number of instances per user is small), read on the main thread.
class InotifyHub
{
public:
    static InotifyHub &shared()
    {
        static InotifyHub hub;
        return hub;
    }

    int descriptor() const { return m_fd; }

    // Within one inotify instance the kernel gives the same number for the same folder, so two
    // watchers of one folder share a `wd` and the list holds both.
    void attach(int wd, FolderWatcher *watcher) { m_watchers[wd].append(watcher); }

    void detach(int wd, FolderWatcher *watcher)
    {
        auto found = m_watchers.find(wd);
        if (found == m_watchers.end())
            return;
        found->removeAll(watcher);
        // The kernel's watch goes only with the last watcher; removing it sooner would silence the
        // others on that folder.
        if (found->isEmpty()) {
            m_watchers.erase(found);
            inotify_rm_watch(m_fd, wd);
        }
    }

private:
    InotifyHub()
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { read(); });
    }

    void read()
    {
        alignas(inotify_event) char buffer[16384];
        // Each watch is noted once, so fifty events for one folder lead to a single `changed` per
        // watcher here.
        QList<int> touched;
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            // The descriptor doesn't block: an emptied queue gives -1, which ends the loop.
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (!touched.contains(event->wd))
                    touched.append(event->wd);
                // A record is followed by `len` bytes of name, so the next one starts after both.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        for (const int wd : touched) {
            if (!m_watchers.contains(wd)) {
                // A watch whose watcher was gone before the watch was set up.
                inotify_rm_watch(m_fd, wd);
                continue;
            }
            const auto watchers = m_watchers.value(wd);
            for (FolderWatcher *watcher : watchers)
                watcher->changed();
        }
    }

    int m_fd;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QList<FolderWatcher *>> m_watchers;
};

} // namespace

FolderWatcher::FolderWatcher(const QString &folder, qsizetype size, std::function<bool()> isVisible,
                             std::function<void()> onChange, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_size(size)
    , m_isVisible(std::move(isVisible))
    , m_onChange(std::move(onChange))
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(200);
    connect(&m_coalesce, &QTimer::timeout, this, [this] {
        if (!m_stopped)
            m_onChange();
    });
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (!m_stopped && m_isVisible())
            m_onChange();
    });
    // Taken here so that the hub and its notifier are created on this thread; the worker gets only
    // the number.
    const int fd = InotifyHub::shared().descriptor();
    Background::run(
        this,
        [folder, fd] {
            const bool network = Volumes::isNetworkType(Volumes::containing(folder).fileSystemType);
            int wd = -1;
            if (!network && fd >= 0)
                wd = inotify_add_watch(fd, NativePath::encode(folder).constData(), watchedEvents);
            return std::pair(network, wd);
        },
        [this](std::pair<bool, int> result) { started(result.first, result.second); });
}

FolderWatcher::~FolderWatcher()
{
    stop();
}

void FolderWatcher::started(bool network, int descriptor)
{
    if (m_stopped) {
        // Stopped before the watch was set up. Attaching and detaching removes the kernel's watch
        // if nobody else uses it, and keeps it if another watcher shares the number.
        if (descriptor >= 0) {
            InotifyHub::shared().attach(descriptor, this);
            InotifyHub::shared().detach(descriptor, this);
        }
        return;
    }
    m_ready = true;
    if (network) {
        // The size is the one given at construction: 5,000 items poll every 4 s, 5,001 every 15 s.
        m_poll.start(m_size > 5000 ? 15000 : 4000);
        return;
    }
    m_descriptor = descriptor;
    if (descriptor >= 0)
        InotifyHub::shared().attach(descriptor, this);
}

void FolderWatcher::changed()
{
    // A running timer isn't restarted, so steady writing can't put the call off: events at 0, 50
    // and 150 ms give one call at about 200 ms.
    if (m_stopped || m_coalesce.isActive())
        return;
    m_coalesce.start();
}

void FolderWatcher::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_coalesce.stop();
    m_poll.stop();
    if (m_descriptor >= 0)
        InotifyHub::shared().detach(m_descriptor, this);
    m_descriptor = -1;
}
