#pragma once

#include <functional>

#include <sys/types.h>

class QObject;

// Collects the children that run on by themselves (opened programs, background commands, mount tools, shells)
// once they end, without waiting for any of them: the main thread hears of each end through a pidfd (or, where
// there is none, looks four times a second) and reaps the child then, so no zombie is left and no thread blocks.
// Needs the application object.
class ChildReaper
{
public:
    // Reaps `pid` once it ends and then calls `ended` with its wait status (WIFEXITED and the rest, or
    // ChildProcess::exitStatus) on the main thread, unless `context` is destroyed first (without a context,
    // `ended` is called regardless). Any thread; with a context, its own thread.
    static void watch(pid_t pid, QObject *context = nullptr, std::function<void(int waitStatus)> ended = {});
};
