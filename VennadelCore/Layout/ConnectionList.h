#pragma once

#include "Base/Result.h"
#include "Connection.h"
#include "SharedFileList.h"

#include <QJsonObject>
#include <QList>

#include <optional>

// The saved servers in the user's order: the content of "connections.json" in the support folder.
//
// JSON (pretty-printed, sorted keys): {"connections": [<Connection>, ...]}.
class ConnectionList
{
public:
    QList<Connection> connections;

    // Adds the servers of another list (the desktop's bookmarks) that are not saved yet; returns how many were
    // added. Each URL becomes a connection (skipped when it is not one); an item's name is kept unless it is
    // empty or holds "://"; a server whose URL equals one already in the list (ignoring case and surrounding
    // "/", the ones added in this call included) is skipped.
    int importServers(const QList<SharedFileList::Item> &servers);

    QJsonObject toJson() const;
    static std::optional<ConnectionList> fromJson(const QJsonObject &object);

    // "connections.json" in the support folder.
    static QString defaultPath();
    // The list in the file; an empty list when there is no file. A file that cannot be read or does not decode
    // gives its error (Error::Unreadable when damaged): the caller then starts from an empty list, and the next
    // save keeps the damaged file aside.
    static Result<ConnectionList> load(const QString &path = defaultPath());
    // Writes the file atomically; a damaged file is first kept as "connections.json.damaged", so the user's
    // servers are never lost to a save that started from an empty list. A failure also goes to the log
    // ("Vennadel: failed to save the connections: ...").
    Result<void> save(const QString &path = defaultPath()) const;

    friend bool operator==(const ConnectionList &, const ConnectionList &) = default;
};
