#pragma once

#include "Files/ArchiveLocation.h"
#include "Layout/NavigationHistory.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SearchCriteria;
class SearchResult;
class FilePanelTile;
class MarkSet;
class PanelListing;
class PanelViews;

// Where a file panel goes: into a folder, an archive or search results and out to the parent again, back and forward through its
// own history, to a typed address (a folder, a file in its folder, a path through an archive, the nearest folder
// that exists), and what opening a row does. Archives are listed off the main thread and shown like folders.
class PanelNavigation
{
public:
    PanelNavigation(FilePanelTile &panel, PanelViews &views, PanelListing &listing, MarkSet &marks,
                    QPointer<QObject> reply);

    // See the FilePanelTile functions of the same names.
    void navigate(const QString &folder, const std::optional<QString> &selecting, bool recording);
    bool open(const QString &address);
    void enterArchive(const QString &path, const QString &folder, const std::optional<QString> &selecting,
                      std::function<void()> then);
    void showArchive(const ArchiveLocation &location, const std::optional<QString> &selecting);
    void rereadArchive(const QString &archivePath, const QString &status);
    void showSearchResults(const QList<SearchResult> &results, const SearchCriteria &criteria, const QString &folder);

    // Opens a row: enters a folder or an archive, goes to the parent from the parent row, else opens the file.
    void openRow(int row);
    void goToParent();
    // Goes back (or `forward`) in the panel's history; a beep at its end.
    void goBack(bool forward);
    // Whether the history has a place that way.
    bool canGoBack(bool forward) const { return forward ? m_history.canGoForward() : m_history.canGoBack(); }

private:
    // Where an address leads, found off the main thread: a folder (with an item to select), or an archive file
    // on the way and the folder inside it.
    struct Destination
    {
        QString folder;
        std::optional<QString> selecting;
        std::optional<QString> archive;
        QString inner;
    };
    static Destination resolve(const QString &path);
    static std::optional<Destination> throughArchive(const QString &path);
    // Goes where `find` leads once it is found off the main thread, unless the panel moved meanwhile.
    void goWhenFound(std::function<Destination()> find, bool recording);
    void openAsFile(const QString &name);

    FilePanelTile &m_panel;
    PanelViews &m_views;
    PanelListing &m_listing;
    MarkSet &m_marks;
    QPointer<QObject> m_reply;
    NavigationHistory m_history;
    quint64 m_archiveRequest = 0;
    // Counts the moves: the answer of a search for an address is dropped once the panel moved.
    quint64 m_moves = 0;
    // False while going back or forward into an archive: that move is not recorded again.
    bool m_recordingArchive = true;
};
