#pragma once

#include "ArchiveMimeData.h"
#include "Config/Command.h"
#include "Files/ArchiveLocation.h"
#include "Files/FileItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class ArchivePanel;
class TransferJob;

// A panel's file work where an archive is on one side: the refusal of what cannot change an archive, copies out
// of an archive (an extraction job in the window's queue), and copies into one (its entries rewritten by the
// core's atomic update, after the same conflict questions as a copy). Main thread.
class ArchiveTransfers
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveTransfers)

public:
    // True, after telling the user, when `command` would change the archive that `panel` shows.
    static bool refuses(ArchivePanel *panel, Command command);
    // "“…” can't be changed." for the archive the panel shows; false (and nothing shown) outside an archive.
    static bool refuseInArchive(ArchivePanel *panel);

    // "Items can't be moved into an archive." with the hint to copy them in.
    static void refuseMoveInto(QWidget *parent);

    // A copy or move between panels with an archive on either side: none when neither shows one; else true when
    // the work was queued, false when it was refused (and said so).
    static std::optional<bool> transfer(ArchivePanel *source, ArchivePanel *target, const FileItems &items,
                                        bool move);

    // Queues the extraction of `items` (shown in `panel`'s archive) into `destination`; `completion` runs after the
    // panel's own steps (an error shown, the extraction registered as a copy for undo).
    static void extract(ArchivePanel *panel, const FileItems &items, const QString &destination,
                        std::function<void()> completion);

    // Queues the extraction of archive entries named by clipboard or drag data into `destination`, one job per
    // archive: each archive is listed first, off the main thread, and only the entries it holds are extracted.
    // `completion` runs after each job.
    static void extractItems(ArchivePanel *panel, const QList<ArchiveMimeData::Item> &items,
                             const QString &destination, std::function<void()> completion = {});

    // Adds `files` under `folder` of the archive `location` shown by `panel`: taken names are asked about as a copy
    // asks (replace, skip, keep both, rename, stop), then the archive is rewritten off the main thread with
    // "Adding … to …" in the footer, and read again ("Added to …") or the error shown. `then` runs once, however
    // it ends.
    static void add(ArchivePanel *panel, const QStringList &files, const QString &folder,
                    const ArchiveLocation &location, std::function<void()> then = {});

    // Adds entries of other archives (named by clipboard or drag data) under `folder` of `location`: each is
    // extracted off the main thread into a private folder of its own ("Extracting …" in the footer; one that
    // cannot be extracted is left out), then added as `add` adds files, and the copies are removed afterwards.
    static void addItems(ArchivePanel *panel, const QList<ArchiveMimeData::Item> &items, const QString &folder,
                         const ArchiveLocation &location);

    // After an extraction that left entries out (a link leading out, a device, …): a message in `panel` that the
    // other items were copied and which were left out, with why.
    static void tellRefused(ArchivePanel *panel, const TransferJob &job);

    // A name not in `taken`: the name's base, a blank and 2, 3, … before its extension.
    static QString freeName(const QString &name, const QSet<QString> &taken);

    // The footer's texts.
    static QString addingText(const QString &label, const QString &archiveName);
    static QString addedText(const QString &archiveName);
};
