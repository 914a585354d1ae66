/*
 * Changes and sums a panel's marks. The marks themselves live in the model: each operation copies
 * the set, edits the copy and hands it to store(), which repaints only on a real change. Work over
 * a listing longer than PanelListing::syncLimit goes to the background on copies, and its result
 * is dropped when the listing version, the marks' revision or the summary key has moved on
 * meanwhile. That check rests on listingChanged() being called for a new listing before
 * keepListed() or total() is asked.
 */
#include "MarkSet.h"

#include "Base/Background.h"
#include "ColumnUpdater.h"
#include "FileGridView.h"
#include "FileListModel.h"
#include "FilePanelTile.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"
#include "FileTableView.h"
#include "MaskSelectionDialog.h"
#include "PanelListing.h"
#include "PanelViews.h"
#include "Tools/SelectionMask.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

MarkSet::MarkSet(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply)
    : m_panel(panel)
    , m_views(views)
    , m_reply(std::move(reply))
{
}

// Leaving out the target lets repeated steps treat each row once: from 3 to 6 gives 3 to 5, and
// the next step starts at 6. Upwards, from 6 to 3 gives 4 to 6. With `including` both ends count,
// so 3 to 6 stays 3 to 6. The smaller row comes first in either direction, as the loop in
// moveMarking() needs.
std::pair<int, int> MarkSet::shiftRange(int cursor, int target, bool including)
{
    if (cursor < target)
        return { cursor, including ? target : target - 1 };
    if (target == cursor)
        return { cursor, cursor };
    return { including ? target : target + 1, cursor };
}

// One row of the old page stays in view after a jump: a height of 400 with rows of 20 shows 20
// rows and gives 19. A height of 50 shows 2 and gives 1. A row height of zero is kept out of the
// division and also gives 1, so a page jump still moves.
int MarkSet::tablePage(int visibleHeight, int rowHeight)
{
    const int rows = rowHeight > 0 ? visibleHeight / rowHeight : 0;
    return rows - 1 >= 2 ? rows - 1 : 1;
}

// Marks -------------------------------------------------------------------------------------------------------

const QSet<QString> &MarkSet::marked() const
{
    return m_views.model()->marked();
}

FileItems MarkSet::selectedItems() const
{
    const FileListModel *model = m_views.model();
    const QSet<QString> &marks = model->marked();
    // Walking the listing rather than the set gives listing order, since a QSet has none. A mark
    // whose item is no longer listed adds nothing, so the result can be empty although marks
    // exist; the cursor's item stands in only when there are no marks.
    if (!marks.isEmpty()) {
        FileItems chosen;
        for (const FileItem &item : model->allItems()) {
            if (marks.contains(item.path))
                chosen.append(item);
        }
        return chosen;
    }
    if (const FileItem *item = m_views.cursorItem())
        return { *item };
    return {};
}

void MarkSet::store(QSet<QString> marks)
{
    // The footer and grid are left alone when the model reports no change, so callers can store a
    // set without comparing it first.
    if (m_views.model()->setMarked(std::move(marks))) {
        m_views.grid()->viewport()->update();
        m_panel.updateFooter();
    }
}

void MarkSet::moveCursor(Jump jump, bool extending)
{
    const int rows = m_views.rowCount();
    if (rows < 1)
        return;
    // Without a cursor row the jump counts from the first row. Page jumps stop at the ends: with
    // 10 rows, cursor 7 and a page of 5, PageDown gives 9, not 12.
    const int cursor = std::max(0, m_views.cursorRow());
    const FileTableView *table = m_views.table();
    const int page = m_views.gridShown()
        ? m_views.grid()->itemsPerPage()
        : tablePage(table->viewport()->height(), table->verticalHeader()->defaultSectionSize());
    int target = 0;
    switch (jump) {
    case Jump::First:
        target = 0;
        break;
    case Jump::Last:
        target = rows - 1;
        break;
    case Jump::PageUp:
        target = std::max(0, cursor - page);
        break;
    case Jump::PageDown:
        target = std::min(rows - 1, cursor + page);
        break;
    }
    // A jump to the first or last row has nothing beyond it to step to, so its target is treated
    // too; a page jump leaves its target for the next step.
    if (extending) {
        moveMarking(target, jump == Jump::First || jump == Jump::Last);
        return;
    }
    m_views.setCursorRow(target);
    m_views.scrollInstantly(target);
}

void MarkSet::moveMarking(int target, bool including)
{
    const FileListModel *model = m_views.model();
    const int cursor = std::max(0, m_views.cursorRow());
    // The direction is fixed by the first item of the run and kept until it is reset. Decided anew
    // at each step, a run could turn from marking to unmarking on meeting a marked item. A cursor
    // row without an item starts a marking run.
    if (!m_markingWithShift) {
        const FileItem *item = model->item(cursor);
        m_markingWithShift = !(item && model->isMarked(*item));
    }
    const auto [from, to] = shiftRange(cursor, target, including);
    QSet<QString> marks = model->marked();
    for (int row = from; row <= to; ++row) {
        const FileItem *item = model->item(row);
        if (!item)
            continue;
        if (*m_markingWithShift)
            marks.insert(item->path);
        else
            marks.remove(item->path);
    }
    store(std::move(marks));
    m_views.setCursorRow(target);
    m_views.scrollInstantly(target);
}

// QSet::remove tells whether the path was there, so a failed removal means the item was unmarked
// and is now inserted. On the last row the mark still flips, but the cursor stays.
void MarkSet::toggleMarkAndMoveDown(bool measuring)
{
    const FileListModel *model = m_views.model();
    const int row = m_views.cursorRow();
    if (const FileItem *item = model->item(row)) {
        QSet<QString> marks = model->marked();
        if (!marks.remove(item->path))
            marks.insert(item->path);
        // A folder whose size is already known is not measured again, whichever way its mark
        // flips.
        if (measuring && item->isDirectory && !model->folderSizes.contains(item->path))
            m_panel.measure(*item);
        store(std::move(marks));
    }
    if (row + 1 < m_views.rowCount()) {
        m_views.setCursorRow(row + 1);
        m_views.scrollInstantly(row + 1);
    }
}

void MarkSet::click(int row, bool toggling)
{
    if (row < 0)
        return;
    if (toggling) {
        if (const FileItem *item = m_views.model()->item(row)) {
            QSet<QString> marks = m_views.model()->marked();
            if (!marks.remove(item->path))
                marks.insert(item->path);
            store(std::move(marks));
        }
    } else {
        // Setting the direction beforehand makes a Shift click mark even when the cursor's item is
        // marked already. The reset afterwards keeps this forced direction from leaking into the
        // next keyboard run.
        m_markingWithShift = true;
        moveMarking(row, true);
        m_markingWithShift.reset();
    }
    m_views.setCursorRow(row);
    m_views.scrollInstantly(row);
}

void MarkSet::markAll(bool filtered)
{
    const FileListModel *model = m_views.model();
    if (model->shownCount() > PanelListing::syncLimit) {
        // A set of a long listing's paths is built in the background.
        const quint64 version = m_listingVersion;
        // Noted now and compared when the job ends: marks changed by the user in between must not
        // be overwritten by the finished set.
        const quint64 marksRevision = model->marksRevision();
        FileItems items = model->allItems();
        std::optional<std::vector<qint32>> shown;
        // The shown items are references into the model's full list, so subtracting its start
        // gives an index: the third item gives 2. Indices fit the copy in `items` and stay right
        // when the model takes another list during the job; pointers into the model would not.
        if (filtered) {
            shown.emplace();
            for (qsizetype i = 0; i < model->shownCount(); ++i)
                shown->push_back(qint32(&model->shownItem(i) - model->allItems().constData()));
        }
        Background::run(
            m_reply,
            [items, shown] {
                QSet<QString> marks;
                if (shown) {
                    marks.reserve(qsizetype(shown->size()));
                    for (const qint32 at : *shown)
                        marks.insert(items[at].path);
                } else {
                    marks.reserve(items.size());
                    for (const FileItem &item : items)
                        marks.insert(item.path);
                }
                return marks;
            },
            [this, version, marksRevision](QSet<QString> marks) {
                if (m_panel.isClosed() || version != m_listingVersion
                    || marksRevision != m_views.model()->marksRevision())
                    return;
                // These marks were built from the current listing, so keepListed() has nothing to
                // look for in them.
                m_checkedVersion = m_listingVersion;
                store(std::move(marks));
            });
        return;
    }
    QSet<QString> marks;
    const qsizetype count = model->shownCount();
    marks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        marks.insert(model->shownItem(i).path);
    store(std::move(marks));
}

// Only shown items flip. Marks on items the filter hides stay in the copied set untouched.
void MarkSet::invert()
{
    const FileListModel *model = m_views.model();
    QSet<QString> marks = model->marked();
    const qsizetype count = model->shownCount();
    for (qsizetype i = 0; i < count; ++i) {
        const QString &path = model->shownItem(i).path;
        if (!marks.remove(path))
            marks.insert(path);
    }
    store(std::move(marks));
}

// The listing ---------------------------------------------------------------------------------------------------

void MarkSet::listingChanged(bool sameItems)
{
    ++m_listingVersion;
    if (sameItems)
        m_checkedVersion = m_listingVersion;
}

void MarkSet::keepListed()
{
    // The version is noted before the work starts, so further calls for the same listing return at
    // once, even while a background check is running.
    if (m_checkedVersion == m_listingVersion)
        return;
    m_checkedVersion = m_listingVersion;
    const FileListModel *model = m_views.model();
    const QSet<QString> &marks = model->marked();
    if (marks.isEmpty())
        return;
    // Counts first and builds a set only when a mark has to go: with 3 marks of which 2 are
    // listed, a new set of 2 comes back; with all 3 listed the result is none and nothing is
    // stored. The count relies on a path being listed once.
    auto kept = [](const FileItems &items, const QSet<QString> &marks) -> std::optional<QSet<QString>> {
        qsizetype listed = 0;
        for (const FileItem &item : items)
            listed += marks.contains(item.path) ? 1 : 0;
        if (listed == marks.size())
            return std::nullopt;
        QSet<QString> result;
        for (const FileItem &item : items) {
            if (marks.contains(item.path))
                result.insert(item.path);
        }
        return result;
    };
    if (model->allItems().size() <= PanelListing::syncLimit) {
        if (auto result = kept(model->allItems(), marks))
            store(std::move(*result));
        return;
    }
    const quint64 version = m_listingVersion;
    const quint64 marksRevision = model->marksRevision();
    Background::run(m_reply, [kept, items = model->allItems(), marks] { return kept(items, marks); },
                         [this, version, marksRevision](std::optional<QSet<QString>> result) {
                             if (m_panel.isClosed() || !result || version != m_listingVersion
                                 || marksRevision != m_views.model()->marksRevision())
                                 return;
                             store(std::move(*result));
                         });
}

std::optional<qint64> MarkSet::total()
{
    const FileListModel *model = m_views.model();
    // The initial Summary has -1 for the number of sizes, which no real count equals, so the first
    // call computes. A later call with the same key gives the kept total.
    const Summary key{ model->marksRevision(), m_listingVersion, model->folderSizes.size(), std::nullopt };
    if (m_summary.sameKey(key))
        return m_summary.total;
    // A marked item with neither a size of its own nor a measured one adds nothing: a file of 100,
    // a folder measured at 50 and an unmeasured folder give 150.
    auto sum = [](const FileItems &items, const QSet<QString> &marks, const QHash<QString, qint64> &sizes) {
        qint64 total = 0;
        for (const FileItem &item : items) {
            if (!marks.contains(item.path))
                continue;
            if (item.size)
                total += *item.size;
            else if (const auto measured = sizes.constFind(item.path); measured != sizes.constEnd())
                total += *measured;
        }
        return total;
    };
    // Storing the key with an empty total before the job starts makes calls in the meantime return
    // none instead of starting a second sum.
    m_summary = key;
    if (model->allItems().size() <= PanelListing::syncLimit) {
        m_summary.total = sum(model->allItems(), model->marked(), model->folderSizes);
        return m_summary.total;
    }
    Background::run(
        m_reply,
        [sum, items = model->allItems(), marks = model->marked(), sizes = model->folderSizes] {
            return sum(items, marks, sizes);
        },
        [this, key](qint64 total) {
            // A different key means that a newer sum has taken over the summary; this one would
            // put an outdated total under the new key.
            if (m_panel.isClosed() || !m_summary.sameKey(key))
                return;
            m_summary.total = total;
            m_panel.updateFooter();
        });
    return std::nullopt;
}

// Measuring ---------------------------------------------------------------------------------------------------

void MarkSet::measure(const FileItem &item, const ArchiveLocation *archive)
{
    ColumnUpdater *updater = m_views.updater();
    if (m_views.model()->measuring.contains(item.path))
        return;
    // Inside an archive the size comes at once from the entries. When the path gives no entry or
    // the entries are not there, the item stays unmeasured; it does not fall through to the
    // updater.
    if (archive) {
        if (const std::optional<QString> entry = archive->entryPath(item.path); entry && archive->entries)
            updater->setMeasured(item.path, Archive::size(*entry, *archive->entries));
        return;
    }
    updater->measure(item.path);
}

void MarkSet::stopMeasuring()
{
    m_views.updater()->stopMeasuring();
}

// Selection by mask ---------------------------------------------------------------------------------------------

QList<const FileItem *> MarkSet::maskCandidates() const
{
    // Without a host the configuration is not asked, and folders are left out. The pointers
    // collected below lead into the model's items, so use them before the listing can change.
    const bool withoutFolders = m_panel.host() ? m_panel.config().ignoreFoldersWhenSelectingByMask : true;
    const FileListModel *model = m_views.model();
    QList<const FileItem *> candidates;
    const qsizetype count = model->shownCount();
    for (qsizetype i = 0; i < count; ++i) {
        const FileItem &item = model->shownItem(i);
        if (!(withoutFolders && item.isDirectory))
            candidates.append(&item);
    }
    return candidates;
}

// The marks are worked out from `from`, not from those now shown, so previews do not pile up:
// starting with a.txt marked, trying *.jpg and then *.png ends with a.txt and the png files. No
// mask puts `from` back. The count includes matching items whose mark was already as wanted.
int MarkSet::showMarks(const std::optional<SelectionMask> &mask, bool selecting, const QSet<QString> &from)
{
    if (!mask) {
        store(from);
        return 0;
    }
    QSet<QString> marks = from;
    const FileItem *first = nullptr;
    int count = 0;
    for (const FileItem *item : maskCandidates()) {
        if (!mask->matches(item->name))
            continue;
        ++count;
        if (!first)
            first = item;
        if (selecting)
            marks.insert(item->path);
        else
            marks.remove(item->path);
    }
    store(std::move(marks));
    if (selecting && first)
        m_views.scrollInstantly(m_views.model()->rowOfPath(first->path));
    return count;
}

void MarkSet::reportMaskSelection(int count, bool selecting)
{
    m_panel.setProgressText(selecting ? FilePanelTile::tr("%1 items selected by the mask").arg(count)
                                      : FilePanelTile::tr("%1 items deselected by the mask").arg(count));
    QPointer<FilePanelTile> self(&m_panel);
    QTimer::singleShot(2000, &m_panel, [self] {
        if (self)
            self->setProgressText(std::nullopt);
    });
}

void MarkSet::selectSameExtension(bool selecting)
{
    const FileItem *item = m_views.cursorItem();
    const auto mask = item ? SelectionMask::sameExtension(item->name) : std::nullopt;
    if (!mask) {
        QApplication::beep();
        return;
    }
    const int count = showMarks(mask, selecting, m_views.model()->marked());
    reportMaskSelection(count, selecting);
}

void MarkSet::showMaskSelection(bool selecting)
{
    QWidget *window = m_panel.window();
    if (!window) {
        QApplication::beep();
        return;
    }
    // Copied once when the dialog opens: previews start from this set, and cancelling returns to
    // it.
    const QSet<QString> start = m_views.model()->marked();
    // The dialog counts on copied names, as pointers to the items could go stale while it is open.
    QStringList names;
    for (const FileItem *item : maskCandidates())
        names.append(item->name);
    auto *dialog = new MaskSelectionDialog(
        selecting,
        [names](const SelectionMask &mask) {
            int matching = 0;
            for (const QString &name : names)
                matching += mask.matches(name) ? 1 : 0;
            return std::pair(matching, int(names.size()));
        },
        window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The marks belong to the panel: they are shown only while it is there.
    QPointer<FilePanelTile> panel(&m_panel);
    dialog->onPreview = [this, panel, selecting, start](const std::optional<SelectionMask> &mask) {
        if (panel)
            showMarks(mask, selecting, start);
    };
    dialog->onFinish = [this, panel, selecting, start](const std::optional<SelectionMask> &mask) {
        if (!panel)
            return;
        const int count = showMarks(mask, selecting, start);
        // Cancelling arrives here without a mask: showMarks() has then restored the starting
        // marks, and there is no count to report.
        if (mask)
            reportMaskSelection(count, selecting);
        panel->focus();
    };
    dialog->open();
}
