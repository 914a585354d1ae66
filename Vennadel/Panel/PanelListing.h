#pragma once

#include "Base/Error.h"
#include "Files/ArchiveLocation.h"
#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "ListingJob.h"
#include "PanelViews.h"
#include "SearchListing.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FilePanelTile;
class FilterIndex;
class FolderWatcher;
class MarkSet;
class PanelDetails;
class PanelViews;

// What a file panel lists and how the listing gets in: the folder (or the folder of an archive, or search results)
// with its sort, its hidden items and the type-to-filter text; the listing off the main thread, its batches, its
// errors and its reloads (one at a time, a change during one listing reloads once more after it); the filter's
// index; sorting again; the folder's watcher; and where the cursor and the scroll position go when the rows change.
class PanelListing
{
public:
    // Up to this many items the panel works through its listing at once on the main thread (filter index, sort,
    // marks, sizes); a longer listing is worked through in the background.
    static constexpr qsizetype syncLimit = 20000;
    // How long the main thread waits for a listing: long enough for a small folder to be shown in one step, short
    // enough to hold the window for less than a frame.
    static constexpr std::chrono::milliseconds listingWait { 10 };

    PanelListing(FilePanelTile &panel, PanelViews &views, MarkSet &marks, PanelDetails &details,
                 QPointer<QObject> reply, const QString &directory, const FileSort &sort,
                 bool showHidden);

    // The folder shown (lossless path form); inside an archive, the folder that holds the archive file.
    const QString &directory() const { return m_directory; }
    void setDirectory(const QString &directory);
    // The folder of an archive shown; none for a plain folder.
    const ArchiveLocation *archive() const { return m_archive ? &*m_archive : nullptr; }
    void setArchive(std::optional<ArchiveLocation> archive) { m_archive = std::move(archive); }
    // The archive shown was read again: its new entries are listed, the cursor on the first of `chosen` still
    // there.
    void showArchiveEntries(std::shared_ptr<const ArchiveEntries> entries, const QSet<QString> &chosen);
    // The folder, or the archive's path and its inner folder.
    QString address() const { return m_archive ? m_archive->address() : m_directory; }
    // The search results listed in place of the folder; none while a folder or an archive is.
    const SearchListing *results() const { return m_results ? &*m_results : nullptr; }
    void setResults(std::optional<SearchListing> results) { m_results = std::move(results); }
    // Follows a renamed hit, so that it keeps its place in the results.
    void renameResult(const QString &from, const QString &to);

    const FileSort &sort() const { return m_sort; }
    // Sorts the listing again (a long one in the background, "Sorting…" meanwhile).
    void setSort(const FileSort &sort);
    bool showHidden() const { return m_showHidden; }
    void setShowHidden(bool show);

    const QString &filterText() const { return m_filterText; }
    // Shows the rows matching `text`, the cursor staying on its item while that item still matches.
    void setFilter(const QString &text);
    // Shows the rows of the sort chosen and the filter typed now if they are still being made in the background (this
    // holds the main thread for a long listing): a key that acts on the rows acts on the ones the user asked for.
    void catchUpRows();
    // Forgets the filter text without showing anything yet (a new folder is about to be listed).
    void clearFilter() { m_filterText.clear(); }
    // Whether row 0 is the parent row "..".
    bool showsParentRow() const;

    // The text the footer shows instead of its counts (reading, failures, what others set).
    const std::optional<QString> &progressText() const { return m_progressText; }
    void setProgressText(const std::optional<QString> &text) { m_progressText = text; }

    // Lists what the panel shows again (see FilePanelTile::load).
    void load(const std::optional<QString> &selecting, std::function<void()> then);
    bool isLoading() const { return m_loading != nullptr; }
    // Counts the listings started; a request made for an older one may be dropped.
    quint64 loadGeneration() const { return m_loadGeneration; }
    FolderWatcher *watcher() const { return m_watcher; }
    // Where the cursor was before the rows last changed, to find its item again quickly.
    int cursorHint() const { return m_cursorHint; }

    // Stops listing and watching for good.
    void close();
    // Stops a listing that runs, as the panel goes.
    void cancel();

private:
    struct Filtered
    {
        bool ready = true;
        std::optional<std::vector<qint32>> shown;
    };

    void cancelLoading();
    void applyPartial(quint64 generation, const std::shared_ptr<ListingJob> &job,
                      const std::shared_ptr<std::optional<QString>> &pending, ListingUpdate update);
    void applyResult(quint64 generation, const QString &key, bool isNew, const std::optional<QString> &selecting,
                     const std::function<void()> &then, const FileSort &sortAtStart, ListingJob::Result result);
    void loadArchive(const std::optional<QString> &selecting, const std::function<void()> &then);
    // Hands a new list of the folder or archive folder `key` (none: the one shown) to the model: the rows are
    // reset for another folder than the one whose rows are shown, and change in ranges otherwise. `sameItems` when
    // only its order changed.
    void setAllItems(ListingUpdate update, const std::optional<QString> &key = std::nullopt, bool sameItems = false);
    Filtered filtered(const QString &text);
    Filtered filtered(const QString &text, const FileItems &all);
    void showRows(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                  bool keepingScroll);
    // `reload`: the footer keeps its widths; `keepingScroll`: the rows at the top stay there.
    void finishLoading(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected, bool reload,
                       bool keepingScroll);
    // A reload of `folder` failed: a folder that is gone gives way to the nearest one above it, any other
    // failure is told in the footer; `then` runs after.
    void cannotReadAgain(const Error &error, const QString &folder, const std::function<void()> &then);
    void showReadError(const Error &error);
    void startWatching();
    void resort();

    FilePanelTile &m_panel;
    PanelViews &m_views;
    MarkSet &m_marks;
    PanelDetails &m_details;
    QPointer<QObject> m_reply;

    QString m_directory;
    std::optional<ArchiveLocation> m_archive;
    std::optional<SearchListing> m_results;
    FileSort m_sort;
    bool m_showHidden = false;

    std::shared_ptr<ListingJob> m_loading;
    QString m_loadingKey;
    quint64 m_loadGeneration = 0;
    bool m_reloadAfterLoading = false;
    std::optional<QString> m_shownKey;
    // The listing key of the rows the model shows.
    std::optional<QString> m_rowsKey;
    // Where the table was scrolled before the last change of the rows, for showRows to keep.
    std::optional<PanelViews::Anchor> m_anchorBeforeChange;
    bool m_showingReadProgress = false;
    bool m_showingReadFailure = false;
    std::optional<QString> m_progressText;

    // Where the cursor was before the rows changed, and the cursor item's place in the listing while only the
    // filter changes.
    int m_cursorHint = -1;
    std::optional<qsizetype> m_cursorListingIndex;
    quint64 m_listingVersion = 0;
    quint64 m_sortGeneration = 0;
    // A sort of a long listing runs in the background; a key that comes first has it made at once.
    bool m_sortPending = false;

    QString m_filterText;
    std::shared_ptr<const FilterIndex> m_filterIndex;
    bool m_indexing = false;
    // The matches of a long listing, made in the background: of which text, and whether one is being made.
    struct Matches
    {
        QString text;
        std::vector<qint32> shown;
    };
    std::optional<Matches> m_matched;
    bool m_matching = false;
    // The filter text whose rows the model shows (empty: the whole listing), and whether its matches are found on
    // the main thread at once.
    QString m_shownFilter;
    bool m_filterNow = false;

    FolderWatcher *m_watcher = nullptr;
};
