#include "ConnectionList.h"

#include "Config/SupportFiles.h"
#include "JsonFile.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QSet>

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
        if (server.name && !server.name->isEmpty() && !server.name->contains(QLatin1String("://")))
            connection->name = *server.name;
        const QString key = importKey(*connection);
        if (keys.contains(key))
            continue;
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

ConnectionList ConnectionList::load(const QString &path, bool *damaged)
{
    if (damaged)
        *damaged = false;
    if (auto list = JsonFile::read<ConnectionList>(path))
        return *list;
    if (damaged)
        *damaged = QFile::exists(path);
    return {};
}

bool ConnectionList::save(const QString &path, QString *error) const
{
    QString why;
    if (JsonFile::write(*this, path, QJsonDocument::Indented, &why))
        return true;
    qWarning().noquote() << "Vennadel: failed to save the connections:" << why;
    if (error)
        *error = why;
    return false;
}
