#include "PanelClipboard.h"

#include "Panel/Archives/ArchiveMimeData.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Panel/FilePanelTile.h"
#include "Panel/PanelCommander.h"
#include "PanelDragData.h"
#include "PanelDrop.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

QMimeData *PanelClipboard::data(const FilePanelTile *panel, const FileItems &items)
{
    // Entries of an archive travel as our own type and are extracted only when another program asks for files.
    if (ArchiveMimeData *entries = ArchiveMimeData::forItems(panel, items))
        return entries;
    QStringList paths;
    for (const FileItem &item : items)
        paths.append(item.path);
    return paths.isEmpty() ? nullptr : PanelDragData::make(paths);
}

void PanelClipboard::copy(FilePanelTile *panel)
{
    const FileItems items = panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The same forms as a drag: what the desktop's file managers paste (archive entries travel as our own type).
    QGuiApplication::clipboard()->setMimeData(data(panel, items));
}

void PanelClipboard::paste(FilePanelTile *panel, bool move)
{
    // Archive entries are extracted by a job of the queue, not by asking the clipboard for files.
    if (const QList<ArchiveMimeData::Item> entries = ArchiveMimeData::items(QGuiApplication::clipboard()->mimeData());
        !entries.isEmpty()) {
        ArchiveTransfers::extractItems(panel, entries, panel->directory());
        return;
    }
    const PanelDragData::Contents contents = PanelDragData::read(QGuiApplication::clipboard()->mimeData());
    if (contents.paths.isEmpty()) {
        if (!contents.remote.isEmpty())
            PanelDrop::refuseRemote(panel, contents.remote);
        else
            QApplication::beep();
        return;
    }
    // Files cut in another file manager are moved, as there.
    const bool moving = move || contents.cut;
    PanelCommander::of(panel)->transfer(contents.paths, panel->directory(), moving, {});
    if (contents.cut)
        QGuiApplication::clipboard()->clear();
}

void PanelClipboard::copyPaths(FilePanelTile *panel)
{
    const FileItems items = panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    QStringList paths;
    for (const FileItem &item : items)
        paths << item.path;
    auto *text = new QMimeData;
    text->setText(PanelDragData::pathsText(paths));
    QGuiApplication::clipboard()->setMimeData(text);
}
