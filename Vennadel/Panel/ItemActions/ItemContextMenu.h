#pragma once

#include "Config/Command.h"
#include "Files/FileItem.h"

#include <QCoreApplication>
#include <QPoint>

#include <optional>

class ActionMenuItem;
class FilePanelTile;
class QMenu;

// The two context menus of a file panel, built afresh each time: the item menu for the chosen items and the
// folder menu for the panel's folder. Entries that have a panel command run it (and show its key as text); the
// others run their own work. Alternates (Always Open With, Compress in Other Panel, Delete Permanently…, Copy as
// Pathname) take the place of their entries while Alt is held.
class ItemContextMenu
{
    Q_DECLARE_TR_FUNCTIONS(ItemContextMenu)

public:
    // What the panel shows, which decides the entries.
    struct Context
    {
        bool archive = false; // the inside of an archive
        bool results = false; // search results
    };
    static Context contextOf(const FilePanelTile *panel);

    // "“name”" for one item, "%n Items" for several.
    static QString subject(const FileItems &items);

    // The item menu for `items` (never empty).
    static QMenu *itemMenu(FilePanelTile *panel, const FileItems &items, QWidget *parent = nullptr);
    // The folder menu of the panel's folder ("Refresh" alone inside an archive or search results).
    static QMenu *folderMenu(FilePanelTile *panel, QWidget *parent = nullptr);

    // The menu a right click at `row` (-1: outside the rows) opens: an unmarked row (or the parent row) clears the
    // marks and becomes the cursor row; then the item menu for the chosen items, else the folder menu.
    static QMenu *menuForRow(FilePanelTile *panel, int row);
    // The command's action: the menu for the cursor row, under that row (a beep without a cursor row).
    static void showAtCursor(FilePanelTile *panel);
    // Where showAtCursor puts the menu, in global coordinates; none without a cursor row.
    static std::optional<QPoint> cursorAnchor(const FilePanelTile *panel);

    // Sets the table's and the grid's menu callbacks.
    static void install(FilePanelTile *panel);
};
