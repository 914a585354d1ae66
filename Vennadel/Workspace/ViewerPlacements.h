#pragma once

#include "Config/ViewerPlacement.h"

#include <QString>

#include <optional>

class ViewerTile;
class WorkspaceWindowController;

// A window's viewers, which move between a tile of the shown workspace and a window of their own and keep their
// file, position and running work across the move.
class ViewerPlacements
{
public:
    explicit ViewerPlacements(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    // Opens a file in a viewer tile or window (none: the configured placement), showing `displayPath` instead of
    // the path when given.
    void open(const QString &path, std::optional<ViewerPlacement> placement, const QString &displayPath) const;
    // Gives the viewer a window of its own; its "Show as Tile" brings it back.
    void showInWindow(ViewerTile *viewer) const;
    // Takes a viewer back from its window as a focused tile of the shown workspace.
    void dock(ViewerTile *viewer) const;
    // Lets a viewer tile of the window move out to a window of its own.
    void letMoveToWindow(ViewerTile *viewer) const;

private:
    WorkspaceWindowController &m_window;
};
