#pragma once

#include "Layout/FolderHistory.h"

#include <QDateTime>
#include <QString>

// The application-wide folder history ("history.json"), read once per run and written off the main thread after a
// visit (a burst of visits once). A failure to write is reported (StoreSaver); the history in memory stays for the
// rest of the run. Main thread only.
namespace FolderHistoryStore {

// The history in memory, read from the file on first use (missing or damaged: empty).
const FolderHistory &history();
void save(const FolderHistory &history);
// Counts a visit of `folder` at `when` and writes the file.
void record(const QString &folder, const QDateTime &when = QDateTime::currentDateTimeUtc());

// For tests: forgets the history in memory, so that the next use reads the file again.
void forget();

} // namespace FolderHistoryStore
