/*
 * Checks how the system's mount table becomes the list of volumes that a user is shown, and how
 * that list is read and published. The table tests are pure: they hand over invented mounts,
 * labels and GVfs folder names and compare the names, addresses and local or network marks that
 * come out. The tests of the shared object swap in a reader of their own to control when a read
 * ends, and put the real one back afterwards. The last test reads the machine's own table, so it
 * expects only what holds on any machine.
 */
#include "Base/Background.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/VolumeTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// The network mark comes from the application's own rule for the type rather than from the test,
// so a type wrongly classed there shows up in the results here.
Volumes::Mount mount(const QString &point, const QString &type, const QString &source = "/dev/sda1")
{
    Volumes::Mount m;
    m.mountPoint = point;
    m.fileSystemType = type;
    m.source = source;
    m.isNetwork = Volumes::isNetworkType(type);
    return m;
}

// A fixed home and GVfs folder make the results independent of the user who runs the tests. Labels
// and GVfs mounts stay empty until a test fills them.
VolumeTable::Inputs inputs(const QList<Volumes::Mount> &mounts)
{
    VolumeTable::Inputs in;
    in.mounts = mounts;
    in.home = "/home/me";
    in.gvfsRoot = "/run/user/1000/gvfs";
    return in;
}

} // namespace

TEST(VolumeTable, KeepsWhatAPersonCallsVolumesAndMarksNetworkAndFuseMounts)
{
    // Twelve mounts go in and six come out. The kernel's file systems, /run, the snap image and
    // the boot partition are dropped, and so is /opt/data, although it is an ordinary disk: being
    // one is not enough, the place counts too.
    const QList<MountedVolume> volumes = VolumeTable::volumes(inputs({
        mount("/", "ext4"),
        mount("/proc", "proc", "proc"),
        mount("/sys/fs/cgroup", "cgroup2", "cgroup2"),
        mount("/run", "tmpfs", "tmpfs"),
        mount("/snap/core/1", "squashfs", "/dev/loop0"),
        mount("/boot/efi", "vfat", "/dev/sda2"),
        mount("/home", "btrfs", "/dev/sda3"),
        mount("/media/me/USB STICK", "vfat", "/dev/sdb1"),
        mount("/mnt/nas", "nfs4", "nas:/export/media"),
        mount("/srv/share", "cifs", "//server/Public"),
        mount("/home/me/.config/Vennadel/Mounts/box (box.lan)", "fuse.sshfs", "me@box.lan:/srv"),
        mount("/opt/data", "ext4", "/dev/sdc1"),
    }));
    // The mark is folded into the text, so one comparison covers which volumes are kept, their
    // order and whether each is local.
    QStringList points;
    for (const MountedVolume &v : volumes)
        points.append(v.mountPoint + (v.isLocal ? "" : " [net]"));
    EXPECT_EQ(points,
              (QStringList { "/", "/home", "/media/me/USB STICK", "/mnt/nas [net]", "/srv/share [net]",
                             "/home/me/.config/Vennadel/Mounts/box (box.lan) [net]" }));
    EXPECT_EQ(volumes.at(2).name, "USB STICK");
    // The export "nas:/export/media" splits at the colon into a host and a path.
    EXPECT_EQ(volumes.at(3).remote, QUrl("nfs://nas/export/media"));
    EXPECT_EQ(volumes.at(4).remote, QUrl("smb://server/Public"));
    EXPECT_EQ(volumes.at(5).remote, QUrl("sftp://me@box.lan/srv"));
}

TEST(VolumeTable, NamesVolumesByTheirLabelsAndGvfsMountsByTheirServers)
{
    // Without a label this disk would have to be named after its folder, "disk"; the label below
    // has to win over that.
    VolumeTable::Inputs in = inputs({ mount("/media/me/disk", "ext4", "/dev/sdb1"),
                                      mount("/run/user/1000/gvfs", "fuse.gvfsd-fuse", "gvfsd-fuse") });
    // A label is found through a link as udev makes it: a name with a space written as \x20,
    // pointing to the device by a relative path. Here "../../sdb1" has to end up as /dev/sdb1, the
    // source of the mount above.
    in.labels = VolumeTable::labels({ { "Holiday\\x20Photos", "../../sdb1" } });
    // Each name describes one share below the GVfs folder as a scheme and a list of keys. In the
    // second, ssl=true turns dav into https and %2F is a slash.
    in.gvfsMounts = { "smb-share:server=nas,share=media", "dav:host=cloud.example,ssl=true,prefix=%2Fremote.php" };
    const QList<MountedVolume> volumes = VolumeTable::volumes(in);
    // The disk and the two shares; the GVfs mount itself is replaced by what lies in it.
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(volumes[0].name, "Holiday Photos");
    EXPECT_EQ(volumes[1].mountPoint, "/run/user/1000/gvfs/smb-share:server=nas,share=media");
    EXPECT_FALSE(volumes[1].isLocal);
    EXPECT_EQ(volumes[1].remote, QUrl("smb://nas/media"));
    EXPECT_EQ(volumes[1].name, "media on nas");
    EXPECT_EQ(volumes[2].remote, QUrl("https://cloud.example/remote.php"));
}

TEST(VolumeTable, RemoteOfMountSources)
{
    // An empty address stands for "no remote": a local disk, or an NFS source without the colon
    // that separates the host. A relative sshfs path such as "h:rel" gets a slash, as an address
    // can't do without one after the host.
    const struct
    {
        const char *type, *source, *url;
    } cases[] = {
        { "cifs", "//h/s", "smb://h/s" },
        { "smb3", "//h", "smb://h" },
        { "nfs", "h:/p/q", "nfs://h/p/q" },
        { "fuse.sshfs", "u@h:/p", "sftp://u@h/p" },
        { "fuse.sshfs", "h:rel", "sftp://h/rel" },
        { "ext4", "/dev/sda1", "" },
        { "nfs", "nocolon", "" },
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url = VolumeTable::remoteOf(c.type, c.source);
        EXPECT_EQ(url ? url->toString() : QString(), QString(c.url)) << c.type << " " << c.source;
    }
}

TEST(MountedVolumes, NetworkShareIsAPrefixAtAComponentBoundaryOfANetworkVolume)
{
    const QList<MountedVolume> volumes = { { "/", "Root", true, {} },
                                           { "/mnt/share", "share", false, QUrl("smb://h/share") },
                                           { "/media/usb", "usb", true, {} } };
    // "/mnt/shared" begins with the same letters as the share but is another folder. "/home" lies
    // below the local root only, so it is not on the network.
    const struct
    {
        const char *path;
        bool network;
    } cases[] = {
        { "/mnt/share", true },   { "/mnt/share/docs", true }, { "/mnt/share/", true },
        { "/mnt/shared", false }, { "/media/usb/x", false },   { "/home", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(MountedVolumes::isOnNetworkShare(c.path, volumes), c.network) << c.path;
    EXPECT_FALSE(MountedVolumes::isOnNetworkShare("/mnt/share", {}));
}

TEST(MountedVolumes, OnlyTheNewestReadIsPublished)
{
    MountedVolumes *volumes = MountedVolumes::instance();
    // Atomic because the reader runs on other threads than the test.
    std::atomic<int> calls = 0;
    std::atomic<bool> release = false;
    volumes->setReader([&] {
        const int call = ++calls;
        if (call == 1)
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return QList<MountedVolume> { { QStringLiteral("/read/%1").arg(call), "x", true, {} } };
    });
    // The first read blocks until released; a later one finishes first; the first one's late result is dropped.
    volumes->refresh();
    // The second refresh has to wait until the first read is under way, or the two might not
    // overlap at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 1; }));
    volumes->refresh();
    // Asks for anything but the first read rather than for "/read/2", since the number of reads is
    // not fixed: a further one may happen in between.
    const auto later = [&] { return !volumes->current().isEmpty() && volumes->current()[0].mountPoint != "/read/1"; };
    ASSERT_TRUE(QTest::qWaitFor(later));
    release = true;
    // The blocked read has to end before the check, and also before the reader's captured locals
    // go away. Running the events afterwards gives its late result the chance to be delivered,
    // which is just what must not change the list.
    ASSERT_TRUE(Background::waitForAll(std::chrono::seconds(10))) << Background::running() << " still running";
    QCoreApplication::processEvents();
    EXPECT_TRUE(later()) << volumes->current().value(0).mountPoint.toStdString();
    volumes->setReader({});
    volumes->publishForTesting({});
}

TEST(MountedVolumes, TheRealReadSeesTheRootAndNoPseudoFileSystems)
{
    // In a chroot or a container without its own root mount, the process's root is not a mount point.
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // In mountinfo the fifth field, index 4, is the mount point. The check for the size passes
    // over the empty line at the end.
    const bool rootMounted = std::ranges::any_of(table.readAll().split('\n'), [](const QByteArray &line) {
        const QList<QByteArray> fields = line.split(' ');
        return fields.size() > 4 && fields[4] == "/";
    });
    const QList<MountedVolume> volumes = MountedVolumes::read();
    if (rootMounted) {
        EXPECT_TRUE(std::ranges::any_of(volumes, [](const MountedVolume &v) { return v.mountPoint == "/"; }));
    }
    for (const MountedVolume &volume : volumes) {
        EXPECT_FALSE(volume.mountPoint.startsWith("/proc")) << volume.mountPoint.toStdString();
        EXPECT_FALSE(volume.mountPoint.startsWith("/sys")) << volume.mountPoint.toStdString();
    }
}
