/*
 * Creates tile states and converts them to and from JSON, singly or as a map by tile id. Each
 * state becomes an object with exactly one key, which names its kind and holds that kind's fields.
 * Reading picks the kind by that key and builds the state through the same factory functions that
 * other callers use, so fields that don't belong to the kind keep their defaults.
 */
#include "TileState.h"

#include <QJsonObject>

TileState TileState::filePanel(const QString &path, std::optional<FileSort> sort, std::optional<PanelView> view)
{
    TileState state;
    state.kind = Kind::FilePanel;
    state.path = path;
    state.sort = sort;
    state.view = view;
    return state;
}

TileState TileState::terminal(const QString &directory)
{
    TileState state;
    state.kind = Kind::Terminal;
    state.directory = directory;
    return state;
}

TileState TileState::viewer(const QString &path, bool follow)
{
    TileState state;
    state.kind = Kind::Viewer;
    state.path = path;
    state.follow = follow;
    return state;
}

TileState TileState::quickView()
{
    // The field defaults make up the quick view, so changing the default kind would change what
    // this returns.
    return TileState {};
}

QJsonValue TileState::toJson() const
{
    switch (kind) {
    case Kind::FilePanel: {
        // The path is always written; sort and view appear only when set, so their absence means
        // that none was chosen.
        QJsonObject payload { { QStringLiteral("path"), path } };
        if (sort)
            payload.insert(QStringLiteral("sort"), sort->toJson());
        if (view)
            payload.insert(QStringLiteral("view"), rawValue(*view));
        return QJsonObject { { QStringLiteral("filePanel"), payload } };
    }
    case Kind::Terminal:
        return QJsonObject { { QStringLiteral("terminal"),
                               QJsonObject { { QStringLiteral("directory"), directory } } } };
    case Kind::Viewer:
        return QJsonObject { { QStringLiteral("viewer"),
                               QJsonObject { { QStringLiteral("path"), path },
                                             { QStringLiteral("follow"), follow } } } };
    case Kind::QuickView:
        break;
    }
    // The empty payload is needed, because fromJson() recognises a kind by its key.
    return QJsonObject { { QStringLiteral("quickView"), QJsonObject {} } };
}

std::optional<TileState> TileState::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    // A value that is no object turns into an empty one and fails here too. With exactly one
    // entry, reading begin() below is valid.
    if (object.size() != 1)
        return std::nullopt;
    const QString kind = object.begin().key();
    const QJsonObject payload = object.begin().value().toObject();
    if (kind == QLatin1String("filePanel")) {
        const QJsonValue path = payload.value(QLatin1String("path"));
        if (!path.isString())
            return std::nullopt;
        // Only the path is required. A missing view reaches its reader as an empty string.
        return filePanel(path.toString(), FileSort::fromJson(payload.value(QLatin1String("sort"))),
                         panelViewFromRawValue(payload.value(QLatin1String("view")).toString()));
    }
    if (kind == QLatin1String("terminal")) {
        const QJsonValue directory = payload.value(QLatin1String("directory"));
        if (!directory.isString())
            return std::nullopt;
        return terminal(directory.toString());
    }
    if (kind == QLatin1String("viewer")) {
        const QJsonValue path = payload.value(QLatin1String("path"));
        if (!path.isString())
            return std::nullopt;
        // A `follow` that is missing or not a boolean reads as false.
        return viewer(path.toString(), payload.value(QLatin1String("follow")).toBool(false));
    }
    if (kind == QLatin1String("quickView"))
        return quickView();
    // A kind unknown here gives nothing, which tilesFromJson() counts as one tile left out.
    return std::nullopt;
}

QJsonValue TileState::tilesToJson(const QMap<TileID, TileState> &tiles)
{
    QJsonObject object;
    for (auto it = tiles.begin(); it != tiles.end(); ++it)
        object.insert(it.key().toString(), it.value().toJson());
    return object;
}

std::optional<QMap<TileID, TileState>> TileState::tilesFromJson(const QJsonValue &value, int *leftOut)
{
    // A value that is no object fails as a whole, while an empty object gives an empty map.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    QMap<TileID, TileState> tiles;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto id = TileID::fromString(it.key());
        const auto state = fromJson(it.value());
        // One bad entry costs only itself: of three tiles with one unreadable id, two are kept and
        // the count grows by 1. The count is never reset here, so a caller can sum it over several
        // reads.
        if (id && state)
            tiles.insert(*id, *state);
        else if (leftOut)
            ++*leftOut;
    }
    return tiles;
}
