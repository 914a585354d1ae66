/*
 * Exercises recursive deletion on real files in a temporary tree, both as separate plan and
 * perform steps and through `FileOperations::deleteItems`. Planning records what is there, and
 * performing removes those recorded items, so several tests alter the tree between the two steps
 * and check that newcomers survive. Hooks count or interrupt the work, while a `Faults` object
 * makes chosen file system calls fail or runs code at the moment of a call. Shared counters are
 * atomic because removal can run on several threads. Outcomes are judged both by the returned
 * error and by what is left on disk.
 */
#include "OperationsSupport.h"

#include "Operations/Deletion.h"
#include "Operations/FileOperations.h"
#include "Base/NativePath.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace OperationsTest;
using VennadelTest::TempTree;

namespace {
// Each entry allows one more try after a network error, so four zeros mean five tries in all,
// without any waiting between them.
const QList<double> noWaits = { 0, 0, 0, 0 };

// A failed plan is recorded as a non-fatal test failure and an empty `Deletion` is returned, so
// the calling test runs on and its later checks may fail as well. Tests that expect planning to
// fail call `Deletion::plan` directly instead.
Deletion planned(const QStringList &items, const QList<double> &retryDelays = Deletion::defaultRetryDelays())
{
    Result<Deletion> plan = Deletion::plan(items, {}, {}, retryDelays);
    EXPECT_TRUE(plan.ok()) << (plan ? std::string() : plan.error().text().toStdString());
    return plan ? std::move(*plan) : Deletion();
}
} // namespace

TEST(Deletion, PlansFilesThenFoldersDeepestFirst)
{
    TempTree tree;
    tree.file("a/b/f", "f");
    const Deletion plan = planned({ tree.path("a") });
    EXPECT_EQ(plan.filePaths(), QStringList { tree.path("a/b/f") });
    // A folder can only be removed once it is empty, so the levels run from the deepest upwards:
    // `a/b` has to go before `a`. Together with the one file that makes the count of 3.
    EXPECT_EQ(plan.folderLevelPaths(), (QList<QStringList> { { tree.path("a/b") }, { tree.path("a") } }));
    EXPECT_EQ(plan.count(), 3);
    EXPECT_EQ(plan.width, 8);
    EXPECT_TRUE(plan.perform().ok());
    EXPECT_FALSE(exists(tree.path("a")));

    const Deletion empty = planned({});
    EXPECT_EQ(empty.count(), 0);
    int asked = 0;
    Deletion::Hooks hooks;
    // The hook is asked before a removal, so an empty plan must finish successfully without a
    // single call to it.
    hooks.waitWhilePaused = [&] { ++asked; };
    EXPECT_TRUE(empty.perform({}, hooks).ok());
    EXPECT_EQ(asked, 0);
}

TEST(Deletion, InterleavesListsAndRunsEveryIndex)
{
    // One element is taken from each list per round: 1 and 10 in the first, then 2, then 3. The
    // empty list adds nothing and leaves no gap, and the order within each list is kept.
    const std::vector<std::vector<int>> lists = { { 1, 2, 3 }, {}, { 10 } };
    EXPECT_EQ(Deletion::interleaved(lists), (std::vector<int> { 1, 10, 2, 3 }));
    // Up to eight workers write here at once, hence the atomics. Checking for exactly 1 catches an
    // index that was skipped as well as one handed out twice.
    std::vector<std::atomic<int>> seen(100);
    Deletion::concurrently(100, 8, [&](int i) { ++seen[size_t(i)]; });
    for (const auto &count : seen)
        EXPECT_EQ(count.load(), 1);
}

TEST(Deletion, LinksAreRemovedAsLinks)
{
    TempTree tree;
    tree.file("outside/keep.txt", "keep");
    // Both ways to meet a link are covered: one found while walking a folder, and one that is
    // itself the item given for deletion. In either case the link goes and the folder it points to
    // keeps its content.
    tree.symlink("tree/link", tree.path("outside"));
    tree.symlink("given", tree.path("outside"));
    EXPECT_TRUE(FileOperations::deleteItems({ tree.path("tree"), tree.path("given") }));
    EXPECT_FALSE(exists(tree.path("tree")));
    EXPECT_FALSE(exists(tree.path("given")));
    EXPECT_EQ(tree.read("outside/keep.txt"), "keep");
}

TEST(Deletion, ALinkSwappedInAfterThePlanIsNotFollowed)
{
    TempTree tree;
    tree.file("tree/sub/f1", "1");
    tree.file("tree/sub/f2", "2");
    // The names match those in `tree/sub`, so a removal that merely followed the planned paths
    // through the link would find `f1` and `f2` here and delete them.
    tree.file("outside/f1", "precious");
    tree.file("outside/f2", "precious");
    const Deletion plan = planned({ tree.path("tree") });
    // Between the plan and the removal the folder is replaced by a link to another folder with the same names.
    ASSERT_TRUE(QDir(tree.path("tree/sub")).removeRecursively());
    tree.symlink("tree/sub", tree.path("outside"));
    const Result<void> done = plan.perform();
    ASSERT_FALSE(done.ok()) << "a swapped folder was not reported";
    EXPECT_TRUE(done.error().text().contains("changed after the deletion began")) << done.error().text().toStdString();
    EXPECT_EQ(tree.read("outside/f1"), "precious");
    EXPECT_EQ(tree.read("outside/f2"), "precious");
}

TEST(Deletion, ItemsAddedAfterThePlanAreKeptAndReported)
{
    TempTree tree;
    tree.file("tree/old", "o");
    const Deletion plan = planned({ tree.path("tree") });
    tree.file("tree/new", "arrived later");
    // The late file keeps `tree` from becoming empty, so the deletion as a whole reports an error,
    // although the planned `tree/old` is still removed.
    EXPECT_FALSE(plan.perform().ok());
    EXPECT_EQ(tree.read("tree/new"), "arrived later");
    EXPECT_FALSE(exists(tree.path("tree/old")));

    // A planned file that was replaced by a new one (written aside and renamed over it) is the new one's now.
    tree.file("build/out", "planned");
    const Deletion build = planned({ tree.path("build") });
    tree.file("fresh", "written after the plan");
    // After the rename the path is the planned one but the file behind it is another, so comparing
    // names is not enough to tell that it must be kept.
    ASSERT_EQ(::rename(QFile::encodeName(tree.path("fresh")).constData(),
                       QFile::encodeName(tree.path("build/out")).constData()),
              0);
    EXPECT_FALSE(build.perform().ok());
    EXPECT_EQ(tree.read("build/out"), "written after the plan");

    // Items that vanished in between are no error.
    tree.file("gone/a", "a");
    const Deletion vanishing = planned({ tree.path("gone") });
    ::unlink(QFile::encodeName(tree.path("gone/a")).constData());
    EXPECT_TRUE(vanishing.perform().ok());
    EXPECT_FALSE(exists(tree.path("gone")));
}

TEST(Deletion, NeverCrossesIntoAnotherMount)
{
    TempTree tree;
    tree.file("tree/a", "a");
    // Declared after `tree`, so it is destroyed first, while the folder it is mounted on still
    // exists.
    TmpfsMount volume(tree.path("tree/mounted"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    tree.file("tree/mounted/other-volume.txt", "keep");
    // The call fails because `tree` cannot be emptied, yet the items on its own volume are
    // removed, as the check on `tree/a` shows.
    EXPECT_FALSE(FileOperations::deleteItems({ tree.path("tree") }));
    EXPECT_EQ(tree.read("tree/mounted/other-volume.txt"), "keep");
    EXPECT_FALSE(exists(tree.path("tree/a")));
    // Given itself, a mount point is not emptied either.
    EXPECT_FALSE(FileOperations::deleteItems({ tree.path("tree/mounted") }));
    EXPECT_EQ(tree.read("tree/mounted/other-volume.txt"), "keep");
}

TEST(Deletion, AStopRequestEndsTheDeletionEarly)
{
    TempTree tree;
    // Thirty files are spread over three folders, ten in each: `i = 4` gives `tree/d1/f4`.
    for (int i = 0; i < 30; ++i)
        tree.file(QString("tree/d%1/f").arg(i % 3) + QString::number(i), "x");
    const Deletion plan = planned({ tree.path("tree") });
    std::atomic<int> calls { 0 };
    std::stop_source stop;
    Deletion::Hooks hooks;
    hooks.waitWhilePaused = [&] { // asked before each removal
        // Calls 1 to 9 let their removals go ahead and the tenth requests the stop. The request
        // has to be noticed after the hook returns, so at most nine files are gone and at least 21
        // are left.
        if (++calls >= 10)
            stop.request_stop();
    };
    const Result<void> done = plan.perform(stop.get_token(), hooks);
    ASSERT_FALSE(done.ok());
    EXPECT_TRUE(done.error().isCancelled());
    int left = 0;
    for (int d = 0; d < 3; ++d)
        left += int(namesIn(tree.path(QString("tree/d%1").arg(d))).size());
    EXPECT_GE(left, 30 - 9);
    // The folders come after the files, so a deletion stopped among the files must not have
    // touched the top folder.
    EXPECT_TRUE(exists(tree.path("tree")));
}

TEST(Deletion, RetriesNetworkErrorsThenReports)
{
    TempTree tree;
    tree.file("tree/a", "a");
    std::atomic<int> failures { 2 };
    {
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            // Returning 0 lets the real call go ahead. With `failures` at 2, the first two
            // removals time out and the third works. The counter is only lowered for `Remove`
            // calls, because `&&` stops at the first false operand.
            return call == IoFaults::Call::Remove && failures-- > 0 ? ETIMEDOUT : 0;
        });
        EXPECT_TRUE(planned({ tree.path("tree") }, noWaits).perform().ok());
    }
    // The block above ends the first `Faults` before this check and before the second one is set
    // up.
    EXPECT_FALSE(exists(tree.path("tree")));

    tree.file("down/a", "a");
    std::atomic<int> attempts { 0 };
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        // The comma expression counts the attempt and then yields the error, so this host never
        // comes back.
        return call == IoFaults::Call::Remove ? (++attempts, EHOSTDOWN) : 0;
    });
    const Deletion plan = planned({ tree.path("down") }, noWaits);
    const Result<void> done = plan.perform();
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.error().code(), EHOSTDOWN);
    // One first try and one retry for each of the four entries in `noWaits`. The total leaves no
    // room for a `Remove` call on the folder, whose file is still there.
    EXPECT_EQ(attempts.load(), 5);
    EXPECT_TRUE(exists(tree.path("down/a")));
}

TEST(Deletion, AnUnreadableFolderIsReportedWithItsReason)
{
    TempTree tree;
    tree.file("tree/locked/inside", "kept");
    tree.file("tree/free", "f");
    Faults faults([](IoFaults::Call call, const QByteArray &path) {
        // Only the listing of `locked` fails. The error must name that folder and not the given
        // `tree`, and its sibling `free` is deleted all the same.
        return call == IoFaults::Call::ListFolder && path.endsWith("/locked") ? EACCES : 0;
    });
    const Result<void> deleted = FileOperations::deleteItems({ tree.path("tree") });
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error().code(), EACCES);
    EXPECT_EQ(deleted.error().path(), tree.path("tree/locked"));
    EXPECT_EQ(tree.read("tree/locked/inside"), "kept");
    EXPECT_FALSE(exists(tree.path("tree/free")));
}

TEST(Deletion, AStopRequestEndsThePlanningEarly)
{
    TempTree tree;
    for (int i = 0; i < 20; ++i)
        tree.file(QString("tree/d%1/sub/f").arg(i), "x");
    std::stop_source stop;
    std::atomic<int> listed { 0 };
    Deletion::Hooks hooks;
    hooks.found = [&](int) {
        // The stop is requested from inside the planning, at the third report. `tree` and its
        // twenty `d` folders make 21, so a count below that means even the second level was left
        // unfinished.
        if (++listed == 3)
            stop.request_stop();
    };
    const Result<Deletion> plan = Deletion::plan({ tree.path("tree") }, stop.get_token(), hooks);
    ASSERT_FALSE(plan.ok());
    EXPECT_TRUE(plan.error().isCancelled());
    EXPECT_LT(listed.load(), 21); // the deeper level was never listed
    EXPECT_TRUE(exists(tree.path("tree/d0/sub/f")));
}

TEST(Deletion, AFolderSwappedWhileItIsPlannedIsReportedAtOnce)
{
    TempTree tree;
    tree.file("tree/sub/f", "planned");
    tree.file("other/f", "not planned");
    std::atomic<int> listings { 0 };
    Faults faults([&](IoFaults::Call call, const QByteArray &path) {
        // `listings` is raised only for `tree/sub`, since the earlier conditions cut the
        // expression short. The swap happens at its first listing, and a retry would show up as a
        // count of 2.
        if (call == IoFaults::Call::ListFolder && path.endsWith("/tree/sub") && ++listings == 1) {
            // Found while "tree" was listed; another folder takes its name before it is listed itself.
            EXPECT_EQ(::rename(QFile::encodeName(tree.path("tree/sub")).constData(),
                               QFile::encodeName(tree.path("moved")).constData()),
                      0);
            // The planned folder had to be moved away first, because a rename cannot replace a
            // folder that is not empty.
            EXPECT_EQ(::rename(QFile::encodeName(tree.path("other")).constData(),
                               QFile::encodeName(tree.path("tree/sub")).constData()),
                      0);
        }
        // No fault is injected: the real listing follows and meets the folder that was swapped in.
        return 0;
    });
    // With the usual waits between retries: a swap is no network error, so it is not tried again.
    const Result<Deletion> plan = Deletion::plan({ tree.path("tree") });
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.error().code(), Error::Changed);
    EXPECT_EQ(plan.error().path(), tree.path("tree/sub"));
    EXPECT_TRUE(plan.error().text().contains("changed after the deletion began")) << plan.error().text().toStdString();
    EXPECT_EQ(listings.load(), 1);
    EXPECT_EQ(tree.read("tree/sub/f"), "not planned");
    EXPECT_EQ(tree.read("moved/f"), "planned");
}

TEST(Deletion, NamesThatAreNotUtf8AreDeletedByTheirBytes)
{
    struct Case
    {
        // Deletion must work with the exact bytes of a name. A lossy conversion would turn
        // `caf\xE9` and `caf\xE8` into the same text, and the neighbour could be deleted in place
        // of the given item.
        QByteArray removed; // the name of the folder given for deletion and of the file inside it
        QByteArray kept; // a neighbour whose name must survive
    };
    const QList<Case> cases = {
        { "caf\xE9", "caf\xE8" }, // differ only in a byte that is not UTF-8
        { "caf\xE9", "caf\xEF\xBF\xBD" }, // the replacement character, really in the name
        { "caf\xEF\xBF\xBD", "caf\xE9" },
        { "\xFF\xFE", "\xFF" },
    };
    for (const Case &c : cases) {
        TempTree tree;
        const QString removed = NativePath::decode(c.removed);
        const QString kept = NativePath::decode(c.kept);
        tree.file("tree/" + removed + "/" + removed, "inside");
        // The neighbour's name also appears inside the folder to be deleted, where it must go,
        // while the same name next to that folder must stay.
        tree.file("tree/" + removed + "/deeper/" + kept, "inside");
        tree.file("tree/" + kept + "/" + kept, "neighbour");
        const Deletion plan = planned({ tree.path("tree/" + removed) });
        // The given folder, the file in it, `deeper` and the file in that one.
        EXPECT_EQ(plan.count(), 4);
        const Result<void> done = plan.perform();
        EXPECT_TRUE(done.ok()) << (done ? std::string() : done.error().text().toStdString());
        EXPECT_FALSE(tree.exists("tree/" + removed));
        EXPECT_EQ(tree.read("tree/" + kept + "/" + kept), "neighbour");
    }
}

// One missing item makes the whole plan fail, so the valid items before and after it in the list
// are left alone too.
TEST(Deletion, AGivenItemThatIsNotThereFailsAndNothingIsRemoved)
{
    struct Case
    {
        const char *missing;
        int code;
    };
    const Case cases[] = {
        { "gone", ENOENT },
        { "gone/deeper", ENOENT },
        { "file/child", ENOTDIR },
        { "folder/gone", ENOENT },
    };
    for (const Case &c : cases) {
        TempTree tree;
        tree.file("file", "f");
        tree.file("folder/kept", "k");
        const QStringList items = { tree.path("file"), tree.path(c.missing), tree.path("folder") };
        const Result<Deletion> plan = Deletion::plan(items);
        ASSERT_FALSE(plan) << c.missing;
        EXPECT_EQ(plan.error().code(), c.code) << c.missing;
        EXPECT_EQ(plan.error().path(), tree.path(c.missing));
        const Result<void> deleted = FileOperations::deleteItems(items);
        ASSERT_FALSE(deleted) << c.missing;
        EXPECT_EQ(deleted.error().code(), c.code);
        EXPECT_TRUE(exists(tree.path("file")));
        EXPECT_TRUE(exists(tree.path("folder/kept")));
    }
}

TEST(Deletion, RelativePathsRemoveTheItemTheyName)
{
    TempTree tree;
    char saved[PATH_MAX];
    ASSERT_TRUE(::getcwd(saved, sizeof saved));
    // The order matters: `sub` is created by the third case and outlives it, so that `sub/..` in
    // the fourth can be resolved.
    const char *cases[] = { "a.txt", "./b.txt", "sub/c.txt", "sub/../d.txt" };
    for (const char *given : cases) {
        // The cleaned name says where the file really lies, for example `d.txt` for
        // `sub/../d.txt`. The deletion itself still gets the path as written.
        const QString name = QDir::cleanPath(QString::fromUtf8(given));
        tree.file(name, "x");
        tree.file("kept", "k");
        ASSERT_EQ(::chdir(QFile::encodeName(tree.path("")).constData()), 0);
        const Result<void> deleted = FileOperations::deleteItems({ QString::fromUtf8(given) });
        // The working directory belongs to the whole process. It is restored before the result is
        // asserted, because a failed assertion leaves the test at once and later tests would run
        // in a removed folder.
        ASSERT_EQ(::chdir(saved), 0);
        ASSERT_TRUE(deleted) << given << ": " << deleted.error().text().toStdString();
        EXPECT_FALSE(exists(tree.path(name))) << given;
        EXPECT_TRUE(exists(tree.path("kept"))) << given;
    }
}
