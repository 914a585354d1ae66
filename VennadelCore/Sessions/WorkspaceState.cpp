#include "WorkspaceState.h"

#include <QJsonObject>

QJsonValue WorkspaceState::toJson() const
{
    QJsonObject object { { QStringLiteral("layout"), layout.toJson() },
                         { QStringLiteral("tiles"), TileState::tilesToJson(tiles) } };
    if (name)
        object.insert(QStringLiteral("name"), *name);
    return object;
}

std::optional<WorkspaceState> WorkspaceState::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const auto layout = TileLayout::fromJson(object.value(QLatin1String("layout")));
    const auto tiles = TileState::tilesFromJson(object.value(QLatin1String("tiles")));
    if (!layout || !tiles)
        return std::nullopt;
    WorkspaceState state;
    state.layout = *layout;
    state.tiles = *tiles;
    if (const QJsonValue name = object.value(QLatin1String("name")); name.isString())
        state.name = name.toString();
    return state;
}
