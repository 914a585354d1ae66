#pragma once

#include "Base/FileDescriptor.h"
#include "Result.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

#include <sys/types.h>

// The one way the program starts other programs: by argument vector, never through a shell, so that each argument
// reaches the program as exactly the bytes it stands for (the lossless path form), whatever it contains. What runs
// on by itself is collected by ChildReaper; what is waited for is waited for off the main thread.
namespace ChildProcess {

// Where a child's standard input, output or error goes, besides a descriptor of ours.
constexpr int NullDevice = -1;
constexpr int Inherited = -2;
// A new pipe; our end comes back in the Child.
constexpr int Pipe = -3;

struct Options
{
    // The working folder; empty: ours.
    QString folder;
    // Descriptors for the child's standard input, output and error, or one of the constants above.
    int input = NullDevice;
    int output = NullDevice;
    int errors = NullDevice;
    // The child's whole environment as "NAME=value" entries; none: ours.
    std::optional<QByteArrayList> environment;
    // A session of its own (leaves our terminal and process group), or only a process group of its own (so that
    // a Ctrl-C in the terminal that started us does not reach it and it can be signalled as a whole).
    bool newSession = false;
    bool newProcessGroup = false;
    // The program is looked up in PATH when its name has no "/".
    bool searchPath = true;
    // Every descriptor above standard error is closed in the child (ours are close-on-exec anyway).
    bool closeOthers = false;
    // Added to the child's niceness (background work lets the user's own programs go first).
    int niceness = 0;
};

// A started child and our ends of the pipes asked for (reading ends of output and errors, writing end of input).
struct Child
{
    pid_t pid = -1;
    FileDescriptor input;
    FileDescriptor output;
    FileDescriptor errors;
};

// Starts the program with `arguments`, default signal dispositions and an empty signal mask. A program that could
// not be run (also a working folder that could not be entered) is an error, and nothing was started. It returns
// once the child has entered its folder and started its program, so a folder on a mount that does not answer
// holds the caller.
Result<Child> spawn(const QByteArrayList &arguments, const Options &options = {});
Result<Child> spawn(const QStringList &arguments, const Options &options = {});
// The same for a child whose pipes nobody reads.
Result<pid_t> start(const QStringList &arguments, const Options &options = {});
Result<pid_t> start(const QByteArrayList &arguments, const Options &options = {});

// The exit status of a wait status: the status a program exited with, or 128 + the signal that ended it.
int exitStatus(int waitStatus);
// Waits for the child to end: its exit status. Blocks, so never on the main thread.
Result<int> wait(pid_t pid);

// How a child that was run to its end ended.
struct Ending
{
    int status = 0; // as exitStatus() gives it
    QByteArray errors; // what it wrote to standard error (the last 64 KiB)
};
// Runs a child to its end, blocking (never on the main thread): standard input is the null device, `output` is
// given each piece of standard output as it comes, standard error is kept. The child is killed and reaped when
// `output` answers false or `stop` is requested (Error::cancelled()) or after `limit` (ETIMEDOUT).
Result<Ending> run(const QStringList &arguments, const Options &options,
                   const std::function<bool(QByteArrayView)> &output, std::stop_token stop = {},
                   std::chrono::milliseconds limit = std::chrono::milliseconds::max());

} // namespace ChildProcess
