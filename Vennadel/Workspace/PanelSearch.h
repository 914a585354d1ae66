#pragma once

#include "Search/SearchTarget.h"

class FilePanelTile;
class QWidget;

// Opens the search window over a workspace window for one file panel, and turns the window's actions into
// that panel's moves: going to a hit (into its archive too), listing all hits, viewing and editing one.
class PanelSearch
{
public:
    // What the search window may do with `panel`; every callback does nothing once the panel is gone.
    static SearchTarget target(FilePanelTile *panel);
    // The search window as a window-modal dialog on `window`, searching the panel's folder; the panel gets the
    // keyboard back when it closes.
    static void open(QWidget *window, FilePanelTile *panel);
};
