#include "ListingChange.h"

#include <optional>

namespace {

bool sameString(const QString &a, const QString &b)
{
    return a.constData() == b.constData() ? a.size() == b.size() : a == b;
}

bool samePath(const FileItem &a, const FileItem &b)
{
    return sameString(a.path, b.path);
}

// Whether the same item shows differently.
bool detailsDiffer(const FileItem &a, const FileItem &b)
{
    return a.isDirectory != b.isDirectory || a.isPackage != b.isPackage || a.isSymbolicLink != b.isSymbolicLink
        || a.isHidden != b.isHidden || a.size != b.size || a.modified != b.modified || a.cloud != b.cloud
        || !sameString(a.name, b.name);
}

// Follows the lists from their first places, collecting the change's ranges.
class Walk
{
public:
    Walk(qsizetype limit, std::stop_token stop)
        : m_limit(limit)
        , m_stop(std::move(stop))
    {
    }

    // False once the change is too large to give in ranges (or is stopped).
    bool remove(qsizetype i)
    {
        difference(i);
        add(m_change.removed, i);
        return ok();
    }
    bool insert(qsizetype j)
    {
        difference(j);
        add(m_change.inserted, j);
        return ok();
    }
    void keep(qsizetype j, bool changed)
    {
        if (!changed)
            return;
        difference(j);
        if (!m_change.changed.isEmpty() && m_change.changed.last().end() == j)
            ++m_change.changed.last().count;
        else
            m_change.changed.append({ j, 1 });
    }
    bool stopped()
    {
        if ((++m_steps & 0xffff) == 0 && m_stop.stop_requested())
            m_overflow = true;
        return m_overflow;
    }

    ListingChange finish(qsizetype before, qsizetype after)
    {
        if (!m_differed)
            m_change.firstDifference = std::min(before, after);
        if (m_overflow) {
            m_change.ranged = false;
            m_change.removed.clear();
            m_change.inserted.clear();
            m_change.changed.clear();
            return std::move(m_change);
        }
        if (m_change.changed.size() > m_limit) {
            const ListingChange::Range whole { m_change.changed.first().first,
                                               m_change.changed.last().end() - m_change.changed.first().first };
            m_change.changed = { whole };
        }
        return std::move(m_change);
    }

    ListingChange m_change;

private:
    void difference(qsizetype place)
    {
        if (!m_differed) {
            m_differed = true;
            m_change.firstDifference = place;
        }
    }
    void add(QList<ListingChange::Range> &ranges, qsizetype place)
    {
        if (!ranges.isEmpty() && ranges.last().end() == place)
            ++ranges.last().count;
        else
            ranges.append({ place, 1 });
        if (m_change.removed.size() + m_change.inserted.size() > m_limit)
            m_overflow = true;
    }
    bool ok() const { return !m_overflow; }

    qsizetype m_limit;
    std::stop_token m_stop;
    bool m_differed = false;
    bool m_overflow = false;
    quint64 m_steps = 0;
};

// Every item of `before` found in `after` in order, the others being new; none when an item of `before` is missing.
std::optional<ListingChange> extension(const FileItem *before, qsizetype n, const FileItem *after, qsizetype m,
                                       qsizetype limit, const std::stop_token &stop)
{
    if (m < n)
        return std::nullopt;
    Walk walk(limit, stop);
    qsizetype i = 0;
    for (qsizetype j = 0; j < m; ++j) {
        if (walk.stopped())
            return walk.finish(n, m);
        if (i < n && samePath(before[i], after[j])) {
            walk.keep(j, detailsDiffer(before[i], after[j]));
            ++i;
        } else if (m - j == n - i) {
            return std::nullopt; // every item left must be one of `before`'s: this one is not
        } else if (!walk.insert(j)) {
            // Too many ranges: whether the rest is an extension no longer matters, only where the lists part.
            return walk.finish(n, m);
        }
    }
    if (i < n)
        return std::nullopt;
    return walk.finish(n, m);
}

} // namespace

ListingChange ListingChange::between(const FileItems &before, const FileItems &after, const FileSort &sort,
                                     bool extends, qsizetype limit, std::stop_token stop)
{
    const FileItem *old = before.constData();
    const FileItem *now = after.constData();
    const qsizetype n = before.size();
    const qsizetype m = after.size();
    if (extends) {
        if (auto found = extension(old, n, now, m, limit, stop))
            return std::move(*found);
    }
    Walk walk(limit, stop);
    qsizetype i = 0;
    qsizetype j = 0;
    // The sort keys of the two items looked at, made only where the lists part and kept while an item stays.
    FileSort::ItemKey oldKey;
    FileSort::ItemKey newKey;
    qsizetype oldKeyOf = -1;
    qsizetype newKeyOf = -1;
    while (i < n && j < m) {
        if (walk.stopped())
            return walk.finish(n, m);
        if (samePath(old[i], now[j])) {
            walk.keep(j, detailsDiffer(old[i], now[j]));
            ++i;
            ++j;
            continue;
        }
        if (oldKeyOf != i) {
            sort.fillItemKey(old[i], oldKey);
            oldKeyOf = i;
        }
        if (newKeyOf != j) {
            sort.fillItemKey(now[j], newKey);
            newKeyOf = j;
        }
        // The new item comes first: it is new here. Otherwise the old one has left (or, among equal keys, moves).
        const bool ok = sort.precedes(newKey, oldKey) ? walk.insert(j++) : walk.remove(i++);
        if (!ok)
            return walk.finish(n, m);
    }
    for (; i < n; ++i) {
        if (!walk.remove(i))
            return walk.finish(n, m);
    }
    for (; j < m; ++j) {
        if (!walk.insert(j))
            return walk.finish(n, m);
    }
    return walk.finish(n, m);
}
