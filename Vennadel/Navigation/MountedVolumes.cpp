/*
 * Keeps a published copy of the mounted volumes, so that questions about a path are answered from
 * memory. Kernel and GVfs notices both lead to refresh(), which runs the reader in the background
 * and hands its list back to this object, where it replaces m_current and changed() is emitted. A
 * generation number ties each result to the refresh that asked for it.
 */
#include "MountedVolumes.h"

#include "VolumeTable.h"

#include "Base/Background.h"

#include <QDBusConnection>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

MountedVolumes::MountedVolumes() = default;

MountedVolumes *MountedVolumes::instance()
{
    // Created by the first caller and never deleted; its notifier and signals depend on the event
    // loop of that caller's thread.
    static MountedVolumes *volumes = [] {
        auto *created = new MountedVolumes;
        created->start();
        return created;
    }();
    return volumes;
}

QList<MountedVolume> MountedVolumes::read()
{
    return VolumeTable::volumes(VolumeTable::read());
}

void MountedVolumes::start()
{
    if (m_started)
        return;
    m_started = true;
    // The kernel wakes a poll for POLLPRI (an exception event) on the mount table when a mount changes.
    m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // Reading the file to its end clears the event until the next change.
            char buffer[65536];
            ::lseek(m_fd, 0, SEEK_SET);
            // The descriptor stays open and stands at the end after the last pass, hence the seek
            // to the start. The content is discarded, as refresh() reads the table by itself.
            while (::read(m_fd, buffer, sizeof buffer) > 0) { }
            refresh();
        });
    }
    watchGvfs(QDBusConnection::sessionBus());
    // Comes after the watchers are in place, so that a mount made during the first read still
    // triggers another one.
    refresh();
}

void MountedVolumes::watchGvfs(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return;
    QDBusConnection connection(bus);
    // The empty service name accepts the signals from any sender on the bus.
    for (const char *signal : { "Mounted", "Unmounted" })
        connection.connect(QString(), QStringLiteral("/org/gtk/vfs/mounttracker"),
                           QStringLiteral("org.gtk.vfs.MountTracker"), QLatin1String(signal), this,
                           SLOT(gvfsChanged()));
}

void MountedVolumes::gvfsChanged()
{
    refresh();
}

void MountedVolumes::refresh()
{
    const quint64 generation = ++m_generation;
    Reader reader = m_reader ? m_reader : Reader(&MountedVolumes::read);
    // Only the newest read is published: the one before, if still under way, delivers nothing.
    m_reading.cancel();
    m_reading = Background::run(this, std::move(reader), [this, generation](QList<MountedVolume> volumes) {
        // Backs up the cancel: with refreshes 7 and 8 started, a result of 7 that still arrives
        // finds m_generation at 8 and is dropped.
        if (generation != m_generation)
            return;
        m_current = std::move(volumes);
        Q_EMIT changed();
    });
}

bool MountedVolumes::isOnNetworkShare(const QString &path) const
{
    return isOnNetworkShare(path, m_current);
}

bool MountedVolumes::isOnNetworkShare(const QString &path, const QList<MountedVolume> &volumes)
{
    for (const MountedVolume &volume : volumes) {
        if (volume.isLocal)
            continue;
        const QString &mount = volume.mountPoint;
        // The slash test keeps "/mnt/nas2" from counting as inside "/mnt/nas".
        if (path == mount || (path.startsWith(mount) && path.size() > mount.size() && path[mount.size()] == '/'))
            return true;
    }
    return false;
}

void MountedVolumes::setReader(Reader reader)
{
    // Takes effect at the next refresh(); a read under way keeps the reader it was given.
    m_reader = std::move(reader);
}

void MountedVolumes::publishForTesting(const QList<MountedVolume> &volumes)
{
    m_reader = [volumes] { return volumes; };
    // Makes a read still under way outdated, so that it cannot overwrite the list published here.
    ++m_generation;
    m_current = volumes;
    Q_EMIT changed();
}
