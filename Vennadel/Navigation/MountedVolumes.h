#pragma once

#include "MountedVolume.h"

#include "Base/BackgroundTask.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDBusConnection;
class QSocketNotifier;

// The process-wide list of mounted volumes. It is read off the main thread at start and again whenever the
// mount table changes (the kernel flags /proc/self/mountinfo); only the newest finished read is published. The
// main thread asks it whether a path is on a network volume without touching that volume.
class MountedVolumes : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<QList<MountedVolume>()>;

    // The list, started on first use.
    static MountedVolumes *instance();

    // Installs the watchers once (the mount table, and GVfs's mount signals on the session bus) and starts the
    // first read; later calls do nothing.
    void start();
    // Reads again whenever GVfs on `bus` says it mounted or unmounted something: its mounts live inside one FUSE
    // mount, so the mount table does not change for them.
    void watchGvfs(const QDBusConnection &bus);
    // Starts a new read in the background; a read started earlier that finishes later is dropped.
    void refresh();
    // The volumes of the newest finished read, in mount-table order; empty until the first read finished.
    const QList<MountedVolume> &current() const { return m_current; }
    // Whether `path` is a network volume's mount point or lies inside one (compared as given: no cleaning).
    bool isOnNetworkShare(const QString &path) const;
    static bool isOnNetworkShare(const QString &path, const QList<MountedVolume> &volumes);

    // The real read: the mount table, the labels and GVfs's mounts. Blocking.
    static QList<MountedVolume> read();
    // For tests: replaces the reader (none: the real one); publishes a list at once, which later reads give
    // again until the reader is replaced.
    void setReader(Reader reader);
    void publishForTesting(const QList<MountedVolume> &volumes);

Q_SIGNALS:
    // A new list was published.
    void changed();

private Q_SLOTS:
    void gvfsChanged();

private:
    MountedVolumes();

    QList<MountedVolume> m_current;
    Reader m_reader;
    QSocketNotifier *m_notifier = nullptr;
    int m_fd = -1;
    quint64 m_generation = 0;
    BackgroundTask m_reading;
    bool m_started = false;
};
