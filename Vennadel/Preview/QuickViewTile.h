#pragma once

#include "Tiles/Tile.h"

#include <optional>

class Previewer;

// The preview of the item under the cursor of the file panel the user works in: the window feeds it with
// `showTarget` as the cursor moves. It never takes the keyboard and never asks its window for anything. Its folder is
// the folder of the item shown last (the home folder before any); nothing of it is saved but its kind.
class QuickViewTile : public Tile
{
    Q_OBJECT

public:
    explicit QuickViewTile(const TileID &id, QWidget *parent = nullptr);
    ~QuickViewTile() override;

    TileState::Kind kind() const override { return TileState::Kind::QuickView; }
    TileID id() const override { return m_id; }
    QString directory() const override { return m_directory; }
    TileState state() const override { return TileState::quickView(); }
    // Leaves the keyboard where it is.
    void focus() override { }
    void close() override;

    // The item to show (the lossless path form), under `title` (else the item's name, else "Quick View"); a note
    // is shown in place of a preview; neither path nor note shows "Nothing under the cursor".
    void showTarget(const std::optional<QString> &path, const std::optional<QString> &title = {},
                    const std::optional<QString> &note = {});

    Previewer *previewer() const { return m_previewer; }
    bool isClosed() const { return m_closed; }

private:
    TileID m_id;
    QString m_directory;
    Previewer *m_previewer = nullptr;
    bool m_closed = false;
};
