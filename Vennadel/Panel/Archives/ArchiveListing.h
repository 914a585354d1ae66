#pragma once

#include "ArchiveWriteBack.h"
#include "Base/Result.h"
#include "Files/ArchiveLocation.h"

#include <QList>
#include <QString>

#include <memory>
#include <stop_token>

// Entering an archive, off the main thread: the archive is listed (unless its entries are known) and the folder
// asked for is found in it. A folder path that runs through an archive inside the archive ("inner.zip/docs")
// extracts that inner archive into the window's private folder and goes on in it, as deep as the path asks.
namespace ArchiveListing {

struct Request
{
    QString archive; // the file on disk
    QString path; // where it is shown (the file itself, or an item path inside an outer archive)
    QString folder; // inside it, "" for the root
    // A location of the same archive whose entries are known (moving into an inner archive from a shown one).
    std::shared_ptr<const ArchiveLocation> known;
    std::shared_ptr<const ArchiveLocation> outer;
    QString entryInOuter;
    QString extractionFolder;
};

// An inner archive extracted on the way, to be watched so that changes to it reach its outer archive.
struct Nested
{
    QString copy;
    QString archive;
    QString entryPath;
    std::optional<ArchiveWriteBack::Stamp> stamp; // as extracted
};

struct Entered
{
    ArchiveLocation location;
    QList<Nested> nested;
};

// The location shown for the request: its folder when the archive holds it, else the nearest folder above it
// (a path through an inner archive goes into it). Errors are the archive's (encrypted, unreadable).
Result<Entered> enter(const Request &request, std::stop_token stop = {});

} // namespace ArchiveListing
