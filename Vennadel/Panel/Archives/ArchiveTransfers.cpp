/*
 * Carries file work across the border between plain folders and archives. `transfer` sorts a copy
 * or move by which side is an archive: entries leave through extraction jobs in the window's
 * queue, while incoming files go through `add`, which asks about taken names and then rewrites the
 * archive in the background. Entries of other archives are first unpacked into temporary copies by
 * `addItems` and then take the same `add` path. Panels can close while work runs, so the callbacks
 * hold a `WeakArchivePanel` and test it before use; the removal of the temporary copies does not
 * depend on it.
 */
#include "ArchiveTransfers.h"

#include "ArchiveExtraction.h"
#include "ArchivePanel.h"
#include "ArchiveWriteBack.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Files/Archive.h"
#include "Operations/Conflict.h"
#include "Operations/FileOperations.h"
#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Tiles/TileHost.h"
#include "Transfers/ConflictDialog.h"
#include "Transfers/PanelQuestions.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

QString shownName(const QString &path)
{
    return NativePath::displayText(ArchiveLocation::nameOf(path));
}

bool changesArchive(Command command)
{
    // A command not listed falls to `default` and passes, so a new command that must not run
    // inside an archive has to be added here. The list is wider than the function's name:
    // `Checksums`, `CompareFiles` and `SpaceMap` are refused too, with the same message.
    switch (command) {
    case Command::MoveToOtherPanel:
    case Command::Rename:
    case Command::BatchRename:
    case Command::Attributes:
    case Command::NewFolder:
    case Command::NewFolderWithSelection:
    case Command::NewFile:
    case Command::MoveToTrash:
    case Command::DeletePermanently:
    case Command::Paste:
    case Command::MoveHere:
    case Command::Checksums:
    case Command::CompareFiles:
    case Command::SpaceMap:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ArchiveTransfers::refuseInArchive(ArchivePanel *panel)
{
    const ArchiveLocation *location = panel->archive();
    if (!location)
        return false;
    PanelQuestions::showMessage(
        panel->widget(), tr("“%1” can't be changed.").arg(shownName(location->path)),
        tr("Archives are read-only in Vennadel. Copy the items out with F5 to work with them."));
    return true;
}

bool ArchiveTransfers::refuses(ArchivePanel *panel, Command command)
{
    // The order matters: `refuseInArchive` shows its message as a side effect, so it may run only
    // for a command in the list.
    return changesArchive(command) && refuseInArchive(panel);
}

void ArchiveTransfers::refuseMoveInto(QWidget *parent)
{
    PanelQuestions::showMessage(parent, tr("Items can't be moved into an archive."),
                                tr("Copy them in with F5 instead."));
}

std::optional<bool> ArchiveTransfers::transfer(ArchivePanel *source, ArchivePanel *target, const FileItems &items,
                                               bool move)
{
    const ArchiveLocation *from = source->archive();
    const ArchiveLocation *into = target->archive();
    if (!from && !into)
        return std::nullopt;
    // Tested before the target is looked at, so a move out of an archive is refused whether it
    // goes to a plain folder or to another archive. It would have to delete the entries from the
    // source.
    if (move && from) {
        refuseInArchive(source);
        return false;
    }
    // The work ends after this call has returned, and the target panel may be closed by then. A
    // plain pointer in the callbacks would dangle.
    const WeakArchivePanel other(target);
    auto reloadTarget = [other] {
        if (other)
            other->reloadAfterChange();
    };
    if (!into) {
        extract(source, items, target->directory(), reloadTarget);
        return true;
    }
    if (move) {
        refuseMoveInto(source->widget());
        return false;
    }
    // Comes after the move test, so a move into an archive that cannot be updated gets the message
    // about moving, not this one.
    if (!Archive::canUpdate(into->archive)) {
        PanelQuestions::showMessage(source->widget(), tr("Items can't be copied into an archive."),
                                    tr("Archives are read-only in Vennadel. Open a folder in the other panel."));
        return false;
    }
    // Copied because `into` points at what the panel shows now, and the user may go elsewhere
    // while the private copies are being made. The entries still land in the folder shown at the
    // start.
    const ArchiveLocation location = *into;
    if (!from) {
        QStringList files;
        for (const FileItem &item : items)
            files.append(item.path);
        add(target, files, location.folder, location);
        return true;
    }
    // Entries of one archive go into another through private copies.
    ArchiveExtraction::of(source)->withFiles(items, false, [other, location](const QStringList &copies) {
        if (other)
            add(other.get(), copies, location.folder, location);
    });
    return true;
}

void ArchiveTransfers::tellRefused(ArchivePanel *panel, const TransferJob &job)
{
    const QList<ItemFailure> refused = job.snapshot().refused;
    if (refused.isEmpty())
        return;
    // With 13 refused items, ten get a line of their own and the last line says 3 more; with
    // exactly ten there is no such line.
    constexpr int named = 10;
    QStringList lines;
    for (const ItemFailure &item : refused.mid(0, named))
        lines.append(tr("“%1”: %2").arg(NativePath::displayText(item.url), item.message));
    if (refused.size() > named)
        lines.append(tr("… and %1 more").arg(refused.size() - named));
    PanelQuestions::showMessage(panel->widget(), tr("Not every item was copied out of the archive."),
                                tr("The other items were copied. These were left out:") + u'\n' + lines.join(u'\n'));
}

void ArchiveTransfers::extract(ArchivePanel *panel, const FileItems &items, const QString &destination,
                               std::function<void()> completion)
{
    TileHost *host = panel->host();
    const ArchiveLocation *location = panel->archive();
    // The job needs the window, its queue and a loaded listing of the archive. When one is missing
    // nothing is queued, and `completion` does not run.
    if (!host || !host->transfers() || !location || !location->entries)
        return;
    QStringList paths;
    for (const FileItem &item : items) {
        if (const std::optional<QString> entry = location->entryPath(item.path))
            paths.append(*entry);
    }
    auto job = TransferJob::extracting(paths, location->archive, *location->entries, destination);
    const WeakArchivePanel self(panel);
    host->transfers()->add(job, ConflictDialog::asking(panel->widget()->window()),
                           [self, completion = std::move(completion)](const std::shared_ptr<TransferJob> &done,
                                                                      const Result<void> &outcome) {
                               if (self) {
                                   if (!outcome)
                                       PanelQuestions::showError(self->widget(), outcome.error());
                                   else
                                       tellRefused(self.get(), *done);
                                   TileHost *host = self->host();
                                   // Looked at after a failed job as well as a successful one, so
                                   // a job that ended early can still be undone if it offers an
                                   // operation for what it did.
                                   if (const auto undo = done->undoableOperation(); undo && host)
                                       host->registerUndo(*undo);
                               }
                               // Outside the test of `self`: the caller's step runs even when the
                               // panel that started the extraction is gone.
                               if (completion)
                                   completion();
                           });
}

void ArchiveTransfers::extractItems(ArchivePanel *panel, const QList<ArchiveMimeData::Item> &items,
                                    const QString &destination, std::function<void()> completion)
{
    // One archive's share of the request. `paths` starts as what was asked for and is narrowed to
    // what the archive holds; the worker fills `entries`, or `error` when the archive cannot be
    // listed.
    struct Source
    {
        QString archive;
        QStringList paths;
        ArchiveEntries entries;
        std::optional<Error> error;
    };
    QList<Source> sources;
    // Groups the items by archive and drops duplicates, keeping the order of first appearance.
    // Items x from a.zip, y from b.zip and x from a.zip again give two sources with one path each,
    // and so at most two jobs.
    for (const ArchiveMimeData::Item &item : items) {
        auto same =
            std::find_if(sources.begin(), sources.end(), [&](const Source &s) { return s.archive == item.archive; });
        if (same == sources.end())
            sources.append({ item.archive, { item.path }, {}, {} });
        else if (!same->paths.contains(item.path))
            same->paths.append(item.path);
    }
    const WeakArchivePanel self(panel);
    Background::run(
        panel->widget(),
        [sources]() mutable {
            // A failed listing is noted in its own source and the loop goes on, so one unreadable
            // archive does not hold back the others.
            for (Source &source : sources) {
                Result<Archive::Listing> listed = Archive::list(source.archive);
                if (!listed) {
                    source.error = listed.error();
                    continue;
                }
                // The clipboard may be older than the archive's present content, so a path counts
                // only if the fresh listing has exactly that path. A source left with no paths is
                // passed over later without a message.
                QStringList held;
                for (const QString &path : std::as_const(source.paths)) {
                    if (std::any_of(listed->entries.begin(), listed->entries.end(),
                                    [&](const ArchiveEntry &entry) { return entry.path == path; }))
                        held.append(path);
                }
                source.paths = held;
                source.entries = std::move(listed->entries);
            }
            return sources;
        },
        [self, destination, completion](QList<Source> listed) {
            // With the panel or its window gone nothing is queued, even though the listings
            // succeeded, and `completion` does not run.
            TileHost *host = self ? self->host() : nullptr;
            if (!host || !host->transfers())
                return;
            for (const Source &source : std::as_const(listed)) {
                if (source.error) {
                    PanelQuestions::showError(self->widget(), *source.error);
                    continue;
                }
                if (source.paths.isEmpty())
                    continue;
                auto job = TransferJob::extracting(source.paths, source.archive, source.entries, destination);
                // Each source gets its own job, with its own outcome, refusal message and undo
                // step. `completion` can therefore run several times in one call, and not at all
                // when no archive could be listed or held the entries.
                host->transfers()->add(
                    job, ConflictDialog::asking(self->widget()->window()),
                    [self, completion](const std::shared_ptr<TransferJob> &done, const Result<void> &outcome) {
                        if (self) {
                            if (!outcome)
                                PanelQuestions::showError(self->widget(), outcome.error());
                            else
                                tellRefused(self.get(), *done);
                            if (const auto undo = done->undoableOperation(); undo && self->host())
                                self->host()->registerUndo(*undo);
                            self->reloadAfterChange();
                        }
                        if (completion)
                            completion();
                    });
            }
        });
}

void ArchiveTransfers::addItems(ArchivePanel *panel, const QList<ArchiveMimeData::Item> &items, const QString &folder,
                                const ArchiveLocation &location)
{
    if (items.isEmpty())
        return;
    // `folders` has the private folders that were made, also those whose extraction failed;
    // `files` has just the copies fit to be added. Cleanup goes by the first, adding by the
    // second.
    struct Copies
    {
        QStringList files;
        QStringList folders;
    };
    const QString base = ArchiveExtraction::extractionFolder(panel);
    panel->setProgressText(ArchiveExtraction::progressText(ArchiveExtraction::itemsLabel(int(items.size()))));
    const WeakArchivePanel self(panel);
    // Back to the application, not the panel: the copies are removed also when the panel closed meanwhile.
    Background::run(
        qApp,
        [items, base] {
            Copies copies;
            for (const ArchiveMimeData::Item &item : items) {
                const Result<QString> own = ArchiveWriteBack::makeItemFolder(base);
                if (!own)
                    continue;
                // Noted before the extraction is tried, so that the folder is removed even if the
                // extraction fails halfway.
                copies.folders.append(*own);
                const QString copy = *own + QLatin1Char('/') + ArchiveLocation::nameOf(item.path);
                const Result<Archive::Refusals> refused = Archive::extract(item.path, item.archive, copy);
                // Looks for a refusal of the item itself. A folder in which just some inner entry
                // was refused is still added, without that entry.
                if (refused && !refused->contains(item.path))
                    copies.files.append(copy);
            }
            return copies;
        },
        [self, folder, location](Copies copies) {
            // Deletes in the background, as a copied folder can be large. The `std::error_code`
            // overload keeps a failed removal from throwing there.
            auto remove = [folders = copies.folders] {
                Background::start([folders] {
                    for (const QString &own : folders) {
                        std::error_code ignored;
                        std::filesystem::remove_all(std::filesystem::path(NativePath::encode(own).toStdString()),
                                                    ignored);
                    }
                });
            };
            if (!self) {
                remove();
                return;
            }
            self->setProgressText(std::nullopt);
            // `remove` goes in as `then`, so the copies stay until `add` has read them or has
            // given up. An empty `files` list also ends in `remove`.
            add(self.get(), copies.files, folder, location, remove);
        });
}

// Tries numbers from 2 upwards and never returns `name` itself, even if that is free, so callers
// check first. With "a.txt" and "a 2.txt" taken, "a.txt" becomes "a 3.txt".
QString ArchiveTransfers::freeName(const QString &name, const QSet<QString> &taken)
{
    for (int n = 2;; ++n) {
        const QString candidate = FileOperations::numberedName(name, n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

QString ArchiveTransfers::addingText(const QString &label, const QString &archiveName)
{
    // Both values go into one `arg` call, which fills the places in a single pass. With chained
    // calls, a file name containing "%2" would be filled in as well.
    return tr("Adding %1 to “%2”…").arg(label, NativePath::displayText(archiveName));
}

QString ArchiveTransfers::addedText(const QString &archiveName)
{
    return tr("Added to “%1”").arg(NativePath::displayText(archiveName));
}

void ArchiveTransfers::add(ArchivePanel *panel, const QStringList &files, const QString &folder,
                           const ArchiveLocation &location, std::function<void()> then)
{
    if (files.isEmpty()) {
        if (then)
            then();
        return;
    }
    // `added` tells whether the rewrite was tried, not whether it worked: a failed one has `added`
    // true and `error` set. The default value stands for a stop, or for nothing left to add.
    struct Outcome
    {
        bool added = false;
        std::optional<Error> error;
    };
    QSet<QString> taken;
    QHash<QString, ArchiveEntry> existing;
    if (location.entries) {
        for (const ArchiveEntry &entry : Archive::children(folder, *location.entries)) {
            taken.insert(entry.name());
            existing.insert(entry.name(), entry);
        }
    }
    const WeakArchivePanel self(panel);
    // Made here because it needs the panel's window, but called from the worker, which waits there
    // for the user's answer.
    const TransferJob::ConflictQuestion ask = ConflictDialog::asking(panel->widget()->window());
    const QString archiveName = ArchiveLocation::nameOf(location.path);
    const QString archive = location.archive;
    // `then` runs before the second test of the panel, so cleanup happens even if the panel is
    // gone. The footer is cleared only if `added` is set, because the adding text is shown just in
    // that case.
    auto finished = [self, then, archive, archiveName](Outcome outcome) {
        if (self && outcome.added)
            self->setProgressText(std::nullopt);
        if (then)
            then();
        if (!self || !outcome.added)
            return;
        if (outcome.error)
            PanelQuestions::showError(self->widget(), *outcome.error);
        else
            self->rereadArchive(archive, addedText(archiveName));
    };
    // Back to the application, not the panel: `then` runs also when the panel closed meanwhile.
    Background::run(qApp, [files, folder, archive, archiveName, taken, existing, ask, self, finished](
                              const BackgroundTask &task) mutable {
        QHash<QString, QString> names;
        QStringList adding;
        for (const QString &file : files) {
            QString name = ArchiveLocation::nameOf(file);
            if (taken.contains(name)) {
                Conflict conflict;
                conflict.existing.name = name;
                if (const auto found = existing.constFind(name); found != existing.cend()) {
                    conflict.existing.isDirectory = found->isDirectory;
                    if (!found->isDirectory)
                        conflict.existing.size = found->size;
                    conflict.existing.modified = found->modified;
                }
                conflict.incoming = Conflict::Item::at(file);
                const ConflictResolution answer = ask(conflict, {});
                switch (answer.kind) {
                case ConflictResolution::Kind::Replace:
                    break;
                case ConflictResolution::Kind::Skip:
                    // Inside the `switch` this continues the loop over the files, so the skipped
                    // file reaches neither `names` nor `adding`.
                    continue;
                case ConflictResolution::Kind::KeepBoth:
                    name = freeName(name, taken);
                    break;
                case ConflictResolution::Kind::Rename:
                    // A new name that is taken too is numbered without a second question: "b.txt"
                    // becomes "b 2.txt" when "b.txt" exists.
                    name = taken.contains(answer.name) ? freeName(answer.name, taken) : answer.name;
                    break;
                // Drops the files already accepted as well. The archive is rewritten only after
                // the loop, so it is still unchanged here.
                case ConflictResolution::Kind::Stop:
                    task.post([finished] { finished({}); });
                    return;
                }
            }
            // Later files of the same call must see this name as taken, or two sources with equal
            // names would land on one entry unasked.
            taken.insert(name);
            names.insert(file, name);
            adding.append(file);
        }
        if (adding.isEmpty()) {
            task.post([finished] { finished({}); });
            return;
        }
        const QString label = adding.size() == 1 ? ArchiveExtraction::nameLabel(names.value(adding.first()))
                                                 : ArchiveExtraction::itemsLabel(int(adding.size()));
        // Posted, since the worker must not touch the panel's widget. It goes out before the
        // rewrite starts, so the footer tells of it while it runs.
        task.post([self, label, archiveName] {
            if (self)
                self->setProgressText(addingText(label, archiveName));
        });
        Outcome outcome;
        outcome.added = true;
        // All files go in with one call. `names` maps each source path to the entry name chosen
        // above, which may differ from the file's own name.
        if (Result<void> added = Archive::add(adding, folder, archive, names); !added)
            outcome.error = added.error();
        task.post([finished, outcome] { finished(outcome); });
    });
}
