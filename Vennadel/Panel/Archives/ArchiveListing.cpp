/*
 * Walks a folder path through nested archives, one archive per round of the loop. Each round gets
 * the entries, follows the path as far as they hold it and then either returns the location or
 * extracts an inner archive and builds the next request. Going on uses up at least one part of the
 * path, so the loop ends.
 */
#include "ArchiveListing.h"

#include "ArchiveWriteBack.h"
#include "Files/Archive.h"

namespace ArchiveListing {

Result<Entered> enter(const Request &request, std::stop_token stop)
{
    Entered entered;
    Request current = request;
    for (;;) {
        ArchiveLocation location;
        // Taken whole, so the request's own path and outer fields are not used here. Later rounds
        // leave `known` null and list the fresh copy.
        if (current.known) {
            location = *current.known;
        } else {
            Result<Archive::Listing> listed = Archive::list(current.archive, stop);
            if (!listed)
                return listed.error();
            location.archive = current.archive;
            location.path = current.path;
            location.entries = std::make_shared<const ArchiveEntries>(std::move(listed->entries));
            location.outer = current.outer;
            location.entryInOuter = current.entryInOuter;
        }
        const QString folder = Archive::normalisedPath(current.folder).value_or(QString());
        // The longest part of the folder path that the archive holds: a folder ends the walk; a file that is an
        // archive is gone into with the rest of the path.
        const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString reached;
        const ArchiveEntry *inner = nullptr;
        qsizetype used = 0;
        // For “a/in.zip/docs” the folder a gives reached = “a”, then in.zip stops the walk with
        // used = 2 and leaves “docs” for the next round. A plain file or a symbolic link stops it
        // too, but leaves `inner` null, so the folder a is shown.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString candidate = reached.isEmpty() ? parts[i] : reached + QLatin1Char('/') + parts[i];
            const ArchiveEntry *found = location.entry(candidate);
            if (!found)
                break;
            if (!found->isDirectory) {
                if (!found->isSymbolicLink && Archive::isArchive(found->name()))
                    inner = found;
                used = i + 1;
                break;
            }
            reached = candidate;
            used = i + 1;
        }
        if (!inner) {
            location.folder = reached;
            entered.location = std::move(location);
            return entered;
        }
        Result<QString> itemFolder = ArchiveWriteBack::makeItemFolder(current.extractionFolder);
        if (!itemFolder)
            return itemFolder.error();
        const QString copy = *itemFolder + QLatin1Char('/') + inner->name();
        Result<Archive::Refusals> extracted = Archive::extract(inner->path, location.archive, copy, {}, stop);
        if (!extracted)
            return extracted.error();
        entered.nested.append({ copy, location.archive, inner->path, ArchiveWriteBack::stampOf(copy) });
        // This location, set to the folder that holds the inner archive, becomes the next round's
        // outer one.
        auto holder = std::make_shared<const ArchiveLocation>(location.showing(ArchiveLocation::parentOf(inner->path)));
        Request next;
        next.archive = copy;
        next.path = location.itemPath(inner->path);
        next.folder = parts.mid(used).join(QLatin1Char('/'));
        next.outer = holder;
        next.entryInOuter = inner->path;
        next.extractionFolder = current.extractionFolder;
        current = std::move(next);
    }
}

} // namespace ArchiveListing
