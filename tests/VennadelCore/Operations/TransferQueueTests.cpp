/*
 * Drives TransferQueue through whole jobs and short steps, checking the order in which they start,
 * how they end and what is left on disk. The queue looks up volumes and runs jobs asynchronously,
 * so a test adds its work and then uses waitUntil until a state is reached. A job paused before it
 * is added serves as a brake: once started it keeps its volume busy until it is resumed or
 * cancelled. Tests about two volumes mount a tmpfs on X and on Y and are skipped where that is not
 * possible; the others stay inside one temporary tree.
 */
#include "OperationsSupport.h"

#include "Base/NativePath.h"
#include "Operations/TransferQueue.h"
#include "Operations/Volumes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

using namespace OperationsTest;
using VennadelTest::TempTree;
using State = TransferJob::State;

namespace {

// Answers each conflict at once, so a job that meets a taken name ends by itself instead of
// waiting for a person.
ConflictResolution keepBoth(const Conflict &)
{
    return ConflictResolution::keepBoth();
}

// Collects what completions report. A count rather than a flag, so that a completion called twice
// for one job would show as 2.
struct Ended
{
    int count = 0;
    bool hadError = false;
};

// The callback keeps only a reference, so the Ended must live as long as a completion can still
// arrive.
TransferQueue::Completion recordInto(Ended &ended)
{
    return [&ended](const std::shared_ptr<TransferJob> &, const Result<void> &outcome) {
        ++ended.count;
        // Sticky: a later success does not wipe out an earlier failure, which lets one Ended serve
        // several jobs. The tests expect a cancelled job to arrive here without an error.
        ended.hadError = ended.hadError || !outcome;
    };
}

// Two mounted volumes X and Y in one temporary tree.
class TwoVolumes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mounts come before the files, because a tmpfs mounted on a folder hides whatever the
        // folder held until then.
        x = std::make_unique<TmpfsMount>(tree.path("x"));
        y = std::make_unique<TmpfsMount>(tree.path("y"));
        // A skip in SetUp also keeps the test body from running, so the tests themselves need not
        // check the mounts.
        if (!x->mounted() || !y->mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here";
        tree.file("x/a", "a");
        tree.file("y/b", "b");
        tree.folder("x/to");
        tree.folder("y/to");
    }

    // Only builds the job. A test can still pause it or ask for its volumes before the queue gets
    // it.
    std::shared_ptr<TransferJob> copy(const QString &from, const QString &to)
    {
        return std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path(from) }, tree.path(to));
    }

    // Declared before the mounts and so destroyed after them: members go in reverse order, and the
    // mount points lie inside this tree.
    TempTree tree;
    std::unique_ptr<TmpfsMount> x;
    std::unique_ptr<TmpfsMount> y;
};

} // namespace

TEST_F(TwoVolumes, VolumesAreToldApartByMount)
{
    EXPECT_EQ(Volumes::key(tree.path("x/a")), tree.path("x"));
    EXPECT_EQ(Volumes::key(tree.path("x")), tree.path("x"));
    // A path that does not exist yet still belongs to the volume that would hold it, as a
    // destination may have to be created first.
    EXPECT_EQ(Volumes::key(tree.path("y/deep/not/there")), tree.path("y"));
    // The text "xx" begins with "x" but is not below it, so comparing bare prefixes would give the
    // wrong volume here.
    EXPECT_NE(Volumes::key(tree.path("xx")), tree.path("x"));
    // A copy occupies the volumes of its sources and of its destination, a deletion only those of
    // its items.
    EXPECT_EQ(copy("x/a", "y/to")->volumes(), (QSet<QString> { tree.path("x"), tree.path("y") }));
    EXPECT_EQ(TransferJob::deleting({ tree.path("y/b") })->volumes(), QSet<QString> { tree.path("y") });
    EXPECT_EQ(Volumes::containing(tree.path("x/a")).fileSystemType, "tmpfs");
    EXPECT_FALSE(Volumes::containing(tree.path("x/a")).isNetwork);
    EXPECT_TRUE(Volumes::isNetworkType("nfs4"));
    EXPECT_TRUE(Volumes::isNetworkType("fuse.sshfs"));
    EXPECT_FALSE(Volumes::isNetworkType("ext4"));
}

// The jobs form a chain: A needs X, B needs X and Y, C needs only Y. If C could pass B, a steady
// run of jobs on Y could keep B waiting for as long as they came.
TEST_F(TwoVolumes, JobsRunInOrderPerVolumeAndSideBySideAcross)
{
    TransferQueue queue;
    Ended endedA, endedB, endedC, endedD;
    auto a = copy("x/a", "x/to"); // X
    auto b = copy("x/a", "y/to"); // X and Y
    auto c = copy("y/b", "y/to"); // Y
    a->pause(); // holds X while it runs
    queue.add(a, keepBoth, recordInto(endedA));
    queue.add(b, keepBoth, recordInto(endedB));
    queue.add(c, keepBoth, recordInto(endedC));
    EXPECT_FALSE(queue.isRunning(a)); // not before its volumes are known
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes(); }));
    // A paused job is started like any other and then holds its volume. That is what keeps B
    // waiting, and C behind B.
    EXPECT_TRUE(queue.isRunning(a));
    EXPECT_FALSE(queue.isRunning(b));
    EXPECT_FALSE(queue.isRunning(c)); // behind B, although Y is free
    EXPECT_TRUE(queue.hasRefreshTimer());
    EXPECT_EQ(queue.jobs(), (QList<std::shared_ptr<TransferJob>> { a, b, c }));
    // The Paused state shows only some time after the start, so it is waited for and not expected
    // at once.
    ASSERT_TRUE(waitUntil([&] { return a->snapshot().state == State::Paused; }));
    EXPECT_EQ(TransferQueue::statusText(b->snapshot(), b->kind()), "Waiting");

    queue.cancel(b); // removed at once; C still waits for the next start pass
    // The completion of a job that never started comes from within cancel itself; no waiting is
    // needed before the count is 1.
    EXPECT_EQ(endedB.count, 1);
    EXPECT_FALSE(endedB.hadError);
    EXPECT_FALSE(queue.isRunning(c));

    a->resume();
    ASSERT_TRUE(waitUntil([&] { return endedA.count == 1 && endedC.count == 1; }));
    EXPECT_FALSE(endedA.hadError || endedC.hadError);
    EXPECT_EQ(tree.read("x/to/a"), "a");
    EXPECT_EQ(tree.read("y/to/b"), "b");
    // B was cancelled before its start, so nothing of it may appear on Y.
    EXPECT_FALSE(exists(tree.path("y/to/a")));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_FALSE(queue.hasRefreshTimer());

    // A job on another volume starts beside a running one.
    auto held = copy("x/a", "x/to");
    held->pause();
    auto beside = copy("y/b", "y/to");
    // Both copies meet a name left by the first part, x/to/a and y/to/b. With keepBoth they end
    // without a question.
    queue.add(held, keepBoth, recordInto(endedA));
    queue.add(beside, keepBoth, recordInto(endedD));
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes(); }));
    // Started: still running, or already done (a one-byte copy may end within the same wait).
    EXPECT_TRUE(queue.isRunning(beside) || endedD.count == 1);
    ASSERT_TRUE(waitUntil([&] { return endedD.count == 1; }));
    EXPECT_TRUE(queue.isRunning(held));
    // Toggling a paused job resumes it, and the queue can then run empty.
    queue.togglePause(held);
    ASSERT_TRUE(waitUntil([&] { return queue.isEmpty(); }));
}

TEST_F(TwoVolumes, CancelAllWaitsForRunningJobs)
{
    TransferQueue queue;
    int calls = 0;
    // With nothing to stop, the callback runs before cancelAll returns.
    queue.cancelAll([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    Ended running, waiting;
    auto a = copy("x/a", "x/to");
    a->pause();
    auto b = copy("x/a", "x/to");
    queue.add(a, keepBoth, recordInto(running));
    queue.add(b, keepBoth, recordInto(waiting));
    // Both conditions are needed: A must have started and be holding X, and B must be known to
    // wait for the same volume.
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes() && a->snapshot().state == State::Paused; }));
    queue.cancelAll([&] { ++calls; });
    EXPECT_EQ(waiting.count, 1);
    // Still 1, although B has already ended: A is running, even if paused, and has to stop first.
    // Over the test, calls goes 1, 1, 2, the last step only once A has ended.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(waitUntil([&] { return calls == 2; }));
    EXPECT_EQ(running.count, 1);
    EXPECT_FALSE(running.hadError);
    EXPECT_EQ(a->snapshot().state, State::Cancelled);
    // A cancelled copy leaves nothing under the final name.
    EXPECT_FALSE(exists(tree.path("x/to/a")));
}

TEST(TransferQueue, VerificationOnlyForCopiesAndMoves)
{
    TempTree tree;
    tree.file("a", "a");
    tree.folder("to");
    TransferQueue queue;
    queue.verifiesCopies = true;
    Ended ended;
    auto copy = std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("a") }, tree.path("to"));
    // The item does not exist, and the test does not look at how the deletion turns out. It only
    // needs a job of another kind that comes to an end.
    auto remove = TransferJob::deleting({ tree.path("to/missing") });
    queue.add(copy, keepBoth, recordInto(ended));
    queue.add(remove, keepBoth, recordInto(ended));
    // The queue's setting is put on the job by add itself, so it can be read without waiting for
    // the job to run.
    EXPECT_TRUE(copy->verifies);
    EXPECT_FALSE(remove->verifies);
    ASSERT_TRUE(waitUntil([&] { return ended.count == 2; }));
    EXPECT_EQ(tree.read("to/a"), "a");
}

TEST(TransferQueue, TitlesStatusTextsAndPace)
{
    const TransferJob one(TransferJob::Kind::Copy, { "/home/u/report.txt" }, "/media/stick");
    // One item is named, several are counted, and the destination is shown by its last component
    // only: /media/stick becomes "stick".
    EXPECT_EQ(TransferQueue::title(one), QString::fromUtf8("Copying “report.txt” to stick"));
    const TransferJob two(TransferJob::Kind::Move, { "/a/x", "/a/y" }, "/b");
    EXPECT_EQ(TransferQueue::title(two), "Moving 2 items to b");
    // A deletion has no destination, so the title names the folder the item is in: /data/old gives
    // "data".
    EXPECT_EQ(TransferQueue::title(*TransferJob::deleting({ "/data/old" })),
              QString::fromUtf8("Deleting “old” from data"));
    // Names that are not UTF-8 are shown with their bytes escaped.
    const TransferJob undecoded(TransferJob::Kind::Copy, { NativePath::decode("/a/caf\xE9") },
                                NativePath::decode("/b/d\xFF"));
    EXPECT_EQ(TransferQueue::title(undecoded), QString::fromUtf8("Copying “caf\\xE9” to d\\xFF"));

    using Phase = TransferJob::Snapshot::Phase;
    struct Case
    {
        TransferJob::Kind kind;
        TransferJob::Snapshot snapshot;
        QString expected;
    };
    // Name and retry count are the same in each snapshot, so a text that shows them has f.txt or
    // (2) in it. The pause request is separate from the state, because a job that still waits can
    // be paused too.
    auto make = [](State state, Phase phase, qint64 done, qint64 total, int items, int itemsTotal, bool pause = false) {
        TransferJob::Snapshot s;
        s.state = state;
        s.phase = phase;
        s.bytesDone = done;
        s.bytesTotal = total;
        s.itemsDone = items;
        s.itemsTotal = itemsTotal;
        s.isPauseRequested = pause;
        s.currentName = "f.txt";
        s.retry = 2;
        return s;
    };
    auto undecodedName = [](TransferJob::Snapshot s) {
        s.currentName = NativePath::decode("caf\xE9");
        return s;
    };
    // A total of 0 means that the size is not known yet, hence "Preparing…". Sizes use decimal
    // units, so 2'500'000 bytes read as 2.5 MB and 1000 as 1 KB. Deletions are told in items
    // instead of bytes, and while counting, the number found appears only once it is above 0.
    const QList<Case> cases = {
        { TransferJob::Kind::Copy, make(State::Waiting, Phase::Copying, 0, 0, 0, 0, true), "Paused, waiting" },
        { TransferJob::Kind::Copy, make(State::Running, Phase::Copying, 0, 0, 0, 0),
          QString::fromUtf8("Preparing… · f.txt") },
        { TransferJob::Kind::Copy, make(State::Running, Phase::Copying, 500, 2'500'000, 0, 0),
          QString::fromUtf8("500 bytes of 2.5 MB · f.txt") },
        { TransferJob::Kind::Copy, make(State::Running, Phase::Retrying, 0, 10, 0, 0),
          QString::fromUtf8("The network went away, trying again (2)…") },
        { TransferJob::Kind::Copy, make(State::Running, Phase::Verifying, 0, 10, 0, 0), "Checking the copy of f.txt" },
        { TransferJob::Kind::Copy, make(State::Paused, Phase::Copying, 1000, 3000, 0, 0),
          QString::fromUtf8("Paused · 1 KB of 3 KB") },
        { TransferJob::Kind::Delete, make(State::Running, Phase::Counting, 0, 0, 0, 0),
          QString::fromUtf8("Looking for items…") },
        { TransferJob::Kind::Delete, make(State::Running, Phase::Counting, 0, 0, 0, 1234),
          QString::fromUtf8("Looking for items… 1,234 found") },
        { TransferJob::Kind::Delete, make(State::Running, Phase::Copying, 0, 0, 3, 9), "3 of 9 items" },
        { TransferJob::Kind::Copy, make(State::Finished, Phase::Copying, 0, 0, 0, 0), "Done" },
        { TransferJob::Kind::Copy, make(State::Cancelled, Phase::Copying, 0, 0, 0, 0), "Cancelled" },
        { TransferJob::Kind::Copy, undecodedName(make(State::Running, Phase::Copying, 0, 0, 0, 0)),
          QString::fromUtf8("Preparing… · caf\\xE9") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransferQueue::statusText(c.snapshot, c.kind), c.expected);

    // A job the queue does not hold has no pace at all, which is an empty optional and not a pace
    // of zero.
    TransferQueue queue;
    EXPECT_FALSE(queue.pace(std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList {}, "/")).has_value());
}

TEST_F(TwoVolumes, VolumeKeysFollowLinks)
{
    tree.symlink("x/to-y", tree.path("y/to"));
    EXPECT_EQ(Volumes::key(tree.path("x/to-y")), tree.path("y"));
    // The link is followed even though the rest of the path does not exist, so the key is Y and
    // not X, where the link itself lies.
    EXPECT_EQ(Volumes::key(tree.path("x/to-y/not/there/yet")), tree.path("y"));
    EXPECT_EQ(Volumes::keys({ tree.path("x/a"), tree.path("x/to-y/b") }),
              (QSet<QString> { tree.path("x"), tree.path("y") }));
    EXPECT_EQ(copy("x/a", "x/to-y")->volumes(), (QSet<QString> { tree.path("x"), tree.path("y") }));

    // A job into Y through the link waits behind a job on Y.
    TransferQueue queue;
    Ended endedA, endedB;
    auto a = copy("y/b", "y/to");
    a->pause();
    // By its text this job lies wholly on X. Only because x/to-y is resolved does it need Y as
    // well and wait behind the paused job; otherwise both would write to Y at the same time.
    auto b = copy("x/a", "x/to-y");
    queue.add(a, keepBoth, recordInto(endedA));
    queue.add(b, keepBoth, recordInto(endedB));
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes(); }));
    EXPECT_TRUE(queue.isRunning(a));
    EXPECT_FALSE(queue.isRunning(b));
    a->resume();
    ASSERT_TRUE(waitUntil([&] { return endedB.count == 1; }));
    EXPECT_EQ(tree.read("y/to/a"), "a");
}

TEST(TransferQueue, AQueueDestroyedInTheMiddleOfACopyLeavesNoTemporary)
{
    TempTree tree;
    tree.file("src/big", randomBytes(8 << 20));
    tree.file("dst/other", "keep");
    // Held by pointer so that the test can destroy the queue at a chosen moment, while its job is
    // copying.
    auto queue = std::make_unique<TransferQueue>();
    auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("src/big") },
                                             tree.path("dst"));
    std::atomic<bool> copying { false };
    // In place before the job is added, so that the very first data call is caught. Returning 0
    // lets the call go ahead as usual.
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        // The exchange lets only the first data call in, and it is reached only for data calls, so
        // other calls cannot use up the flag.
        if (call == IoFaults::Call::CopyData && !copying.exchange(true)) {
            // Holds the copy until the queue has told it to stop, then lingers, as a slow disk would.
            while (job->snapshot().state != State::Cancelled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    });
    Ended ended;
    queue->add(job, keepBoth, recordInto(ended));
    ASSERT_TRUE(waitUntil([&] { return copying.load(); }));
    // The hook above holds the worker until the job is Cancelled, so the destructor has to cancel
    // first and wait afterwards; the other way round it would hang. It must also wait until the
    // copy has cleaned up, or the checks below would run too early.
    queue.reset(); // the application quits
    EXPECT_EQ(job->snapshot().state, State::Cancelled);
    EXPECT_EQ(namesIn(tree.path("dst")), QStringList { "other" }); // no hidden temporary is left
    EXPECT_EQ(tree.read("dst/other"), "keep");
    EXPECT_EQ(tree.read("src/big").size(), 8 << 20);
    // A queue that is destroyed no longer calls completions, since their receivers may be going
    // away as well.
    EXPECT_EQ(ended.count, 0);
}

TEST(TransferQueue, AConflictQuestionEndsWhenTheJobIsCancelledOrTheQueueGoes)
{
    // A worker that waits for an answer has to be woken in both cases, by cancelling its job and
    // by destroying the queue.
    for (bool quitting : { false, true }) {
        TempTree tree;
        tree.file("src/a", "new");
        tree.file("dst/a", "old");
        auto queue = std::make_unique<TransferQueue>();
        auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("src/a") },
                                                 tree.path("dst"));
        // The question goes to a window that never answers.
        std::atomic<bool> asked { false };
        std::function<void(const ConflictResolution &)> reply;
        std::mutex replyLock;
        // Stores the answer function instead of calling it, which leaves the job waiting in the
        // middle of its conflict.
        const auto post = [&](const Conflict &, std::function<void(const ConflictResolution &)> answer) {
            std::lock_guard guard(replyLock);
            reply = std::move(answer);
            // Set after the function is stored, so once the test sees the flag, there is a reply
            // to call.
            asked = true;
        };
        Ended ended;
        queue->add(job, TransferJob::askingThrough(post), recordInto(ended));
        ASSERT_TRUE(waitUntil([&] { return asked.load(); }));
        if (quitting) {
            queue.reset();
            EXPECT_EQ(ended.count, 0);
        } else {
            queue->cancel(job);
            // Unlike the waiting job in the tests above, this one is running, so its completion
            // comes only after the worker has given up the question.
            ASSERT_TRUE(waitUntil([&] { return ended.count == 1; }));
            EXPECT_FALSE(ended.hadError);
        }
        EXPECT_EQ(job->snapshot().state, State::Cancelled);
        EXPECT_EQ(tree.read("dst/a"), "old");
        EXPECT_EQ(namesIn(tree.path("dst")), QStringList { "a" });
        std::lock_guard guard(replyLock);
        // When quitting, the queue is already destroyed here, so the answer function must not
        // depend on it being alive.
        reply(ConflictResolution::replace()); // an answer that comes too late changes nothing
        EXPECT_EQ(tree.read("dst/a"), "old");
    }
}

TEST(TransferQueue, AnAnswerGivenOnAnotherThreadIsTaken)
{
    TempTree tree;
    tree.file("src/a", "new");
    tree.file("dst/a", "old");
    TransferQueue queue;
    auto job =
        std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("src/a") }, tree.path("dst"));
    // The window answers on the main thread, as a dialog would.
    const auto post = [&](const Conflict &, std::function<void(const ConflictResolution &)> answer) {
        // The call is queued to the thread the queue lives in, so it runs only when that thread
        // handles events, which happens during the wait below. The answer is captured by value
        // because post has returned by then.
        QMetaObject::invokeMethod(
            &queue, [answer] { answer(ConflictResolution::keepBoth()); }, Qt::QueuedConnection);
    };
    Ended ended;
    queue.add(job, TransferJob::askingThrough(post), recordInto(ended));
    ASSERT_TRUE(waitUntil([&] { return ended.count == 1; }));
    EXPECT_FALSE(ended.hadError);
    // Keeping both puts the new item under a numbered name and leaves the old one as it was.
    EXPECT_EQ(tree.read("dst/a 2"), "new");
    EXPECT_EQ(tree.read("dst/a"), "old");
}

TEST(TransferQueue, TheMountTableIsReadOncePerAddedJob)
{
    TempTree tree;
    QStringList items;
    // With 200 items, a read for each path would show as a count in the hundreds instead of 1.
    for (int i = 0; i < 200; ++i)
        items.append(tree.file(QString("src/f%1").arg(i), "x"));
    tree.folder("dst");
    // Atomic because the hook can be called from a worker as well as from this thread.
    std::atomic<int> reads { 0 };
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        if (call == IoFaults::Call::ReadMountTable)
            ++reads;
        return 0;
    });
    auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, items, tree.path("dst"));
    EXPECT_EQ(job->volumes().size(), 1);
    EXPECT_EQ(reads.load(), 1);

    TransferQueue queue;
    Ended ended;
    job->pause(); // so that only the queue reads the table meanwhile
    queue.add(job, keepBoth, recordInto(ended));
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes(); }));
    // One read from the direct call to volumes() above and one from the queue's own lookup, for
    // all 201 paths together.
    EXPECT_EQ(reads.load(), 2);
    job->resume();
    ASSERT_TRUE(waitUntil([&] { return ended.count == 1; }));
    EXPECT_FALSE(ended.hadError);
}

TEST(TransferQueue, VolumesWhoseMountPointsAreNotUtf8AreToldApart)
{
    // Two mount points whose names differ only in a byte that is not UTF-8, and one that really holds U+FFFD.
    TempTree tree;
    // The first two hold a lone byte that is not valid UTF-8. Were such bytes turned into U+FFFD,
    // all three names would become the same text.
    const QStringList points = { NativePath::decode("v\xE9"), NativePath::decode("v\xE8"),
                                 NativePath::decode("v\xEF\xBF\xBD") };
    // Owns the mounts until the test ends, so that all three exist at the same time when the keys
    // are compared.
    std::vector<std::unique_ptr<TmpfsMount>> mounts;
    for (const QString &point : points) {
        mounts.push_back(std::make_unique<TmpfsMount>(tree.path(point)));
        if (!mounts.back()->mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    QSet<QString> keys;
    for (const QString &point : points) {
        EXPECT_EQ(Volumes::key(tree.path(point + "/item")), tree.path(point));
        EXPECT_EQ(Volumes::containing(tree.path(point)).fileSystemType, "tmpfs");
        keys.insert(Volumes::key(tree.path(point)));
    }
    // Fewer than 3 would mean that two volumes share a key, and jobs on them would wait for each
    // other without need.
    EXPECT_EQ(keys.size(), 3);
}

TEST(TransferQueueSteps, AStepPassesAWaitingCopyButWaitsForTheStepsAheadOfItAndIsNotListed)
{
    TempTree tree;
    tree.file("a", "a");
    tree.folder("to");
    TransferQueue queue;
    // Results are delivered on behalf of this object; the next test shows what happens when it is
    // gone.
    QObject context;
    Ended copied;
    auto copy = std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("a") }, tree.path("to"));
    copy->pause(); // holds the volume while it runs
    queue.add(copy, keepBoth, recordInto(copied));
    std::promise<void> release;
    // Shared, so that the step can keep its own copy of the future; a plain future cannot be
    // copied into the function.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstRuns = false;
    std::vector<int> delivered;
    // The step lies on the same volume as the paused copy, yet must not wait for it. It blocks on
    // the promise, so the test decides when it ends.
    queue.addStep(
        { tree.path("a") }, tree.root(), &context,
        [&firstRuns, released] {
            firstRuns = true;
            released.wait();
            return 1;
        },
        [&](int value) { delivered.push_back(value); });
    std::atomic<bool> secondRan = false;
    // Without any items, the step is still tied to the volume by the folder given, and so comes
    // behind the first one.
    queue.addStep(
        {}, tree.root(), &context,
        [&secondRan] {
            secondRan = true;
            return 2;
        },
        [&](int value) { delivered.push_back(value); });

    ASSERT_TRUE(waitUntil([&] { return firstRuns.load(); })) << "a step waited for a copy";
    EXPECT_EQ(queue.jobs(), QList<std::shared_ptr<TransferJob>> { copy }) << "steps are not listed";
    EXPECT_FALSE(secondRan) << "a step ran beside the step ahead of it on its volume";
    release.set_value();
    // The vector has no lock: the test relies on results being delivered in its own thread, while
    // it waits here.
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, (std::vector<int> { 1, 2 }));
    EXPECT_FALSE(queue.isEmpty()) << "the copy is still there";

    // A copy behind a step waits for it.
    std::promise<void> again;
    // A promise can be fulfilled only once, so the third step needs a new one.
    std::shared_future<void> goesOn = again.get_future().share();
    queue.addStep(
        {}, tree.root(), &context,
        [goesOn] {
            goesOn.wait();
            return 3;
        },
        [&](int value) { delivered.push_back(value); });
    Ended behind;
    auto later =
        std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("a") }, tree.path("to"));
    copy->resume();
    ASSERT_TRUE(waitUntil([&] { return copied.count == 1; }));
    // The first copy has ended by now, so the blocked step is all that stands ahead of this job.
    queue.add(later, keepBoth, recordInto(behind));
    ASSERT_TRUE(waitUntil([&] { return queue.knowsAllVolumes(); }));
    EXPECT_FALSE(queue.isRunning(later));
    again.set_value();
    // The step is freed first, then the copy behind it runs. It finds to/a taken by the first copy
    // and keeps both.
    ASSERT_TRUE(waitUntil([&] { return behind.count == 1 && queue.isIdle(); }));
    EXPECT_EQ(delivered.back(), 3);
}

TEST(TransferQueueSteps, WhatAStepGivesIsNotDeliveredToAContextThatIsGone)
{
    TempTree tree;
    TransferQueue queue;
    auto context = std::make_unique<QObject>();
    std::atomic<bool> ran = false;
    bool delivered = false;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    queue.addStep(
        {}, tree.root(), context.get(),
        [&ran, released] {
            // The step cannot finish before the promise is set, which makes sure that the context
            // is gone before there is a result.
            released.wait();
            ran = true;
            return 0;
        },
        [&](int) { delivered = true; });
    context.reset();
    release.set_value();
    ASSERT_TRUE(waitUntil([&] { return queue.isIdle(); }));
    // Losing the context drops only the delivery; the work of the step is still carried out.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(delivered);
}
