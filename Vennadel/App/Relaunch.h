#pragma once

#include <QStringList>

#include <chrono>
#include <optional>

// Starting Vennadel again after it ends. The new process is started with "--wait-for <pid>" and waits, before it
// does anything else, until the old one has ended: the single-instance name would otherwise hand its folders to
// the process that is going away. No shell is involved.
namespace Relaunch {

// The arguments of the new process.
QStringList arguments(qint64 pid);

// Starts the new process detached; false when it could not be started.
bool start();

// Takes "--wait-for <pid>" from the front of `arguments`; none when they do not start with it (a pid that is no
// positive number counts as none, and the two arguments are taken all the same).
std::optional<qint64> takeWaitArgument(QStringList &arguments);

// Waits until `pid` no longer exists, checking every 0.1 s, at most `limit`.
void waitFor(qint64 pid, std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace Relaunch
