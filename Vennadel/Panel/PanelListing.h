#pragma once

#include "Base/Error.h"
#include "Files/ArchiveLocation.h"
#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "ListingJob.h"
#include "SearchListing.h"

#include <QPointer>
#include <QSet>
#include <QString>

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
    // Forgets the filter text without showing anything yet (a new folder is about to be listed).
    void clearFilter() { m_filterText.clear(); }
    // Whether row 0 is the parent row "..".
    bool showsParentRow() const;
    // Whether the rows shown are not yet those of the listing's sort and filter (a long listing is sorted, or its
    // filter's index built, in the background).
    bool rowsPending() const { return m_sorting || (m_indexing && !m_filterText.isEmpty()); }
    // Called each time rows are shown.
    std::function<void()> onRowsShown;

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
                      const std::shared_ptr<std::optional<QString>> &pending, const FileItems &items);
    void applyResult(quint64 generation, const QString &key, bool isNew, const std::optional<QString> &selecting,
                     const std::function<void()> &then, const FileSort &sortAtStart, ListingJob::Result result);
    void loadArchive(const std::optional<QString> &selecting, const std::function<void()> &then);
    // Hands a new listing to the model; `sameItems` when only its order changed.
    void setAllItems(FileItems items, bool sameItems = false);
    Filtered filtered(const QString &text);
    void showRows(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                  bool keepingScroll);
    void finishLoading(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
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
    bool m_showingReadProgress = false;
    bool m_showingReadFailure = false;
    std::optional<QString> m_progressText;

    // Where the cursor was before the rows changed, and the cursor item's place in the listing while only the
    // filter changes.
    int m_cursorHint = -1;
    std::optional<qsizetype> m_cursorListingIndex;
    quint64 m_listingVersion = 0;
    quint64 m_sortGeneration = 0;
    bool m_sorting = false;

    QString m_filterText;
    std::shared_ptr<const FilterIndex> m_filterIndex;
    bool m_indexing = false;

    FolderWatcher *m_watcher = nullptr;
};
