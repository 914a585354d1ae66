#pragma once

#include <QString>
#include <QStringList>

// The applications chosen last in the application picker: the desktop entry files, newest first, at most ten,
// under "RecentApplications" in the user defaults. Reading which still exist and storing touch the file system:
// call them off the main thread.
namespace RecentApps {

constexpr int limit = 10;

// The stored paths whose files still exist, in stored order; a missing or malformed value reads as none.
QStringList all();
// Puts `path` first (once), keeps the first ten of those that still exist, and stores them.
void add(const QString &path);

} // namespace RecentApps
