/*
 * Scores palette items by how often and how lately they were run. record raises a key's count and
 * stamps its last use; frecency and ranked multiply that count by ageWeight at the time passed in,
 * so scores are not stored and sink as time passes. ranked also decides which keys survive when
 * record exceeds the limit.
 */
#include "PaletteUsage.h"

#include "Config/SupportFiles.h"
#include "JsonFile.h"
#include "StoredDate.h"

#include <algorithm>
#include <cmath>

double PaletteUsage::ageWeight(qint64 seconds)
{
    if (seconds < 3600)
        return 4;
    if (seconds < 86400)
        return 2;
    if (seconds < 604800)
        return 0.5;
    return 0.25;
}

void PaletteUsage::record(const QString &key, const QDateTime &now)
{
    // operator[] creates an unknown key with count 0, so a first use ends up at 1.
    Use &use = uses[key];
    ++use.count;
    use.last = now;
    if (uses.size() > limit) {
        // The key just recorded competes as well: a first use scores 1 * 4 = 4 and wins ties
        // through its newer date.
        const QStringList keep = ranked(now, limit);
        QHash<QString, Use> kept;
        for (const QString &k : keep)
            kept.insert(k, uses.value(k));
        uses = std::move(kept);
    }
}

double PaletteUsage::frecency(const QString &key, const QDateTime &now) const
{
    const auto found = uses.constFind(key);
    if (found == uses.constEnd())
        return 0;
    // Only the last use's age counts: 3 uses, the latest two hours ago, give 3 * 2 = 6. A last use
    // later than `now` gives negative seconds and thus weight 4.
    return found->count * ageWeight(found->last.secsTo(now));
}

QStringList PaletteUsage::ranked(const QDateTime &now, qsizetype count) const
{
    struct Entry
    {
        QString key;
        double frecency;
        QDateTime last;
    };
    QList<Entry> entries;
    entries.reserve(uses.size());
    for (auto it = uses.constBegin(); it != uses.constEnd(); ++it)
        entries.append({ it.key(), it->count * ageWeight(it->last.secsTo(now)), it->last });
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.frecency != b.frecency)
            return a.frecency > b.frecency;
        if (a.last != b.last)
            return a.last > b.last;
        return a.key < b.key;
    });
    QStringList out;
    for (const Entry &e : std::as_const(entries)) {
        if (out.size() >= count)
            break;
        out.append(e.key);
    }
    return out;
}

QJsonObject PaletteUsage::toJson() const
{
    QJsonObject map;
    for (auto it = uses.constBegin(); it != uses.constEnd(); ++it)
        map.insert(it.key(),
                   QJsonObject { { QStringLiteral("count"), it->count },
                                 { QStringLiteral("last"), StoredDate::toJson(it->last) } });
    return QJsonObject { { QStringLiteral("uses"), map } };
}

std::optional<PaletteUsage> PaletteUsage::fromJson(const QJsonObject &object)
{
    const QJsonValue map = object.value(QLatin1String("uses"));
    if (!map.isObject())
        return std::nullopt;
    PaletteUsage usage;
    const QJsonObject entries = map.toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QJsonObject use = it->toObject();
        const QJsonValue count = use.value(QLatin1String("count"));
        const auto last = StoredDate::fromJson(use.value(QLatin1String("last")));
        // Rejects a fractional count such as 2.5 as well as a missing one. One bad entry discards
        // the whole object instead of being skipped.
        if (!count.isDouble() || count.toDouble() != std::floor(count.toDouble()) || !last)
            return std::nullopt;
        usage.uses.insert(it.key(), Use { count.toInt(), *last });
    }
    return usage;
}

QString PaletteUsage::defaultPath()
{
    return SupportFiles::palettePath();
}

PaletteUsage PaletteUsage::load(const QString &path)
{
    // A failed read yields an empty usage, so callers have no error to handle.
    return JsonFile::read<PaletteUsage>(path).valueOr(PaletteUsage());
}

Result<void> PaletteUsage::save(const QString &path) const
{
    return JsonFile::write(*this, path, QJsonDocument::Compact);
}
