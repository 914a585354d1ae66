/*
 * Starts short-lived shells and checks that ChildReaper::watch() reaps them without blocking and
 * tells the wait status only to a context that still exists. The tests reap nothing themselves:
 * waitUntil() lets the main thread handle events meanwhile.
 */
#include "Base/ChildProcess.h"
#include "Base/ChildReaper.h"
#include "Support/EventWait.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include <sys/wait.h>

using VennadelTest::waitUntil;

namespace {

pid_t startShell(const char *script)
{
    const auto pid =
        ChildProcess::start(QStringList { QStringLiteral("sh"), QStringLiteral("-c"), QString::fromLatin1(script) });
    EXPECT_TRUE(pid);
    return pid ? *pid : -1;
}

// Whether `pid` is still a child of ours that has not been reaped (a zombie counts).
bool unreaped(pid_t pid)
{
    siginfo_t info {};
    // WNOWAIT leaves the child as it is, and WNOHANG makes the call succeed for a running child
    // too. Once the child is reaped the call fails, as there is no such child.
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

TEST(ChildReaper, ReapsOnTheMainThreadAndTellsTheStatusWithoutWaiting)
{
    QObject context;
    std::optional<int> status;
    const pid_t pid = startShell("sleep 0.2; exit 5");
    ChildReaper::watch(pid, &context, [&status](int waitStatus) { status = waitStatus; });
    EXPECT_FALSE(status) << "nothing is waited for";
    ASSERT_TRUE(waitUntil([&] { return status.has_value(); })) << "the end was not heard of";
    // The callback gets the raw wait status, 5 * 256 = 1280 for exit 5, which exitStatus() turns
    // back into 5.
    EXPECT_EQ(ChildProcess::exitStatus(*status), 5);
    EXPECT_FALSE(unreaped(pid));
}

TEST(ChildReaper, AChildWatchedFromAnotherThreadOrForAContextGoneIsStillReaped)
{
    const pid_t fromThread = startShell("exit 0");
    std::thread([fromThread] { ChildReaper::watch(fromThread); }).join();

    bool told = false;
    auto context = std::make_unique<QObject>();
    const pid_t forGone = startShell("sleep 0.1");
    ChildReaper::watch(forGone, context.get(), [&told](int) { told = true; });
    context.reset();

    ASSERT_TRUE(waitUntil([&] { return !unreaped(fromThread) && !unreaped(forGone); })) << "a zombie is left";
    EXPECT_FALSE(told) << "the end was told to a context that is gone";
}

} // namespace
