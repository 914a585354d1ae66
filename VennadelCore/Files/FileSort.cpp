#include "FileSort.h"

#include <QJsonObject>

QString FileSort::keyName(Key key)
{
    switch (key) {
    case Key::Name:
        return QStringLiteral("name");
    case Key::Extension:
        return QStringLiteral("extension");
    case Key::Modified:
        return QStringLiteral("modified");
    case Key::Size:
        return QStringLiteral("size");
    }
    return QStringLiteral("name");
}

std::optional<FileSort::Key> FileSort::keyFromName(const QString &name)
{
    for (Key key : { Key::Name, Key::Extension, Key::Modified, Key::Size }) {
        if (keyName(key) == name)
            return key;
    }
    return std::nullopt;
}

FileSort FileSort::choosing(Key picked) const
{
    if (picked == key)
        return FileSort { key, !ascending };
    return FileSort { picked, picked == Key::Name || picked == Key::Extension };
}

QJsonValue FileSort::toJson() const
{
    return QJsonObject { { QStringLiteral("key"), keyName(key) }, { QStringLiteral("ascending"), ascending } };
}

std::optional<FileSort> FileSort::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const auto key = keyFromName(object.value(QLatin1String("key")).toString());
    const QJsonValue ascending = object.value(QLatin1String("ascending"));
    if (!key || !ascending.isBool())
        return std::nullopt;
    return FileSort { *key, ascending.toBool() };
}
