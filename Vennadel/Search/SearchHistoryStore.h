#pragma once

#include "Tools/SearchHistory.h"

// The recent searches of the whole application ("search-history.json"), read once per run and kept in memory.
// Saving replaces the history in memory at once and writes the file atomically off the main thread (StoreSaver: a
// burst of saves once, the newest); a failure to write is reported and leaves the history in memory for the rest
// of the run. A
// file that cannot be read as a history is kept aside by the reader and reported once. Main thread only.
namespace SearchHistoryStore {

const SearchHistory &history();
void save(const SearchHistory &history);
// True once when the file was damaged and put aside at the first read (the caller says so); false afterwards.
bool takeDamageNotice();
// For tests: writes what is pending and waits until it is written.
void waitForWrites();
// For tests: forgets the history in memory, so that the next use reads the file again.
void forget();

} // namespace SearchHistoryStore
