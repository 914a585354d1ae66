#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

// Reading and writing the small JSON files of the support folder.
class JsonFile
{
public:
    // The object in `path`; nothing when the file is missing, unreadable or not a JSON object.
    static std::optional<QJsonObject> readObject(const QString &path);

    // Writes `object` atomically. When the file there exists but is not `isValid` (it does not decode as the
    // caller's record), it is first kept as "<path>.damaged" so that a damaged file is never lost by being
    // replaced. On failure the old file is untouched and `error` says why.
    static bool writeObject(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format,
                            bool (*isValid)(const QJsonObject &), QString *error = nullptr);
};
