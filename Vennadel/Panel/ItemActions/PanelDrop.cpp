/*
 * Decides what a drop on a file panel does and carries it out, and starts drags from it. A row is
 * first resolved to a target folder, on disk or inside the shown archive; then the kind of data,
 * the modifier keys and the actions the source offers pick copy, move or nothing. While the
 * pointer moves this is only asked, and on the drop it is worked out anew and handed to the
 * transfer jobs. Both paths must test the data in the same order, or the pointer would promise
 * something the drop doesn't do.
 */
#include "PanelDrop.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "DirectSave.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"
#include "Operations/Volumes.h"
#include "Panel/Archives/ArchiveMimeData.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Panel/FileGridView.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Panel/FileTableView.h"
#include "Panel/ItemIcons.h"
#include "Panel/PanelCommander.h"
#include "PanelClipboard.h"
#include "Transfers/PanelQuestions.h"

#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

#include <cstdlib>
#include <unistd.h>

namespace {

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/a/b" gives "/a"; "/a" has its slash at 0 and gives "/", not an empty string.
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Whether `folder` is `path` itself or lies below it, which is the case when something is dropped
// into itself.
bool lies(const QString &path, const QString &folder)
{
    // The slash is added so that "/a" doesn't count as holding "/ab". The root already ends in
    // one, and "//" would match nothing.
    return path == folder || folder.startsWith(path == QLatin1String("/") ? path : path + u'/');
}

PanelDrop::VolumeOf mountTableVolumes()
{
    // The table is read once per question: reading it never touches a mounted file system.
    const QList<Volumes::Mount> mounts = Volumes::mounts();
    // The function keeps its own copy of the table, so all paths of one question are judged by the
    // same state of the mounts.
    return [mounts](const QString &path) { return Volumes::containing(path, mounts).mountPoint; };
}

Qt::DropAction actionOf(PanelDrop::Operation operation)
{
    switch (operation) {
    case PanelDrop::Operation::Copy:
        return Qt::CopyAction;
    case PanelDrop::Operation::Move:
        return Qt::MoveAction;
    case PanelDrop::Operation::None:
        break;
    }
    return Qt::IgnoreAction;
}

// A drop into the folder of the archive `panel` shows: what `data` would do there.
PanelDrop::Operation archiveOperation(const FilePanelTile *panel, const QMimeData *data,
                                      Qt::KeyboardModifiers modifiers, Qt::DropActions possible)
{
    using Operation = PanelDrop::Operation;
    const ArchiveLocation *location = panel->archive();
    // An archive inside another is an extracted copy: what was added to it would reach nothing.
    if (!location || location->outer || !Archive::canUpdate(location->archive))
        return Operation::None;
    const QList<ArchiveMimeData::Item> entries = ArchiveMimeData::items(data);
    if (!entries.isEmpty()) {
        // Entries can't be dropped back into the archive they come from; a single one of them
        // refuses the whole drop.
        for (const ArchiveMimeData::Item &entry : entries) {
            if (entry.archive == location->archive)
                return Operation::None;
        }
        // Entries that come from another archive are only copied, never moved out of it, whatever
        // keys are held.
        return (possible & Qt::CopyAction) ? Operation::Copy : Operation::None;
    }
    const PanelDragData::Contents contents = PanelDragData::read(data);
    // Remote URLs are answered with Copy although they can't be read: the drop must get through
    // for the user to see the message that explains why.
    if (contents.paths.isEmpty())
        return contents.remote.isEmpty() ? Operation::None : Operation::Copy;
    for (const QString &path : contents.paths) {
        // An archive can't take in itself or a folder it lies in: with "/d/x.zip" shown, both
        // "/d/x.zip" and "/d" are refused.
        if (lies(path, location->archive))
            return Operation::None;
    }
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Unlike a drop on a folder, volumes play no part here: copying is the rule, and a move comes
    // up only with Shift alone or when the source offers nothing else.
    if (shift && !control && (possible & Qt::MoveAction))
        return Operation::Move;
    if (possible & Qt::CopyAction)
        return Operation::Copy;
    return (possible & Qt::MoveAction) ? Operation::Move : Operation::None;
}

Qt::DropAction acceptIntoArchive(FilePanelTile *panel, const QMimeData *data, const QString &folder,
                                 Qt::KeyboardModifiers modifiers, Qt::DropActions possible)
{
    const PanelDrop::Operation operation = archiveOperation(panel, data, modifiers, possible);
    if (operation == PanelDrop::Operation::None)
        return Qt::IgnoreAction;
    // The pointer can be followed here because a panel without an archive has already ended as
    // None above. The copy keeps the location fixed for the calls below.
    const ArchiveLocation location = *panel->archive();
    if (const QList<ArchiveMimeData::Item> entries = ArchiveMimeData::items(data); !entries.isEmpty()) {
        ArchiveTransfers::addItems(panel, entries, folder, location);
        return Qt::CopyAction;
    }
    const PanelDragData::Contents contents = PanelDragData::read(data);
    if (contents.paths.isEmpty()) {
        PanelDrop::refuseRemote(panel, contents.remote);
        return Qt::IgnoreAction;
    }
    // A move is let through this far so that the user gets an answer; IgnoreAction then tells the
    // source that nothing was taken, so it keeps its files.
    if (operation == PanelDrop::Operation::Move) {
        ArchiveTransfers::refuseMoveInto(panel);
        return Qt::IgnoreAction;
    }
    ArchiveTransfers::add(panel, contents.paths, folder, location);
    return Qt::CopyAction;
}

// A small picture of what is dragged: the first item's icon, with the number of items when there are several.
QPixmap dragPixmap(const FileItems &items, qreal ratio)
{
    // The size is in device pixels and the drawing below in logical ones: at a ratio of 2 the
    // pixmap is 80 by 64 pixels but is still painted as 40 by 32.
    QPixmap pixmap(QSize(40, 32) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    ItemIcons::icon(&items.first()).paint(&painter, QRect(0, 0, 32, 32));
    if (items.size() > 1) {
        // The badge ends at 22 + 18 = 40 and 18 + 14 = 32, exactly in the lower right corner of
        // the picture, half over the icon.
        const QRect badge(22, 18, 18, 14);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xd0, 0x30, 0x30));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(badge, 7, 7);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(badge, Qt::AlignCenter,
                         items.size() > 99 ? QStringLiteral("99+") : QString::number(items.size()));
    }
    return pixmap;
}

} // namespace

// Kept free of panels and of the mount table: the volume of a path comes from `volumeOf`, so the
// outcome depends on the arguments alone. The refusals come before the keys, so no modifier can
// force a folder into itself.
PanelDrop::Operation PanelDrop::decide(const PanelDragData::Contents &contents, const QString &folder,
                                       Qt::KeyboardModifiers modifiers, Qt::DropActions possible,
                                       const VolumeOf &volumeOf)
{
    if (contents.paths.isEmpty())
        return contents.remote.isEmpty() ? Operation::None : Operation::Copy;
    bool allInFolder = true;
    for (const QString &path : contents.paths) {
        if (lies(path, folder))
            return Operation::None;
        // The drop is pointless only if everything is in the folder already. With "/a/x" and
        // "/b/y" dropped on "/a", the second has the parent "/b", so the drop goes on.
        allInFolder = allInFolder && parentOf(path) == folder;
    }
    if (allInFolder)
        return Operation::None;
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // A key counts only when held alone and when the source offers its action; with both keys
    // held, or the action missing, the volumes decide as if no key were held.
    if (control && !shift && (possible & Qt::CopyAction))
        return Operation::Copy;
    if (shift && !control && (possible & Qt::MoveAction))
        return Operation::Move;
    // Without a key, files move within a volume and are copied across volumes, and one file from
    // elsewhere makes the whole drop a copy. From "/home" to a stick mounted at "/media/stick" the
    // mount points differ, so the result is Copy, or None if the source offers only a move.
    if (possible & Qt::MoveAction) {
        const QString volume = volumeOf(folder);
        bool sameVolume = true;
        for (const QString &path : contents.paths)
            sameVolume = sameVolume && volumeOf(path) == volume;
        if (sameVolume)
            return Operation::Move;
    }
    return (possible & Qt::CopyAction) ? Operation::Copy : Operation::None;
}

// The folder a row stands for. A row inside the model's range that has no item is the parent row
// and leads one level up; a file's row has no folder and gives none.
std::optional<PanelDrop::Target> PanelDrop::rowTarget(const FilePanelTile *panel, int row)
{
    const FileListModel *model = panel->model();
    if (row < 0 || row >= model->rowCount())
        return std::nullopt;
    const ArchiveLocation *location = panel->archive();
    if (const FileItem *item = model->item(row)) {
        if (!item->isDirectory)
            return std::nullopt;
        if (!location)
            return Target { item->path, false };
        // In an archive the row's path is turned into the entry's path within it, and `inArchive`
        // marks it so that it isn't taken for a path on disk.
        if (const std::optional<QString> entry = location->entryPath(item->path))
            return Target { *entry, true };
        return std::nullopt;
    }
    if (!location)
        return Target { parentOf(panel->directory()), false };
    // The parent row in an archive goes up inside it first. At its top level it leads out to the
    // panel's directory on disk, except for an archive within another, where there is no such
    // folder to drop into.
    if (!location->folder.isEmpty())
        return Target { ArchiveLocation::parentOf(location->folder), true };
    if (location->outer)
        return std::nullopt;
    return Target { panel->directory(), false };
}

std::optional<PanelDrop::Target> PanelDrop::panelTarget(const FilePanelTile *panel)
{
    if (const ArchiveLocation *location = panel->archive())
        return Target { location->folder, true };
    return Target { panel->directory(), false };
}

std::optional<PanelDrop::Target> PanelDrop::target(const FilePanelTile *panel, int row)
{
    // A row without a folder of its own, such as a file's, or a place outside the rows counts as
    // the panel's current folder.
    if (std::optional<Target> found = rowTarget(panel, row))
        return found;
    return panelTarget(panel);
}

// Asked while the pointer moves, so it changes nothing and shows no message. The same keys and
// offered actions go in as for the drop itself.
Qt::DropAction PanelDrop::validate(const FilePanelTile *panel, const QMimeData *data, int row,
                                   Qt::KeyboardModifiers modifiers, Qt::DropActions possible)
{
    const std::optional<Target> found = target(panel, row);
    if (!found)
        return Qt::IgnoreAction;
    if (found->inArchive)
        return actionOf(archiveOperation(panel, data, modifiers, possible));
    // Dropping archive entries on a folder means extracting them, which leaves the archive as it
    // is, so only a copy can be answered.
    if (!ArchiveMimeData::items(data).isEmpty())
        return (possible & Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    const QString &folder = found->folder;
    const PanelDragData::Contents contents = PanelDragData::read(data);
    // Direct saving is tried last, when the data names no file at all: the source has yet to write
    // one.
    if (contents.paths.isEmpty() && contents.remote.isEmpty())
        return DirectSave::offered(data) && (possible & Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    return actionOf(decide(contents, folder, modifiers, possible, mountTableVolumes()));
}

Qt::DropAction PanelDrop::accept(FilePanelTile *panel, const QMimeData *data, int row, Qt::KeyboardModifiers modifiers,
                                 Qt::DropActions possible)
{
    const std::optional<Target> found = target(panel, row);
    if (!found)
        return Qt::IgnoreAction;
    if (found->inArchive)
        return acceptIntoArchive(panel, data, found->folder, modifiers, possible);
    const QString &folder = found->folder;
    if (const QList<ArchiveMimeData::Item> entries = ArchiveMimeData::items(data); !entries.isEmpty()) {
        TileHost *host = panel->host();
        // The transfers are needed to run the extraction; without them the source has to hear that
        // nothing was taken.
        if (!(possible & Qt::CopyAction) || !host || !host->transfers())
            return Qt::IgnoreAction;
        ArchiveTransfers::extractItems(panel, entries, folder);
        return Qt::CopyAction;
    }
    const PanelDragData::Contents contents = PanelDragData::read(data);
    if (contents.paths.isEmpty() && contents.remote.isEmpty())
        return DirectSave::offered(data) && (possible & Qt::CopyAction) && receiveDirectSave(panel, data, folder)
            ? Qt::CopyAction
            : Qt::IgnoreAction;
    // Decided again from the keys held at the moment of the drop, which may differ from those of
    // the last move of the pointer.
    const Operation operation = decide(contents, folder, modifiers, possible, mountTableVolumes());
    if (operation == Operation::None)
        return Qt::IgnoreAction;
    // Only remote URLs get here without paths: they were let through as Copy for the sake of this
    // message.
    if (contents.paths.isEmpty()) {
        refuseRemote(panel, contents.remote);
        return Qt::IgnoreAction;
    }
    TileHost *host = panel->host();
    if (!host || !host->transfers())
        return Qt::IgnoreAction;
    // The panel reloads when the job ends; other panels on the folders follow their watchers.
    PanelCommander::of(panel)->transfer(contents.paths, folder, operation == Operation::Move, {});
    return actionOf(operation);
}

bool PanelDrop::receiveDirectSave(FilePanelTile *panel, const QMimeData *data, const QString &folder)
{
    TileHost *host = panel->host();
    if (!host || !host->transfers())
        return false;
    // The source writes into a private folder of ours; the move from there asks before any name is replaced.
    QByteArray pattern = NativePath::encode(QDir::tempPath()) + "/vennadel-drop-XXXXXX";
    // mkdtemp replaces the X's in place and creates the folder for this user alone. The pattern
    // then holds the real path, so the lambda below must be made after this call.
    if (!::mkdtemp(pattern.data()))
        return false;
    const QString privateFolder = NativePath::decode(pattern);
    // rmdir removes an empty folder only, so it can't delete a file that is still waiting there.
    const auto removeFolder = [pattern] { Background::start([pattern] { ::rmdir(pattern.constData()); }); };
    const Result<QString> written = DirectSave::receive(data, privateFolder);
    if (!written) {
        removeFolder();
        PanelQuestions::showError(panel, written.error());
        return false;
    }
    // The file is moved, not copied, so that the private folder ends up empty and the clean-up
    // handed over here can remove it.
    PanelCommander::of(panel)->transfer({ *written }, folder, true, removeFolder);
    return true;
}

void PanelDrop::refuseRemote(QWidget *panel, const QList<QUrl> &urls)
{
    const QString first = urls.isEmpty() ? QString() : NativePath::displayText(urls.first().toDisplayString());
    PanelQuestions::showMessage(panel, tr("These items can't be copied here."),
                                tr("Only files of this computer can be dropped or pasted; “%1” isn't one.").arg(first));
}

void PanelDrop::startDrag(FilePanelTile *panel, int row, QWidget *source)
{
    const FileItem *item = panel->model()->item(row);
    if (!item)
        return;
    // Dragging a marked row takes all chosen items along; dragging an unmarked one takes just that
    // item and leaves the marks out of it. With A and B marked, a drag from C carries C alone.
    const FileItems items = panel->model()->isMarked(*item) ? panel->selectedItems() : FileItems { *item };
    if (items.isEmpty())
        return;
    // This may be null when there is nothing to carry. From setMimeData on, the drag owns the
    // data.
    QMimeData *data = PanelClipboard::data(panel, items);
    if (!data)
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(dragPixmap(items, source->devicePixelRatioF()));
    // A negative hot spot moves the picture 8 pixels right of and below the pointer, so it doesn't
    // cover the row being aimed at.
    drag->setHotSpot(QPoint(-8, -8));
    // The receiver does the copy or move; nothing is removed here whatever it answers.
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

void PanelDrop::install(FilePanelTile *panel)
{
    // The callbacks are stored in the views and may be called late, so they hold the panel by a
    // guarded pointer and do nothing once it is gone.
    QPointer<FilePanelTile> guard(panel);
    // One function serves both views and both phases: `dropping` is false while the pointer moves
    // and true for the drop itself.
    auto drop = [guard](const QDropEvent *event, int row, bool dropping) {
        if (!guard)
            return Qt::IgnoreAction;
        return dropping ? accept(guard, event->mimeData(), row, event->modifiers(), event->possibleActions())
                        : validate(guard, event->mimeData(), row, event->modifiers(), event->possibleActions());
    };
    panel->tableView()->onDrop = drop;
    panel->gridView()->onDrop = drop;
    // This asks rowTarget and not target: only a row with a folder of its own counts, while a drop
    // on other rows goes to the whole panel.
    auto isDropRow = [guard](int row) { return guard && rowTarget(guard, row).has_value(); };
    panel->tableView()->isDropRow = isDropRow;
    panel->gridView()->isDropRow = isDropRow;
    panel->tableView()->onStartDrag = [guard](int row) {
        if (guard)
            startDrag(guard, row, guard->tableView()->viewport());
    };
    panel->gridView()->onStartDrag = [guard](int row) {
        if (guard)
            startDrag(guard, row, guard->gridView()->viewport());
    };
}
