#pragma once

#include <QString>
#include <QStringList>

// The folders into which copies of this program are writing, noted in the support folder's file
// "unfinished-copies.json", so that a later start can remove the hidden temporaries that a copy killed with its
// process left there (which the next copy into that folder would otherwise be the first to find). Only
// temporaries whose process is known to be gone are ever removed (CopyEngine::removeAbandoned). Safe to call from
// any thread.
namespace UnfinishedCopies {

// A copy into `folder` begins, and has ended; several copies may write into one folder at once.
void started(const QString &folder);
void ended(const QString &folder);
// The folders noted, including those of copies of this process that are still writing.
QStringList folders();
// For the start of the program: removes what killed copies left in every folder noted, then keeps only the
// folders that copies of this process write into. Gives the paths removed. Reads folders: not on the main thread.
QStringList removeLeftovers();

} // namespace UnfinishedCopies
