#pragma once

#include "Layout/TileID.h"
#include "Sessions/TileState.h"

#include <QString>
#include <QWidget>

// What every tile of a workspace window offers the window: its identity, its view, its folder, its saved form,
// focus and close. A tile is a widget: the window places it in a tile container and owns it through the
// container (or through the hidden stash of a workspace that is not shown). The window never deletes a tile it
// has not closed, and a tile taken out of the window without being discarded (moved to another workspace, to a
// window of its own) is not closed.
class Tile : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual TileState::Kind kind() const = 0;
    virtual TileID id() const = 0;
    // The widget the tiling view wraps in a container; every tile kind returns itself.
    QWidget *view() { return this; }
    // The tile's folder (the lossless path form): the start folder of new tiles and the title's fallback.
    // Never empty.
    virtual QString directory() const = 0;
    // The tile's saved form, read when the window builds its session.
    virtual TileState state() const = 0;
    // Gives the tile the keyboard.
    virtual void focus() = 0;
    // Releases the tile's work before it is discarded: background work, watchers, players, processes. Called once.
    virtual void close() = 0;
};
