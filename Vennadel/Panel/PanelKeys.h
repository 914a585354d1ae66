#pragma once

#include "Config/Command.h"

class FilePanelTile;
class KeyStroke;
class MarkSet;
class PanelListing;
class PanelViews;
class QKeyEvent;
class QString;

// The keys of a file panel, in their order: Escape stops an extraction of archive entries; with a filter typed,
// Escape clears it and Delete takes its last character; then the window's command map, its user commands, the
// arrow keys (by rows in the table, by cells in the grid), and typing, which extends the filter. A command, a user
// command or an arrow key typed before the filter's matches came acts on the rows of the filter, shown at once.
class PanelKeys
{
public:
    PanelKeys(FilePanelTile &panel, PanelViews &views, MarkSet &marks, PanelListing &listing);

    // True when the panel consumed the key.
    bool handle(QKeyEvent *event);
    // True only when no filter text is typed and the panel's list has the keyboard in the active window.
    bool takesPlainKeys() const;

private:
    bool handleFilterKey(const KeyStroke &stroke, const QString &text);
    // Whether a command continues a Shift run of marks.
    static bool keepsShiftRun(Command command);

    FilePanelTile &m_panel;
    PanelViews &m_views;
    MarkSet &m_marks;
    PanelListing &m_listing;
};
