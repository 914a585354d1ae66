#pragma once

#include "Base/FileUrl.h"

#include <QString>
#include <QUrl>

#include <optional>

// One entry of the places list (go-to popover, palette): a favourite folder, a volume or a server.
struct Place
{
    enum class Kind {
        DesktopFavorite, // a favourite of the desktop's own list (GTK or KDE bookmarks)
        OwnFavorite, // a favourite of the application's own list ("favorites.json")
        Volume, // a mounted local volume
        MountedConnection, // a mounted network volume
        SavedConnection, // a saved or bookmarked server that is not mounted
    };

    Kind kind = Kind::DesktopFavorite;
    QString name;
    QUrl url; // the folder (FileUrl::fromPath), or for a saved connection the server
    std::optional<QString> detail;
    std::optional<QString> shortcut;

    // The folder in the lossless form; nothing for a saved connection.
    std::optional<QString> folder() const { return FileUrl::toPath(url); }

    friend bool operator==(const Place &, const Place &) = default;
};
