/*
 * Packs chosen items into a zip archive without ever showing a half-written one under its final
 * name. The panel side gathers plain strings on the main thread, hands them to the window's
 * commander as a step, and afterwards clears the progress text and reloads the receiving panel.
 * The blocking side works on those strings alone and touches no panel, which lets it run on
 * another thread.
 */
#include "PanelCompression.h"

#include "Base/NativePath.h"
#include "Files/Archive.h"
#include "Operations/FileOperations.h"
#include "Panel/FilePanelTile.h"
#include "Panel/PanelCommander.h"
#include "Panel/SearchListing.h"
#include "Support/Toast.h"

#include <QPointer>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <vector>


namespace {

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

QString PanelCompression::archiveName(const QStringList &names)
{
    // The extension is added, not exchanged: "notes.txt" becomes "notes.txt.zip".
    return names.size() == 1 ? names.first() + QStringLiteral(".zip") : QStringLiteral("Archive.zip");
}

Result<QString> PanelCompression::compress(const QString &sourceFolder, const QStringList &names,
                                           const QString &targetFolder)
{
    const QString name = archiveName(names);
    // The temporary file must lie in the target folder, because a rename can't cross file systems.
    // The UUID keeps two runs for the same name apart.
    const QString temporary = targetFolder + QStringLiteral("/.") + name + u'-'
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
    const QByteArray temporaryBytes = NativePath::encode(temporary);
    // The error is built before this is called, so the unlink can't overwrite the errno it was
    // made from.
    const auto failed = [&](const Error &error) -> Result<QString> {
        ::unlink(temporaryBytes.constData());
        return error;
    };
    if (const Result<void> written = Archive::createZip(temporary, sourceFolder, names); !written)
        return failed(written.error());
    // uniqueURL names a target that is free at that moment, but another program may take it before
    // the rename. RENAME_NOREPLACE then fails with EEXIST instead of replacing that file, and the
    // next round asks for a new name. Other errors end the loop at once, and after 100 lost rounds
    // EEXIST itself is reported.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = FileOperations::uniqueURL(name, targetFolder);
        if (::renameat2(AT_FDCWD, temporaryBytes.constData(), AT_FDCWD, NativePath::encode(target).constData(),
                        RENAME_NOREPLACE) == 0)
            return target;
        if (errno != EEXIST)
            return failed(Error::system(errno, target));
    }
    return failed(Error::system(EEXIST, targetFolder));
}

void PanelCompression::start(FilePanelTile *panel, const FileItems &items, FilePanelTile *target)
{
    // The archive is made of names relative to the panel's folder; search results come from many folders.
    if (SearchListing::refuseInResults(panel))
        return;
    if (items.isEmpty())
        return;
    const QString source = panel->directory();
    QStringList names;
    for (const FileItem &item : items)
        names << lastComponent(item.path);
    const QString destination = target ? target->directory() : source;
    panel->setProgressText(items.size() == 1 ? tr("Compressing “%1”…").arg(NativePath::displayText(names.first()))
                                             : tr("Compressing %n items…", nullptr, int(items.size())));
    QPointer<FilePanelTile> self(panel);
    // The panel that gets the archive may differ from the one that started the work, and either
    // can close meanwhile, so each has its own guard.
    QPointer<FilePanelTile> receiver(target ? target : panel);
    QStringList paths;
    for (const FileItem &item : items)
        paths << item.path;
    PanelCommander::of(panel)->runStep(
        paths, destination, [source, names, destination] { return compress(source, names, destination); },
        [self, receiver](const Result<QString> &made) {
            if (!self)
                return;
            self->setProgressText(std::nullopt);
            if (!made) {
                Toast::show(tr("The items couldn't be compressed."), QString(), self->window());
                return;
            }
            // The load puts the cursor on the new archive by its name; it is skipped while that
            // panel's window is renaming, so as not to disturb the edit.
            if (receiver && !PanelCommander::of(receiver)->isRenaming())
                receiver->load(lastComponent(*made));
        });
}

void PanelCompression::startInOtherPanel(FilePanelTile *panel, const FileItems &items)
{
    TileHost *host = panel->host();
    // Without a host there is no other panel to ask for, and both cases end in the same toast.
    FilePanelTile *other = host ? host->previousFilePanel(panel->id()) : nullptr;
    // The archive goes into the folder the other panel shows: one inside an archive or search results shows none.
    if (!other || other->archive() || other->searchResults()) {
        Toast::show(tr("There's no other file panel with a folder to compress into."), QString(), panel->window());
        return;
    }
    start(panel, items, other);
}
