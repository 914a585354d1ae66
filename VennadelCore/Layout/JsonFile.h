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

    // The record stored in `path` (a type with `toJson()` and a static `fromJson(const QJsonObject &)` that
    // gives an optional); nothing when the file is missing, unreadable or does not decode as that record.
    template<typename Record> static std::optional<Record> read(const QString &path)
    {
        if (const auto object = readObject(path))
            return Record::fromJson(*object);
        return std::nullopt;
    }

    // Writes the record as writeObject() does; a file there that does not decode as the record is kept aside.
    template<typename Record>
    static bool write(const Record &record, const QString &path, QJsonDocument::JsonFormat format,
                      QString *error = nullptr)
    {
        return writeObject(
            path, record.toJson(), format, [](const QJsonObject &o) { return Record::fromJson(o).has_value(); }, error);
    }
};
