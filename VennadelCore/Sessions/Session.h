#pragma once

#include "Sessions/TileState.h"
#include "Sessions/WorkspaceState.h"
#include "Layout/TileLayout.h"

#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>

// The saved workspaces of one window: the shown one in full and the others as saved states.
//
// JSON: {"layout": <TileLayout>, "tiles": {"<uuid>": <TileState>}, "workspace": 2, "workspaceName": "Work",
//        "otherWorkspaces": {"1": <WorkspaceState>, "5": <WorkspaceState>}}
// "workspace", "workspaceName" and "otherWorkspaces" are left out when there is none.
class Session
{
public:
    TileLayout layout;
    QMap<TileID, TileState> tiles;
    std::optional<int> workspace; // 1 ... 9
    std::optional<QString> workspaceName;
    std::optional<QMap<int, WorkspaceState>> otherWorkspaces;

    QJsonValue toJson() const;
    // Reading keeps the workspace numbers sound: a shown number outside 1 ... 9 is left out (the window then
    // shows workspace 1), other workspaces under numbers outside 1 ... 9 or under the shown number are dropped,
    // and an other workspace that cannot be read is dropped alone. Of each workspace what can be read is kept, as
    // WorkspaceState::fromJson keeps it. A missing layout or tile map, or one that is no object, gives nothing.
    // `leftOut`, when given, counts the tiles, places and workspaces that could not be read.
    static std::optional<Session> fromJson(const QJsonValue &value, int *leftOut = nullptr);

    friend bool operator==(const Session &, const Session &) = default;
};
