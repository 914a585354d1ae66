#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A process's mark in the names of the temporary files it makes, so that a later process can tell one whose
// writer is gone (killed, or ended with the machine) from one still being written: the boot, the process's PID
// namespace, its PID and its start time (which a later process with the same PID does not share), as
// 8 + 8 + 8 + 16 lower-case hex digits.
namespace ProcessTag {

constexpr qsizetype digits = 8 + 8 + 8 + 16;

// The tag of this process (a process forked from it without a new program makes its own).
QString current();
// Whether the process that made `tag` has ended. A tag of another boot (before this one, or of another machine
// sharing the folder) counts only when the item was `lastModified` (Unix seconds) before this machine started; a
// process in another PID namespace is never judged; text that is no tag is not.
bool isGone(QStringView tag, std::optional<qint64> lastModified);
// Whether an item last modified at `lastModified` (Unix seconds) was left before this machine started.
bool predatesBoot(qint64 lastModified);

} // namespace ProcessTag
