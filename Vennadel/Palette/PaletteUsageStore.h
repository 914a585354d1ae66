#pragma once

#include "Layout/PaletteUsage.h"

#include <QDateTime>
#include <QString>

// The application-wide palette usage ("palette.json"), read once per run and written off the main thread after a
// use (a burst of uses once; a failure is reported). A file that cannot be read is moved aside as
// "palette.json.damaged" (never overwritten) and the usage starts empty.
// Main thread only.
namespace PaletteUsageStore {

const PaletteUsage &usage();
// Counts a use of `key` at `when`; the file follows.
void record(const QString &key, const QDateTime &when = QDateTime::currentDateTimeUtc());
// The path a damaged file was moved to in this run, else empty.
QString keptAside();

// For tests: forgets the usage in memory, so that the next use reads the file again.
void forget();

} // namespace PaletteUsageStore
