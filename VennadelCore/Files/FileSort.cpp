#include "FileSort.h"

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

namespace {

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
    key.insert(key.end(), folded.begin(), folded.end());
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
            qsizetype first = start;
            while (first < i - 1 && name.at(first) == QLatin1Char('0'))
                ++first;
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
    k.folder = item.isDirectory;
    switch (key) {
    case Key::Name:
        break;
    case Key::Extension:
        // The extension's key, a zero byte (lower than any byte that can continue a key), then the name's key.
        appendNaturalKey(k.bytes, item.extension());
        k.bytes.push_back('\0');
        break;
    case Key::Modified:
        k.value = item.modified ? item.modified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        break;
    case Key::Size:
        k.value = item.size.value_or(-1);
        break;
    }
    appendNaturalKey(k.bytes, item.name);
    return k;
}

bool FileSort::precedes(const ItemKey &a, const ItemKey &b) const
{
    if (a.folder != b.folder)
        return a.folder;
    int c = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    if (c == 0)
        c = compareBytes(a.bytes.data(), a.bytes.size(), b.bytes.data(), b.bytes.size());
    return ascending ? c < 0 : c > 0;
}

QList<qsizetype> FileSort::order(const QList<FileItem> &items) const
{
    const qsizetype n = items.size();
    std::vector<ItemKey> keys;
    keys.reserve(size_t(n));
    for (const FileItem &item : items)
        keys.push_back(itemKey(item));
    QList<qsizetype> indices(n);
    std::iota(indices.begin(), indices.end(), qsizetype(0));
    std::stable_sort(indices.begin(), indices.end(),
                     [&](qsizetype a, qsizetype b) { return precedes(keys[size_t(a)], keys[size_t(b)]); });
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
