/*
 * Runs StoreSaver against real files in a temporary folder: a test queues saves or changes, polls
 * with waitUntil until the saver is idle or has reported, and reads the file back. The delay given
 * to the saver sets up each situation: a short one lets a burst collapse into one write, while an
 * hour-long one leaves the pending write to the destructor. The ordering test holds a write open
 * with a promise so that later changes queue behind it. The failure test installs a Qt message
 * handler and the saver's static error reporter, both shared by the whole process.
 */
#include "Config/StoreSaver.h"

#include "Base/Background.h"
#include "Config/SupportFiles.h"
#include "Support/EventWait.h"
#include "Support/TempTree.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

using namespace std::chrono_literals;
using VennadelTest::TempTree;
using VennadelTest::waitUntil;

namespace {

// The log lines written while it exists.
class LogCapture
{
public:
    LogCapture()
    {
        std::lock_guard lock(mutex());
        lines().clear();
        // A lambda without captures, since Qt takes a plain function pointer here. It runs on
        // whichever thread logs, hence the lock around the shared list.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            std::lock_guard lock(mutex());
            lines().append(text);
        });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    static QStringList captured()
    {
        std::lock_guard lock(mutex());
        return lines();
    }

private:
    // Function-local statics because the message handler has no object to reach members through.
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler m_previous;
};

} // namespace

TEST(StoreSaver, ABurstOfSavesWritesOnceTheNewestOffTheMainThread)
{
    TempTree tree;
    const QString path = tree.path("history.json");
    StoreSaver saver(path, 50ms);
    std::atomic<int> writes = 0;
    std::atomic<QThread *> writtenOn = nullptr;
    for (int i = 1; i <= 20; ++i) {
        // "i" is captured by value so that the surviving save still writes its own number, 20,
        // after the loop variable is gone.
        saver.save([&, path, i] {
            ++writes;
            writtenOn = QThread::currentThread();
            return SupportFiles::writeAtomically(path, QByteArray::number(i));
        });
    }
    EXPECT_FALSE(saver.isIdle());
    ASSERT_TRUE(waitUntil([&] { return saver.isIdle(); })) << "the saves were never written";
    EXPECT_EQ(writes.load(), 1);
    EXPECT_NE(writtenOn.load(), QThread::currentThread());
    EXPECT_EQ(tree.read("history.json"), "20");
}

TEST(StoreSaver, WhatComesWhileABatchIsWrittenGoesIntoTheNextOneAfterIt)
{
    TempTree tree;
    const QString path = tree.path("favorites.json");
    StoreSaver saver(path, 10ms);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> writing = false;
    saver.save([&, released, path] {
        writing = true;
        released.wait();
        return SupportFiles::writeAtomically(path, "first");
    });
    // The first batch has to be running before the changes are queued, or they could join it.
    ASSERT_TRUE(waitUntil([&] { return writing.load(); }));
    std::vector<QByteArray> seen;
    for (const char *name : { "a", "b" }) {
        // Read and append makes the order visible: "first", then "a", then "b" gives "firstab". A
        // change that ran too early would be overwritten by "first".
        saver.change(
            [path, name] {
                const QByteArray before = SupportFiles::read(path).valueOr("");
                return SupportFiles::writeAtomically(path, before + name);
            },
            nullptr, [&, path](const Result<void> &) { seen.push_back(SupportFiles::read(path).valueOr("")); });
    }
    release.set_value();
    ASSERT_TRUE(waitUntil([&] { return saver.isIdle() && seen.size() == 2; }));
    EXPECT_EQ(tree.read("favorites.json"), "firstab") << "a change ran before the batch ahead of it was written";
}

TEST(StoreSaver, AFailedSaveLeavesTheFileAndIsReportedInTheLogAndToTheApplication)
{
    TempTree tree;
    tree.file("store", "kept");
    // A file where the folder would have to be: the write cannot succeed.
    const QString path = tree.path("store/inner.json");
    LogCapture log;
    QList<Error> reported;
    StoreSaver::reportTo([&](const Error &error) { reported.append(error); });
    {
        StoreSaver saver(path, 10ms);
        saver.save([path] { return SupportFiles::writeAtomically(path, "new"); });
        ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); })) << "the failure was not reported";
    }
    // The reporter holds a reference to the local list, so it is cleared before that list goes.
    StoreSaver::reportTo({});
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first().path(), path);
    EXPECT_EQ(tree.read("store"), "kept");
    const QStringList lines = LogCapture::captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(path); }))
        << lines.join(u'\n').toStdString();
}

TEST(StoreSaver, ASavePendingWhenTheSaverGoesIsWrittenBeforeTheEnd)
{
    TempTree tree;
    const QString path = tree.path("windows.json");
    {
        // The delay cannot run out during the test, so the write has to come from the saver's
        // destruction.
        StoreSaver saver(path, std::chrono::hours(1));
        saver.save([path] { return SupportFiles::writeAtomically(path, "last"); });
    }
    // What the end of the program waits for.
    ASSERT_TRUE(Background::waitForAll(10s));
    EXPECT_EQ(tree.read("windows.json"), "last");
}
