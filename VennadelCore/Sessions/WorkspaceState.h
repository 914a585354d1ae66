#pragma once

#include "Sessions/TileState.h"
#include "Layout/TileLayout.h"

#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>

// The saved form of a workspace that is not the shown one.
//
// JSON: {"name": "Work", "layout": <TileLayout>, "tiles": {"<uuid>": <TileState>, ...}}; "name" is left out when
// the workspace has none.
class WorkspaceState
{
public:
    std::optional<QString> name;
    TileLayout layout;
    QMap<TileID, TileState> tiles;

    QJsonValue toJson() const;
    // Nothing when the layout or the tile map is no object. Otherwise what can be read is kept: the nodes and
    // tiles that cannot be read are left out (TileLayout::fromJson, TileState::tilesFromJson), and so are a place
    // without a tile and a tile without a place; `leftOut` counts them all when given.
    static std::optional<WorkspaceState> fromJson(const QJsonValue &value, int *leftOut = nullptr);

    // Makes a layout and its tiles agree: a place in the layout whose tile is missing from `tiles`, and a tile of
    // `tiles` without a place, are taken out. How many were taken out.
    static int agree(TileLayout &layout, QMap<TileID, TileState> &tiles);

    friend bool operator==(const WorkspaceState &, const WorkspaceState &) = default;
};
