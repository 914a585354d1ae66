#include "FilterIndex.h"

#include "FileFilter.h"

#include <algorithm>
#include <cstring>
#include <numeric>

FilterIndex::FilterIndex(const QStringList &names)
{
    offsets.reserve(size_t(names.size()) + 1);
    qsizetype total = 0;
    for (const QString &name : names)
        total += name.size();
    bytes.reserve(total + total / 8);
    for (const QString &name : names) {
        bytes.append(FileFilter::folded(name).toUtf8());
        offsets.push_back(bytes.size());
    }
}

QList<qsizetype> FilterIndex::matches(const QString &filter) const
{
    const QByteArray needle = FileFilter::folded(filter).toUtf8();
    QList<qsizetype> result;
    if (needle.isEmpty()) {
        result.resize(count());
        std::iota(result.begin(), result.end(), qsizetype(0));
        return result;
    }
    // One search over the whole buffer: a hit is kept when it lies inside one name, and the search then goes on
    // at the start of the next name, so each name counts once.
    const char *base = bytes.constData();
    const size_t total = size_t(bytes.size());
    const size_t length = size_t(needle.size());
    size_t from = 0;
    while (from + length <= total) {
        const void *hit = memmem(base + from, total - from, needle.constData(), length);
        if (!hit)
            break;
        const size_t at = size_t(static_cast<const char *>(hit) - base);
        // The name holding the hit's first byte: the first end offset beyond `at`.
        const auto end = std::upper_bound(offsets.begin() + 1, offsets.end(), qsizetype(at));
        const qsizetype nameIndex = qsizetype(end - offsets.begin()) - 1;
        if (at + length <= size_t(*end)) {
            result.append(nameIndex);
            from = size_t(*end);
        } else {
            from = at + 1;
        }
    }
    return result;
}
