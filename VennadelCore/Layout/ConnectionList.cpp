/*
 * Keeps the saved servers as a list that can be merged with servers from elsewhere and stored as
 * JSON. Importing compares servers by a normalized address, while the stored connections keep
 * their own spelling. Loading and saving go through JsonFile, which calls toJson() and fromJson()
 * here; fromJson() therefore also decides whether a file about to be replaced counts as damaged.
 */
#include "ConnectionList.h"

#include "Config/SupportFiles.h"
#include "JsonFile.h"

#include <QDebug>
#include <QJsonArray>
#include <QSet>

#include <cerrno>

namespace {

QString importKey(const Connection &connection)
{
    QString key = connection.address().toLower();
    qsizetype start = 0, end = key.size();
    while (start < end && key.at(start) == u'/')
        ++start;
    while (end > start && key.at(end - 1) == u'/')
        --end;
    return key.mid(start, end - start);
}

} // namespace

int ConnectionList::importServers(const QList<SharedFileList::Item> &servers)
{
    QSet<QString> keys;
    for (const Connection &c : std::as_const(connections))
        keys.insert(importKey(c));
    int added = 0;
    for (const SharedFileList::Item &server : servers) {
        auto connection = Connection::fromAddress(server.url.toString(QUrl::FullyEncoded));
        if (!connection)
            continue;
        // A name that is missing, empty or itself a URL leaves the name that fromAddress() set.
        if (server.name && !server.name->isEmpty() && !server.name->contains(QLatin1String("://")))
            connection->name = *server.name;
        const QString key = importKey(*connection);
        if (keys.contains(key))
            continue;
        // Recorded at once, so a repeat later in `servers` is skipped too.
        keys.insert(key);
        connections.append(*connection);
        ++added;
    }
    return added;
}

QJsonObject ConnectionList::toJson() const
{
    QJsonArray list;
    for (const Connection &c : connections)
        list.append(c.toJson());
    return QJsonObject { { QStringLiteral("connections"), list } };
}

std::optional<ConnectionList> ConnectionList::fromJson(const QJsonObject &object)
{
    const QJsonValue list = object.value(QLatin1String("connections"));
    if (!list.isArray())
        return std::nullopt;
    ConnectionList result;
    for (const QJsonValue &entry : list.toArray()) {
        // One bad entry rejects the whole list; skipping it would let the next save drop that
        // server unnoticed.
        auto connection = entry.isObject() ? Connection::fromJson(entry.toObject()) : std::nullopt;
        if (!connection)
            return std::nullopt;
        result.connections.append(*connection);
    }
    return result;
}

QString ConnectionList::defaultPath()
{
    return SupportFiles::connectionsPath();
}

Result<ConnectionList> ConnectionList::load(const QString &path)
{
    Result<ConnectionList> list = JsonFile::read<ConnectionList>(path);
    // Only a missing file means an empty list; other errors must reach the caller.
    if (!list && list.error().code() == ENOENT)
        return ConnectionList();
    return list;
}

Result<void> ConnectionList::save(const QString &path) const
{
    Result<void> saved = JsonFile::write(*this, path, QJsonDocument::Indented);
    if (!saved)
        qWarning().noquote() << "Vennadel: failed to save the connections:" << saved.error().text();
    return saved;
}
