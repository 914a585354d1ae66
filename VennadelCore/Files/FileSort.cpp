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

// Appends the UTF-8 bytes of the folded form of `text` (no digits in it).
void appendFolded(QByteArray &key, QStringView text)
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
            key.append(ch);
        }
        return;
    }
    key.append(FileFilter::folded(text.toString()).toUtf8());
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

int compareKeys(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

QByteArray FileSort::naturalKey(const QString &name)
{
    QByteArray key;
    key.reserve(name.size() + 8);
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        if (isAsciiDigit(name.at(i))) {
            qsizetype start = i;
            while (i < n && isAsciiDigit(name.at(i)))
                ++i;
            qsizetype first = start;
            while (first < i - 1 && name.at(first) == QLatin1Char('0'))
                ++first;
            // A digit run: the marker '0' (no folded text holds a digit, so it only meets other runs or text),
            // the length of the value in two bytes, then the digits: shorter values sort first.
            const qsizetype length = std::min<qsizetype>(i - first, 0xFFFF);
            key.append('0');
            key.append(char((length >> 8) & 0xFF));
            key.append(char(length & 0xFF));
            for (qsizetype d = first; d < first + length; ++d)
                key.append(char(name.at(d).unicode()));
            continue;
        }
        qsizetype start = i;
        while (i < n && !isAsciiDigit(name.at(i)))
            ++i;
        appendFolded(key, QStringView(name).mid(start, i - start));
    }
    return key;
}

int FileSort::naturalCompare(const QString &a, const QString &b)
{
    return compareKeys(naturalKey(a), naturalKey(b));
}

QList<qsizetype> FileSort::order(const QList<FileItem> &items) const
{
    const qsizetype n = items.size();
    QList<qsizetype> indices(n);
    std::iota(indices.begin(), indices.end(), qsizetype(0));

    // Keys are computed once per item, never inside the comparator.
    std::vector<QByteArray> nameKeys(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        nameKeys[size_t(i)] = naturalKey(items.at(i).name);
    std::vector<QByteArray> extensionKeys;
    if (key == Key::Extension) {
        extensionKeys.resize(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            extensionKeys[size_t(i)] = naturalKey(items.at(i).extension());
    }

    const int sign = ascending ? 1 : -1;
    auto compareByKey = [&](qsizetype a, qsizetype b) -> int {
        const FileItem &x = items.at(a);
        const FileItem &y = items.at(b);
        switch (key) {
        case Key::Name:
            return compareKeys(nameKeys[size_t(a)], nameKeys[size_t(b)]);
        case Key::Extension: {
            const int c = compareKeys(extensionKeys[size_t(a)], extensionKeys[size_t(b)]);
            return c != 0 ? c : compareKeys(nameKeys[size_t(a)], nameKeys[size_t(b)]);
        }
        case Key::Modified: {
            const qint64 mx = x.modified ? x.modified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
            const qint64 my = y.modified ? y.modified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
            if (mx != my)
                return mx < my ? -1 : 1;
            return compareKeys(nameKeys[size_t(a)], nameKeys[size_t(b)]);
        }
        case Key::Size: {
            const qint64 sx = x.size.value_or(-1);
            const qint64 sy = y.size.value_or(-1);
            if (sx != sy)
                return sx < sy ? -1 : 1;
            return compareKeys(nameKeys[size_t(a)], nameKeys[size_t(b)]);
        }
        }
        return 0;
    };
    std::stable_sort(indices.begin(), indices.end(), [&](qsizetype a, qsizetype b) {
        const bool folderA = items.at(a).isDirectory;
        const bool folderB = items.at(b).isDirectory;
        if (folderA != folderB)
            return folderA;
        return sign * compareByKey(a, b) < 0;
    });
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
