/*
 * Decides which compared entries take part in a synchronisation, sums them up, and answers
 * conflicts while copying. Row selection and summary are plain functions over the entry list and
 * share the same inclusion test. Expectations is built once from the included entries, before
 * copying starts; after that its table is only read, and the list of skipped targets is the one
 * thing that changes, under a mutex.
 */
#include "FolderSync.h"

#include <QDir>

bool FolderSync::isIncluded(const Entry &entry, Direction direction, const QSet<QString> &excluded)
{
    return !excluded.contains(entry.path)
        && FolderComparison::action(entry, direction) != FolderComparison::Action::None;
}

QList<FolderSync::Entry> FolderSync::shown(const QList<Entry> &entries, bool showIdentical)
{
    if (showIdentical)
        return entries;
    QList<Entry> result;
    for (const Entry &entry : entries) {
        if (entry.status != FolderComparison::Status::Same)
            result.append(entry);
    }
    return result;
}

FolderSync::Summary FolderSync::summary(const QList<Entry> &entries, Direction direction, const QSet<QString> &excluded)
{
    using Status = FolderComparison::Status;
    Summary summary;
    // Excluded rows still count under their status; only `included` takes the direction and the
    // exclusions into account.
    for (const Entry &entry : entries) {
        switch (entry.status) {
        case Status::LeftOnly:
            ++summary.leftOnly;
            break;
        case Status::RightOnly:
            ++summary.rightOnly;
            break;
        case Status::LeftNewer:
            ++summary.leftNewer;
            break;
        case Status::RightNewer:
            ++summary.rightNewer;
            break;
        case Status::Different:
            ++summary.different;
            break;
        case Status::Same:
            break;
        }
        if (isIncluded(entry, direction, excluded))
            ++summary.included;
    }
    // An empty comparison is reported as empty, not as all the same.
    summary.empty = entries.isEmpty();
    summary.allSame = !summary.empty && summary.leftOnly + summary.rightOnly + summary.leftNewer + summary.rightNewer
            + summary.different
        == 0;
    return summary;
}

FolderSync::Expectations::Expectations(const QList<Entry> &included, Direction direction, const QString &left,
                                       const QString &right)
{
    // Stores the side about to be overwritten, not the source. For an item on one side only that
    // side is unset, so the target is in the table without a value and anything found there later
    // counts as having appeared since.
    for (const Entry &entry : included) {
        const FolderComparison::Action action = FolderComparison::action(entry, direction);
        if (action == FolderComparison::Action::CopyToRight)
            m_expected.insert(QDir::cleanPath(right + u'/' + entry.path), entry.right);
        else if (action == FolderComparison::Action::CopyToLeft)
            m_expected.insert(QDir::cleanPath(left + u'/' + entry.path), entry.left);
    }
}

ConflictResolution FolderSync::Expectations::answer(const Conflict &conflict)
{
    // Both the stored keys and this path go through cleanPath, so a doubled or trailing slash
    // cannot make the lookup miss.
    const QString target = QDir::cleanPath(conflict.existingURL());
    const auto found = m_expected.constFind(target);
    bool unchanged = false;
    if (found != m_expected.cend() && found->has_value()) {
        const FolderComparison::Side &seen = **found;
        // A value the comparison did not have cannot speak against replacing; folders, for one,
        // are listed without a size.
        const bool sameSize = !seen.size || conflict.existing.size == seen.size;
        // Seen at 10000 ms, an existing item passes up to 12000 ms and is skipped from 12001 ms
        // on. An older time passes too.
        const bool notNewer = !seen.modified || !conflict.existing.modified
            || conflict.existing.modified->toMSecsSinceEpoch()
                <= seen.modified->toMSecsSinceEpoch() + qint64(FolderComparison::timeTolerance * 1000);
        unchanged = sameSize && notNewer;
    }
    if (unchanged)
        return ConflictResolution::replace();
    // Only the skipped list needs the lock, as the table does not change after construction.
    std::lock_guard lock(m_mutex);
    m_skipped.append(target);
    return ConflictResolution::skip();
}

QStringList FolderSync::Expectations::skipped() const
{
    std::lock_guard lock(m_mutex);
    return m_skipped;
}
