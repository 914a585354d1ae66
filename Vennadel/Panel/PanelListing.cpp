/*
 * Keeps the rows of a panel in step with its folder, search results or archive, and with the
 * filter and the sort. load() starts a ListingJob, whose batches and result pass through
 * setAllItems(), which replaces the model's items, and then showRows(), which applies the filter
 * and places the cursor and the scroll position. Lists longer than syncLimit are sorted and
 * filtered in the background. Replies come back later, so each carries a generation or listing
 * version and is dropped when that no longer matches. catchUpRows() does the pending work at once
 * when a key needs the rows.
 */
#include "PanelListing.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "FileListModel.h"
#include "FilePanelTile.h"
#include "Files/FilterIndex.h"
#include "FileTableView.h"
#include "Files/DirectoryLister.h"
#include "FolderWatcher.h"
#include "MarkSet.h"
#include "PanelDetails.h"
#include "PanelFooter.h"
#include "PanelViews.h"
#include "Support/FileProbe.h"

#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QString parentOf(const QString &path)
{
    // "/home/a" gives "/home"; "/home" has its only slash at 0 and gives "/", as does a path
    // without a slash.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

PanelListing::PanelListing(FilePanelTile &panel, PanelViews &views, MarkSet &marks, PanelDetails &details,
                           QPointer<QObject> reply, const QString &directory, const FileSort &sort,
                           bool showHidden)
    : m_panel(panel)
    , m_views(views)
    , m_marks(marks)
    , m_details(details)
    , m_reply(std::move(reply))
    , m_directory(directory)
    , m_sort(sort)
    , m_showHidden(showHidden)
{
}

void PanelListing::setDirectory(const QString &directory)
{
    m_directory = directory;
    m_views.model()->setDirectory(directory);
}

bool PanelListing::showsParentRow() const
{
    // A typed filter hides the parent row, so that only matches are listed. The root folder has
    // none, but an archive or a list of results has one whatever m_directory is.
    return m_filterText.isEmpty() && (m_archive || m_results || m_directory != QLatin1String("/"));
}

void PanelListing::renameResult(const QString &from, const QString &to)
{
    if (!m_results)
        return;
    // Only the stored path changes here, not the row shown; the next load of the results looks the
    // item up under its new path.
    const qsizetype index = m_results->paths.indexOf(from);
    if (index >= 0)
        m_results->paths[index] = to;
}

// Listing -------------------------------------------------------------------------------------------------------

void PanelListing::cancelLoading()
{
    if (m_loading)
        m_loading->cancel();
    m_loading.reset();
    m_reloadAfterLoading = false;
    // Replies of the job that are already on their way carry the old number and are ignored by
    // applyPartial() and applyResult().
    ++m_loadGeneration;
}

void PanelListing::cancel()
{
    // Unlike cancelLoading(), this keeps the job and the generation, so a result that the job
    // still delivers is applied.
    if (m_loading)
        m_loading->cancel();
}

void PanelListing::close()
{
    cancelLoading();
    if (m_watcher) {
        m_watcher->stop();
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    // Makes a background sort that is still running come back to a number that no longer matches.
    ++m_sortGeneration;
}

void PanelListing::load(const std::optional<QString> &selecting, std::function<void()> then)
{
    if (m_panel.isClosed())
        return;
    if (m_archive) {
        loadArchive(selecting, then);
        return;
    }
    // The prefix keeps results found under a folder apart from the folder itself: "results:/home"
    // and "/home" are two listings, and going from one to the other is not a reload.
    const QString key = m_results ? QStringLiteral("results:") + m_directory : m_directory;
    // Requests for the listing already being read are merged: three of them during one read lead
    // to a single further read. A request with an item to select or a callback starts over
    // instead, since the flag could not carry either.
    if (m_loading && m_loadingKey == key && !selecting && !then) {
        m_reloadAfterLoading = true;
        return;
    }
    cancelLoading();
    m_views.showPath(m_directory, archive(), results());
    const quint64 generation = ++m_loadGeneration;
    // The sort can change while the job runs; applyResult() compares it with this copy to see
    // whether the items came in an outdated order.
    const FileSort sortAtStart = m_sort;
    const bool isNew = m_shownKey != key;
    // A reload is compared with the rows shown; a new listing shows partial lists instead.
    std::optional<ListingJob::Base> base;
    if (!isNew)
        base = ListingJob::Base{ m_views.model()->allItems(), m_views.model()->listingNumber() };
    auto job = m_results
        ? std::make_shared<ListingJob>(
              m_reply,
              [paths = m_results->paths, sort = m_sort, base](std::stop_token stop) {
                  Result<FileItems> listed = DirectoryLister::items(paths, sort, 0.5, 0.15, stop, [](const FileItems &) {});
                  ListingJob::Result result;
                  result.update = base ? ListingUpdate::prepared(listed.valueOr({}), sort, &base->items, base->number,
                                                                 false, stop)
                                       : ListingUpdate::prepared(listed.valueOr({}), sort);
                  return result;
              })
        : std::make_shared<ListingJob>(m_reply, key, m_showHidden, m_sort, std::move(base));
    // Shared by all batches of this job, so that once one of them has found the wanted item the
    // later ones stop looking for it.
    auto pending = std::make_shared<std::optional<QString>>(selecting);
    // A weak pointer, so that the handler does not itself keep the job alive; applyPartial() drops
    // a batch whose job is gone.
    std::weak_ptr<ListingJob> weakJob = job;
    ListingJob::PartialHandler partial;
    if (isNew) {
        partial = [this, generation, weakJob, pending](ListingUpdate update) {
            applyPartial(generation, weakJob.lock(), pending, std::move(update));
        };
    }
    job->start(
        std::move(partial),
        [this, generation, key, isNew, selecting, then, sortAtStart](ListingJob::Result result) {
            applyResult(generation, key, isNew, selecting, then, sortAtStart, std::move(result));
        });
    // A new listing waits a moment so that a fast folder is shown without an empty step between; a reload keeps
    // the old rows meanwhile, and of a long folder it does not wait at all (it cannot come in time).
    const bool longFolder = !isNew && m_views.model()->allItems().size() > syncLimit;
    if (auto result = job->wait(longFolder ? std::chrono::milliseconds(0) : listingWait)) {
        applyResult(generation, key, isNew, selecting, then, sortAtStart, std::move(*result));
        return;
    }
    // Set only when the wait brought no result. Until then applyPartial() turns batches away,
    // because their job is not m_loading.
    m_loading = job;
    m_loadingKey = key;
    if (isNew) {
        // Putting up the empty list under the new key also sets m_rowsKey, so the batches that
        // follow update the model instead of resetting it.
        setAllItems(ListingUpdate::plain({}, m_sort), key);
        showRows(std::nullopt, {}, false);
        m_showingReadProgress = true;
        m_progressText = m_results ? FilePanelTile::tr("Checking the items found…")
                                   : FilePanelTile::tr("Reading the folder…");
        m_panel.updateFooter();
    }
}

void PanelListing::applyPartial(quint64 generation, const std::shared_ptr<ListingJob> &job,
                                const std::shared_ptr<std::optional<QString>> &pending, ListingUpdate update)
{
    if (m_panel.isClosed() || generation != m_loadGeneration || !job || job != m_loading)
        return;
    const QSet<QString> previous = m_views.cursorName();
    // Taken now because the update is moved away in the next step, and the footer text needs the
    // number.
    const qsizetype count = update.items.size();
    setAllItems(std::move(update), m_loadingKey);
    // The rows the user looks at stay in place while the batch's rows come in around them.
    showRows(*pending, previous, true);
    if (*pending) {
        // showRows() falls back to another row when the name is not in the batch, so the cursor's
        // item is compared before the request counts as met. Until then every batch tries again.
        const FileItem *item = m_views.cursorItem();
        if (item && item->name == **pending)
            pending->reset();
    }
    m_showingReadProgress = true;
    m_progressText = FilePanelTile::tr("Reading the folder… %1 items").arg(QLocale().toString(count));
    m_panel.updateFooter();
}

void PanelListing::applyResult(quint64 generation, const QString &key, bool isNew,
                               const std::optional<QString> &selecting, const std::function<void()> &then,
                               const FileSort &sortAtStart, ListingJob::Result result)
{
    if (m_panel.isClosed() || generation != m_loadGeneration)
        return;
    const QSet<QString> previous = m_views.cursorName();
    m_loading.reset();
    // A failed reload leaves the old rows and m_shownKey in place. A failed new listing goes on
    // below with the items it has and reports the error in the footer.
    if (result.error && !isNew) {
        cannotReadAgain(*result.error, key, then);
        return;
    }
    if (m_showingReadFailure) {
        m_showingReadFailure = false;
        m_progressText.reset();
    }
    // m_shownKey names the last listing that was finished, while m_rowsKey names the one whose
    // rows are in the model, which may still be arriving in batches.
    m_shownKey = key;
    ListingUpdate update = std::move(result.update);
    // If the sort was changed during the read, a short list is put in the new order right here. A
    // long one is first shown in the order it was read, and resort() follows below.
    if (!(m_sort == sortAtStart) && update.items.size() <= syncLimit)
        update = ListingUpdate::plain(m_sort.apply(std::move(update.items)), m_sort);
    const bool needsSorting = !(m_sort == sortAtStart) && update.items.size() > syncLimit;
    // A new folder whose batches were shown keeps its scroll position as a reload does: the whole list is its last
    // batch.
    const bool batchesShown = m_rowsKey == key;
    setAllItems(std::move(update), key);
    if (m_showingReadProgress) {
        m_showingReadProgress = false;
        m_progressText.reset();
    }
    if (result.error)
        showReadError(*result.error);
    finishLoading(selecting, previous, !isNew, !isNew || batchesShown);
    if (needsSorting)
        resort();
    if (then)
        then();
    // Comes last, after the rows and the callback, since the new load may replace what was just
    // shown.
    if (m_reloadAfterLoading) {
        m_reloadAfterLoading = false;
        m_panel.load();
    }
}

void PanelListing::loadArchive(const std::optional<QString> &selecting, const std::function<void()> &then)
{
    // A folder read that is still running must not put its rows over those of the archive.
    cancelLoading();
    m_views.showPath(m_directory, archive(), results());
    const QSet<QString> previous = m_views.cursorName();
    const QString key = m_archive->address();
    const bool isNew = m_shownKey != key;
    m_shownKey = key;
    if (m_showingReadFailure || m_showingReadProgress) {
        m_showingReadFailure = false;
        m_showingReadProgress = false;
        m_progressText.reset();
    }
    // The entries are already in memory, so there is no job and no partial list: the rows are
    // complete when this returns.
    setAllItems(ListingUpdate::plain(m_archive->items(m_showHidden, m_sort), m_sort), key);
    finishLoading(selecting, previous, !isNew, !isNew);
    if (then)
        then();
}

void PanelListing::showArchiveEntries(std::shared_ptr<const ArchiveEntries> entries, const QSet<QString> &chosen)
{
    // Needs an open archive, as m_archive is used without a check. The cursor goes to the topmost
    // of the chosen names that is listed.
    m_archive->entries = std::move(entries);
    setAllItems(ListingUpdate::plain(m_archive->items(m_showHidden, m_sort), m_sort));
    showRows(std::nullopt, chosen, false);
}

void PanelListing::setAllItems(ListingUpdate update, const std::optional<QString> &key, bool sameItems)
{
    // Remembered before the model changes, as a starting hint for rowOfName() when the cursor's
    // item is looked up in the new rows.
    if (const int row = m_views.cursorRow(); row >= 0)
        m_cursorHint = row;
    // Raised before the filter is asked, so that an index build started below carries the new
    // version and one for the old items is dropped when it arrives.
    ++m_listingVersion;
    m_marks.listingChanged(sameItems);
    m_views.listingChanged();
    // The index and the matches hold positions in the list, so even a mere change of order makes
    // them useless.
    m_filterIndex.reset();
    m_indexing = false;
    m_matched.reset();
    m_matching = false;
    // The filter's matches in the new list when they are at hand (otherwise the list shows whole until they are).
    Filtered matches = filtered(m_filterText, update.items);
    std::optional<std::vector<qint32>> shown = matches.ready ? std::move(matches.shown) : std::nullopt;
    // While this differs from m_filterText the rows do not yet reflect the filter; catchUpRows()
    // goes by that difference.
    m_shownFilter = matches.ready ? m_filterText : QString();
    FileListModel *model = m_views.model();
    if (key && key != m_rowsKey) {
        m_rowsKey = key;
        m_anchorBeforeChange.reset();
        model->reset(std::move(update), std::move(shown), showsParentRow());
    } else {
        // Has to be taken before the update moves the rows; showRows() picks it up afterwards and
        // uses it once.
        m_anchorBeforeChange = m_views.scrollAnchor();
        model->update(std::move(update), std::move(shown), showsParentRow());
    }
}

void PanelListing::finishLoading(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                                 bool reload, bool keepingScroll)
{
    if (TileHost *host = m_panel.host())
        host->tileDidShowLocation(m_panel.id());
    // Details of the previous rows are dropped first; the free space and the Git state are asked
    // for again around showRows().
    m_details.clear();
    m_views.applyView();
    m_details.refreshAvailableSpace();
    // A reload keeps the widths, so the footer does not jump each time the folder changes on disk.
    if (!reload)
        m_views.footer()->resetWidths();
    showRows(selecting, previouslySelected, keepingScroll);
    startWatching();
    m_details.refreshGit();
}

void PanelListing::cannotReadAgain(const Error &error, const QString &folder, const std::function<void()> &then)
{
    if (error.code() == ENOENT || error.code() == ENOTDIR) {
        m_showingReadFailure = false;
        // The folder is gone: the panel moves to the nearest folder above it that is there, once it is found off
        // the main thread, unless it moved elsewhere meanwhile.
        const quint64 generation = m_loadGeneration;
        Background::run(
            m_reply, [folder] { return FileProbe::nearestFolder(parentOf(folder), 0.25); },
            [this, folder, generation, then](QString candidate) {
                if (m_panel.isClosed())
                    return;
                // The search for a folder takes time, so the move is made only if no other load
                // began, no archive was opened and the panel is still at the lost folder. The
                // callback further down runs even when the move is skipped, but not for a closed
                // panel.
                if (generation == m_loadGeneration && !m_archive && m_directory == folder) {
                    m_panel.navigate(candidate, std::nullopt, true);
                    const QString text = FilePanelTile::tr("“%1” is no longer there.")
                                             .arg(NativePath::displayText(lastComponent(folder)));
                    // Set after navigating, because the loading code writes to the same text.
                    m_progressText = text;
                    m_panel.updateFooter();
                    QPointer<FilePanelTile> self(&m_panel);
                    QTimer::singleShot(4000, &m_panel, [self, text] {
                        // After four seconds the message is removed only if it is still the one
                        // shown; a newer text stays.
                        if (self && self->progressText() == text)
                            self->setProgressText(std::nullopt);
                    });
                }
                if (then)
                    then();
            });
        return;
    }
    m_showingReadFailure = true;
    m_progressText = FilePanelTile::tr("The folder can't be read: %1").arg(error.text());
    m_panel.updateFooter();
    if (then)
        then();
}

void PanelListing::showReadError(const Error &error)
{
    // The panel shows the empty listing; the footer says why, until a later listing succeeds.
    m_showingReadFailure = true;
    m_progressText = FilePanelTile::tr("The folder can't be read: %1").arg(error.text());
}

void PanelListing::startWatching()
{
    // A reload of the same folder keeps its watcher.
    if (m_watcher && m_watcher->folder() == m_directory)
        return;
    QPointer<FilePanelTile> self(&m_panel);
    auto *created = new FolderWatcher(
        m_directory, m_views.model()->allItems().size(),
        [self] {
            // The watcher can ask after the panel is gone, so the panel is held by a QPointer. The
            // answer is true only while the panel can be seen: visible, in an exposed window that
            // is not minimized.
            if (!self)
                return false;
            const QWindow *window = self->window()->windowHandle();
            return self->isVisible() && window && window->isExposed()
                && !(window->windowStates() & Qt::WindowMinimized);
        },
        [self] {
            if (self)
                self->load();
        },
        &m_panel);
    if (m_watcher) {
        m_watcher->stop();
        // Deleted through the event loop, because this code can be running inside the old
        // watcher's own call to load().
        m_watcher->deleteLater();
    }
    m_watcher = created;
}

// Filter and rows -----------------------------------------------------------------------------------------------

void PanelListing::setFilter(const QString &text)
{
    const QSet<QString> remembered = m_views.cursorName();
    if (const FileItem *item = m_views.cursorItem())
        m_cursorListingIndex = m_views.model()->listingIndex(*item);
    m_filterText = text;
    showRows(std::nullopt, remembered, false);
}

void PanelListing::catchUpRows()
{
    if (m_sortPending) {
        // A key came before the background sort: the order it acts on is made here, and the late one is dropped.
        ++m_sortGeneration;
        m_sortPending = false;
        const QSet<QString> previous = m_views.cursorName();
        setAllItems(ListingUpdate::reordering(m_sort.apply(m_views.model()->allItems()), m_sort,
                                              m_views.model()->listingNumber()),
                    std::nullopt, true);
        showRows(std::nullopt, previous, false);
        m_panel.setProgressText(std::nullopt);
    }
    // The text matches once the rows went through the filter; only then is there nothing left to
    // do.
    if (m_filterText == m_shownFilter)
        return;
    // Makes filtered() work on the main thread for this one call, even for a long list, so the
    // rows are right when this returns.
    m_filterNow = true;
    setFilter(m_filterText);
    m_filterNow = false;
}

PanelListing::Filtered PanelListing::filtered(const QString &text)
{
    return filtered(text, m_views.model()->allItems());
}

PanelListing::Filtered PanelListing::filtered(const QString &text, const FileItems &all)
{
    // Without a filter text no index is built and no pass is started.
    if (text.isEmpty())
        return {};
    auto matches = [&](const FilterIndex &index) {
        std::vector<qint32> shown;
        const QList<qsizetype> found = index.matches(text);
        shown.reserve(size_t(found.size()));
        for (const qsizetype at : found)
            shown.push_back(qint32(at));
        return Filtered{ true, std::move(shown) };
    };
    // An index is kept for the whole listing, so typing further letters searches it again without
    // collecting the names anew.
    if (m_filterIndex && m_filterIndex->count() == all.size()) {
        if (all.size() <= syncLimit || m_filterNow)
            return matches(*m_filterIndex);
        // A pass over a long listing's names would hold the main thread too: the matches are found in the
        // background, and the rows shown meanwhile stay as they are.
        if (m_matched && m_matched->text == text)
            return Filtered{ true, m_matched->shown };
        // One pass runs at a time. If "a" is being searched when "ab" is typed, no second pass
        // starts; the reply for "a" calls setFilter() with "ab", which does not fit the stored
        // matches and so starts the next pass.
        if (!m_matching) {
            m_matching = true;
            const quint64 version = m_listingVersion;
            Background::run(
                m_reply,
                [index = m_filterIndex, text] {
                    Matches found{ text, {} };
                    const QList<qsizetype> at = index->matches(text);
                    found.shown.reserve(size_t(at.size()));
                    for (const qsizetype place : at)
                        found.shown.push_back(qint32(place));
                    return found;
                },
                [this, version](Matches found) {
                    m_matching = false;
                    if (m_panel.isClosed() || version != m_listingVersion)
                        return;
                    m_matched = std::move(found);
                    // The text may have changed meanwhile: its matches are asked for again then.
                    if (!m_filterText.isEmpty())
                        setFilter(m_filterText);
                });
        }
        return Filtered{ false, {} };
    }
    auto names = [](const FileItems &items) {
        QStringList list;
        list.reserve(items.size());
        for (const FileItem &item : items)
            list.append(item.name);
        return list;
    };
    if (all.size() <= syncLimit || m_filterNow) {
        m_filterIndex = std::make_shared<const FilterIndex>(names(all));
        return matches(*m_filterIndex);
    }
    // A scan of a long listing would hold the main thread: its index is built in the background and the rows
    // are shown through it once it is ready.
    if (!m_indexing) {
        m_indexing = true;
        const quint64 version = m_listingVersion;
        // The worker gets its own copy of the list, since the model may change on the main thread
        // meanwhile.
        Background::run(
            m_reply, [items = all, names] { return std::make_shared<const FilterIndex>(names(items)); },
            [this, version](std::shared_ptr<const FilterIndex> index) {
                if (m_panel.isClosed() || version != m_listingVersion)
                    return;
                m_indexing = false;
                m_filterIndex = std::move(index);
                if (!m_filterText.isEmpty())
                    setFilter(m_filterText);
            });
    }
    return Filtered{ false, {} };
}

void PanelListing::showRows(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                            bool keepingScroll)
{
    FileListModel *model = m_views.model();
    // Taken out of the member, so that an anchor of one change is never used for a later one.
    std::optional<PanelViews::Anchor> anchor = std::exchange(m_anchorBeforeChange, std::nullopt);
    if (!keepingScroll)
        anchor.reset();
    else if (!anchor)
        anchor = m_views.scrollAnchor();
    if (const int current = m_views.cursorRow(); current >= 0)
        m_cursorHint = current;
    model->setFilterText(m_filterText);
    Filtered result = filtered(m_filterText);
    // If the matches are not ready, the model keeps the rows it has, and the background reply
    // calls setFilter() to come here again.
    if (result.ready) {
        model->setShown(std::move(result.shown), showsParentRow());
        m_shownFilter = m_filterText;
    }
    m_views.showFilter(m_filterText);
    m_marks.keepListed();
    int row = -1;
    const std::optional<qsizetype> listingIndex = std::exchange(m_cursorListingIndex, std::nullopt);
    // The cursor's row is sought in this order: the requested name, the remembered place in the
    // listing, the remembered names, and at last the first row.
    if (selecting)
        row = model->rowOfName(*selecting, m_cursorHint);
    if (row < 0 && listingIndex) {
        const int found = model->rowOfListingIndex(*listingIndex);
        const FileItem *item = model->item(found);
        // The place counts only if a remembered name is found there, because the list may have
        // changed since it was noted.
        if (item && previouslySelected.contains(item->name))
            row = found;
    }
    if (row < 0) {
        // A QSet has no fixed order, so the smallest row wins: names found at rows 7 and 3 put the
        // cursor on row 3.
        for (const QString &name : previouslySelected) {
            const int found = model->rowOfName(name, m_cursorHint);
            if (found >= 0 && (row < 0 || found < row))
                row = found;
        }
    }
    if (row < 0) {
        if (m_views.rowCount() == 0) {
            m_views.table()->selectionModel()->clear();
            m_panel.updateFooter();
            return;
        }
        row = 0;
    }
    m_views.setCursorRow(row);
    const FileItem *item = model->item(row);
    // The old scroll position is restored only if the cursor is still on the same item, or on the
    // first row when there was none before. Otherwise the view scrolls to the cursor.
    const bool sameItem = previouslySelected.isEmpty() ? row == 0
                                                       : (item && previouslySelected.contains(item->name));
    if (anchor && !selecting && sameItem)
        m_views.restoreScroll(*anchor);
    else
        m_views.scrollInstantly(row);
    m_panel.updateFooter();
}

// Sort and hidden items -----------------------------------------------------------------------------------------

void PanelListing::setSort(const FileSort &sort)
{
    m_sort = sort;
    resort();
}

void PanelListing::resort()
{
    const FileItems &all = m_views.model()->allItems();
    if (all.size() <= syncLimit) {
        // Also outdates a background sort begun when the list was longer or another order was
        // wanted.
        ++m_sortGeneration;
        m_sortPending = false;
        const QSet<QString> previous = m_views.cursorName();
        setAllItems(ListingUpdate::reordering(m_sort.apply(all), m_sort, m_views.model()->listingNumber()));
        showRows(std::nullopt, previous, false);
        return;
    }
    const quint64 generation = ++m_sortGeneration;
    const quint64 version = m_listingVersion;
    // The worker sorts by this copy, and the reply counts only if it is still the wanted order
    // when it arrives.
    const FileSort wanted = m_sort;
    m_panel.setProgressText(FilePanelTile::tr("Sorting…"));
    // Lets catchUpRows() sort at once if a key comes before the reply.
    m_sortPending = true;
    Background::run(
        m_reply,
        [items = all, wanted, number = m_views.model()->listingNumber()] {
            return ListingUpdate::reordering(wanted.apply(items), wanted, number);
        },
        [this, generation, version, wanted](ListingUpdate sorted) {
            if (m_panel.isClosed() || generation != m_sortGeneration || version != m_listingVersion
                || !(wanted == m_sort))
                return;
            m_sortPending = false;
            const QSet<QString> previous = m_views.cursorName();
            // The same items in another order: their marks stand.
            setAllItems(std::move(sorted), std::nullopt, true);
            showRows(std::nullopt, previous, false);
            m_panel.setProgressText(std::nullopt);
        });
}

void PanelListing::setShowHidden(bool show)
{
    if (show == m_showHidden)
        return;
    m_showHidden = show;
    // The key of a folder does not contain this flag, so load() treats the change as a reload, and
    // the cursor's item is looked for again among the new rows.
    m_panel.load();
}
