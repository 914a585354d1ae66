#pragma once

#include "Layout/TileID.h"
#include "Layout/TileLayout.h"

#include <QHash>
#include <QList>

class Tile;

// A built workspace of a window: its layout, its tiles by id and its focus history (oldest first). The shown
// workspace's tiles sit in the tiling view; those of a hidden one stay alive in the window's stash.
struct LiveWorkspace
{
    TileLayout layout;
    QHash<TileID, Tile *> tiles;
    QList<TileID> focusHistory;
};
