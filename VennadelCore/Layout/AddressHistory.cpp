/*
 * Keeps a list of folder paths with the latest in front and gives it a JSON form, while the
 * reading and writing of the file itself is left to JsonFile.
 */
#include "AddressHistory.h"

#include "Config/SupportFiles.h"
#include "JsonFile.h"

#include <QDir>
#include <QJsonArray>

void AddressHistory::record(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    paths.removeAll(path);
    paths.prepend(path);
    // fromJson accepts a list of any length, so one removal may not be enough: 53 loaded paths and
    // a new one shrink from 54 to 50 here.
    while (paths.size() > limit)
        paths.removeLast();
}

QJsonObject AddressHistory::toJson() const
{
    return QJsonObject { { QStringLiteral("paths"), QJsonArray::fromStringList(paths) } };
}

std::optional<AddressHistory> AddressHistory::fromJson(const QJsonObject &object)
{
    const QJsonValue list = object.value(QLatin1String("paths"));
    if (!list.isArray())
        return std::nullopt;
    AddressHistory history;
    for (const QJsonValue &entry : list.toArray()) {
        // One entry that is not a string rejects the whole list.
        if (!entry.isString())
            return std::nullopt;
        history.paths.append(entry.toString());
    }
    return history;
}

QString AddressHistory::defaultPath()
{
    return SupportFiles::addressHistoryPath();
}

AddressHistory AddressHistory::load(const QString &path)
{
    return JsonFile::read<AddressHistory>(path).valueOr(AddressHistory());
}

Result<void> AddressHistory::save(const QString &path) const
{
    return JsonFile::write(*this, path, QJsonDocument::Compact);
}
