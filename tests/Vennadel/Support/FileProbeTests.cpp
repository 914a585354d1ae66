/*
 * Checks which paths are probed directly and which go through a threaded check that may run out of
 * time, using a fixed table of mounts. Mounts, clock and check are replaced through testing hooks,
 * so the 30 second mark on a slow mount is tested by moving a variable instead of waiting. The
 * fixture shares a gate that holds checks back and a flag that lets them answer with the fake
 * check. The counter of threaded checks then tells whether a probe started one or was turned away
 * by a mark.
 */
#include "Support/FileProbe.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace std::chrono_literals;
using VennadelTest::TempTree;

namespace {

// The network flag is derived from the type with the same function the program offers, so a row
// cannot contradict it.
Volumes::Mount mount(const char *point, const char *type)
{
    Volumes::Mount m;
    m.mountPoint = QString::fromLatin1(point);
    m.fileSystemType = QString::fromLatin1(type);
    m.isNetwork = Volumes::isNetworkType(m.fileSystemType);
    return m;
}

// The tmpfs lies inside the nfs4 share, so a lookup has to take the innermost mount:
// /mnt/share/cache/x belongs to the tmpfs although /mnt/share matches too.
const QList<Volumes::Mount> table = { mount("/", "ext4"), mount("/mnt/share", "nfs4"),
                                      mount("/mnt/share/cache", "tmpfs"),
                                      mount("/run/user/1000/gvfs", "fuse.gvfsd-fuse"),
                                      mount("/media/ann/Disk", "vfat") };

// A check that answers only once it is let go, standing for a server that stopped answering.
struct Gate
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void release()
    {
        // The flag changes under the lock so that a waiter cannot test it, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(mutex);
        // The predicate covers a gate that was opened before the wait began, as well as spurious
        // wake-ups. Once open, the gate holds nobody back.
        opened.wait(lock, [this] { return open; });
    }
};

class FileProbeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test left in the static state; the exact counts of threaded
        // checks in the tests rely on it.
        FileProbe::Testing::reset();
        FileProbe::Testing::setMounts(table);
        // The clock reads through the fixture, so TearDown has to reset the hooks before the
        // fixture is gone.
        FileProbe::Testing::setClock([this] { return std::chrono::steady_clock::time_point(*now); });
    }
    void TearDown() override
    {
        hung->release(); // the abandoned checks end
        FileProbe::Testing::reset();
    }
    // Checks on the slow mount hang until `answering` is set; a folder "dir" and a file "file" exist there.
    void fakeServer()
    {
        // Gate and flag are captured as shared pointers because a check given up after its time
        // limit may still be running while the fixture is destroyed.
        FileProbe::Testing::setCheck([gate = hung, answering = answering](const QString &path) {
            if (!*answering)
                gate->wait();
            if (path.endsWith(u"/dir"))
                return FileProbe::Answer { true, true };
            if (path.endsWith(u"/file"))
                return FileProbe::Answer { true, false };
            return FileProbe::Answer {};
        });
    }

    std::shared_ptr<std::chrono::steady_clock::duration> now =
        std::make_shared<std::chrono::steady_clock::duration>(1h);
    std::shared_ptr<Gate> hung = std::make_shared<Gate>();
    std::shared_ptr<std::atomic<bool>> answering = std::make_shared<std::atomic<bool>>(false);
};

TEST(FileProbeVolume, SlowMountsAreNetworkAndFuseMountsByTheirPosition)
{
    // Mount points match by whole path components: /mnt/shared/x merely begins with the same
    // letters as /mnt/share and is checked directly. Doubled and trailing slashes make no
    // difference.
    const struct
    {
        const char *path;
        const char *volume; // nullptr: checked directly
    } cases[] = {
        { "/mnt/share/Docs/a.txt", "/mnt/share" },
        { "/mnt/share", "/mnt/share" },
        { "//mnt//share/", "/mnt/share" },
        { "/mnt/shared/x", nullptr },
        { "/mnt", nullptr },
        { "/mnt/share/cache/x", nullptr }, // a local mount inside the share
        { "/run/user/1000/gvfs/smb-share:server=nas/x", "/run/user/1000/gvfs" },
        { "/media/ann/Disk/photo.jpg", nullptr },
        { "/home/ann/Documents", nullptr },
    };
    for (const auto &c : cases) {
        const std::optional<QString> volume = FileProbe::slowVolume(QString::fromLatin1(c.path), table);
        if (c.volume)
            EXPECT_EQ(volume, QString::fromLatin1(c.volume)) << c.path;
        else
            EXPECT_FALSE(volume) << c.path << " → " << volume->toStdString();
    }
}

TEST_F(FileProbeTest, LocalPathsAreCheckedDirectlyAndAlwaysAnswer)
{
    TempTree tree;
    tree.folder("Documents");
    tree.file("notes.txt", "x");
    // A limit of 0 seconds leaves no time to wait for another thread, so an answer here, with the
    // counter still at 0, shows a direct check.
    EXPECT_EQ(FileProbe::probe(tree.path("Documents"), 0), (FileProbe::Answer { true, true }));
    EXPECT_EQ(FileProbe::probe(tree.path("notes.txt"), 0), (FileProbe::Answer { true, false }));
    EXPECT_EQ(FileProbe::probe(tree.path("missing"), 0), (FileProbe::Answer { false, false }));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 0);
}

TEST_F(FileProbeTest, AMountThatRunsOutOfTimeIsNotAskedAgainFor30Seconds)
{
    fakeServer();
    // False means that no answer came in time, which is different from an Answer with two false
    // values for a path that does not exist.
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share/dir"), 0.05));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 1);

    *now += 5s; // marked: no answer at once, no check started
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share/other/dir"), 0.05));
    *now += 24900ms;
    // 5 s and 24.9 s make 29.9 s since the time-out, just inside the 30 s. The mark holds for the
    // mount point itself as well as for paths below it.
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share"), 0.05));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 1);

    // Another slow mount is asked as usual meanwhile, and local paths never wait.
    *answering = true;
    EXPECT_EQ(FileProbe::probe(QStringLiteral("/run/user/1000/gvfs/nas/dir"), 5), (FileProbe::Answer { true, true }));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 2);

    // After 30 s a real check runs again; answering in time removes the mark.
    *now += 200ms;
    // Now 30.1 s have passed. The probe after this one starts a check of its own, so an answer
    // clears the mark but does not stand in for other paths on the mount.
    EXPECT_EQ(FileProbe::probe(QStringLiteral("/mnt/share/file"), 5), (FileProbe::Answer { true, false }));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 3);
    EXPECT_EQ(FileProbe::probe(QStringLiteral("/mnt/share/dir"), 5), (FileProbe::Answer { true, true }));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 4);
}

TEST_F(FileProbeTest, AMountStillSlowAfter30SecondsIsMarkedAgain)
{
    fakeServer();
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share/dir"), 0.02));
    *now += 31s;
    // This second time-out sets a new mark that counts from here: 29 s later it still holds,
    // although 60 s have passed since the first.
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share/dir"), 0.02));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 2);
    *now += 29s;
    EXPECT_FALSE(FileProbe::probe(QStringLiteral("/mnt/share/dir"), 0.02));
    EXPECT_EQ(FileProbe::Testing::threadedChecks(), 2);
}

TEST_F(FileProbeTest, NearestFolderTrustsAnUnansweringMountAndWalksUpOtherwise)
{
    fakeServer();
    // Without an answer the path comes back as given; climbing to a parent would lose a folder
    // that may well exist on the slow mount.
    EXPECT_EQ(FileProbe::nearestFolder(QStringLiteral("/mnt/share/a/b"), 0.02), u"/mnt/share/a/b");
    TempTree tree;
    tree.folder("a");
    // Here the checks do answer: a/b/c and a/b are missing, so the search climbs to a.
    EXPECT_EQ(FileProbe::nearestFolder(tree.path("a/b/c")), tree.path("a"));
}

} // namespace
