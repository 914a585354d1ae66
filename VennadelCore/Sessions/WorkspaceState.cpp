/*
 * Writes a workspace as JSON and reads it back, keeping the layout and the tile map in step.
 * fromJson() reads both parts leniently, then agree() removes whatever one has and the other
 * lacks.
 */
#include "WorkspaceState.h"

#include <QJsonObject>
#include <QSet>

QJsonValue WorkspaceState::toJson() const
{
    QJsonObject object { { QStringLiteral("layout"), layout.toJson() },
                         { QStringLiteral("tiles"), TileState::tilesToJson(tiles) } };
    if (name)
        object.insert(QStringLiteral("name"), *name);
    return object;
}

int WorkspaceState::agree(TileLayout &layout, QMap<TileID, TileState> &tiles)
{
    int takenOut = 0;
    const QList<TileID> placed = layout.tiles();
    // Walks a list taken beforehand, so removing from the layout doesn't disturb the loop. With
    // places A and B and tiles B and C, A goes here, C goes below, and the result is 2.
    for (const TileID &id : placed) {
        if (!tiles.contains(id)) {
            layout.remove(id);
            ++takenOut;
        }
    }
    const QSet<TileID> places(placed.cbegin(), placed.cend());
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (places.contains(it.key())) {
            ++it;
        } else {
            it = tiles.erase(it);
            ++takenOut;
        }
    }
    return takenOut;
}

std::optional<WorkspaceState> WorkspaceState::fromJson(const QJsonValue &value, int *leftOut)
{
    const QJsonObject object = value.toObject();
    int lost = 0;
    auto layout = TileLayout::fromJson(object.value(QLatin1String("layout")), &lost);
    auto tiles = TileState::tilesFromJson(object.value(QLatin1String("tiles")), &lost);
    if (!layout || !tiles)
        return std::nullopt;
    // Must follow both reads: a tile dropped as unreadable leaves its place behind, which is
    // removed and counted here as well.
    lost += agree(*layout, *tiles);
    if (leftOut)
        *leftOut += lost;
    WorkspaceState state;
    state.layout = *layout;
    state.tiles = *tiles;
    if (const QJsonValue name = object.value(QLatin1String("name")); name.isString())
        state.name = name.toString();
    return state;
}
