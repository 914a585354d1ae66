#pragma once

#include "Tiles/Tile.h"

class QLabel;

// A saved tile of a kind this version cannot show yet (a terminal, a viewer, a quick view): it says so in one
// line and hands back its saved state unchanged, so that nothing saved is lost.
class PlaceholderTile : public Tile
{
    Q_OBJECT

public:
    PlaceholderTile(const TileID &id, const TileState &state, const QString &directory, QWidget *parent = nullptr);

    TileState::Kind kind() const override { return m_state.kind; }
    TileID id() const override { return m_id; }
    QString directory() const override { return m_directory; }
    TileState state() const override { return m_state; }
    void focus() override;
    void close() override { m_closed = true; }
    bool isClosed() const { return m_closed; }

    // The line shown for a tile kind.
    static QString message(TileState::Kind kind);

private:
    TileID m_id;
    TileState m_state;
    QString m_directory;
    QLabel *m_label = nullptr;
    bool m_closed = false;
};
