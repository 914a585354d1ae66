#include "Navigation/MountedVolumes.h"

#include "Support/PrivateBus.h"

#include <QDBusMessage>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>

// GVfs keeps all its mounts inside one FUSE mount, so a share it mounts for another program changes nothing in the
// mount table: only its own signals say so.
TEST(MountedVolumes, GvfsMountSignalsStartANewRead)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed";
    MountedVolumes *volumes = MountedVolumes::instance();
    auto reads = std::make_shared<std::atomic_int>(0);
    volumes->publishForTesting({});
    const MountedVolume share { "/run/user/1/gvfs/smb-share:server=nas,share=media", "media", false,
                                QUrl("smb://nas/media") };
    volumes->setReader([reads, share] {
        ++*reads;
        return QList<MountedVolume> { share };
    });
    volumes->watchGvfs(bus.connect());
    QDBusConnection sender = bus.connect();
    for (const char *signal : { "Mounted", "Unmounted" }) {
        const int before = reads->load();
        QDBusMessage message =
            QDBusMessage::createSignal("/org/gtk/vfs/mounttracker", "org.gtk.vfs.MountTracker", signal);
        ASSERT_TRUE(sender.send(message));
        QTRY_VERIFY_WITH_TIMEOUT(reads->load() > before, 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(volumes->current().size(), 1, 10000);
    EXPECT_EQ(volumes->current().first().mountPoint, share.mountPoint);
    volumes->publishForTesting({});
}
