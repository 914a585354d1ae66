/*
 * Counts folder visits, answers queries about the newest and the most used ones, and stores them
 * as JSON. record() keeps one entry per cleaned path and trims the list to the limit. Both queries
 * sort a copy, so the stored order stays as it was, and then share one filter that stops early.
 * Nothing is written to disk until save() is called.
 */
#include "FolderHistory.h"

#include "Config/SupportFiles.h"
#include "JsonFile.h"
#include "StoredDate.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

// Expects the visits already in their final order and keeps it. The size is checked before `keep`
// is asked, so a count of 0 or less gives an empty list without a call.
QList<FolderHistory::Visit> take(QList<FolderHistory::Visit> sorted, qsizetype count, const FolderHistory::Keep &keep)
{
    QList<FolderHistory::Visit> out;
    for (const FolderHistory::Visit &visit : sorted) {
        if (out.size() >= count)
            break;
        if (!keep || keep(visit))
            out.append(visit);
    }
    return out;
}

} // namespace

void FolderHistory::record(const QString &folder, const QDateTime &date)
{
    // Cleaning makes spellings of one folder share an entry: "/home/me/docs/../" counts for
    // "/home/me".
    const QString path = QDir::cleanPath(folder);
    const auto found = std::find_if(visits.begin(), visits.end(), [&](const Visit &v) { return v.path == path; });
    if (found != visits.end()) {
        ++found->count;
        found->last = date;
    } else {
        visits.append(Visit { path, 1, date });
    }
    // A loaded list may exceed the limit by more than one, hence the loop. The new visit itself is
    // dropped when its `date` is the oldest; among equal dates the entry listed first goes.
    while (visits.size() > limit) {
        const auto oldest = std::min_element(visits.begin(), visits.end(),
                                             [](const Visit &a, const Visit &b) { return a.last < b.last; });
        visits.erase(oldest);
    }
}

QList<FolderHistory::Visit> FolderHistory::recent(qsizetype count, const Keep &keep) const
{
    QList<Visit> sorted = visits;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Visit &a, const Visit &b) { return a.last > b.last; });
    return take(sorted, count, keep);
}

QList<FolderHistory::Visit> FolderHistory::mostUsed(qsizetype count, const Keep &keep) const
{
    QList<Visit> sorted = visits;
    // With counts 5, 3 and 3, the 5 comes first and the newer of the two 3s second; full ties keep
    // the stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Visit &a, const Visit &b) {
        return a.count != b.count ? a.count > b.count : a.last > b.last;
    });
    return take(sorted, count, keep);
}

QJsonObject FolderHistory::toJson() const
{
    QJsonArray list;
    for (const Visit &visit : visits)
        list.append(QJsonObject { { QStringLiteral("path"), visit.path },
                                  { QStringLiteral("count"), visit.count },
                                  { QStringLiteral("last"), StoredDate::toJson(visit.last) } });
    return QJsonObject { { QStringLiteral("visits"), list } };
}

std::optional<FolderHistory> FolderHistory::fromJson(const QJsonObject &object)
{
    const QJsonValue list = object.value(QLatin1String("visits"));
    if (!list.isArray())
        return std::nullopt;
    FolderHistory history;
    for (const QJsonValue &entry : list.toArray()) {
        const QJsonObject visit = entry.toObject();
        const QJsonValue path = visit.value(QLatin1String("path"));
        const QJsonValue count = visit.value(QLatin1String("count"));
        const auto last = StoredDate::fromJson(visit.value(QLatin1String("last")));
        // A count such as 2.5 is rejected rather than rounded, and one bad visit makes the whole
        // history undecodable.
        if (!path.isString() || !count.isDouble() || count.toDouble() != std::floor(count.toDouble()) || !last)
            return std::nullopt;
        history.visits.append(Visit { path.toString(), count.toInt(), *last });
    }
    return history;
}

QString FolderHistory::defaultPath()
{
    return SupportFiles::historyPath();
}

FolderHistory FolderHistory::load(const QString &path)
{
    // Any error, not just a missing file, gives an empty history, so the caller cannot tell the
    // two apart.
    return JsonFile::read<FolderHistory>(path).valueOr(FolderHistory());
}

Result<void> FolderHistory::save(const QString &path) const
{
    return JsonFile::write(*this, path, QJsonDocument::Compact);
}
