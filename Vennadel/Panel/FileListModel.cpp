/*
 * Serves a folder listing as table rows: the items in m_all, narrowed by m_shown when a filter is
 * on, with an optional ".." row on top. New listings and filters are compared with the present
 * rows and announced either as exact ranges (signalRanges) or as a change of everything
 * (signalWhole), so that views keep their cursor and scroll position where they can. While those
 * signals go out, m_transition answers rowCount() and item(), so a view that asks midway sees rows
 * that fit the signals so far; the new data is then stored by the commit function. Marks and Git
 * state leave the rows in place and just have the affected ones redrawn.
 */
#include "FileListModel.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "ItemIcons.h"

#include <QCoreApplication>
#include <QLocale>

FileListModel::FileListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // In the middle of a change the count must match the signals already sent, not the stored
    // listing, or views would find the two at odds.
    if (m_transition)
        return m_transition->rows;
    return int(shownCount()) + (m_parentRow ? 1 : 0);
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const FileItem *FileListModel::item(int row) const
{
    if (m_transition)
        return m_transition->item(row);
    // The ".." row takes row 0, which gives -1 here and so null. Callers therefore read null as
    // ".." or as a row out of range.
    const qsizetype index = qsizetype(row) - (m_parentRow ? 1 : 0);
    if (index < 0 || index >= shownCount())
        return nullptr;
    return &shownItem(index);
}

int FileListModel::Shape::rows() const
{
    // An absent list of shown places means every item is shown, while a list that is present but
    // empty means none is.
    return int(*shown ? qsizetype((*shown)->size()) : items->size()) + (parentRow ? 1 : 0);
}

const FileItem *FileListModel::Shape::item(int row) const
{
    const qsizetype place = placeAt(row);
    return place >= 0 ? &items->at(place) : nullptr;
}

const FileItem *FileListModel::Transition::item(int row) const
{
    if (row < 0 || row >= rows)
        return nullptr;
    // `at` moves from a row as the views count it now to a row of the old shape. Take removals {2,
    // 2} and {6, 1}, both signalled: row 2 steps past the first to 4 and stops, as 6 lies beyond;
    // row 4 goes to 6, then past the second to 7. The ranges must ascend for the early break to
    // hold.
    qsizetype at = row;
    if (!showsAfter) {
        // Past each removal signalled so far.
        for (qsizetype r = removed ? removed->size() - removedSignalled : 0; removed && r < removed->size(); ++r) {
            if ((*removed)[r].first > at)
                break;
            at += (*removed)[r].count;
        }
        // Removals are signalled from the last one back, so the ones already announced are at the
        // tail of the list, where the walk above starts.
        return before.item(int(at));
    }
    // Past each insertion still to come.
    for (qsizetype r = insertedSignalled; inserted && r < inserted->size(); ++r) {
        if ((*inserted)[r].first > at)
            break;
        at += (*inserted)[r].count;
    }
    // Insertions are given in rows of the new shape and signalled from the first on. With {1, 2}
    // and {5, 1} both still to come, row 1 skips to 3 and stops before 5; once the first is
    // signalled, row 1 is simply row 1.
    return after.item(int(at));
}

qsizetype FileListModel::Shape::placeAt(int row) const
{
    // A place is an index into the full listing, whatever the filter; -1 stands for the ".." row
    // and for rows past the end.
    const qsizetype at = qsizetype(row) - (parentRow ? 1 : 0);
    if (at < 0)
        return -1;
    if (*shown)
        return at < qsizetype((*shown)->size()) ? (**shown)[size_t(at)] : -1;
    return at < items->size() ? at : -1;
}

int FileListModel::Shape::rowOf(qsizetype place) const
{
    const int offset = parentRow ? 1 : 0;
    if (place < 0 || place >= items->size())
        return -1;
    if (!*shown)
        return int(place) + offset;
    // The search relies on the shown places ascending. With {0, 3, 7} and a ".." row, place 3 is
    // in row 2, while place 4 lands on the 7, does not match and gives -1 as filtered out.
    const auto found = std::lower_bound((*shown)->begin(), (*shown)->end(), qint32(place));
    if (found == (*shown)->end() || *found != qint32(place))
        return -1;
    return int(found - (*shown)->begin()) + offset;
}

int FileListModel::rowOfName(const QString &name, int hint) const
{
    // A caller that remembers the row pays for one comparison when nothing moved. A wrong or
    // outdated hint does no harm, as the name is checked.
    if (const FileItem *near = item(hint); near && near->name == name)
        return hint;
    // The index covers the whole listing, so its answer still has to pass through the filter; an
    // item that is filtered out gives -1, just as in the scan below, which serves until a first
    // listing brings an index.
    if (m_index)
        return rowOfListingIndex(m_index->find(name));
    for (qsizetype i = 0; i < shownCount(); ++i) {
        if (shownItem(i).name == name)
            return int(i) + (m_parentRow ? 1 : 0);
    }
    return -1;
}

int FileListModel::rowOfListingIndex(qsizetype index) const
{
    return shape().rowOf(index);
}

int FileListModel::rowOfPath(const QString &path) const
{
    if (m_index)
        return rowOfListingIndex(m_index->findPath(path));
    for (qsizetype i = 0; i < shownCount(); ++i) {
        if (shownItem(i).path == path)
            return int(i) + (m_parentRow ? 1 : 0);
    }
    return -1;
}

void FileListModel::adopt(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow)
{
    // Swaps in the new data without any signal of its own: the caller must have announced the
    // change, or be between the begin and end of a reset. The old items and index are held in
    // locals so that they can be handed to another thread instead of being freed during the
    // assignment.
    FileItems old = std::exchange(m_all, std::move(update.items));
    std::shared_ptr<const ItemIndex> oldIndex = std::exchange(m_index, std::move(update.index));
    m_number = update.number;
    m_shown = std::move(shown);
    m_parentRow = parentRow;
    ++m_revision;
    // Freeing a long listing takes a while: it is done on a thread of its own.
    if (old.size() > 10000)
        Background::start([old = std::move(old), oldIndex = std::move(oldIndex)]() mutable {
            oldIndex.reset();
            old.clear();
        });
}

void FileListModel::reset(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow)
{
    // Lookups by name and path go through the index, so one is built here when the listing came
    // without it.
    if (!update.index)
        update.index = std::make_shared<const ItemIndex>(update.items);
    // A reset makes views drop their selection and persistent indexes; update() is the way to keep
    // them.
    beginResetModel();
    adopt(std::move(update), std::move(shown), parentRow);
    endResetModel();
}

void FileListModel::update(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow)
{
    if (!update.index)
        update.index = std::make_shared<const ItemIndex>(update.items);
    const Shape before = shape();
    // This shape only points at the two parameters, which commit moves away. Whatever needs the
    // new rows from it has to be worked out before commit runs.
    const Shape after{ &update.items, &shown, parentRow };
    const int oldRows = before.rows();
    const int newRows = after.rows();
    // The update's own account of what changed describes the step from its base listing, so it can
    // be used just when that base is the listing held now. A base of 0 names no listing.
    const bool fromBase = update.base != 0 && update.base == m_number;
    const std::shared_ptr<const ItemIndex> index = update.index;
    auto commit = [&] { adopt(std::move(update), std::move(shown), parentRow); };
    // Into no rows (the first batch of a folder), or out of all of them: one range.
    if (oldRows == 0 || newRows == 0) {
        if (oldRows == 0 && newRows > 0)
            signalRanges(before, after, {}, { Range{ 0, newRows } }, {}, commit);
        else if (oldRows > 0)
            signalRanges(before, after, { Range{ 0, oldRows } }, {}, {}, commit);
        else
            commit();
        return;
    }
    // The row an old row's item will be in.
    auto newRow = [&](int row) {
        // Reads the old item from m_all and looks its path up in the new index, so it has to run
        // before commit. The ".." row has no path and maps to itself when both shapes have it; an
        // item that is gone or filtered out gives -1.
        const qsizetype place = before.placeAt(row);
        if (place < 0)
            return row == 0 && before.parentRow && after.parentRow ? 0 : -1;
        return after.rowOf(index->findPath(m_all.at(place).path));
    };
    if (update.reordered && fromBase && oldRows == newRows) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Fetched after the signal above, because views and selection models may create persistent
        // indexes in answer to it, and those need to be moved as well.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &each : from) {
            const int row = newRow(each.row());
            to.append(row >= 0 ? createIndex(row, each.column()) : QModelIndex());
        }
        commit();
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return;
    }
    std::optional<ListingChange> change;
    // The old rows can then be nothing but "..", so all the new items form one insertion and there
    // is nothing to compare.
    if (m_all.isEmpty()) {
        change.emplace();
        change->inserted = { Range{ 0, update.items.size() } };
    } else if (fromBase && !update.reordered)
        change = std::move(update.change);
    else if (!update.reordered && m_all.size() <= ListingUpdate::QuickLength
             && update.items.size() <= ListingUpdate::QuickLength)
        change = ListingChange::between(m_all, update.items, update.sort, false, ListingUpdate::MaxRanges);
    // The change is counted in places of the listing. These match rows, apart from the ".."
    // offset, only when neither the old nor the new state has a filter.
    const bool unfiltered = !m_shown && !shown;
    const int oldOffset = before.parentRow ? 1 : 0;
    const int newOffset = after.parentRow ? 1 : 0;
    if (change && change->ranged && unfiltered) {
        auto rows = [](const QList<Range> &places, int offset) {
            QList<Range> result;
            // Room for one more range, as the ".." row may be put in front.
            result.reserve(places.size() + 1);
            for (const Range &range : places)
                result.append({ range.first + offset, range.count });
            return result;
        };
        QList<Range> removed = rows(change->removed, oldOffset);
        QList<Range> inserted = rows(change->inserted, newOffset);
        // The ".." row goes first to keep the ranges ascending: with an offset of 1, items at
        // place 3 are in row 4, and none is in row 0.
        if (oldOffset > newOffset)
            removed.prepend({ 0, 1 });
        if (newOffset > oldOffset)
            inserted.prepend({ 0, 1 });
        // Changed rows are numbered in the new shape, since they are announced after all removals
        // and insertions.
        signalRanges(before, after, removed, inserted, rows(change->changed, newOffset), commit);
        return;
    }
    // Rows above the first difference need no redraw, but that place is a row number only without
    // a filter and with ".." unchanged. Otherwise everything from row 0 counts as changed.
    const int first = change && unfiltered && oldOffset == newOffset ? int(change->firstDifference) + oldOffset : 0;
    signalWhole(before, after, first, newRow, commit);
}

void FileListModel::setShown(std::optional<std::vector<qint32>> shown, bool parentRow)
{
    // An equal filter sends no signals and leaves the revision alone, so cached measurements stay
    // in use.
    if (shown == m_shown && parentRow == m_parentRow)
        return;
    const Shape before = shape();
    const Shape after{ &m_all, &shown, parentRow };
    // Both rows' places ascend: one walk finds the rows that leave and the rows that come.
    const qsizetype oldCount = shownCount();
    const qsizetype newCount = shown ? qsizetype(shown->size()) : m_all.size();
    auto oldAt = [&](qsizetype i) { return m_shown ? qsizetype((*m_shown)[size_t(i)]) : i; };
    auto newAt = [&](qsizetype j) { return shown ? qsizetype((*shown)[size_t(j)]) : j; };
    const int oldOffset = m_parentRow ? 1 : 0;
    const int newOffset = parentRow ? 1 : 0;
    QList<Range> removed;
    QList<Range> inserted;
    if (oldOffset > newOffset)
        removed.append({ 0, 1 });
    if (newOffset > oldOffset)
        inserted.append({ 0, 1 });
    auto add = [](QList<Range> &ranges, qsizetype row) {
        // Rows are added in ascending order, so a neighbour extends the last range and the list
        // stays short.
        if (!ranges.isEmpty() && ranges.last().end() == row)
            ++ranges.last().count;
        else
            ranges.append({ row, 1 });
    };
    // -1 means no difference met yet. When ".." comes or goes every row shifts, so the first
    // changed row is 0 from the start.
    int first = oldOffset == newOffset ? -1 : 0;
    bool ranged = true;
    qsizetype i = 0;
    qsizetype j = 0;
    while ((i < oldCount || j < newCount) && ranged) {
        // A side that has run out counts as infinitely far, so the rest of the other side is all
        // removed or all inserted. Going from five items to places {0, 3}: 0 matches, 1 and 2
        // leave as {1, 2}, 3 matches, and 4 leaves as {4, 1}.
        const qsizetype a = i < oldCount ? oldAt(i) : std::numeric_limits<qsizetype>::max();
        const qsizetype b = j < newCount ? newAt(j) : std::numeric_limits<qsizetype>::max();
        if (a == b) {
            ++i;
            ++j;
            continue;
        }
        // Up to here both sides have advanced together, so the row number is the same in the old
        // and the new shape.
        if (first < 0)
            first = int(i) + oldOffset;
        if (a < b)
            add(removed, i++ + oldOffset);
        else
            add(inserted, j++ + newOffset);
        // A scattered filter would cost a signal for each small range. Past the limit the walk
        // stops, and the first difference, already known, is all that the other way needs.
        ranged = removed.size() + inserted.size() <= ListingUpdate::MaxRanges;
    }
    // The items stay as they are, so the index and the listing's number remain valid; just the
    // filter and the ".." row are replaced.
    auto commit = [&] {
        m_shown = std::move(shown);
        m_parentRow = parentRow;
        ++m_revision;
    };
    if (ranged) {
        signalRanges(before, after, removed, inserted, {}, commit);
        return;
    }
    signalWhole(before, after, first, [&](int row) {
        const qsizetype place = before.placeAt(row);
        if (place < 0)
            return row == 0 && before.parentRow && after.parentRow ? 0 : -1;
        // The listing itself is the same before and after, so a place carries over without a
        // lookup by path.
        return after.rowOf(place);
    }, commit);
}

void FileListModel::signalRanges(const Shape &before, const Shape &after, const QList<Range> &removed,
                                 const QList<Range> &inserted, const QList<Range> &changed,
                                 const std::function<void()> &commit)
{
    if (!removed.isEmpty() || !inserted.isEmpty()) {
        Transition transition{ before, after, &removed, 0, &inserted, 0, false, before.rows() };
        m_transition = &transition;
        // From the last range back, so that the numbers of the ranges still to go are not shifted.
        // For {1, 2} and {4, 1}, row 4 is announced first and rows 1 to 2 after it.
        for (qsizetype r = removed.size(); r-- > 0;) {
            const Range &range = removed[r];
            beginRemoveRows({}, int(range.first), int(range.end() - 1));
            // The counters move between begin and end, so that a view asking during the first
            // signal sees the old rows and during the second the new ones.
            ++transition.removedSignalled;
            transition.rows -= int(range.count);
            endRemoveRows();
        }
        // The old rows without the removed ones are the same items as the new rows without the
        // inserted ones, so the switch changes no row's place.
        transition.showsAfter = true;
        // In ascending order, because the ranges use final row numbers: each is right once all
        // those before it are in.
        for (const Range &range : inserted) {
            beginInsertRows({}, int(range.first), int(range.end() - 1));
            ++transition.insertedSignalled;
            transition.rows += int(range.count);
            endInsertRows();
        }
        // The transition is a local, so the pointer must not outlive this block.
        m_transition = nullptr;
    }
    // Comes after the row signals, which still read both shapes, and before dataChanged, on which
    // views fetch the new items.
    commit();
    for (const Range &range : changed)
        emit dataChanged(index(int(range.first), 0), index(int(range.end() - 1), ColumnCount - 1));
    emit rowsSettled();
}

void FileListModel::signalWhole(const Shape &before, const Shape &after, int firstChanged,
                                const std::function<int(int)> &newRow, const std::function<void()> &commit)
{
    const int oldRows = before.rows();
    const int newRows = after.rows();
    const int common = std::min(oldRows, newRows);
    // The persistent indexes are worked out here, while both listings are still in place, and
    // moved by hand: the signals below speak of rows at the end, whichever items really came or
    // went.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &each : from) {
        const int row = newRow(each.row());
        to.append(row >= 0 && row < newRows ? createIndex(row, each.column()) : QModelIndex());
    }
    auto changedRows = [&] {
        // Of 10 old and 7 new rows with a first change at 4, rows 4 to 6 are announced; the rest
        // is left to the removal. Nothing is sent when the difference starts past the common rows.
        if (firstChanged < common)
            emit dataChanged(index(std::max(0, firstChanged), 0), index(common - 1, ColumnCount - 1));
    };
    if (newRows > oldRows) {
        // The rows there are take the new items, then the rest come at the end.
        Transition transition{ before, after, nullptr, 0, nullptr, 0, true, oldRows };
        m_transition = &transition;
        changedRows();
        beginInsertRows({}, oldRows, newRows - 1);
        transition.rows = newRows;
        endInsertRows();
        m_transition = nullptr;
        commit();
        // Done last, as an item may have moved to a row that did not exist before the insertion.
        // Inserting at the end has left the old indexes untouched, so they can still be found.
        changePersistentIndexList(from, to);
    } else if (newRows < oldRows) {
        // The rows past the new end go, then the others take the new items.
        changePersistentIndexList(from, to);
        // The persistent indexes were moved first because the removal invalidates those in the
        // rows cut off, although their items may live on further up.
        Transition transition{ before, after, nullptr, 0, nullptr, 0, false, oldRows };
        m_transition = &transition;
        beginRemoveRows({}, newRows, oldRows - 1);
        transition.rows = newRows;
        endRemoveRows();
        m_transition = nullptr;
        commit();
        changedRows();
    } else {
        // With the count unchanged no row comes or goes, so no transition is needed and the new
        // items are stored at once.
        commit();
        changePersistentIndexList(from, to);
        changedRows();
    }
    emit rowsSettled();
}

bool FileListModel::setMarked(QSet<QString> marked)
{
    if (marked == m_marked)
        return false;
    // Only the rows whose mark changed are redrawn, unless so many marks changed that all rows may have.
    std::optional<QSet<QString>> flipped;
    // The sum of both sizes is the most paths that can flip, so it bounds the work before any
    // comparing is done.
    if (m_marked.size() + marked.size() <= ListingUpdate::MaxRanges) {
        flipped.emplace();
        for (const QString &path : std::as_const(m_marked)) {
            if (!marked.contains(path))
                flipped->insert(path);
        }
        for (const QString &path : std::as_const(marked)) {
            if (!m_marked.contains(path))
                flipped->insert(path);
        }
    }
    m_marked = std::move(marked);
    // Cached name widths depend on this revision, and a marked name is drawn in a wider font.
    ++m_revision;
    ++m_marksRevision;
    // An empty set asks for all rows. A filled-in `flipped` is never empty here, as equal sets
    // returned above.
    refreshRows(flipped ? *flipped : QSet<QString>());
    return true;
}

namespace {

// The names of the items of the repository-relative folder `folder` that `status` says something about.
void gitNames(const GitStatus &status, const QString &folder, QSet<QString> &names)
{
    // Keeps direct children: for the folder "src", "src/a.cpp" gives "a.cpp" and "src/x/b.cpp" is
    // passed over. In the repository's root the prefix is empty and any path without a slash
    // counts.
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    auto take = [&](const QString &path) {
        if (path.startsWith(prefix) && path.indexOf(QLatin1Char('/'), prefix.size()) < 0)
            names.insert(path.mid(prefix.size()));
    };
    for (auto it = status.changes.keyBegin(); it != status.changes.keyEnd(); ++it)
        take(*it);
    for (auto it = status.changedFolders.keyBegin(); it != status.changedFolders.keyEnd(); ++it)
        take(*it);
    for (const QString &path : status.untrackedFolders)
        take(path);
    for (const QString &path : status.ignored)
        take(path);
}

// Whether every item of `folder` is untracked or ignored through the folder itself or a folder above it.
std::pair<bool, bool> gitFolderState(const GitStatus &status, const QString &folder)
{
    if (folder.isEmpty())
        return { false, false };
    bool untracked = status.untrackedFolders.contains(folder);
    for (const QString &above : GitStatus::ancestors(folder))
        untracked = untracked || status.untrackedFolders.contains(above);
    return { untracked, status.isIgnored(folder) };
}

} // namespace

void FileListModel::setGit(std::optional<GitState> git)
{
    if (git == m_git)
        return;
    // A status can be held for a folder other than the one listed; it then colours nothing here.
    auto applies = [this](const std::optional<GitState> &state) { return state && state->directory == m_directory; };
    // The rows whose letter or shade may change: those the statuses name, unless the folder's own state changed.
    bool all = applies(m_git) != applies(git);
    QSet<QString> names;
    // With `all` still false, both states agree on whether they apply, so m_git is sure to hold a
    // value inside this branch.
    if (!all && applies(git)) {
        // When the folder itself becomes untracked or ignored, all its items change although the
        // status need not name them, so looking at names would miss them.
        all = m_git->folder != git->folder
            || gitFolderState(m_git->status, m_git->folder) != gitFolderState(git->status, git->folder);
        if (!all) {
            gitNames(m_git->status, m_git->folder, names);
            gitNames(git->status, git->folder, names);
        }
    }
    // Reads through m_git, so the same call gives the old look before the assignment below and the
    // new one after it. The rows do not move in between, which lets the row numbers be kept.
    auto look = [this](const FileItem &item) { return std::pair(gitChange(item), isIgnored(item)); };
    QList<std::pair<int, std::pair<std::optional<GitStatus::Change>, bool>>> before;
    for (const QString &name : std::as_const(names)) {
        const int row = rowOfName(name);
        // A status may name files that are deleted or filtered out; these have no row and are
        // skipped.
        if (const FileItem *item = this->item(row))
            before.append({ row, look(*item) });
    }
    m_git = std::move(git);
    ++m_revision;
    if (all) {
        refreshRows();
        return;
    }
    QList<int> changed;
    for (const auto &[row, was] : before) {
        if (look(*item(row)) != was)
            changed.append(row);
    }
    refreshRowNumbers(std::move(changed));
}

std::optional<QString> FileListModel::gitPath(const FileItem &item) const
{
    // Gives no path when the status belongs to another directory, which makes every item unchanged
    // and not ignored. With the folder "src", "a.cpp" becomes "src/a.cpp".
    if (!m_git || m_git->directory != m_directory)
        return std::nullopt;
    if (m_git->folder.isEmpty())
        return item.name;
    return m_git->folder + QLatin1Char('/') + item.name;
}

std::optional<GitStatus::Change> FileListModel::gitChange(const FileItem &item) const
{
    const auto path = gitPath(item);
    if (!path)
        return std::nullopt;
    return m_git->status.change(*path);
}

bool FileListModel::isIgnored(const FileItem &item) const
{
    const auto path = gitPath(item);
    return path && m_git->status.isIgnored(*path);
}

QString FileListModel::sizeString(qint64 bytes) const
{
    return sizeFormatString(sizeFormat, bytes, QLocale());
}

QString FileListModel::listSize(const FileItem &item) const
{
    // The list uses the short format whatever sizeFormat says. An item without a size of its own
    // shows its measured total, an ellipsis while that is being worked out, or else a dash.
    if (item.size)
        return sizeFormatString(SizeFormat::Short, *item.size, QLocale());
    const auto measured = folderSizes.constFind(item.path);
    if (measured != folderSizes.constEnd())
        return sizeFormatString(SizeFormat::Short, *measured, QLocale());
    if (measuring.contains(item.path))
        return QStringLiteral("\u2026");
    return QStringLiteral("\u2014");
}

QString FileListModel::dateText(const QDateTime &date)
{
    // Built once, at the first call, and then kept; the seconds are taken out to keep the column
    // narrow.
    static const QString format = [] {
        const QLocale locale;
        QString time = locale.timeFormat(QLocale::ShortFormat);
        time.remove(QStringLiteral(":ss"));
        return locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time;
    }();
    // The texts of the dates drawn lately: turning a date into local time and text costs more than drawing it, and
    // the same rows are drawn again and again.
    static QHash<qint64, QString> texts;
    // The key is a moment in time, so equal moments share a text whatever zone each date is given
    // in. The table is shared by all models and has no lock, so calls must stay on one thread.
    const qint64 key = date.toMSecsSinceEpoch();
    if (const auto found = texts.constFind(key); found != texts.constEnd())
        return *found;
    if (texts.size() > 8192)
        texts.clear();
    return *texts.insert(key, QLocale().toString(date.toLocalTime(), format));
}

QString FileListModel::columnTitle(Column column)
{
    switch (column) {
    case Name:
        // Translations are looked up under this context, so it has to stay the same as in the
        // translation files.
        return QCoreApplication::translate("FilePanelTile", "Name");
    case Git:
        return QString();
    case Kind:
        return QCoreApplication::translate("FilePanelTile", "Kind");
    case Size:
        return QCoreApplication::translate("FilePanelTile", "Size");
    case Modified:
        return QCoreApplication::translate("FilePanelTile", "Modified");
    case Created:
        return QCoreApplication::translate("FilePanelTile", "Created");
    case Permissions:
        return QCoreApplication::translate("FilePanelTile", "Permissions");
    case Tags:
        return QCoreApplication::translate("FilePanelTile", "Tags");
    case ColumnCount:
        break;
    }
    return QString();
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return columnTitle(Column(section));
    if (role == Qt::ToolTipRole && section == Git)
        return QCoreApplication::translate("FilePanelTile",
                                           "Git status: M changed, A added, ? new, D deleted, R renamed, U conflict");
    // Matches the right alignment data() gives the cells below.
    if (role == Qt::TextAlignmentRole && section == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

namespace {

QString gitLetter(std::optional<GitStatus::Change> change)
{
    // No change gives an empty text, for which the delegate draws nothing. The delegate picks its
    // colours by these letters, so the two have to be changed together.
    if (!change)
        return QString();
    switch (*change) {
    case GitStatus::Change::Conflict:
        return QStringLiteral("U");
    case GitStatus::Change::Modified:
        return QStringLiteral("M");
    case GitStatus::Change::Deleted:
        return QStringLiteral("D");
    case GitStatus::Change::Renamed:
        return QStringLiteral("R");
    case GitStatus::Change::Added:
        return QStringLiteral("A");
    case GitStatus::Change::Untracked:
        return QStringLiteral("?");
    }
    return QString();
}

QString optionalDateText(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return QString();
    return FileListModel::dateText(*date);
}

} // namespace

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Null for the ".." row, which is why each case below has an answer without an item.
    const FileItem *entry = item(index.row());
    switch (role) {
    case ItemRole:
        return entry ? QVariant::fromValue(*entry) : QVariant();
    case MarkedRole:
        return entry && isMarked(*entry);
    case IgnoredRole:
        return entry && isIgnored(*entry);
    case Qt::TextAlignmentRole:
        if (index.column() == Size)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == Git)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        break;
    default:
        return {};
    }
    switch (Column(index.column())) {
    case Name:
        return entry ? NativePath::displayText(entry->name) : QStringLiteral("..");
    case Git:
        return entry ? gitLetter(gitChange(*entry)) : QString();
    case Kind:
        return entry ? ItemIcons::kind(*entry) : QString();
    case Size:
        return entry ? listSize(*entry) : QStringLiteral("\u2014");
    case Modified:
        return entry ? optionalDateText(entry->modified) : QString();
    case Created:
    case Permissions:
    case Tags: {
        // Both the callback and its answer may be missing; the cell is then empty rather than an
        // error.
        const Details *found = entry && details ? details(*entry) : nullptr;
        if (!found)
            return QString();
        if (index.column() == Created)
            return optionalDateText(found->created);
        if (index.column() == Permissions)
            return found->permissions;
        return found->tags.join(QStringLiteral(", "));
    }
    case ColumnCount:
        break;
    }
    return {};
}

void FileListModel::refreshRows(const QSet<QString> &paths, int firstColumn, int lastColumn)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // An empty set means all rows, so a caller with nothing to redraw must not call this.
    if (paths.isEmpty()) {
        emit dataChanged(index(0, firstColumn), index(rows - 1, lastColumn));
        return;
    }
    QList<int> found;
    found.reserve(paths.size());
    for (const QString &path : paths) {
        // Paths that are filtered out or not in this folder have no row and drop out.
        if (const int row = rowOfPath(path); row >= 0)
            found.append(row);
    }
    refreshRowNumbers(std::move(found), firstColumn, lastColumn);
}

void FileListModel::refreshRowNumbers(QList<int> rows, int firstColumn, int lastColumn)
{
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    const int count = rowCount();
    qsizetype start = 0;
    // Runs one step past the end so that the last run is closed too. Rows 7, 3, 4, 4 are sorted to
    // 3, 4, 4, 7 and go out as 3 to 4 and 7 to 7; duplicates join the run they belong to.
    for (qsizetype k = 1; k <= rows.size(); ++k) {
        if (k < rows.size() && rows[k] <= rows[k - 1] + 1)
            continue;
        const int first = rows[start];
        const int last = rows[k - 1];
        start = k;
        // A run that reaches outside the present rows is left out whole.
        if (first >= 0 && last < count)
            emit dataChanged(index(first, firstColumn), index(last, lastColumn));
    }
}
