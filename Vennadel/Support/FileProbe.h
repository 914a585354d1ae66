#pragma once

#include <QString>

#include <optional>

// Answers whether a path exists and is a folder without letting a dead mount freeze the caller: paths on
// network and FUSE mounts are checked on a dedicated thread and waited for at most the time limit; a mount that
// ran out of time is not asked again for 30 seconds. Callers treat no answer as "may exist".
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

} // namespace FileProbe
