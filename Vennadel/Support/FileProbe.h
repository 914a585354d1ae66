#pragma once

#include "Operations/Volumes.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Answers whether a path exists and is a folder without letting a dead mount freeze the caller: paths on
// network and FUSE mounts are checked on a dedicated thread and waited for at most the time limit; a mount that
// ran out of time is not asked again for 30 seconds. Callers treat no answer as "may exist". Any other path is
// checked directly on the calling thread. Safe to call from any thread.
namespace FileProbe {

struct Answer
{
    bool exists = false;
    bool isFolder = false;
    friend bool operator==(const Answer &, const Answer &) = default;
};

// Every caller passes 0.25 s.
std::optional<Answer> probe(const QString &path, double timeout = 0.25);

// The nearest folder from `path` toward the root whose probe gives no answer or an existing folder.
QString nearestFolder(const QString &path, double timeout = 0.25);

// The mount point of the network or FUSE mount that holds `path` (by its lexical position, doubled and trailing
// slashes ignored): the key under which a mount that ran out of time is remembered. None for a path on any other
// file system.
std::optional<QString> slowVolume(const QString &path, const QList<Volumes::Mount> &mounts);

// Replacements of the mount table, the check of paths on slow mounts and the clock, for tests. Resetting restores the
// real ones and forgets every mount that ran out of time.
namespace Testing {
void setMounts(const QList<Volumes::Mount> &mounts);
void setCheck(std::function<Answer(const QString &path)> check);
void setClock(std::function<std::chrono::steady_clock::time_point()> clock);
// How many checks were started on their own threads since the last reset.
int threadedChecks();
void reset();
} // namespace Testing

} // namespace FileProbe
