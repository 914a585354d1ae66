/*
 * Converts a window's saved workspaces to JSON and back. Reading needs a usable layout and tile
 * map and gives nothing without them, whereas the optional parts are checked one by one and
 * dropped when unsound.
 */
#include "Session.h"

#include <QJsonObject>

namespace {
bool isWorkspaceNumber(int number)
{
    return number >= 1 && number <= 9;
}
} // namespace

QJsonValue Session::toJson() const
{
    QJsonObject object { { QStringLiteral("layout"), layout.toJson() },
                         { QStringLiteral("tiles"), TileState::tilesToJson(tiles) } };
    if (workspace)
        object.insert(QStringLiteral("workspace"), *workspace);
    if (workspaceName)
        object.insert(QStringLiteral("workspaceName"), *workspaceName);
    // An empty map is still written, as an empty object, so it reads back as an empty map and not
    // as none.
    if (otherWorkspaces) {
        QJsonObject others;
        for (auto it = otherWorkspaces->begin(); it != otherWorkspaces->end(); ++it)
            others.insert(QString::number(it.key()), it.value().toJson());
        object.insert(QStringLiteral("otherWorkspaces"), others);
    }
    return object;
}

std::optional<Session> Session::fromJson(const QJsonValue &value, int *leftOut)
{
    const QJsonObject object = value.toObject();
    int lost = 0;
    auto layout = TileLayout::fromJson(object.value(QLatin1String("layout")), &lost);
    auto tiles = TileState::tilesFromJson(object.value(QLatin1String("tiles")), &lost);
    if (!layout || !tiles)
        return std::nullopt;
    // Must come before the copies below, so that the session takes the layout and tiles as this
    // call leaves them.
    lost += WorkspaceState::agree(*layout, *tiles);
    Session session;
    session.layout = *layout;
    session.tiles = *tiles;
    if (const QJsonValue workspace = object.value(QLatin1String("workspace")); workspace.isDouble()) {
        const double number = workspace.toDouble();
        // Only whole numbers pass: 2.0 is taken as 2, while 2.5 and 12 leave the workspace unset.
        if (number == int(number) && isWorkspaceNumber(int(number)))
            session.workspace = int(number);
    }
    if (const QJsonValue name = object.value(QLatin1String("workspaceName")); name.isString())
        session.workspaceName = name.toString();
    if (const QJsonValue others = object.value(QLatin1String("otherWorkspaces")); others.isObject()) {
        // Without a shown number the window counts as showing workspace 1, so an entry "1" among
        // the others is dropped.
        const int shown = session.workspace.value_or(1);
        QMap<int, WorkspaceState> states;
        const QJsonObject map = others.toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            bool isNumber = false;
            const int number = it.key().toInt(&isNumber);
            // These entries are skipped without being counted as lost, unlike a state that can't
            // be read.
            if (!isNumber || !isWorkspaceNumber(number) || number == shown)
                continue;
            if (const auto state = WorkspaceState::fromJson(it.value(), &lost))
                states.insert(number, *state);
            else
                ++lost;
        }
        session.otherWorkspaces = states;
    }
    // Added to the caller's count, not stored over it; a session that fails to read leaves that
    // count untouched.
    if (leftOut)
        *leftOut += lost;
    return session;
}
