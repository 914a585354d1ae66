#pragma once

#include "Result.h"

#include <QByteArrayList>
#include <QStringList>

#include <sys/types.h>

// Starts programs by argument vector, never through a shell: each argument reaches the program as exactly the
// bytes it stands for (the lossless path form), whatever it contains.
namespace ChildProcess {

// Where a child's standard output or error goes, besides a descriptor of ours.
constexpr int NullDevice = -1;
constexpr int Inherited = -2;

struct Options
{
    // The working folder; empty: ours.
    QString folder;
    // Descriptors for the child's standard output and error, NullDevice or Inherited (ours). Standard input is
    // always the null device.
    int output = NullDevice;
    int errors = NullDevice;
    // A session of its own (leaves our terminal and process group), or only a process group of its own (so that
    // a Ctrl-C in the terminal that started us does not reach it and it can be signalled as a whole).
    bool newSession = false;
    bool newProcessGroup = false;
    // The program is looked up in PATH when its name has no "/".
    bool searchPath = true;
    // Every descriptor above standard error is closed in the child (ours are close-on-exec anyway).
    bool closeOthers = false;
};

// Starts `arguments[0]` with `arguments`, our environment, default signal dispositions and an empty signal mask.
Result<pid_t> start(const QStringList &arguments, const Options &options = {});
// The same with the argument bytes as they are.
Result<pid_t> start(const QByteArrayList &arguments, const Options &options = {});

// Waits for the child to end: its exit status, or 128 + the signal that ended it.
Result<int> wait(pid_t pid);

} // namespace ChildProcess
