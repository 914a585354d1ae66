#include "OperationsSupport.h"

#include "Operations/Deletion.h"
#include "Operations/FileOperations.h"
#include "Operations/SystemError.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace OperationsTest;
using VennadelTest::TempTree;

namespace {
const QList<double> noWaits = { 0, 0, 0, 0 };
}

TEST(Deletion, PlansFilesThenFoldersDeepestFirst)
{
    TempTree tree;
    tree.file("a/b/f", "f");
    const Deletion plan = Deletion::plan({ tree.path("a") });
    EXPECT_EQ(plan.filePaths(), QStringList { tree.path("a/b/f") });
    EXPECT_EQ(plan.folderLevelPaths(), (QList<QStringList> { { tree.path("a/b") }, { tree.path("a") } }));
    EXPECT_EQ(plan.count(), 3);
    EXPECT_EQ(plan.width, 8);
    plan.perform();
    EXPECT_FALSE(exists(tree.path("a")));

    const Deletion empty = Deletion::plan({});
    EXPECT_EQ(empty.count(), 0);
    int asked = 0;
    empty.perform([&] { return ++asked, true; });
    EXPECT_EQ(asked, 0);
}

TEST(Deletion, InterleavesListsAndRunsEveryIndex)
{
    const std::vector<std::vector<int>> lists = { { 1, 2, 3 }, {}, { 10 } };
    EXPECT_EQ(Deletion::interleaved(lists), (std::vector<int> { 1, 10, 2, 3 }));
    std::vector<std::atomic<int>> seen(100);
    Deletion::concurrently(100, 8, [&](int i) { ++seen[size_t(i)]; });
    for (const auto &count : seen)
        EXPECT_EQ(count.load(), 1);
}

TEST(Deletion, LinksAreRemovedAsLinks)
{
    TempTree tree;
    tree.file("outside/keep.txt", "keep");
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
    tree.file("outside/f1", "precious");
    tree.file("outside/f2", "precious");
    const Deletion plan = Deletion::plan({ tree.path("tree") });
    // Between the plan and the removal the folder is replaced by a link to another folder with the same names.
    ASSERT_TRUE(QDir(tree.path("tree/sub")).removeRecursively());
    tree.symlink("tree/sub", tree.path("outside"));
    try {
        plan.perform();
        ADD_FAILURE() << "a swapped folder was not reported";
    } catch (const SystemError &error) {
        EXPECT_TRUE(error.message().contains("changed after the deletion began")) << error.message().toStdString();
    }
    EXPECT_EQ(tree.read("outside/f1"), "precious");
    EXPECT_EQ(tree.read("outside/f2"), "precious");
}

TEST(Deletion, ItemsAddedAfterThePlanAreKeptAndReported)
{
    TempTree tree;
    tree.file("tree/old", "o");
    const Deletion plan = Deletion::plan({ tree.path("tree") });
    tree.file("tree/new", "arrived later");
    EXPECT_THROW(plan.perform(), SystemError);
    EXPECT_EQ(tree.read("tree/new"), "arrived later");
    EXPECT_FALSE(exists(tree.path("tree/old")));

    // A planned file that was replaced by a new one (written aside and renamed over it) is the new one's now.
    tree.file("build/out", "planned");
    const Deletion build = Deletion::plan({ tree.path("build") });
    tree.file("fresh", "written after the plan");
    ASSERT_EQ(::rename(QFile::encodeName(tree.path("fresh")).constData(),
                       QFile::encodeName(tree.path("build/out")).constData()),
              0);
    EXPECT_THROW(build.perform(), SystemError);
    EXPECT_EQ(tree.read("build/out"), "written after the plan");

    // Items that vanished in between are no error.
    tree.file("gone/a", "a");
    const Deletion vanishing = Deletion::plan({ tree.path("gone") });
    ::unlink(QFile::encodeName(tree.path("gone/a")).constData());
    EXPECT_NO_THROW(vanishing.perform());
    EXPECT_FALSE(exists(tree.path("gone")));
}

TEST(Deletion, NeverCrossesIntoAnotherMount)
{
    TempTree tree;
    tree.file("tree/a", "a");
    TmpfsMount volume(tree.path("tree/mounted"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    tree.file("tree/mounted/other-volume.txt", "keep");
    EXPECT_FALSE(FileOperations::deleteItems({ tree.path("tree") }));
    EXPECT_EQ(tree.read("tree/mounted/other-volume.txt"), "keep");
    EXPECT_FALSE(exists(tree.path("tree/a")));
    // Given itself, a mount point is not emptied either.
    EXPECT_FALSE(FileOperations::deleteItems({ tree.path("tree/mounted") }));
    EXPECT_EQ(tree.read("tree/mounted/other-volume.txt"), "keep");
}

TEST(Deletion, ProceedStopsWithoutError)
{
    TempTree tree;
    for (int i = 0; i < 30; ++i)
        tree.file(QString("tree/d%1/f").arg(i % 3) + QString::number(i), "x");
    const Deletion plan = Deletion::plan({ tree.path("tree") });
    std::atomic<int> calls { 0 };
    EXPECT_NO_THROW(plan.perform([&] { return ++calls < 10; }));
    int left = 0;
    for (int d = 0; d < 3; ++d)
        left += int(namesIn(tree.path(QString("tree/d%1").arg(d))).size());
    EXPECT_GE(left, 30 - 9);
    EXPECT_TRUE(exists(tree.path("tree")));
}

TEST(Deletion, RetriesNetworkErrorsThenReports)
{
    TempTree tree;
    tree.file("tree/a", "a");
    std::atomic<int> failures { 2 };
    {
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            return call == IoFaults::Call::Remove && failures-- > 0 ? ETIMEDOUT : 0;
        });
        Deletion::plan({ tree.path("tree") }, {}, {}, noWaits).perform();
    }
    EXPECT_FALSE(exists(tree.path("tree")));

    tree.file("down/a", "a");
    std::atomic<int> attempts { 0 };
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        return call == IoFaults::Call::Remove ? (++attempts, EHOSTDOWN) : 0;
    });
    Deletion plan = Deletion::plan({ tree.path("down") }, {}, {}, noWaits);
    try {
        plan.perform();
        ADD_FAILURE();
    } catch (const SystemError &error) {
        EXPECT_EQ(error.code(), EHOSTDOWN);
    }
    EXPECT_EQ(attempts.load(), 5);
    EXPECT_TRUE(exists(tree.path("down/a")));
}

TEST(Deletion, AnUnreadableFolderIsReportedWithItsReason)
{
    TempTree tree;
    tree.file("tree/locked/inside", "kept");
    tree.file("tree/free", "f");
    Faults faults([](IoFaults::Call call, const QByteArray &path) {
        return call == IoFaults::Call::ListFolder && path.endsWith("/locked") ? EACCES : 0;
    });
    const Result<void> deleted = FileOperations::deleteItems({ tree.path("tree") });
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error().code(), EACCES);
    EXPECT_EQ(deleted.error().path(), tree.path("tree/locked"));
    EXPECT_EQ(tree.read("tree/locked/inside"), "kept");
    EXPECT_FALSE(exists(tree.path("tree/free")));
}
