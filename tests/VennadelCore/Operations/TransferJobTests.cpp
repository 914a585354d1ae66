/*
 * Runs transfer jobs against temporary folder trees and checks three things together: the result
 * of run, the job's snapshot and what is left on disk. A job is built with its items and
 * destination, given a conflict handler when it runs, and then read through its snapshot. Failures
 * and timing come from fault hooks, which see a file system call and its path and return an errno
 * to make it fail or 0 to let it go ahead; some hooks instead use the call as the moment to change
 * the tree, pause or cancel. Pausing needs run on a second thread, because a paused job does not
 * return until it is resumed or cancelled. Where a second volume is needed a tmpfs is mounted, and
 * the test is skipped if that is not possible.
 */
#include "OperationsSupport.h"

#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/TransferError.h"
#include "Operations/TransferJob.h"
#include "Operations/Trash.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/xattr.h>

using namespace OperationsTest;
using VennadelTest::TempTree;
using State = TransferJob::State;

namespace {

// The zero delays let retries happen without waiting, but the number of entries still matters:
// three entries allow three retries, so a copy that keeps failing with a network error is tried
// four times.
std::shared_ptr<TransferJob> makeJob(TransferJob::Kind kind, const QStringList &items, const QString &destination)
{
    auto job = std::make_shared<TransferJob>(kind, items, destination);
    job->retryDelays = { 0, 0, 0 };
    job->deletionRetryDelays = { 0, 0, 0, 0 };
    return job;
}

// Handler for jobs that must not meet a taken name. Stopping makes run return ok with a cancelled
// state, so a test that looks only at the result would pass; the recorded failure is what makes
// the test fail.
ConflictResolution never(const Conflict &)
{
    ADD_FAILURE() << "unexpected conflict";
    return ConflictResolution::stop();
}

// Nothing but the expected names: no hidden temporary item is left behind.
void expectOnly(const QString &folder, const QStringList &names)
{
    // The lists are compared in order, so the expected names must be given in the order in which
    // namesIn returns them.
    EXPECT_EQ(namesIn(folder), names) << folder.toStdString();
}

} // namespace

// Copies a folder holding a nested file, an empty file and a relative link, then compares the
// content, mode, modification time, link and extended attribute of the copy with what was set on
// the source.
TEST(TransferJob, CopiesTreesWithLinksAndMetadata)
{
    TempTree tree;
    // The only content that counts towards the byte total: the empty file and the link add
    // nothing, which is why 300,000 is expected below.
    const QString file = tree.file("src/folder/a/b.txt", randomBytes(300'000));
    tree.file("src/folder/empty");
    tree.symlink("src/folder/link", "a/b.txt");
    ::chmod(QFile::encodeName(file).constData(), 0640);
    // The first entry is the access time and the second the modification time. Only the second is
    // checked on the copy, including its 123 nanoseconds, so a copy that kept whole seconds alone
    // would fail.
    const struct timespec times[2] = { { 1'000'000, 0 }, { 1'500'000'000, 123 } };
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
    // Setting the attribute fails on a file system without user attributes; the check on the copy
    // is then left out instead of failing the test.
    const bool hasXattr = ::setxattr(QFile::encodeName(file).constData(), "user.note", "hi", 2, 0) == 0;
    tree.folder("dst");

    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/folder") }, tree.path("dst"));
    EXPECT_TRUE(job->run(never).ok());
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.state, State::Finished);
    EXPECT_EQ(done.bytesTotal, 300'000);
    EXPECT_EQ(done.bytesDone, 300'000);
    // Items are counted as they were passed to the job, so the whole folder is one item, whatever
    // it contains.
    EXPECT_EQ(done.itemsDone, 1);
    // Has to be an assertion that ends the test, since the next lines index the first placement.
    ASSERT_EQ(done.placements.size(), 1);
    EXPECT_EQ(done.placements[0], ItemPlacement(tree.path("src/folder"), tree.path("dst/folder")));
    EXPECT_EQ(done.placements[0].targetIdentity, FileIdentity::of(tree.path("dst/folder")));
    EXPECT_DOUBLE_EQ(done.fraction(), 1.0);

    const QString copy = tree.path("dst/folder/a/b.txt");
    EXPECT_EQ(tree.read("dst/folder/a/b.txt"), tree.read("src/folder/a/b.txt"));
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0640u);
    EXPECT_EQ(statOf(copy).st_mtim.tv_sec, 1'500'000'000);
    EXPECT_EQ(statOf(copy).st_mtim.tv_nsec, 123);
    EXPECT_TRUE(S_ISLNK(statOf(tree.path("dst/folder/link")).st_mode));
    // The link text is relative and symLinkTarget resolves it against the link's own folder, so
    // the copied link must lead to the copied b.txt and not back to the source.
    EXPECT_EQ(QFile::symLinkTarget(tree.path("dst/folder/link")), tree.path("dst/folder/a/b.txt"));
    if (hasXattr) {
        // Zero-filled, because getxattr writes the two bytes without a terminator and the string
        // comparison needs one.
        char value[8] = {};
        EXPECT_EQ(::getxattr(QFile::encodeName(copy).constData(), "user.note", value, sizeof value), 2);
        EXPECT_STREQ(value, "hi");
    }
    expectOnly(tree.path("dst"), { "folder" });
}

TEST(TransferJob, ConflictAnswers)
{
    // One answer with its effect: the names then in dst, the content then found under the
    // contested name a.txt, and how many placements the job reports.
    struct Case
    {
        ConflictResolution answer;
        QStringList expectedNames;
        QByteArray expectedAtName;
        int placements;
    };
    // Keeping both numbers the incoming name, giving "a 2.txt". Renaming to "b.txt" meets a second
    // taken name, which is numbered in the same way to "b 2.txt" without overwriting b.txt.
    // Skipping places nothing, yet the job still finishes.
    const QList<Case> cases = {
        { ConflictResolution::replace(), { "a.txt", "b.txt" }, "new", 1 },
        { ConflictResolution::skip(), { "a.txt", "b.txt" }, "old", 0 },
        { ConflictResolution::keepBoth(), { "a 2.txt", "a.txt", "b.txt" }, "old", 1 },
        { ConflictResolution::rename("b.txt"), { "a.txt", "b 2.txt", "b.txt" }, "old", 1 },
    };
    for (const Case &c : cases) {
        TempTree tree;
        tree.file("src/a.txt", "new");
        tree.file("dst/a.txt", "old");
        tree.file("dst/b.txt", "b");
        auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/a.txt") }, tree.path("dst"));
        // Filled in by the handler. If the job never asked, it keeps its default values and the
        // URL checks below fail.
        Conflict asked;
        EXPECT_TRUE(job->run([&](const Conflict &conflict) {
                           asked = conflict;
                           return c.answer;
                       })
                        .ok());
        const TransferJob::Snapshot done = job->snapshot();
        EXPECT_EQ(done.state, State::Finished);
        EXPECT_EQ(asked.existing.url, tree.path("dst/a.txt"));
        EXPECT_EQ(asked.incoming.url, tree.path("src/a.txt"));
        EXPECT_EQ(asked.existing.size, 3);
        EXPECT_EQ(namesIn(tree.path("dst")), c.expectedNames);
        EXPECT_EQ(tree.read("dst/a.txt"), c.expectedAtName);
        EXPECT_EQ(done.placements.size(), c.placements);
        EXPECT_EQ(done.itemsDone, 1);
        EXPECT_EQ(done.bytesDone, 3); // a skipped item counts its size as well
    }
}

// Progress is fixed by the sizes 5, 320 and 7, which add up to 332. The folder in the middle is
// skipped, and the total must still be reached.
TEST(TransferJob, EachItemCountsTheSizeMeasuredAtTheStartAsItIsPlacedOrSkipped)
{
    TempTree tree;
    tree.file("src/first.txt", "12345");
    tree.file("src/folder/a.bin", randomBytes(300));
    tree.file("src/folder/b.bin", randomBytes(20));
    tree.file("src/last.txt", "1234567");
    tree.file("dst/folder/old", "x");
    auto job = makeJob(TransferJob::Kind::Copy,
                       { tree.path("src/first.txt"), tree.path("src/folder"), tree.path("src/last.txt") },
                       tree.path("dst"));
    // Starts at a value that no byte count can have, so a question that was never asked cannot be
    // mistaken for one asked at zero bytes.
    qint64 doneWhenAsked = -1;
    EXPECT_TRUE(job->run([&](const Conflict &) {
                       // The snapshot is taken from inside the handler, on the thread that is
                       // running the job, so snapshot must be callable while run waits for an
                       // answer.
                       doneWhenAsked = job->snapshot().bytesDone;
                       return ConflictResolution::skip();
                   })
                    .ok());
    EXPECT_EQ(doneWhenAsked, 5); // the first item, before the folder's question
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.bytesTotal, 332);
    EXPECT_EQ(done.bytesDone, 332); // the skipped folder counts its 320 bytes
    EXPECT_EQ(done.itemsDone, 3);
    EXPECT_EQ(tree.read("dst/last.txt"), "1234567");
}

// The replaced file is reported in the snapshot, and undoing the copy puts it back under its name
// while the source stays as it is. An empty result from undo means that it had nothing to report.
TEST(TransferJob, ReplacedItemsComeBackOnUndo)
{
    TempTree tree;
    tree.file("src/a.txt", "new");
    tree.file("dst/a.txt", "old");
    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/a.txt") }, tree.path("dst"));
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::replace(); }).ok());
    ASSERT_EQ(job->snapshot().replaced.size(), 1);
    EXPECT_EQ(tree.read("dst/a.txt"), "new");
    const std::optional<UndoableOperation> undo = job->undoableOperation();
    ASSERT_TRUE(undo.has_value());
    EXPECT_EQ(undo->name(), "Copy");
    EXPECT_TRUE(undo->undo().isEmpty());
    EXPECT_EQ(tree.read("dst/a.txt"), "old");
    EXPECT_EQ(tree.read("src/a.txt"), "new");
}

// Three jobs share one tree. The first two leave dst/2 and dst/3 as they were, so the third still
// meets both names.
TEST(TransferJob, StopInvalidRenameAndApplyToAll)
{
    TempTree tree;
    tree.file("src/1", "1");
    tree.file("src/2", "2");
    tree.file("src/3", "3");
    tree.file("dst/2", "old");
    tree.file("dst/3", "old");
    auto stopped = makeJob(TransferJob::Kind::Copy, { tree.path("src/1"), tree.path("src/2"), tree.path("src/3") },
                           tree.path("dst"));
    // Stopping is not an error: run returns ok and only the state says Cancelled. Item 1 was free
    // and is placed, item 2 raises the question, and item 3 is not reached, which leaves one
    // placement.
    EXPECT_TRUE(stopped->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    EXPECT_EQ(stopped->snapshot().state, State::Cancelled);
    EXPECT_EQ(stopped->snapshot().placements.size(), 1);

    auto invalid = makeJob(TransferJob::Kind::Copy, { tree.path("src/2") }, tree.path("dst"));
    // A name made of spaces is refused and ends the job as failed. The message quotes the name
    // untrimmed, with both spaces.
    const Result<void> refused = invalid->run([](const Conflict &) { return ConflictResolution::rename("  "); });
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code(), Error::InvalidName);
    EXPECT_EQ(invalid->snapshot().state, State::Failed);
    EXPECT_EQ(invalid->snapshot().failureMessage, QString::fromUtf8("“  ” is not a valid name."));

    // The window remembers an "apply to all" answer; the job still asks once per taken name.
    std::optional<ConflictResolution> remembered;
    // Shows that remembering is the handler's work: the job calls it for item 2 and again for item
    // 3, and the second call returns the stored answer.
    QStringList askedAbout;
    auto all = makeJob(TransferJob::Kind::Copy, { tree.path("src/2"), tree.path("src/3") }, tree.path("dst"));
    EXPECT_TRUE(all->run([&](const Conflict &conflict) {
                       askedAbout.append(conflict.incoming.name);
                       if (!remembered)
                           remembered = ConflictResolution::keepBoth();
                       return *remembered;
                   })
                    .ok());
    EXPECT_EQ(askedAbout, QStringList({ "2", "3" }));
    EXPECT_TRUE(exists(tree.path("dst/2 2")));
    EXPECT_TRUE(exists(tree.path("dst/3 2")));
}

// Replacing moves the existing item to the Trash first. Here that item is the parent of the
// source, so the source would go with it; both copy and move must refuse before anything is moved.
TEST(TransferJob, ReplaceNeverTrashesTheFolderThatHoldsTheIncomingItem)
{
    // Placing /d/x/x into /d meets /d/x, which holds the item itself.
    for (const TransferJob::Kind kind : { TransferJob::Kind::Copy, TransferJob::Kind::Move }) {
        TempTree tree;
        tree.file("d/x/x/keep.txt", "precious");
        // The home trash may already hold items, so its listing is compared before and after
        // instead of being expected empty.
        const QStringList trashedBefore = namesIn(Trash::homeTrash() + "/files");
        auto job = makeJob(kind, { tree.path("d/x/x") }, tree.path("d"));
        const Result<void> refused = job->run([](const Conflict &) { return ConflictResolution::replace(); });
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().code(), Error::ReplacesSource);
        EXPECT_EQ(job->snapshot().state, State::Failed);
        EXPECT_EQ(job->snapshot().failureMessage, FileOperationError::replacesSource(tree.path("d/x")).text());
        EXPECT_TRUE(job->snapshot().replaced.isEmpty());
        EXPECT_EQ(tree.read("d/x/x/keep.txt"), "precious");
        expectOnly(tree.path("d"), { "x" });
        EXPECT_EQ(namesIn(Trash::homeTrash() + "/files"), trashedBefore);
    }
}

TEST(TransferJob, RefusesIntoItselfAndNumbersCopiesInTheirOwnFolder)
{
    TempTree tree;
    tree.folder("x/a/b");
    auto into = makeJob(TransferJob::Kind::Copy, { tree.path("x/a") }, tree.path("x/a/b"));
    // The destination lies below the source, so the job has to refuse without asking and without
    // leaving a partial folder in x/a/b.
    const Result<void> refused = into->run(never);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code(), Error::IntoItself);
    EXPECT_EQ(into->snapshot().failureMessage, QString::fromUtf8("“a” can't be copied or moved into itself."));
    expectOnly(tree.path("x/a/b"), {});

    tree.file("x/f.txt", "f");
    // Copying a file into the folder it is already in meets its own name. That is no conflict: the
    // handler is not called and the copy is numbered "f 2.txt".
    auto beside = makeJob(TransferJob::Kind::Copy, { tree.path("x/f.txt") }, tree.path("x"));
    EXPECT_TRUE(beside->run(never).ok());
    EXPECT_EQ(tree.read("x/f 2.txt"), "f");
}

// A full disk and a denied open are treated as final. The retry delays set by makeJob are
// available but must not be used, and the part already copied must be removed.
TEST(TransferJob, FullDiskAndUnreadableFilesFailWithoutRetriesAndLeaveNothing)
{
    struct Case
    {
        IoFaults::Call call;
        int code;
    };
    for (const Case &c : { Case { IoFaults::Call::CopyData, ENOSPC }, Case { IoFaults::Call::OpenSource, EACCES } }) {
        TempTree tree;
        tree.file("src/folder/one", "1");
        tree.file("src/folder/two", "2");
        tree.file("dst/unrelated", "keep");
        std::atomic<int> hits { 0 };
        // The comma expression counts the hit and then yields the error code. Only the file "two"
        // fails, so "one" can be copied normally and has to be cleaned up as well.
        Faults faults([&](IoFaults::Call call, const QByteArray &path) {
            return call == c.call && path.endsWith("two") ? (++hits, c.code) : 0;
        });
        auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/folder") }, tree.path("dst"));
        const Result<void> done = job->run(never);
        ASSERT_FALSE(done.ok());
        // The error names the file that failed, not only the folder being copied.
        EXPECT_EQ(done.error(), TransferError::copyFailed("folder/two", c.code, tree.path("src/folder/two")));
        EXPECT_EQ(job->snapshot().state, State::Failed);
        EXPECT_EQ(job->snapshot().failureMessage, TransferError::copyFailed("folder/two", c.code).text());
        // One hit means one try; a retry would reach the same file again and raise the count.
        EXPECT_EQ(hits.load(), 1);
        expectOnly(tree.path("dst"), { "unrelated" });
        EXPECT_EQ(tree.read("dst/unrelated"), "keep");
    }
}

// Tries the limit from both sides. With three failures the fourth try succeeds; with four the
// three retries are used up and the last error is reported. Both cases therefore open the source
// four times.
TEST(TransferJob, NetworkErrorsAreRetried)
{
    for (int failures : { 3, 4 }) {
        TempTree tree;
        tree.file("src/f", "data");
        tree.folder("dst");
        std::atomic<int> left { failures };
        std::atomic<int> attempts { 0 };
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            if (call != IoFaults::Call::OpenSource)
                return 0;
            ++attempts;
            // The value before the decrement decides. Starting from 3, the tries see 3, 2, 1 and
            // 0, so the fourth is let through.
            return left-- > 0 ? ETIMEDOUT : 0;
        });
        auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/f") }, tree.path("dst"));
        if (failures == 3) {
            EXPECT_TRUE(job->run(never).ok());
            EXPECT_EQ(job->snapshot().state, State::Finished);
            EXPECT_EQ(job->snapshot().phase, TransferJob::Snapshot::Phase::Copying);
            EXPECT_EQ(job->snapshot().placements.size(), 1);
            EXPECT_EQ(tree.read("dst/f"), "data");
        } else {
            const Result<void> done = job->run(never);
            ASSERT_FALSE(done.ok());
            EXPECT_EQ(done.error().code(), ETIMEDOUT);
            EXPECT_EQ(job->snapshot().failureMessage, TransferError::copyFailed("f", ETIMEDOUT).text());
            expectOnly(tree.path("dst"), {});
        }
        EXPECT_EQ(attempts.load(), 4);
    }
}

// The name is free when the job looks, so the conflict handler is not called, but it is taken
// before the copy gets its final name. The job must then fail, keep the other file and remove its
// own temporary item.
TEST(TransferJob, AnItemThatAppearsAtTheTargetIsNeverTouched)
{
    TempTree tree;
    tree.file("src/f", randomBytes(1000));
    tree.folder("dst");
    // Only uses the call as a moment to create the file; returning 0 lets the copy itself go on.
    // The existence check keeps further calls from writing the file again.
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        if (call == IoFaults::Call::CopyData && !exists(tree.path("dst/f")))
            tree.file("dst/f", "someone else's");
        return 0;
    });
    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/f") }, tree.path("dst"));
    EXPECT_FALSE(job->run(never).ok());
    EXPECT_EQ(tree.read("dst/f"), "someone else's");
    expectOnly(tree.path("dst"), { "f" });
}

TEST(TransferJob, PauseAndCancelInTheMiddleOfAFile)
{
    // Into a folder of the same file system and into memory (/dev/shm), where large files take other ways.
    char shm[] = "/dev/shm/vennadel-pause-test-XXXXXX";
    // mkdtemp replaces the X characters in shm with the name it created, so the array is the
    // folder's path from here on. Without /dev/shm it returns null and the memory passes are left
    // out.
    const bool inMemory = ::mkdtemp(shm) != nullptr;
    for (const bool toMemory : { false, true })
    for (bool cancelling : { false, true }) {
        if (toMemory && !inMemory)
            continue;
        SCOPED_TRACE(toMemory ? "into memory" : "same file system");
        TempTree tree;
        // 40 MiB, large enough for the copy to take more than one data call, so that the second
        // call comes in the middle of the file.
        const QByteArray data = randomBytes(40 << 20);
        tree.file("src/big", data);
        tree.folder("dst");
        const QString target = toMemory ? QString::fromLatin1(shm) : tree.path("dst");
        auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/big") }, target);
        std::atomic<int> chunks { 0 };
        // Pausing or cancelling happens inside the copy, on whichever thread makes the call, so it
        // takes effect at a known point and not after a guessed delay.
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            if (call == IoFaults::Call::CopyData && ++chunks == 2)
                cancelling ? job->cancel() : job->pause();
            return 0;
        });
        // run blocks while the job is paused, so it needs its own thread while this one watches
        // the snapshot and resumes.
        std::thread runner([&] { EXPECT_TRUE(job->run(never).ok()); });
        if (!cancelling) {
            // What was under way when the pause came is counted; the rest waits.
            ASSERT_TRUE(waitUntil([&] {
                const TransferJob::Snapshot now = job->snapshot();
                return now.state == State::Paused && now.bytesDone > 0;
            }));
            const TransferJob::Snapshot paused = job->snapshot();
            EXPECT_LT(paused.bytesDone, paused.bytesTotal);
            EXPECT_FALSE(exists(target + "/big")); // never under its real name while incomplete
            job->resume();
        }
        runner.join();
        if (cancelling) {
            EXPECT_EQ(job->snapshot().state, State::Cancelled);
            expectOnly(target, {});
        } else {
            EXPECT_EQ(job->snapshot().state, State::Finished);
            // Compared inside EXPECT_TRUE so that a difference does not print 40 MiB of data.
            EXPECT_TRUE(contentsOf(target + "/big") == data);
            // The finished copy is then unlinked: the memory folder is shared by both passes, the
            // cancelling pass expects it empty, and rmdir at the end only removes an empty folder.
            expectOnly(target, { "big" });
            ::unlink(NativePath::encode(target + "/big").constData());
        }
    }
    if (inMemory)
        ::rmdir(shm);
}

// The mode 06755 holds setuid and setgid on top of 0755. When changing the owner fails with EPERM
// the copy still succeeds, but must end as 0755, as the bits would otherwise grant the rights of a
// different owner.
TEST(TransferJob, SetuidIsDroppedWhenOwnershipCannotBeKept)
{
    for (bool ownerKept : { true, false }) {
        TempTree tree;
        const QString file = tree.file("src/tool", "#!/bin/sh\n");
        ::chmod(QFile::encodeName(file).constData(), 06755);
        tree.folder("dst");
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            return call == IoFaults::Call::ChangeOwner && !ownerKept ? EPERM : 0;
        });
        auto job = makeJob(TransferJob::Kind::Copy, { file }, tree.path("dst"));
        EXPECT_TRUE(job->run(never).ok());
        // A user's copy of the user's own setuid file keeps the bits, as cp -a keeps them; they drop only when the
        // owner or group cannot be kept.
        const mode_t expected = ownerKept ? 06755 : 0755;
        EXPECT_EQ(statOf(tree.path("dst/tool")).st_mode & 07777, expected);
    }
}

// A read error during verification is reported as a failed verification, not as EIO. The copy is
// removed although its data was written, and the source stays.
TEST(TransferJob, VerificationNamesTheDifferingFileAndRemovesTheCopy)
{
    TempTree tree;
    tree.file("src/folder/a/b.txt", "b");
    tree.file("src/folder/c.txt", "c");
    tree.folder("dst");
    Faults faults([](IoFaults::Call call, const QByteArray &path) {
        // The hook sees the path relative to the copied item, while the failure message puts the
        // item's name in front: "a/b.txt" becomes "folder/a/b.txt".
        return call == IoFaults::Call::VerifyRead && path == "a/b.txt" ? EIO : 0;
    });
    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/folder") }, tree.path("dst"));
    job->verifies = true;
    const Result<void> done = job->run(never);
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.error().code(), Error::VerificationFailed);
    EXPECT_EQ(job->snapshot().failureMessage, TransferError::verificationFailed("folder/a/b.txt").text());
    expectOnly(tree.path("dst"), {});
    EXPECT_EQ(tree.read("src/folder/a/b.txt"), "b");
}

// Within a volume a move is a rename; across volumes it is a copy followed by removing the source.
// The failures at the end check that the source outlives an error in either step.
TEST(TransferJob, MovesWithinAndAcrossVolumes)
{
    TempTree tree;
    const QString item = tree.file("src/a", "a");
    // The inode stays the same when a file is renamed and differs for a copy, so comparing it
    // afterwards shows which way the move was done.
    const ino_t inode = statOf(item).st_ino;
    tree.folder("same");
    auto within = makeJob(TransferJob::Kind::Move, { item }, tree.path("same"));
    within->verifies = true;
    EXPECT_TRUE(within->run(never).ok());
    EXPECT_EQ(statOf(tree.path("same/a")).st_ino, inode);

    TmpfsMount volume(tree.path("other"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    tree.file("src/folder/x/y", "y");
    auto across = makeJob(TransferJob::Kind::Move, { tree.path("src/folder") }, tree.path("other"));
    across->verifies = true;
    EXPECT_TRUE(across->run(never).ok());
    EXPECT_EQ(across->snapshot().state, State::Finished);
    EXPECT_EQ(tree.read("other/folder/x/y"), "y");
    EXPECT_FALSE(exists(tree.path("src/folder")));

    // A copy that fails keeps the original; a removal that fails names where the complete copy is.
    tree.file("src/kept/f", "f");
    {
        // The enclosing block ends this fault before the next one is set up, so that the second
        // move can copy and fails only when it removes.
        Faults faults(
            [](IoFaults::Call call, const QByteArray &) { return call == IoFaults::Call::CopyData ? ENOSPC : 0; });
        auto full = makeJob(TransferJob::Kind::Move, { tree.path("src/kept") }, tree.path("other"));
        EXPECT_FALSE(full->run(never).ok());
    }
    EXPECT_EQ(tree.read("src/kept/f"), "f");
    EXPECT_FALSE(exists(tree.path("other/kept")));
    // Now the copy is complete and only removing the source fails. Both folders then exist, and
    // the message has to tell the user where the copy is.
    Faults faults([](IoFaults::Call call, const QByteArray &) { return call == IoFaults::Call::Remove ? EACCES : 0; });
    auto stuck = makeJob(TransferJob::Kind::Move, { tree.path("src/kept") }, tree.path("other"));
    EXPECT_FALSE(stuck->run(never).ok());
    EXPECT_TRUE(stuck->snapshot().failureMessage.contains(tree.path("other/kept")))
        << stuck->snapshot().failureMessage.toStdString();
    EXPECT_EQ(tree.read("other/kept/f"), "f");
    EXPECT_EQ(tree.read("src/kept/f"), "f");
}

// A rename that fails with EIO is reported as it is, with the source's path. The job does not fall
// back to copying: the destination stays empty and no placement is recorded.
TEST(TransferJob, AMoveWithinAVolumeWhoseRenameFailsKeepsTheOriginal)
{
    TempTree tree;
    const QString item = tree.file("src/a", "a");
    tree.folder("same");
    Faults faults([](IoFaults::Call call, const QByteArray &) { return call == IoFaults::Call::Rename ? EIO : 0; });
    auto job = makeJob(TransferJob::Kind::Move, { item }, tree.path("same"));
    const Result<void> failed = job->run(never);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code(), EIO);
    EXPECT_EQ(job->snapshot().state, State::Failed);
    EXPECT_EQ(job->snapshot().failureMessage, Error::system(EIO, item).text());
    EXPECT_TRUE(job->snapshot().placements.isEmpty());
    EXPECT_EQ(tree.read("src/a"), "a");
    expectOnly(tree.path("same"), {});
}

// A deletion counts single entries, unlike a copy, which counts the items it was given. The 50
// files, the five folders d0 to d4 and the tree folder itself make 56; bytes are not measured.
TEST(TransferJob, DeletionCountsThenRemoves)
{
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file(QString("tree/d%1/f%2").arg(i % 5).arg(i), "x");
    auto job = TransferJob::deleting({ tree.path("tree") });
    EXPECT_TRUE(job->run(never).ok());
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.state, State::Finished);
    EXPECT_EQ(done.itemsTotal, 56);
    EXPECT_EQ(done.itemsDone, 56);
    EXPECT_EQ(done.bytesTotal, 0);
    EXPECT_FALSE(exists(tree.path("tree")));

    // Cancelled while it counts: nothing is deleted.
    tree.file("kept/a", "a");
    auto cancelled = TransferJob::deleting({ tree.path("kept") });
    // Requested before run, so the job is held back before it removes anything. It is never
    // resumed, so cancel must also release a paused job, or the join below would wait forever.
    cancelled->pause();
    std::thread runner([&] { EXPECT_TRUE(cancelled->run(never).ok()); });
    ASSERT_TRUE(waitUntil([&] { return cancelled->snapshot().phase == TransferJob::Snapshot::Phase::Counting; }));
    cancelled->cancel();
    runner.join();
    EXPECT_EQ(cancelled->snapshot().state, State::Cancelled);
    EXPECT_EQ(tree.read("kept/a"), "a");
}

// Works on paths that need not exist, since none of these jobs gets as far as touching a file.
TEST(TransferJob, StatesAndControls)
{
    // Moving /x/a into /x would leave it where it is, so the job drops it from its items. With
    // nothing to do, run finishes at once and the fraction is 1 although the byte total is zero.
    auto job = makeJob(TransferJob::Kind::Move, { "/x/a" }, "/x");
    EXPECT_TRUE(job->sources().isEmpty());
    // Before run, a pause is only a request: the state stays Waiting, and resume withdraws it.
    job->pause();
    EXPECT_EQ(job->snapshot().state, State::Waiting);
    EXPECT_TRUE(job->snapshot().isPauseRequested);
    job->resume();
    EXPECT_FALSE(job->snapshot().isPauseRequested);
    EXPECT_TRUE(job->run(never).ok());
    EXPECT_EQ(job->snapshot().state, State::Finished);
    EXPECT_DOUBLE_EQ(job->snapshot().fraction(), 1.0);
    // A finished job ignores a late cancel and keeps its state.
    job->cancel();
    EXPECT_EQ(job->snapshot().state, State::Finished);

    auto waiting = makeJob(TransferJob::Kind::Copy, { "/x/a" }, "/y");
    // A job cancelled before it starts still returns ok from run, ends as Cancelled and reports a
    // fraction of 0.
    waiting->cancel();
    EXPECT_TRUE(waiting->run(never).ok());
    EXPECT_EQ(waiting->snapshot().state, State::Cancelled);
    EXPECT_DOUBLE_EQ(waiting->snapshot().fraction(), 0.0);

    // A file may grow after it was measured, so 15 of 10 bytes must be reported as 1.0 and not
    // 1.5. While the job is still counting, its totals are not yet a measure of progress.
    TransferJob::Snapshot snapshot;
    snapshot.bytesTotal = 10;
    snapshot.bytesDone = 15;
    EXPECT_DOUBLE_EQ(snapshot.fraction(), 1.0);
    snapshot.phase = TransferJob::Snapshot::Phase::Counting;
    EXPECT_FALSE(snapshot.isMeasured());
}

TEST(TransferJob, AMoveAcrossVolumesRemovesOnlyWhatItCopied)
{
    // A file that appears in a moved folder after the folder was copied is not in the copy; it must survive.
    using Move = std::function<Result<void>(const QString &source, const QString &destination)>;
    // The same rule is checked for a move through the job and for one through FileOperations. The
    // second drops the returned list of paths on success, so that both fit the same signature.
    const QList<Move> moves = {
        [](const QString &source, const QString &destination) {
            return makeJob(TransferJob::Kind::Move, { source }, destination)->run(never);
        },
        [](const QString &source, const QString &destination) -> Result<void> {
            if (const Result<QStringList> moved = FileOperations::move({ source }, destination, {}); !moved)
                return moved.error();
            return {};
        },
    };
    for (const Move &move : moves) {
        TempTree tree;
        TmpfsMount volume(tree.path("other"));
        if (!volume.mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here";
        tree.file("src/grow/a", "a");
        const QString late = tree.path("src/grow/late");
        // Creates the late file while "grow/a" is being copied, after the folder was listed. The
        // move must then fail and name the copy's place, as the source folder cannot be removed
        // while it holds an uncopied file.
        Faults faults([&](IoFaults::Call call, const QByteArray &path) {
            if (call == IoFaults::Call::CopyData && path == "grow/a" && !exists(late))
                tree.file("src/grow/late", "written during the copy");
            return 0;
        });
        const Result<void> done = move(tree.path("src/grow"), tree.path("other"));
        ASSERT_FALSE(done.ok()) << "the move reported success";
        EXPECT_TRUE(done.error().text().contains(tree.path("other/grow"))) << done.error().text().toStdString();
        EXPECT_EQ(tree.read("src/grow/late"), "written during the copy");
        EXPECT_EQ(tree.read("other/grow/a"), "a");
    }
}

// Covers a folder replaced by a link between being listed and being copied. Following the link
// would bring the contents of "outside" into the copy.
TEST(TransferJob, AFolderSwappedForALinkDuringACopyIsNotFollowed)
{
    TempTree tree;
    tree.file("src/top/sub/f", "f");
    tree.file("src/top/sub/deeper/mine", "mine");
    tree.file("outside/deeper/secret", "not to be copied");
    tree.folder("dst");
    // Limits the swap to the first time the file is copied, so the retry finds a tree that no
    // longer changes.
    bool swapped = false;
    Faults faults([&](IoFaults::Call call, const QByteArray &path) {
        // Once "sub" has been listed, it becomes a link to another place.
        if (call == IoFaults::Call::CopyData && path == "top/sub/f" && !swapped) {
            swapped = true;
            EXPECT_EQ(::rename(QFile::encodeName(tree.path("src/top/sub")).constData(),
                               QFile::encodeName(tree.path("src/moved")).constData()),
                      0);
            tree.symlink("src/top/sub", tree.path("outside"));
        }
        return 0;
    });
    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/top") }, tree.path("dst"));
    // With a single worker, no other file is being copied while the hook swaps the folder.
    job->copyWorkers = 1;
    EXPECT_TRUE(job->run(never).ok()); // the changed tree is found on the next try, with the link copied as a link
    EXPECT_TRUE(swapped);
    // A real folder here would mean that the old listing was continued through the link.
    EXPECT_TRUE(S_ISLNK(statOf(tree.path("dst/top/sub")).st_mode));
    EXPECT_EQ(tree.read("src/moved/deeper/mine"), "mine");
}

// Across volumes the source may only be removed once the copy has been flushed. When the flush
// fails, the copy is taken away again and no placement is recorded, for a folder and for a link
// alike.
TEST(TransferJob, AMoveAcrossVolumesKeepsTheOriginalWhenTheCopyCannotBeFlushed)
{
    TempTree tree;
    TmpfsMount volume(tree.path("other"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    tree.file("src/folder/f", "f");
    tree.symlink("src/link", "folder/f"); // has no flush of its own: only its new name in the folder is flushed
    for (const QString &name : { QStringLiteral("folder"), QStringLiteral("link") }) {
        Faults faults([](IoFaults::Call call, const QByteArray &) { return call == IoFaults::Call::Flush ? EIO : 0; });
        auto job = makeJob(TransferJob::Kind::Move, { tree.path("src/" + name) }, tree.path("other"));
        EXPECT_FALSE(job->run(never).ok()) << name.toStdString();
        EXPECT_TRUE(job->snapshot().placements.isEmpty());
        expectOnly(tree.path("other"), {});
    }
    EXPECT_EQ(tree.read("src/folder/f"), "f");
    EXPECT_TRUE(S_ISLNK(statOf(tree.path("src/link")).st_mode));
}

TEST(TransferJob, ReplaceOnAVolumeWithoutTrashFailsWithItsOwnMessage)
{
    TempTree tree;
    TmpfsMount volume(tree.path("vol"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // The per-user trash folder of a volume has this name; a plain file in its place keeps the
    // folder from being created.
    tree.file("vol/.Trash-" + QString::number(::getuid()), "a file where the trash would be");
    tree.file("vol/dst/a", "existing");
    tree.file("src/a", "incoming");
    const QString expected = QString::fromUtf8("“a” can't be moved to the Trash: its volume has none.");
    auto job = makeJob(TransferJob::Kind::Copy, { tree.path("src/a") }, tree.path("vol/dst"));
    // Replacing needs the Trash for the existing item. Without one the copy must fail and not
    // overwrite, both in the job and in FileOperations::copy, with the same text.
    EXPECT_FALSE(job->run([](const Conflict &) { return ConflictResolution::replace(); }).ok());
    EXPECT_EQ(job->snapshot().failureMessage, expected);
    const Result<QStringList> copied = FileOperations::copy(
        { tree.path("src/a") }, tree.path("vol/dst"), [](const Conflict &) { return ConflictResolution::replace(); });
    ASSERT_FALSE(copied) << "the copy reported success";
    EXPECT_EQ(copied.error().text(), expected);
    EXPECT_EQ(tree.read("vol/dst/a"), "existing");
}

// The window reads a running job's items for its title while the job works through them on its own thread: reading
// them must not race with the job (found by the ThreadSanitizer run).
TEST(TransferJob, ItsItemsCanBeReadWhileItRuns)
{
    TempTree tree;
    QStringList items;
    // Many small items keep the job busy for a while, giving the reads below time to overlap with
    // it.
    for (int i = 0; i < 200; ++i)
        items.append(tree.file(QStringLiteral("src/f%1").arg(i), "x"));
    tree.folder("dst");
    auto job = makeJob(TransferJob::Kind::Copy, items, tree.path("dst"));

    // Atomic because one thread sets it and the other polls it; it is set only after run has
    // returned.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        EXPECT_TRUE(job->run(never).ok());
        done = true;
    });
    qsizetype seen = 0;
    while (!done)
        seen = job->sources().size();
    worker.join();
    // The list of items does not shrink as they are placed, so the last read still gives all 200.
    EXPECT_EQ(seen, items.size());
    EXPECT_EQ(namesIn(tree.path("dst")).size(), items.size());
}
