#pragma once

#include "Files/FileItem.h"

class FilePanelTile;
class QMimeData;

// The clipboard of a file panel: the chosen items put on it as files (archive entries as our own type, extracted
// only for another program that asks), its files copied or moved into the panel's folder through the window's
// queue, and the chosen paths as text.
class PanelClipboard
{
public:
    // What a drag or a copy of `items` carries (file URLs in the desktop's forms and our own, or the archive
    // entries); the one place that builds it. The caller owns the result; none when nothing can be carried.
    static QMimeData *data(const FilePanelTile *panel, const FileItems &items);

    // The chosen items onto the clipboard (a beep when nothing is chosen).
    static void copy(FilePanelTile *panel);
    // The clipboard's files copied into the panel's folder, or moved with `move` or when another file manager cut
    // them; archive entries are extracted there by a job of the queue.
    static void paste(FilePanelTile *panel, bool move);
    // The chosen items' paths onto the clipboard as text, one per line (a beep when nothing is chosen).
    static void copyPaths(FilePanelTile *panel);
};
