#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <string>

struct FileItem;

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

    // The items sorted by this sort: folders before files whatever the direction; names in natural order
    // ("file2" before "file10", case-insensitive, the same in every locale); stable for equal keys. Ties of the
    // other keys fall back to the name. Pure: may run on any thread.
    QList<FileItem> apply(const QList<FileItem> &items) const;
    // The order of `apply` as indices into `items`.
    QList<qsizetype> order(const QList<FileItem> &items) const;

    // A precomputed key of one item under this sort; `precedes` orders two keys (folders first, then the sort key
    // in the sort's direction). Compute keys once per item, then compare them as often as needed.
    struct ItemKey
    {
        bool folder = false;
        qint64 value = 0;
        std::string bytes;
    };
    ItemKey itemKey(const FileItem &item) const;
    bool precedes(const ItemKey &a, const ItemKey &b) const;

    // The byte key of a name in natural order: memcmp of two keys orders the names. Letters are case- and
    // diacritic-folded, runs of ASCII digits compare by their value (leading zeros ignored) and before letters.
    static QByteArray naturalKey(const QString &name);
    // Natural-order comparison of two names (<0, 0, >0) through their keys.
    static int naturalCompare(const QString &a, const QString &b);

    QJsonValue toJson() const;
    static std::optional<FileSort> fromJson(const QJsonValue &value);

    friend bool operator==(const FileSort &, const FileSort &) = default;
};
