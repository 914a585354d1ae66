/*
 * Runs the copy engine, transfer jobs and file operations on real files in a temporary tree of
 * each test's own, and compares the results by inode, mode, attributes and bytes. The tests reach
 * states in the middle of a copy through the callbacks in the options: they count progress,
 * request a stop, or hold the copy between two chunks. Copies that die with their process run in a
 * forked child, which reports through a pipe when it is half done and is then killed. Cases that
 * need a tmpfs mount or access control lists are skipped where these can't be had.
 */
#include "OperationsSupport.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Operations/CopyEngine.h"
#include "Operations/CopyVerification.h"
#include "Operations/FileOperations.h"
#include "Operations/ItemSize.h"
#include "Operations/PosixFs.h"
#include "Operations/TransferError.h"
#include "Operations/TransferJob.h"
#include "Operations/UnfinishedCopies.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace OperationsTest;
using VennadelTest::TempTree;

namespace {

// Reads the item itself and doesn't follow a symbolic link. If it can't be read, the inode is 0,
// so a missing copy doesn't pass for a link of an existing file.
struct stat lstatBytes(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(NativePath::encode(path).constData(), &st) != 0)
        st.st_ino = 0;
    return st;
}

// A failed ASSERT returns from this helper only, so the calling test goes on and shows later
// failures as well.
void hardLink(const QString &from, const QString &to)
{
    ASSERT_EQ(::link(NativePath::encode(from).constData(), NativePath::encode(to).constData()), 0) << to.toStdString();
}

// The names in a folder by their bytes, hidden ones included, sorted.
QList<QByteArray> rawNamesIn(const QString &folder)
{
    QList<QByteArray> names;
    const FileDescriptor fd(PosixFs::openFolder(AT_FDCWD, NativePath::encode(folder).constData()));
    PosixFs::list(fd.get(), [&](const char *name, unsigned char) { names.append(QByteArray(name)); });
    // Sorted by bytes, as the tests sort their expected lists; names that can't be decoded have no
    // other dependable order.
    std::sort(names.begin(), names.end());
    return names;
}

// Finds them by their prefix alone, so it also lists files that merely carry a similar name. The
// prefix is 10 characters long, which the tests below count on when they cut names apart.
QStringList temporariesIn(const QString &folder)
{
    return namesIn(folder).filter(QRegularExpression("^\\.vennadel-"));
}

std::shared_ptr<TransferJob> job(TransferJob::Kind kind, const QStringList &items, const QString &destination)
{
    auto made = std::make_shared<TransferJob>(kind, items, destination);
    // Zero delays keep a test from waiting if the job tries something again.
    made->retryDelays = { 0, 0, 0 };
    return made;
}

// The resolver for jobs that should meet no conflict: it records the failure and stops the job, so
// that nothing is replaced or renamed on the way.
ConflictResolution unexpected(const Conflict &)
{
    ADD_FAILURE() << "unexpected conflict";
    return ConflictResolution::stop();
}

// A tree of snapshots: every snapshot holds hard links of the first one's files.
qint64 makeSnapshots(TempTree &tree, const QString &top, int snapshots, const QByteArray &big)
{
    tree.file(top + "/snap0/big", big);
    tree.file(top + "/snap0/small", "small");
    hardLink(tree.path(top + "/snap0/big"), tree.path(top + "/snap0/big again")); // two names in one folder
    // Each later snapshot holds the big file one folder deeper, so its links cross folders of
    // different depth.
    for (int i = 1; i < snapshots; ++i) {
        const QString snapshot = top + "/snap" + QString::number(i);
        tree.folder(snapshot + "/deeper");
        hardLink(tree.path(top + "/snap0/big"), tree.path(snapshot + "/deeper/big"));
        hardLink(tree.path(top + "/snap0/small"), tree.path(snapshot + "/small"));
    }
    // What the data takes up once, whatever the number of snapshots: the big file and the five
    // bytes of "small".
    return big.size() + 5;
}

void expectSnapshots(TempTree &tree, const QString &top, int snapshots, const QByteArray &big)
{
    const struct stat first = lstatBytes(tree.path(top + "/snap0/big"));
    // The big file has one name in each snapshot and a second one in the first: 6 snapshots make 7
    // links. The small file has one name in each, so 6.
    EXPECT_EQ(first.st_nlink, nlink_t(snapshots + 1));
    EXPECT_EQ(lstatBytes(tree.path(top + "/snap0/big again")).st_ino, first.st_ino);
    EXPECT_EQ(lstatBytes(tree.path(top + "/snap0/small")).st_nlink, nlink_t(snapshots));
    for (int i = 1; i < snapshots; ++i) {
        const QString snapshot = top + "/snap" + QString::number(i);
        EXPECT_EQ(lstatBytes(tree.path(snapshot + "/deeper/big")).st_ino, first.st_ino) << i;
        EXPECT_EQ(lstatBytes(tree.path(snapshot + "/small")).st_ino,
                  lstatBytes(tree.path(top + "/snap0/small")).st_ino);
    }
    // All names share an inode, so reading one of them is enough. Comparing inside EXPECT_TRUE
    // keeps megabytes of data out of a failure message.
    EXPECT_TRUE(tree.read(top + "/snap" + QString::number(snapshots - 1) + "/deeper/big") == big);
}

// False also when the program can't be started or crashes; the exit code means something only
// after a normal exit.
bool setfacl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("setfacl"), arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Empty when the attribute is missing, can't be read, or is longer than the buffer, so two empty
// results alone don't prove that a list was copied.
QByteArray attribute(const QString &path, const char *name)
{
    char value[1024];
    const ssize_t size = ::lgetxattr(NativePath::encode(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray() : QByteArray(value, size);
}

} // namespace

TEST(CopyEngine, HardLinksInsideTheItemStayHardLinks)
{
    const QByteArray big = randomBytes(256 << 10);
    // With one worker the names of a file come up one after another; with eight, several can be in
    // work at once and still have to end as one file.
    for (int workers : { 1, 8 }) {
        SCOPED_TRACE(workers);
        TempTree tree;
        const qint64 unique = makeSnapshots(tree, "src/tree", 6, big);
        // A link of a file outside the item is one name inside it: a file of its own in the copy.
        tree.file("src/outside", "out");
        hardLink(tree.path("src/outside"), tree.path("src/tree/out"));
        tree.folder("dst");

        EXPECT_EQ(ItemSize::of(tree.path("src/tree")), unique + 3); // each file once, as du counts it
        CopyEngine::Options options;
        options.workers = workers;
        // Atomic, because several workers may report progress at the same time.
        std::atomic<qint64> progressed { 0 };
        options.progress = [&](qint64 bytes) { progressed += bytes; };
        const Result<CopyEngine::Copied> copied =
            CopyEngine::copy(tree.path("src/tree"), tree.path("dst/tree"), options);
        ASSERT_TRUE(copied) << copied.error().text().toStdString();
        // The copy reports each file's bytes once, as ItemSize counts them: 262144 + 5 + 3 =
        // 262152. If each link were reported, progress would run past its total.
        EXPECT_EQ(progressed.load(), unique + 3);
        expectSnapshots(tree, "dst/tree", 6, big);
        // In the source this file has two links, but the second name lies outside the item and
        // isn't copied.
        EXPECT_EQ(lstatBytes(tree.path("dst/tree/out")).st_nlink, nlink_t(1));
        // The copy must hold data of its own: a link to the original would have the right content
        // too, but would change along with it.
        EXPECT_NE(lstatBytes(tree.path("dst/tree/snap0/big")).st_ino,
                  lstatBytes(tree.path("src/tree/snap0/big")).st_ino);
    }
}

TEST(CopyEngine, AMoveOfSnapshotsToAnotherVolumeDoesNotMultiplyTheirSize)
{
    TempTree tree;
    TmpfsMount volume(tree.path("stick")); // 64 MiB: room for the snapshots' data once, not eight times
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QByteArray big = randomBytes(12 << 20);
    // The 12 MiB have nine names here. Copied name by name they would need 108 MiB, and the volume
    // would run full.
    const qint64 unique = makeSnapshots(tree, "home/backups", 8, big);
    // The target is a mount of its own, where a plain rename can't reach, so the move has to copy
    // and then delete.
    auto move = job(TransferJob::Kind::Move, { tree.path("home/backups") }, tree.path("stick"));
    EXPECT_TRUE(move->run(unexpected).ok());
    ASSERT_EQ(move->snapshot().state, TransferJob::State::Finished) << move->snapshot().failureMessage.toStdString();
    // Total and done both count linked data once, so the job ends at exactly its total.
    EXPECT_EQ(move->snapshot().bytesTotal, unique);
    EXPECT_EQ(move->snapshot().bytesDone, unique);
    expectSnapshots(tree, "stick/backups", 8, big);
    EXPECT_FALSE(exists(tree.path("home/backups")));
}

TEST(CopyEngine, AccessControlListsAreTheOriginalsExactly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        GTEST_SKIP() << "setfacl is not installed";
    TempTree tree;
    const QString plain = tree.file("src/plain", "p");
    const QString listed = tree.file("src/listed", "l");
    tree.file("src/folder/inner", "i");
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("src/folder/pipe")).constData(), 0640), 0);
    ::chmod(NativePath::encode(plain).constData(), 0640);
    ::chmod(NativePath::encode(tree.path("src/folder")).constData(), 0750);
    // Items created in a folder with a default access list inherit from it, so the copy has to
    // undo that for each item it makes, and not only for the topmost one.
    tree.folder("dst");
    // The target folder gives every new item to "nobody" in full; the copies must not.
    if (!setfacl({ "-m", "u:nobody:r", listed }) || !setfacl({ "-d", "-m", "u:nobody:rwx,m::rwx", tree.path("dst") }))
        GTEST_SKIP() << "the temporary folder's file system has no access control lists";

    for (const QString &name : { QStringLiteral("plain"), QStringLiteral("listed"), QStringLiteral("folder") }) {
        SCOPED_TRACE(name.toStdString());
        const Result<CopyEngine::Copied> copied =
            CopyEngine::copy(tree.path("src/" + name), tree.path("dst/" + name), CopyEngine::Options());
        ASSERT_TRUE(copied);
        // For "plain" both sides must be empty, for "listed" both must hold the same entries;
        // either way nothing inherited from the target folder may be left.
        EXPECT_EQ(attribute(tree.path("dst/" + name), "system.posix_acl_access"),
                  attribute(tree.path("src/" + name), "system.posix_acl_access"));
        // With an access list, the group bits of the mode show the list's mask, so an inherited
        // list would show up here as well.
        EXPECT_EQ(lstatBytes(tree.path("dst/" + name)).st_mode, lstatBytes(tree.path("src/" + name)).st_mode);
    }
    // Makes sure the source really has a list; otherwise the comparison above could pass with two
    // empty values.
    EXPECT_FALSE(attribute(tree.path("src/listed"), "system.posix_acl_access").isEmpty());
    // A new folder also inherits the default list itself and would hand it on to whatever is
    // created in it later.
    EXPECT_TRUE(attribute(tree.path("dst/folder"), "system.posix_acl_default").isEmpty());
    EXPECT_TRUE(attribute(tree.path("dst/folder/inner"), "system.posix_acl_access").isEmpty());
    EXPECT_TRUE(attribute(tree.path("dst/folder/pipe"), "system.posix_acl_access").isEmpty());
    EXPECT_EQ(lstatBytes(tree.path("dst/folder/pipe")).st_mode, lstatBytes(tree.path("src/folder/pipe")).st_mode);
    EXPECT_EQ(lstatBytes(tree.path("dst/folder/inner")).st_mode, lstatBytes(tree.path("src/folder/inner")).st_mode);
}

TEST(CopyEngine, SocketsAndDevicesAreMadeAsCpMakesThemOrListedByName)
{
    TempTree tree;
    tree.file("src/tree/file", "f");
    // mknod makes a socket file without a process that listens on it; a copy has only the file to
    // reproduce.
    ASSERT_EQ(::mknod(NativePath::encode(tree.path("src/tree/socket")).constData(), S_IFSOCK | 0640, 0), 0);
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("src/tree/fifo")).constData(), 0600), 0);
    // Making a device node needs root, so that part is checked only when the tests run as root.
    const bool root = ::geteuid() == 0;
    const dev_t null = makedev(1, 3);
    if (root) {
        ASSERT_EQ(::mknod(NativePath::encode(tree.path("src/tree/null")).constData(), S_IFCHR | 0666, null), 0);
    }
    tree.folder("dst");

    auto copy = job(TransferJob::Kind::Copy, { tree.path("src/tree") }, tree.path("dst"));
    EXPECT_TRUE(copy->run(unexpected).ok());
    ASSERT_EQ(copy->snapshot().state, TransferJob::State::Finished) << copy->snapshot().failureMessage.toStdString();
    EXPECT_TRUE(S_ISSOCK(lstatBytes(tree.path("dst/tree/socket")).st_mode));
    EXPECT_EQ(lstatBytes(tree.path("dst/tree/socket")).st_mode & 07777, mode_t(0640));
    EXPECT_TRUE(S_ISFIFO(lstatBytes(tree.path("dst/tree/fifo")).st_mode));
    EXPECT_EQ(tree.read("dst/tree/file"), "f");
    if (root) {
        EXPECT_TRUE(S_ISCHR(lstatBytes(tree.path("dst/tree/null")).st_mode));
        // The type alone isn't enough for a device node: it must also carry the same device
        // number.
        EXPECT_EQ(lstatBytes(tree.path("dst/tree/null")).st_rdev, null);
    }
    EXPECT_TRUE(copy->snapshot().skipped.isEmpty());

    // A special file that may not be made (a device node for a user): a copy leaves that one item out and names it;
    // a move fails naming it, and keeps everything where it was.
    Faults faults([](IoFaults::Call call, const QByteArray &path) {
        return call == IoFaults::Call::CreateTarget && path.endsWith("/socket") ? EPERM : 0;
    });
    tree.folder("again");
    auto skipping = job(TransferJob::Kind::Copy, { tree.path("src/tree") }, tree.path("again"));
    EXPECT_TRUE(skipping->run(unexpected).ok());
    // An item left out doesn't fail the job: it still finishes, and the skipped list is where the
    // caller learns that something is missing.
    ASSERT_EQ(skipping->snapshot().state, TransferJob::State::Finished);
    ASSERT_EQ(skipping->snapshot().skipped.size(), 1);
    // The entry carries the full source path, while its message names the item from the copied
    // folder down.
    EXPECT_EQ(skipping->snapshot().skipped[0].url, tree.path("src/tree/socket"));
    EXPECT_EQ(skipping->snapshot().skipped[0].message, TransferError::copyFailed("tree/socket", EPERM).text());
    EXPECT_FALSE(exists(tree.path("again/tree/socket")));
    EXPECT_EQ(tree.read("again/tree/file"), "f");

    // A move deletes its source afterwards, so leaving an item out would lose it. It fails as a
    // whole instead, removes what it had made, and leaves the source complete.
    const Result<void> moved = FileOperations::moveByCopying(tree.path("src/tree"), tree.path("moved"));
    ASSERT_FALSE(moved);
    EXPECT_EQ(moved.error(), TransferError::copyFailed("tree/socket", EPERM, tree.path("src/tree/socket")));
    EXPECT_EQ(moved.error().text(), QString::fromUtf8("“tree/socket” couldn't be copied: Operation not permitted."));
    EXPECT_FALSE(exists(tree.path("moved")));
    EXPECT_TRUE(S_ISSOCK(lstatBytes(tree.path("src/tree/socket")).st_mode));
    EXPECT_EQ(tree.read("src/tree/file"), "f");
}

TEST(CopyEngine, TemporariesOfKilledCopiesAreRemovedAndNothingElse)
{
    TempTree tree;
    // Big enough to be copied in more than one chunk, so that there is a moment with half the data
    // written.
    tree.file("src/big", randomBytes(4 << 20));
    tree.file("src/small", "s");
    tree.folder("dst");

    // A copy in a child process, killed while its data is half written.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A process of its own is needed because the names of temporaries tell which process made
    // them, and only those of a dead one count as abandoned.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        CopyEngine::Options options;
        options.workers = 1;
        int calls = 0;
        // The copy calls this between chunks, which makes it a place to hold the copy at a known
        // point.
        options.waitWhilePaused = [&] {
            if (++calls == 2) { // the first chunk is written: tell, and wait to be killed
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                // pause returns when a signal has been handled, so it sits in a loop; only the
                // kill ends the child here.
                for (;;)
                    ::pause();
            }
        };
        (void)CopyEngine::copy(tree.path("src/big"), tree.path("dst/big"), options);
        // Leaves without running destructors or exit handlers: the child has a copy of the
        // parent's objects, and its TempTree would otherwise delete the folder the parent still
        // uses.
        std::_Exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    struct pollfd wait = { ready[0], POLLIN, 0 };
    // The parent has closed its writing end, so if the child dies early, poll wakes up and read
    // returns 0, which makes told false. A child that hangs is given up after 30 seconds.
    const bool told = ::poll(&wait, 1, 30'000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Checked only after the kill and the wait, so a failure here leaves no child behind. The wait
    // also matters for what follows: until it is reaped, a killed process still holds its process
    // number.
    ASSERT_TRUE(told) << "the child did not begin its copy";
    const QStringList killed = temporariesIn(tree.path("dst"));
    ASSERT_EQ(killed.size(), 1);
    EXPECT_TRUE(CopyEngine::isAbandonedTemporary(killed[0]));

    // A copy of this process that is still running, paused in its data.
    std::promise<void> paused;
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    // Runs in this process, so its temporary belongs to a living owner and must survive the
    // cleaning.
    std::jthread running([&] {
        CopyEngine::Options options;
        options.workers = 1;
        int calls = 0;
        options.waitWhilePaused = [&] {
            // Stops at the same point as the child did: one chunk written, and the temporary not
            // yet renamed to its target.
            if (++calls == 2) {
                paused.set_value();
                going.wait();
            }
        };
        EXPECT_TRUE(CopyEngine::copy(tree.path("src/big"), tree.path("dst/big"), options));
    });
    paused.get_future().wait();
    const QStringList runningTemporaries = temporariesIn(tree.path("dst"));
    // Both copies aim at the same target, yet there are two temporaries: each copy gets a name of
    // its own.
    ASSERT_EQ(runningTemporaries.size(), 2);
    // Names that only look like ours: another program's, and one of the old form without an owner.
    tree.file("dst/.vennadel-notes.txt", "mine");
    tree.file("dst/.vennadel-0123456789abcdef-big", "older");
    tree.file("dst/.vennadel-" + QString(48, u'0') + "-x", "a tag of no process: kept as well");

    // Another user's item under a name of the killed process is not ours to remove.
    QString foreign;
    // Only root can give a file to another user, so without root this case is left out and foreign
    // stays empty.
    if (::geteuid() == 0) {
        // Cuts the name after the prefix of 10 and the first 40 digits of the tag, and replaces
        // the last 8. The file gets a name of its own and still points to the killed process.
        foreign = killed[0].left(10 + 40) + "ffffffff" + killed[0].mid(10 + 48);
        tree.file("dst/" + foreign, "someone else's");
        ASSERT_EQ(::chown(NativePath::encode(tree.path("dst/" + foreign)).constData(), 65534, 65534), 0);
        // Judged by its name it is abandoned, so what keeps it must be its owner, which the
        // cleaning has to read from the file.
        EXPECT_TRUE(CopyEngine::isAbandonedTemporary(foreign));
    }

    // The next job into the folder removes the killed copy's temporary, and nothing else.
    auto next = job(TransferJob::Kind::Copy, { tree.path("src/small") }, tree.path("dst"));
    EXPECT_TRUE(next->run(unexpected).ok());
    ASSERT_EQ(next->snapshot().state, TransferJob::State::Finished);
    // Starts from the list taken while both temporaries were there and takes out the killed one;
    // the rest must still be in the folder.
    QStringList expected = runningTemporaries;
    expected.removeOne(killed[0]);
    expected += { ".vennadel-0123456789abcdef-big", ".vennadel-notes.txt", ".vennadel-" + QString(48, u'0') + "-x" };
    if (!foreign.isEmpty())
        expected.append(foreign);
    expected.sort();
    EXPECT_EQ(temporariesIn(tree.path("dst")), expected);
    EXPECT_EQ(tree.read("dst/small"), "s");
    // The target name appears only once the copy is complete, so the running one isn't to be seen
    // under it yet.
    EXPECT_FALSE(exists(tree.path("dst/big")));
    // A second pass finds nothing more to remove, although the files that had to stay are still
    // there.
    EXPECT_EQ(*CopyEngine::removeAbandoned(tree.path("dst")), QStringList());

    // Lets the held copy go on; that it ends with the right content shows that the cleaning didn't
    // touch its temporary.
    go.set_value();
    running.join();
    EXPECT_EQ(tree.read("dst/big"), tree.read("src/big"));
    EXPECT_FALSE(CopyEngine::isAbandonedTemporary(CopyEngine::temporaryName("big"))); // ours, and we run
}

TEST(CopyEngine, TemporariesOfAnotherBootGoOnlyWhenUntouchedSinceThisOneStarted)
{
    // Another boot's tag: left before this machine started, or written right now by another machine that shares
    // the folder. Only the first may go.
    TempTree tree;
    tree.folder("dst");
    // A name made by this process serves as the pattern, so the test names differ from a real one
    // only where intended.
    QString ours = CopyEngine::temporaryName("x");
    // The first 8 digits after the prefix of 10 stand for the boot; the other 40 digits of the tag
    // start at 18 and are kept. The replacement is chosen so that it can't be the digits of this
    // boot.
    const QString bootDigits = ours.mid(10, 8);
    const QString otherBoot = bootDigits == "00000001" ? "00000002" : "00000001";
    const QString leftBefore = ".vennadel-" + otherBoot + ours.mid(18, 40) + "-old";
    const QString beingWritten = ".vennadel-" + otherBoot + ours.mid(18, 40) + "-new";
    tree.file("dst/" + leftBefore, "left before this boot");
    tree.file("dst/" + beingWritten, "written now by another machine");
    // Access and change time both go to one second after the start of 1970, which is before any
    // boot of this machine.
    const struct timespec longAgo[2] = { { 1, 0 }, { 1, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(tree.path("dst/" + leftBefore)).constData(), longAgo, 0), 0);

    EXPECT_FALSE(CopyEngine::isAbandonedTemporary(beingWritten)); // no time known: never judged
    const Result<QStringList> removed = CopyEngine::removeAbandoned(tree.path("dst"));
    ASSERT_TRUE(removed.ok());
    // Both files have the same tag and differ only in their times, so the time must be what
    // decided.
    EXPECT_EQ(*removed, QStringList { tree.path("dst/" + leftBefore) });
    EXPECT_TRUE(tree.exists("dst/" + beingWritten));
}

TEST(CopyEngine, AStopRequestEndsCopyCountAndComparisonEarly)
{
    TempTree tree;
    // 200 files of four bytes in 20 folders make the 800 bytes expected below; the last one, 199,
    // lies in folder 199 % 20 = 19.
    for (int i = 0; i < 200; ++i)
        tree.file(QStringLiteral("src/many/%1/f%2").arg(i % 20).arg(i), "data");
    tree.folder("dst");
    std::stop_source stop;
    std::atomic<int> started { 0 };
    CopyEngine::Options options;
    options.workers = 1;
    options.stop = stop.get_token();
    // Stops when the third file starts. The limit of 10 below leaves some room, but would catch a
    // copy that runs on through all 200.
    options.fileStarted = [&](const QString &) {
        if (++started == 3)
            stop.request_stop();
    };
    const Result<CopyEngine::Copied> copied = CopyEngine::copy(tree.path("src/many"), tree.path("dst/many"), options);
    // Being stopped is not an error: the result is valid and says so in cancelled, so a caller has
    // to check both.
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->cancelled);
    EXPECT_LT(started.load(), 10);
    // The files copied before the stop are gone too; no half of a tree stays behind.
    EXPECT_EQ(namesIn(tree.path("dst")), QStringList());

    EXPECT_EQ(ItemSize::of(tree.path("src/many")), 800);
    EXPECT_EQ(ItemSize::of(tree.path("src/many"), stop.get_token()), 0);

    ASSERT_TRUE(CopyEngine::copy(tree.path("src/many"), tree.path("dst/many"), CopyEngine::Options()));
    // As long as the original "data", so a comparison of sizes alone would miss it.
    tree.file("dst/many/19/f199", "diff");
    EXPECT_EQ(CopyVerification::firstDifference(tree.path("src/many"), tree.path("dst/many")), "many/19/f199");
    // A comparison that was stopped returns the same as one that found no difference, so the
    // caller must look at the token before trusting it.
    EXPECT_EQ(CopyVerification::firstDifference(tree.path("src/many"), tree.path("dst/many"), stop.get_token()),
              std::nullopt);
}

TEST(CopyEngine, ALargeFileArrivesWholeOnDiskAndInMemoryAndStopsWhenAsked)
{
    // Large enough for the copy that reads ahead of its writes; every 4 KiB block tells its own number.
    QByteArray big(40 * 1024 * 1024 + 123, Qt::Uninitialized);
    // Blocks put in the wrong place show up, because the start value moves by 7 per block: byte 0
    // is 0, byte 4096 is 7 + 80 = 87. The odd 123 bytes at the end make the last piece a partial
    // one.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i / 4096) * 7 + i % 251);
    TempTree tree;
    const QString source = tree.file("big", big);
    QStringList targets { tree.path("copy") };
    // An array and not a pointer to a literal, because mkdtemp writes the real name over the X's.
    char shm[] = "/dev/shm/vennadel-copy-test-XXXXXX";
    const bool inMemory = ::mkdtemp(shm) != nullptr;
    if (inMemory)
        targets.append(QString::fromLatin1(shm) + "/copy");
    for (const QString &target : targets) {
        qint64 counted = 0;
        CopyEngine::Options options;
        options.progress = [&](qint64 bytes) { counted += bytes; };
        const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
        ASSERT_TRUE(copied) << target.toStdString();
        EXPECT_FALSE(copied->cancelled);
        EXPECT_TRUE(contentsOf(target) == big) << target.toStdString();
        // The progress reports must add up to the exact size, with the short last piece counted as
        // it is and not as a full chunk.
        EXPECT_EQ(counted, big.size());
        ::unlink(NativePath::encode(target).constData());

        std::stop_source stop;
        CopyEngine::Options stopping;
        stopping.stop = stop.get_token();
        // Asks for the stop at the first report, when some data is written and most is still to
        // come.
        stopping.progress = [&](qint64) { stop.request_stop(); };
        const Result<CopyEngine::Copied> stopped = CopyEngine::copy(source, target, stopping);
        ASSERT_TRUE(stopped);
        EXPECT_TRUE(stopped->cancelled);
        // Nothing of the copy is left, its temporary included.
        const QStringList before = target.startsWith(QLatin1String(shm)) ? QStringList() : QStringList { "big" };
        EXPECT_EQ(namesIn(PosixFs::parentPath(target)), before);
    }
    if (inMemory)
        ::rmdir(shm);
}

TEST(CopyEngine, ALargeFileThatDoesNotFitIntoAMemoryVolumeFailsAsFullAndLeavesNothing)
{
    TempTree tree;
    TmpfsMount volume(tree.path("small")); // 64 MiB
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // 80 MiB can't fit into 64, so the copy has to run into the limit while it writes.
    const QByteArray big = randomBytes(80 << 20);
    const QString source = tree.file("big", big);
    const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, tree.path("small/big"), CopyEngine::Options());
    ASSERT_FALSE(copied);
    // The system's own code must come through, so that a full volume can be told from other
    // failures.
    EXPECT_EQ(copied.error().code(), ENOSPC);
    // The part already written would go on filling the volume, so it has to be removed along with
    // the failure.
    EXPECT_EQ(namesIn(tree.path("small")), QStringList());
    EXPECT_TRUE(contentsOf(source) == big);
}

TEST(FileOperations, NamesThatAreNotUtf8ReachExactlyTheirFile)
{
    // Names with bytes that are not UTF-8, two that differ only in those bytes, and a real UTF-8 name that is the
    // replacement text an undecodable name would become.
    const QList<QByteArray> names = { "caf\xE9", "caf\xE8", "caf\xEF\xBF\xBD", "\xFF\xFE" };
    TempTree tree;
    QStringList sources;
    for (const QByteArray &name : names) {
        // Each name takes the way through QString and back: decode keeps the odd bytes in a form
        // that encode turns into the same bytes again.
        const QString decoded = NativePath::decode(name);
        // Each file holds its own name as content, so reading a file tells which of the similar
        // names was really reached.
        sources.append(tree.file("src/" + decoded, name));
        tree.file("src/dir " + decoded + "/" + decoded, name);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString decoded = NativePath::decode(names[i]);
        SCOPED_TRACE(NativePath::displayText(decoded).toStdString());
        const struct stat own = lstatBytes(sources[i]);
        // Goes by the inode, since a lookup that mixed up two names would still find an existing
        // file.
        EXPECT_EQ(FileIdentity::of(sources[i]).inode, own.st_ino);
        const Conflict::Item item = Conflict::Item::at(sources[i]);
        EXPECT_EQ(item.name, decoded);
        // The content is the name, so the size is the length of the name in bytes: 4 for the
        // first, 6 for the third.
        EXPECT_EQ(item.size, qint64(names[i].size()));

        // Copy (whole list, and a transfer job), move, rename, unique names and creation.
        tree.folder("copies");
        ASSERT_TRUE(
            FileOperations::copy({ sources[i], tree.path("src/dir " + decoded) }, tree.path("copies"), unexpected));
        EXPECT_EQ(tree.read("copies/" + decoded), names[i]);
        EXPECT_EQ(tree.read("copies/dir " + decoded + "/" + decoded), names[i]);
        auto copy = job(TransferJob::Kind::Copy, { sources[i] }, tree.path("jobs"));
        tree.folder("jobs");
        EXPECT_TRUE(copy->run(unexpected).ok());
        ASSERT_EQ(copy->snapshot().placements.size(), 1);
        EXPECT_EQ(copy->snapshot().placements[0].targetIdentity, FileIdentity::of(tree.path("jobs/" + decoded)));
        EXPECT_EQ(tree.read("jobs/" + decoded), names[i]);
        // The plain name is taken by the copy just made, so the next free one is offered. It is
        // only offered: createFile further down still finds it free.
        EXPECT_EQ(FileOperations::uniqueURL(decoded, tree.path("jobs")), tree.path("jobs/" + decoded + " 2"));

        // Renaming frees the plain name in "jobs", so createFolder can take it below and
        // createFile has to go on to " 2".
        const Result<QString> renamed = FileOperations::rename(tree.path("jobs/" + decoded), decoded + " renamed");
        ASSERT_TRUE(renamed);
        EXPECT_EQ(tree.read("jobs/" + decoded + " renamed"), names[i]);
        ASSERT_TRUE(FileOperations::move({ *renamed }, tree.path("copies"), unexpected));
        EXPECT_EQ(tree.read("copies/" + decoded + " renamed"), names[i]);
        EXPECT_EQ(*FileOperations::createFolder(decoded, tree.path("jobs")), tree.path("jobs/" + decoded));
        EXPECT_EQ(*FileOperations::createFile(decoded, tree.path("jobs")), tree.path("jobs/" + decoded + " 2"));
    }
    // Every source untouched, and every name made exactly once, by its bytes.
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(tree.read("src/" + NativePath::decode(names[i])), names[i]);
    // Three items per name were put into "copies": the file, the folder and the renamed file.
    // Compared as bytes, the lists show a name that was altered as well as one that is missing or
    // made twice.
    QList<QByteArray> expected;
    for (const QByteArray &name : names)
        expected += { name, "dir " + name, name + " renamed" };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rawNamesIn(tree.path("copies")), expected);
    QList<QByteArray> made;
    for (const QByteArray &name : names)
        made += { name, name + " 2" };
    std::sort(made.begin(), made.end());
    EXPECT_EQ(rawNamesIn(tree.path("jobs")), made);
}

TEST(CopyEngine, ACopyKilledWithItsProcessIsCleanedUpAtTheNextStartFromTheFoldersNoted)
{
    TempTree tree;
    tree.file("src/big", QByteArray(4 * 1024 * 1024, 'b'));
    tree.folder("dst");
    const QString destination = tree.path("dst");

    // A copy in a child process, noted as the transfer jobs note theirs, killed while its data is half written.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Noted by the child itself before it copies, as the parent must find the note once that
        // process is gone.
        UnfinishedCopies::started(destination);
        CopyEngine::Options options;
        options.workers = 1;
        int calls = 0;
        // The same hold as in the earlier test: the second call means one chunk is written, and
        // the child then waits for the kill.
        options.waitWhilePaused = [&] {
            if (++calls == 2) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                for (;;)
                    ::pause();
            }
        };
        (void)CopyEngine::copy(tree.path("src/big"), tree.path("dst/big"), options);
        std::_Exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    struct pollfd wait = { ready[0], POLLIN, 0 };
    const bool told = ::poll(&wait, 1, 30'000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(told) << "the child did not begin its copy";
    const QStringList killed = temporariesIn(destination);
    ASSERT_EQ(killed.size(), 1);
    // The note has outlived the kill, so it must be kept outside the memory of the process that
    // wrote it.
    EXPECT_TRUE(UnfinishedCopies::folders().contains(destination));

    // A start finds the folder in the notes: the killed copy's temporary goes, and so does the note.
    const QStringList removed = UnfinishedCopies::removeLeftovers();
    // Returns full paths of what was removed; here that is the one temporary, found through the
    // notes without naming the folder.
    EXPECT_EQ(removed, QStringList { tree.path("dst/" + killed.first()) });
    EXPECT_TRUE(temporariesIn(destination).isEmpty());
    // Once its folder is cleaned the note has to go, or later starts would search the folder
    // again.
    EXPECT_FALSE(UnfinishedCopies::folders().contains(destination));
}

TEST(CopyEngine, AJobNotesItsFolderWhileItCopiesAndForgetsItAfterwards)
{
    TempTree tree;
    tree.file("src/a", "a");
    // Takes the target name on purpose: the conflict calls back into the test while the job is
    // running, and that is when the note can be seen.
    tree.file("dst/a", "taken");
    bool notedWhileCopying = false;
    auto copy = job(TransferJob::Kind::Copy, { tree.path("src/a") }, tree.path("dst"));
    EXPECT_TRUE(copy->run([&](const Conflict &) {
                        notedWhileCopying = UnfinishedCopies::folders().contains(tree.path("dst"));
                        // Skipping means that nothing gets copied, yet the folder must be
                        // forgotten at the end all the same.
                        return ConflictResolution::skip();
                    }).ok());
    EXPECT_TRUE(notedWhileCopying);
    EXPECT_FALSE(UnfinishedCopies::folders().contains(tree.path("dst")));
}
