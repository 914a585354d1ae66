#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Reading and writing the small files of the support folder (and the desktop's bookmark lists). Paths are in the
// core's lossless form.
class JsonFile
{
public:
    // The object in `path`; ENOENT when the file is missing, Error::Unreadable when it is not a JSON object.
    static Result<QJsonObject> readObject(const QString &path);

    // Writes `object` atomically. When the file there exists but is not `isValid` (it does not decode as the
    // caller's record), it is first kept as "<path>.damaged" so that a damaged file is never lost by being
    // replaced. On failure the old file is untouched.
    static Result<void> writeObject(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format,
                                    bool (*isValid)(const QJsonObject &));

    // The record stored in `path` (a type with `toJson()` and a static `fromJson(const QJsonObject &)` that
    // gives an optional); an error as readObject() gives, or Error::Unreadable when it does not decode as that
    // record.
    template<typename Record> static Result<Record> read(const QString &path)
    {
        Result<QJsonObject> object = readObject(path);
        if (!object)
            return object.error();
        if (std::optional<Record> record = Record::fromJson(*object))
            return std::move(*record);
        return damaged(path);
    }

    // Writes the record as writeObject() does; a file there that does not decode as the record is kept aside.
    template<typename Record>
    static Result<void> write(const Record &record, const QString &path, QJsonDocument::JsonFormat format)
    {
        return writeObject(path, record.toJson(), format,
                           [](const QJsonObject &o) { return Record::fromJson(o).has_value(); });
    }

    // Error::Unreadable for a file whose contents are not the expected record.
    static Error damaged(const QString &path);
};
