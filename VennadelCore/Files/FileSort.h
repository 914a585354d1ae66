#pragma once

#include "Base/EnumNames.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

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
    // The same, reordering the given list in place (no copies of the items).
    QList<FileItem> apply(QList<FileItem> &&items) const;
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
    // The same into `key`, reusing its buffer.
    void fillItemKey(const FileItem &item, ItemKey &key) const;
    bool precedes(const ItemKey &a, const ItemKey &b) const;

    // Sorts items known only by their keys, in steps: append keys, `sort()`, append more, `sort()` again (the new
    // ones are sorted and merged in). Stable: equal keys keep the order in which they were appended. The keys are
    // kept in one buffer with short prefixes beside the indices, so that comparisons rarely leave the sorted array.
    class Sorter
    {
    public:
        explicit Sorter(const FileSort &sort)
            : m_key(sort.key)
            , m_ascending(sort.ascending)
        {
        }
        void append(const FileItem &item);
        // Appends the keys of all `items`, on several threads for long lists.
        void appendAll(const QList<FileItem> &items);
        void append(const ItemKey &key);
        // Appends the keys of `run` after these, as if they had been appended here one by one.
        void append(const Sorter &run);
        // Forgets every key, keeping the buffers for the next ones.
        void clear();
        void sort();
        qsizetype size() const { return m_records.size(); }
        qsizetype sortedCount() const { return qsizetype(m_sorted); }
        // The appending index of the item at `position` in the sorted order (after `sort()`).
        quint32 indexAt(qsizetype position) const { return m_records[position].index & ~FileFlag; }
        // After the caller has put its items into the sorted order: position i now holds the item appended as i.
        void renumber();
        // Moves `items` (the appended ones, in appending order) into the sorted order, each item once (after
        // `sort()`); `renumber()` then makes the order of the moved list the appending order.
        void arrange(QList<FileItem> &items) const;
        void arrange(FileItem *items, size_t count) const;

    private:
        // 24 bytes: the size or date and the first key bytes for most comparisons, where the rest of the key lies
        // in `m_bytes` (two bytes of the whole key's length, then the bytes after those in the record), and the
        // appending index with the folder flag on top.
        struct Record
        {
            quint64 primary;
            quint64 secondary;
            quint32 offset;
            quint32 index;
        };
        static constexpr quint32 FileFlag = 0x80000000u;
        // How many of a key's first bytes its record holds.
        static constexpr size_t prefixBytes(bool byValue) { return byValue ? 8 : 16; }
        bool less(const Record &a, const Record &b) const;
        void finishRecord(size_t offset, bool folder, qint64 value);

        Key m_key;
        bool m_ascending;
        // Qt lists, not vectors: they grow by reallocating in place, so a long listing never holds two copies.
        QList<Record> m_records;
        QList<char> m_bytes;
        size_t m_sorted = 0;
    };

    // The byte key of a name in natural order: memcmp of two keys orders the names. Letters are case- and
    // diacritic-folded, runs of ASCII digits compare by their value (leading zeros ignored) and before letters.
    static QByteArray naturalKey(const QString &name);
    // Natural-order comparison of two names (<0, 0, >0) through their keys.
    static int naturalCompare(const QString &a, const QString &b);

    QJsonValue toJson() const;
    static std::optional<FileSort> fromJson(const QJsonValue &value);

    friend bool operator==(const FileSort &, const FileSort &) = default;
};

// The names of the sort keys, as saved.
inline constexpr EnumName<FileSort::Key> fileSortKeyNames[] = {
    { FileSort::Key::Name, "name" },
    { FileSort::Key::Extension, "extension" },
    { FileSort::Key::Modified, "modified" },
    { FileSort::Key::Size, "size" },
};
