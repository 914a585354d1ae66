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
    static std::optional<WorkspaceState> fromJson(const QJsonValue &value);

    friend bool operator==(const WorkspaceState &, const WorkspaceState &) = default;
};
