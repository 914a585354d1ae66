#pragma once

#include "Base/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The desktop's own lists of favourite folders and servers: the GTK bookmarks file
// ($XDG_CONFIG_HOME/gtk-3.0/bookmarks, one "URI [label]" per line) and, where present, KDE's places file
// ($XDG_DATA_HOME/user-places.xbel). Reading them touches the file system: not for the main thread.
class SharedFileList
{
public:
    struct Item
    {
        std::optional<QString> name;
        QUrl url;

        friend bool operator==(const Item &, const Item &) = default;
    };

    // The folder of the GTK bookmarks file.
    static QString directory();
    // KDE's places file.
    static QString kdePlacesFile();

    // The existing local folders of the lists (in the lossless form), in list order (GTK first), each once. When
    // neither list can be read, the standard folders of `home` that exist (Desktop, Documents, Downloads, Music,
    // Pictures, Videos).
    static QStringList favoriteFolders(const QString &directory, const QString &home,
                                       const QString &kdePlaces = kdePlacesFile());
    // The same with the caller's test of whether a path is a folder (a probe with a time limit on the main
    // thread, where a dead mount must not block).
    static QStringList favoriteFolders(const QString &directory, const QString &home, const QString &kdePlaces,
                                       const std::function<bool(const QString &path)> &isFolder);
    // The server entries of the lists (every entry that is not a file and names a server kind the connections
    // know; "dav" and "davs" are given as "http" and "https"), in list order. Empty when the lists are missing
    // or malformed.
    static QList<Item> favoriteServers(const QString &directory, const QString &kdePlaces = kdePlacesFile());

    // The entries of one list; an error when it is missing, cannot be read or (KDE's) cannot be parsed.
    // A local item's URL keeps the bytes of its path percent-encoded as they are (FileUrl::toPath reads them).
    static Result<QList<Item>> readGtkBookmarks(const QString &file);
    static Result<QList<Item>> readKdePlaces(const QString &file);
};
