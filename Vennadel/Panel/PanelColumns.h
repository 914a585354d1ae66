#pragma once

#include "Config/PanelColumn.h"
#include "Files/FileSort.h"

class FilePanelTile;
class PanelViews;
class QMenu;

// The header of a file panel's table: the columns the settings choose, in their order, with the widths the user
// gave them; the menu that shows or hides a column (for every window) and switches the view mode; sorting by a
// click on a column's header, and the sort shown on the header.
class PanelColumns
{
public:
    PanelColumns(FilePanelTile &panel, PanelViews &views);

    // Sets the columns up from the settings, with their kept widths.
    void rebuild();
    // Shows `sort` on the header (no section for the sort by extension).
    void showSort(const FileSort &sort);

private:
    QMenu *headerMenu();
    void toggleColumn(PanelColumn column);
    void saveWidth(int logical, int width);
    void headerClicked(int logical);

    FilePanelTile &m_panel;
    PanelViews &m_views;
};
