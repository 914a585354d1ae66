#include "Base/ParallelWalker.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <QMap>
#include <QString>

#include <dirent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using VennadelTest::TempTree;

namespace {

// A visit that lists the folder and pushes every entry the file system reports as a folder.
void pushSubfolders(const ParallelWalker::Folder &folder, ParallelWalker::Context &context)
{
    ParallelWalker::Reader reader(folder.path, folder.depth == 0);
    std::string_view name;
    unsigned char type = DT_UNKNOWN;
    while (reader.next(name, type)) {
        if (type == DT_DIR)
            context.push({ ParallelWalker::join(folder.path, name), folder.depth + 1 });
    }
}

} // namespace

TEST(ParallelWalker, VisitsEveryFolderOnceAndNeverFollowsLinks)
{
    TempTree tree;
    QStringList expected { "" };
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 6; ++b) {
            for (int c = 0; c < 4; ++c)
                tree.folder(QStringLiteral("a%1/b%2/c%3").arg(a).arg(b).arg(c));
        }
    }
    for (int a = 0; a < 6; ++a) {
        expected << QStringLiteral("/a%1").arg(a);
        for (int b = 0; b < 6; ++b) {
            expected << QStringLiteral("/a%1/b%2").arg(a).arg(b);
            for (int c = 0; c < 4; ++c)
                expected << QStringLiteral("/a%1/b%2/c%3").arg(a).arg(b).arg(c);
        }
    }
    tree.symlink("a0/loop", "..");
    tree.symlink("link-to-a1", tree.path("a1"));

    const std::string root = NativePath::encode(tree.root()).toStdString();
    std::mutex mutex;
    QMap<QString, int> visits;
    const bool complete = ParallelWalker::run(
        { { root, 0 } }, 4,
        [&](const ParallelWalker::Folder &folder, ParallelWalker::Context &context) {
            {
                std::lock_guard lock(mutex);
                ++visits[NativePath::decode(folder.path).mid(tree.root().size())];
            }
            pushSubfolders(folder, context);
        },
        {});
    EXPECT_TRUE(complete);
    QStringList visited = visits.keys();
    expected.sort();
    EXPECT_EQ(visited, expected);
    for (auto it = visits.cbegin(); it != visits.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();

    // A link is read as a folder only where the walk starts.
    const std::string link = NativePath::encode(tree.path("link-to-a1")).toStdString();
    EXPECT_FALSE(ParallelWalker::Reader(link).isOpen());
    EXPECT_TRUE(ParallelWalker::Reader(link, true).isOpen());
}

TEST(ParallelWalker, IdleWorkersTakeFoldersFromABusyWorker)
{
    // One visit pushes all the folders, and every later visit waits until each worker has one: only workers that
    // take folders from the busy worker's stack can get there.
    constexpr int workers = 4;
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<int> waiting;
    bool allArrived = false;
    bool gaveUp = false;
    const bool complete = ParallelWalker::run(
        { { "root", 0 } }, workers,
        [&](const ParallelWalker::Folder &folder, ParallelWalker::Context &context) {
            if (folder.depth == 0) {
                for (int i = 0; i < 64; ++i)
                    context.push({ "child", 1 });
                return;
            }
            std::unique_lock lock(mutex);
            waiting.insert(context.worker());
            if (int(waiting.size()) == workers) {
                allArrived = true;
                arrived.notify_all();
            }
            // A guard against a hang, not a measure: the wait ends as soon as every worker is here.
            if (!gaveUp && !arrived.wait_for(lock, std::chrono::seconds(30), [&] { return allArrived; }))
                gaveUp = true;
        },
        {});
    EXPECT_TRUE(complete);
    EXPECT_TRUE(allArrived);
    EXPECT_EQ(int(waiting.size()), workers);
}

TEST(ParallelWalker, AStopRequestEndsTheWalkEarly)
{
    constexpr int workers = 3;
    constexpr int stopAfter = 10;
    std::stop_source source;
    std::atomic<int> visits { 0 };
    std::atomic<bool> requested { false };
    std::atomic<int> late { 0 };
    std::atomic<int> ticksElsewhere { 0 };
    const std::thread::id caller = std::this_thread::get_id();
    // A tree far larger than the walk takes before the request: every folder has two subfolders, up to a bound
    // that only a walk that never stops reaches.
    const bool complete = ParallelWalker::run(
        { { "root", 0 } }, workers,
        [&](const ParallelWalker::Folder &folder, ParallelWalker::Context &context) {
            late += requested.load();
            if (++visits == stopAfter) {
                source.request_stop();
                requested = true;
            }
            if (visits < 100000) {
                context.push({ folder.path, folder.depth + 1 });
                context.push({ folder.path, folder.depth + 1 });
            }
        },
        source.get_token(), [&] { ticksElsewhere += std::this_thread::get_id() != caller; });
    EXPECT_FALSE(complete);
    EXPECT_LT(visits.load(), 100000);
    // Once the request has returned no worker takes another folder: only visits that had already passed the
    // check, at most one per other worker, can begin afterwards.
    EXPECT_LT(late.load(), workers);
    EXPECT_EQ(ticksElsewhere.load(), 0);

    std::stop_source stopped;
    stopped.request_stop();
    visits = 0;
    EXPECT_FALSE(ParallelWalker::run(
        { { "root", 0 } }, workers, [&](const ParallelWalker::Folder &, ParallelWalker::Context &) { ++visits; },
        stopped.get_token()));
    EXPECT_EQ(visits.load(), 0);
}
