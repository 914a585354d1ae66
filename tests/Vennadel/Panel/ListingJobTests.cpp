#include "Base/Background.h"
#include "Panel/ListingJob.h"
#include "Support/TempTree.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// A listing's result reaches the main thread exactly once: to a wait() that it came in time for, or else to the
// result handler afterwards, never to both and never to neither. The waits are short enough that the result comes
// sometimes during one, sometimes after it; the ThreadSanitizer run checks the hand-over between the two threads.
TEST(ListingJob, TheResultIsGivenExactlyOnceWhetherItComesDuringTheWaitOrAfterIt)
{
    VennadelTest::TempTree tree;
    tree.file("folder/a");
    tree.file("folder/b");
    QObject receiver;
    int waited = 0;
    int handed = 0;
    for (int round = 0; round < 150; ++round) {
        auto job = std::make_shared<ListingJob>(&receiver, tree.path("folder"), false, FileSort());
        int handled = 0;
        job->start({}, [&handled](ListingJob::Result result) {
            ++handled;
            EXPECT_EQ(result.update.items.size(), 2);
        });
        const std::optional<ListingJob::Result> result = job->wait(std::chrono::milliseconds(round % 3));
        if (result) {
            EXPECT_EQ(result->update.items.size(), 2);
        }
        // The job's thread ends once it delivered; what it posted is run here.
        ASSERT_TRUE(Background::waitForAll(10s));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(int(result.has_value()) + handled, 1) << "round " << round;
        waited += int(result.has_value());
        handed += handled;
    }
    EXPECT_EQ(waited + handed, 150);
}
