#pragma once

#include "Config/Command.h"

#include <deque>
#include <memory>

class FilePanelTile;
class KeyStroke;
class MarkSet;
class PanelListing;
class PanelViews;
class QKeyEvent;
class QString;

// The keys of a file panel, in their order: Escape stops an extraction of archive entries; with a filter typed,
// Escape clears it and Delete takes its last character; then the window's command map, its user commands, the
// arrow keys (by rows in the table, by cells in the grid), and typing, which extends the filter.
//
// A key acts on the rows the user expects, however slowly the program runs: while the rows are still being worked
// out in the background (a long listing filtered or sorted), every key that is not an edit of the filter waits,
// and so does every key after it; they are handled in their order once the rows are shown.
class PanelKeys
{
public:
    PanelKeys(FilePanelTile &panel, PanelViews &views, MarkSet &marks, PanelListing &listing);
    ~PanelKeys();

    // True when the panel consumed the key (or keeps it until its rows are shown).
    bool handle(QKeyEvent *event);
    // True only when no filter text is typed and the panel's list has the keyboard in the active window.
    bool takesPlainKeys() const;
    // The rows changed: keys that waited for them are handled soon (through the event loop).
    void rowsShown();

private:
    bool handleNow(QKeyEvent *event);
    bool handleFilterKey(const KeyStroke &stroke, const QString &text);
    // Whether the key only edits the filter text (and so need not wait for the rows).
    bool editsFilter(const KeyStroke &stroke, const QKeyEvent &event) const;
    void handleWaitingKeys();
    // Whether a command continues a Shift run of marks.
    static bool keepsShiftRun(Command command);

    FilePanelTile &m_panel;
    PanelViews &m_views;
    MarkSet &m_marks;
    PanelListing &m_listing;
    std::deque<std::unique_ptr<QKeyEvent>> m_waiting;
    bool m_replaying = false;
    bool m_forwarding = false;
    bool m_replayQueued = false;
};
