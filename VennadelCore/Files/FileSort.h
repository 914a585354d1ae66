#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The order of a file panel: a key and a direction. Folders always come before files, whatever the direction.
//
// JSON: {"key": "name", "ascending": true}; the key is one of "name", "extension", "modified", "size".
class FileSort
{
public:
    enum class Key { Name, Extension, Modified, Size };

    Key key = Key::Name;
    bool ascending = true;

    static QString keyName(Key key);
    static std::optional<Key> keyFromName(const QString &name);

    // The sort after the user picked `key`: the same key flips the direction; another key starts ascending for
    // name and extension, descending for modified and size.
    FileSort choosing(Key picked) const;

    QJsonValue toJson() const;
    static std::optional<FileSort> fromJson(const QJsonValue &value);

    friend bool operator==(const FileSort &, const FileSort &) = default;
};
