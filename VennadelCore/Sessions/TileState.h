#pragma once

#include "Config/PanelView.h"
#include "Files/FileSort.h"
#include "Layout/TileID.h"

#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>

// The saved form of one tile.
//
// JSON, one key naming the kind:
//   {"filePanel": {"path": "/home/u", "sort": {"key": "name", "ascending": true}, "view": "brief"}}
//     ("sort" and "view" are left out when the panel uses its defaults)
//   {"terminal": {"directory": "/home/u"}}
//   {"viewer": {"path": "/var/log/syslog", "follow": true}}
//   {"quickView": {}}
class TileState
{
public:
    enum class Kind { FilePanel, Terminal, Viewer, QuickView };

    static TileState filePanel(const QString &path, std::optional<FileSort> sort = {},
                               std::optional<PanelView> view = {});
    static TileState terminal(const QString &directory);
    static TileState viewer(const QString &path, bool follow);
    static TileState quickView();

    Kind kind = Kind::QuickView;
    QString path; // file panel, viewer
    std::optional<FileSort> sort; // file panel; none: name ascending
    std::optional<PanelView> view; // file panel; none: automatic
    QString directory; // terminal
    bool follow = false; // viewer

    QJsonValue toJson() const;
    // A file panel's sort or view that cannot be read is left out (the panel's default); a missing path or an
    // unknown kind gives nothing.
    static std::optional<TileState> fromJson(const QJsonValue &value);

    // A map of tiles by identity, as an object keyed by the identities' text. Entries whose key or state cannot
    // be read are left out (and counted in `leftOut` when given); a value that is no object gives nothing.
    static QJsonValue tilesToJson(const QMap<TileID, TileState> &tiles);
    static std::optional<QMap<TileID, TileState>> tilesFromJson(const QJsonValue &value, int *leftOut = nullptr);

    friend bool operator==(const TileState &, const TileState &) = default;
};
