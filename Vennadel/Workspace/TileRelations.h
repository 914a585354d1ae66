#pragma once

#include "Layout/TileID.h"
#include "Sessions/TileState.h"

class FilePanelTile;
class Tile;
class WorkspaceWindowController;

// How the tiles of a window's shown workspace find each other by focus: the target and the other file panel, the
// terminal that follows a panel, and the quick view that shows a panel's item.
class TileRelations
{
public:
    explicit TileRelations(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    // The most recently focused tile of a kind.
    Tile *lastFocused(TileState::Kind kind) const;
    // As lastFocused(), else the first of the kind in layout order (a tile restored and never focused since).
    Tile *lastFocusedOrFirst(TileState::Kind kind) const;
    // The focused tile when it is a file panel.
    FilePanelTile *focusedFilePanel() const;
    // The focused file panel, else the most recently focused one, else the first in layout order.
    FilePanelTile *targetPanel() const;
    // The most recently focused file panel but `tile`, else the first other one in layout order.
    FilePanelTile *previousFilePanel(const TileID &tile) const;

    // Sends the last focused terminal to the folder of the last focused file panel, or says what is missing.
    void syncTerminal() const;
    // A panel's folder changed: the terminal follows when the panel leads and the configuration asks for it.
    void followPanel(const TileID &id) const;
    // Closes the quick view, or opens one beside the focused tile showing the target panel's item.
    void toggleQuickView() const;
    // Every quick view of the shown workspace shows the panel's item under the cursor.
    void cursorDidMove(FilePanelTile *panel) const;

private:
    WorkspaceWindowController &m_window;
};
