/*
 * Orders listed items by name, extension, date or size, with folders ahead of files in both
 * directions. Names become byte keys whose plain byte order is the natural order, so sorting
 * compares only numbers and bytes. A Sorter takes one record per item: the key's first bytes sit
 * in the record, the rest in a buffer shared by all records. Callers append, then sort, then read
 * the order through indexAt or move the items with arrange. Records appended after a sort are
 * sorted by themselves and merged into the sorted front.
 */
#include "FileSort.h"

#include "Base/WorkerGroup.h"

#include "FileFilter.h"
#include "FileItem.h"

#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

QString FileSort::keyName(Key key)
{
    const QString name = enumName<Key>(fileSortKeyNames, key);
    return name.isEmpty() ? QStringLiteral("name") : name;
}

std::optional<FileSort::Key> FileSort::keyFromName(const QString &name)
{
    return enumFromName<Key>(fileSortKeyNames, name);
}

// Picking the current key again flips its direction. A new key starts ascending for names and
// extensions and descending for the others, so sizes start with the largest and dates with the
// newest.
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
    // A value that is no object gives an empty object here, whose missing "ascending" is no bool,
    // so the result is empty rather than a default sort.
    const QJsonObject object = value.toObject();
    const auto key = keyFromName(object.value(QLatin1String("key")).toString());
    const QJsonValue ascending = object.value(QLatin1String("ascending"));
    if (!key || !ascending.isBool())
        return std::nullopt;
    return FileSort { *key, ascending.toBool() };
}

namespace {

// Digits of other scripts count as text: the key stores each digit as one byte, which only ASCII
// digits fit.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

template<typename Bytes> void appendFolded(Bytes &key, QStringView text)
{
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Lower-casing ASCII here gives the same bytes as FileFilter::folded without making a
    // temporary string for each name.
    if (ascii) {
        for (QChar c : text) {
            char ch = char(c.unicode());
            if (ch >= 'A' && ch <= 'Z')
                ch = char(ch - 'A' + 'a');
            key.push_back(ch);
        }
        return;
    }
    const QByteArray folded = FileFilter::folded(text.toString()).toUtf8();
    for (char byte : folded)
        key.push_back(byte);
}

// Natural order as bytes: a run of ASCII digits becomes the marker '0' (folded text holds no digits, so the marker
// only ever meets other runs or text, and digits sort before letters), the length of its value without leading
// zeros in two bytes, then the digits; shorter values come first. Other text is folded.
template<typename Bytes> void appendNaturalKey(Bytes &key, QStringView name)
{
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        if (isAsciiDigit(name.at(i))) {
            while (i < n && isAsciiDigit(name.at(i)))
                ++i;
            // Leading zeros are skipped but the last digit stays, so "000" still has the value
            // "0". "a007" and "a7" get equal keys.
            qsizetype first = start;
            while (first < i - 1 && name.at(first) == QLatin1Char('0'))
                ++first;
            // The length must fit its two bytes, so a longer run keeps its first 65535 digits.
            // With "a9" and "a10" the keys agree up to the marker, then length 1 meets length 2
            // and "a9" comes first before any digit is compared.
            const qsizetype length = std::min<qsizetype>(i - first, 0xFFFF);
            key.push_back('0');
            key.push_back(char((length >> 8) & 0xFF));
            key.push_back(char(length & 0xFF));
            for (qsizetype d = first; d < first + length; ++d)
                key.push_back(char(name.at(d).unicode()));
            continue;
        }
        while (i < n && !isAsciiDigit(name.at(i)))
            ++i;
        appendFolded(key, name.mid(start, i - start));
    }
}

int compareBytes(const char *a, size_t na, const char *b, size_t nb)
{
    const size_t n = std::min(na, nb);
    // memcmp compares bytes as unsigned, so UTF-8 bytes from 0x80 up sort after ASCII even where
    // char is signed. When one key is the start of the other, the shorter comes first.
    const int c = n ? std::memcmp(a, b, n) : 0;
    if (c != 0)
        return c;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

} // namespace

QByteArray FileSort::naturalKey(const QString &name)
{
    std::string key;
    key.reserve(size_t(name.size()) + 4);
    appendNaturalKey(key, name);
    return QByteArray(key.data(), qsizetype(key.size()));
}

int FileSort::naturalCompare(const QString &a, const QString &b)
{
    const QByteArray ka = naturalKey(a);
    const QByteArray kb = naturalKey(b);
    return compareBytes(ka.constData(), size_t(ka.size()), kb.constData(), size_t(kb.size()));
}

FileSort::ItemKey FileSort::itemKey(const FileItem &item) const
{
    ItemKey k;
    fillItemKey(item, k);
    return k;
}

// Overwrites every field, so one ItemKey can be refilled for item after item. The switch has to
// stay in step with Sorter::append(const FileItem &), which builds the same key in place.
void FileSort::fillItemKey(const FileItem &item, ItemKey &k) const
{
    k.folder = item.isDirectory;
    k.value = 0;
    k.bytes.clear();
    switch (key) {
    case Key::Name:
        break;
    case Key::Extension:
        // The extension's key, a zero byte (lower than any byte that can continue a key), then the name's key.
        appendNaturalKey(k.bytes, item.extension());
        k.bytes.push_back('\0');
        break;
    case Key::Modified:
        // A missing date counts as the earliest possible one: first when ascending, last when
        // descending. A missing size is -1 and so sorts below an empty file's 0.
        k.value = item.modified ? item.modified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        break;
    case Key::Size:
        k.value = item.size.value_or(-1);
        break;
    }
    // The name ends the key for every sort, so items of equal extension, date or size are ordered
    // by name.
    appendNaturalKey(k.bytes, item.name);
}

// The direction is applied after the folder test, so folders stay in front when descending. Equal
// keys give false both ways round; unlike Sorter::less, there is no index to break the tie.
bool FileSort::precedes(const ItemKey &a, const ItemKey &b) const
{
    if (a.folder != b.folder)
        return a.folder;
    int c = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    if (c == 0)
        c = compareBytes(a.bytes.data(), a.bytes.size(), b.bytes.data(), b.bytes.size());
    return ascending ? c < 0 : c > 0;
}

void FileSort::Sorter::append(const ItemKey &key)
{
    const size_t offset = size_t(m_bytes.size());
    // One copy of the whole key rather than a push per byte.
    m_bytes.resize(qsizetype(offset + 2 + key.bytes.size()));
    std::memcpy(m_bytes.data() + offset + 2, key.bytes.data(), key.bytes.size());
    finishRecord(offset, key.folder, key.value);
}

// Takes over the records of another sorter, whose offsets and indices count from its own start.
// Both are shifted by what is already here, so the result equals appending the same items one by
// one. The shift is read before anything is added.
void FileSort::Sorter::append(const Sorter &run)
{
    const quint32 offsetShift = quint32(m_bytes.size());
    const quint32 indexShift = quint32(m_records.size());
    m_bytes.append(run.m_bytes);
    for (Record record : run.m_records) {
        record.offset += offsetShift;
        record.index += indexShift;
        m_records.push_back(record);
    }
}

void FileSort::Sorter::clear()
{
    m_records.clear();
    m_bytes.clear();
    // The sorted count must fall with the records, or the next sort would start beyond their end.
    m_sorted = 0;
}

void FileSort::Sorter::append(const FileItem &item)
{
    // The key goes straight into the shared buffer, as `itemKey` would make it.
    const size_t offset = size_t(m_bytes.size());
    // Room for the key's length, which finishRecord fills in once the key is complete.
    m_bytes.push_back(0);
    m_bytes.push_back(0);
    qint64 value = 0;
    switch (m_key) {
    case Key::Name:
        break;
    case Key::Extension:
        appendNaturalKey(m_bytes, item.extension());
        m_bytes.push_back('\0');
        break;
    case Key::Modified:
        value = item.modified ? item.modified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        break;
    case Key::Size:
        value = item.size.value_or(-1);
        break;
    }
    appendNaturalKey(m_bytes, item.name);
    finishRecord(offset, item.isDirectory, value);
}

void FileSort::Sorter::appendAll(const QList<FileItem> &items)
{
    const size_t count = size_t(items.size());
    const size_t threads = size_t(WorkerGroup::countFor(qint64(count), 8));
    if (count < 65536 || threads < 2) {
        for (const FileItem &item : items)
            append(item);
        return;
    }
    // Each worker builds keys for one contiguous slice in its own sorter, so nothing is written in
    // common. 100000 items on 3 threads split at 33333 and 66666.
    std::vector<Sorter> parts(threads, Sorter(FileSort { m_key, m_ascending }));
    WorkerGroup::run(int(threads), [&](int index) {
        const size_t t = size_t(index);
        for (size_t i = count * t / threads; i < count * (t + 1) / threads; ++i)
            parts[t].append(items.at(qsizetype(i)));
    });
    // Joining the parts in slice order makes each record's index the item's position in the list.
    // Each part is emptied once copied, to release its buffer early.
    for (Sorter &part : parts) {
        append(part);
        part = Sorter(FileSort { m_key, m_ascending });
    }
}

// Turns the key that starts at `offset` into a record. The key must be the last thing in the
// buffer, since both its cut to 65535 bytes and the removal of its first bytes shorten the
// buffer's end.
void FileSort::Sorter::finishRecord(size_t offset, bool folder, qint64 value)
{
    size_t length = size_t(m_bytes.size()) - offset - 2;
    if (length > 0xFFFF) {
        m_bytes.resize(qsizetype(offset + 2 + 0xFFFF));
        length = 0xFFFF;
    }
    m_bytes[qsizetype(offset)] = char(length >> 8);
    m_bytes[qsizetype(offset + 1)] = char(length & 0xFF);
    char *key = m_bytes.data() + offset + 2;
    quint64 prefix[2] = { 0, 0 };
    // The first byte goes into the highest bits, so comparing the integers equals comparing the
    // bytes: "ab" becomes 0x6162000000000000. Shorter keys are padded with zeros.
    for (size_t i = 0; i < 16 && i < length; ++i)
        prefix[i / 8] |= quint64(quint8(key[i])) << (56 - 8 * (i % 8));
    Record record {};
    const bool byValue = m_key == Key::Modified || m_key == Key::Size;
    if (byValue) {
        // Flipping the sign bit makes unsigned order match signed order: -1 becomes
        // 0x7FFFFFFFFFFFFFFF, just below 0 at 0x8000000000000000.
        record.primary = quint64(value) ^ (quint64(1) << 63);
        record.secondary = prefix[0];
    } else {
        record.primary = prefix[0];
        record.secondary = prefix[1];
    }
    // The record holds the key's first bytes: the buffer keeps only the rest.
    const size_t held = std::min(length, prefixBytes(byValue));
    if (held > 0) {
        std::memmove(key, key + held, length - held);
        m_bytes.resize(qsizetype(offset + 2 + length - held));
    }
    record.offset = quint32(offset);
    record.index = quint32(m_records.size()) | (folder ? 0 : FileFlag);
    m_records.push_back(record);
}

bool FileSort::Sorter::less(const Record &a, const Record &b) const
{
    // Equal keys are ordered by their appending index, so the order is total and an unstable sort gives the
    // stable result without the buffers of a stable one.
    const quint32 fileA = a.index & FileFlag;
    const quint32 fileB = b.index & FileFlag;
    if (fileA != fileB)
        return fileA == 0;
    int c = 0;
    if (a.primary != b.primary) {
        c = a.primary < b.primary ? -1 : 1;
    } else if (a.secondary != b.secondary) {
        c = a.secondary < b.secondary ? -1 : 1;
    } else {
        // The first bytes are equal (shorter keys padded with zeros there): the rest decides, then the length.
        const char *ka = m_bytes.data() + a.offset;
        const char *kb = m_bytes.data() + b.offset;
        // The length tells a padded key from one with real zero bytes, and how much of the key
        // follows in the buffer.
        const size_t la = (size_t(quint8(ka[0])) << 8) | quint8(ka[1]);
        const size_t lb = (size_t(quint8(kb[0])) << 8) | quint8(kb[1]);
        const size_t held = prefixBytes(m_key == Key::Modified || m_key == Key::Size);
        c = compareBytes(ka + 2, la > held ? la - held : 0, kb + 2, lb > held ? lb - held : 0);
        if (c == 0)
            c = la < lb ? -1 : (la > lb ? 1 : 0);
    }
    // Ties keep appending order when descending too, as this comes before the direction is
    // applied.
    if (c == 0)
        return a.index < b.index;
    return m_ascending ? c < 0 : c > 0;
}

// Makes the current order the new numbering, for when the items themselves have been moved into
// it. Run arrange first: afterwards the indices no longer tell where an item came from.
void FileSort::Sorter::renumber()
{
    for (qsizetype i = 0; i < m_records.size(); ++i)
        m_records[i].index = quint32(i) | (m_records[i].index & FileFlag);
}

void FileSort::Sorter::arrange(QList<FileItem> &items) const
{
    // On a list that shares its data, data() makes a copy first, so the raw moves cannot disturb
    // other holders.
    if (!items.isEmpty())
        arrange(items.data(), size_t(items.size()));
}

// `n` must equal the number of records, and their indices must be a permutation of 0 to n - 1.
void FileSort::Sorter::arrange(FileItem *data, size_t n) const
{
    // Follow the permutation's cycles, moving each item once by plain memory copy (items are relocatable).
    if (n == 0)
        return;
    std::vector<bool> placed(n, false);
    alignas(FileItem) unsigned char held[sizeof(FileItem)];
    for (size_t start = 0; start < n; ++start) {
        if (placed[start])
            continue;
        size_t from = indexAt(qsizetype(start));
        placed[start] = true;
        if (from == start)
            continue;
        // For the order 2, 0, 1, item 0 is held, place 0 takes item 2, place 2 takes item 1, and
        // place 1 gets the held item. No constructor or destructor may run on these bytes, or a
        // reference count would go wrong.
        std::memcpy(held, static_cast<const void *>(data + start), sizeof(FileItem));
        size_t at = start;
        do {
            std::memcpy(static_cast<void *>(data + at), static_cast<const void *>(data + from), sizeof(FileItem));
            at = from;
            placed[at] = true;
            from = indexAt(qsizetype(at));
        } while (from != start);
        std::memcpy(static_cast<void *>(data + at), held, sizeof(FileItem));
    }
}

void FileSort::Sorter::sort()
{
    if (m_sorted == size_t(m_records.size()))
        return;
    const auto comparator = [this](const Record &a, const Record &b) { return less(a, b); };
    // Only the records appended since the last sort are sorted here; those before `begin` are
    // already in order.
    const auto begin = m_records.begin() + qsizetype(m_sorted);
    const auto end = m_records.end();
    const size_t count = size_t(end - begin);
    const size_t threads = size_t(WorkerGroup::countFor(qint64(count), 8));
    if (count < 16384 || threads < 2) {
        std::sort(begin, end, comparator);
    } else {
        // Sort runs of the new part on several threads, then merge neighbouring runs until one is left.
        std::vector<size_t> bounds;
        for (size_t i = 0; i <= threads; ++i)
            bounds.push_back(count * i / threads);
        // The workers write to separate ranges of records and only read the key buffer.
        WorkerGroup::run(int(threads), [&](int i) {
            std::sort(begin + qsizetype(bounds[size_t(i)]), begin + qsizetype(bounds[size_t(i) + 1]), comparator);
        });
        // Each round about halves the runs: with four, the bounds 0, 5000, 10000, 15000, 20000
        // become 0, 10000, 20000, then 0, 20000.
        while (bounds.size() > 2) {
            // Each pair of neighbouring runs is merged by one worker; an odd last run stays as it is.
            std::vector<size_t> merged { 0 };
            for (size_t i = 0; i + 1 < bounds.size(); i += 2)
                merged.push_back(i + 2 < bounds.size() ? bounds[i + 2] : bounds[i + 1]);
            WorkerGroup::run(int(merged.size() - 1), [&](int pair) {
                const size_t i = size_t(pair) * 2;
                const size_t left = bounds[i];
                const size_t middle = bounds[i + 1];
                // An odd last run gets an empty right half, so its merge changes nothing.
                const size_t right = i + 2 < bounds.size() ? bounds[i + 2] : middle;
                std::inplace_merge(begin + qsizetype(left), begin + qsizetype(middle), begin + qsizetype(right),
                                   comparator);
            });
            bounds = std::move(merged);
        }
    }
    // Merges the new part into the sorted front; on a first sort that front is empty.
    std::inplace_merge(m_records.begin(), begin, end, comparator);
    m_sorted = size_t(m_records.size());
}

// Entry i is the position in `items` of the item that belongs at place i; the items stay where
// they are.
QList<qsizetype> FileSort::order(const QList<FileItem> &items) const
{
    Sorter sorter(*this);
    sorter.appendAll(items);
    sorter.sort();
    QList<qsizetype> indices;
    indices.reserve(items.size());
    for (qsizetype i = 0; i < sorter.size(); ++i)
        indices.append(sorter.indexAt(i));
    return indices;
}

QList<FileItem> FileSort::apply(const QList<FileItem> &items) const
{
    const QList<qsizetype> indices = order(items);
    QList<FileItem> sorted;
    sorted.reserve(items.size());
    for (qsizetype i : indices)
        sorted.append(items.at(i));
    return sorted;
}

// Sorts within the given list, moving items instead of copying them into a second list.
QList<FileItem> FileSort::apply(QList<FileItem> &&items) const
{
    Sorter sorter(*this);
    sorter.appendAll(items);
    sorter.sort();
    sorter.arrange(items);
    return std::move(items);
}
