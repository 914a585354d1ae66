#pragma once

#include "Layout/TileID.h"
#include "Sessions/TileState.h"

#include <QString>

class Tile;
class WorkspaceWindowController;

// Builds a window's tiles from their saved forms, each hosted by the window and parked in its stash until the
// tiling view takes it. A folder that is gone becomes its nearest existing ancestor, and a viewer whose file is
// gone comes back as a file panel on the file's folder.
class TileFactory
{
public:
    explicit TileFactory(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    Tile *make(const TileState &state, const TileID &id) const;

    // `path` when it is a folder, else its nearest existing ancestor; the home folder for an empty or relative
    // path (and for a root that is not a folder).
    static QString existingDirectory(const QString &path);

private:
    WorkspaceWindowController &m_window;
};
