#pragma once

#include "Tiles/Tile.h"

#include "Config/Command.h"
#include "Config/PanelView.h"
#include "Config/UserCommand.h"
#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "Panel/Archives/ArchivePanel.h"
#include "Tiles/TileHost.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The file-panel tile: one folder listed in a table (or a grid), with a cursor, marks apart from the cursor,
// type-to-filter, a path label and a footer. It lists off the main thread and reaches its window only through
// its host. The tile composes its parts: the views (PanelViews) and their header (PanelColumns), what is listed
// (PanelListing), where the panel goes (PanelNavigation), the marks and the selection (MarkSet), what else is
// read about the folder (PanelDetails), what follows the cursor (PanelPreview), the keys (PanelKeys) and the file
// work (PanelCommander).
struct ArchiveLocation;
struct SearchListing;
class SearchCriteria;
class SearchResult;
class FileGridView;
class FileListModel;
class FileTableView;
class FolderWatcher;
class PanelFooter;
class QKeyEvent;

class FilePanelTile : public Tile, public ArchivePanel
{
    Q_OBJECT

public:
    // What the quick-view tiles show for the item under the cursor.
    struct QuickViewTarget
    {
        std::optional<QString> path; // none inside an archive and with no item
        std::optional<QString> title;
        std::optional<QString> note;
    };

    // A panel on `directory` (lossless path form) with its sort (none: by name, ascending) and view (none:
    // automatic). It builds its views and starts listing at once. Never fails: a folder that cannot be read
    // shows why.
    FilePanelTile(const TileID &id, const QString &directory, std::optional<FileSort> sort = {},
                  std::optional<PanelView> view = {}, TileHost *host = nullptr, QWidget *parent = nullptr);
    ~FilePanelTile() override;

    TileState::Kind kind() const override { return TileState::Kind::FilePanel; }
    TileID id() const override { return m_id; }
    QString directory() const override;
    TileState state() const override;
    void focus() override;
    void close() override;

    // The text the address bar shows: the folder, or inside an archive the archive's path and the inner folder.
    QString address() const;

    // Reloads what the panel shows, putting the cursor on `selecting` (an item name) when given and running
    // `then` once the listing is shown.
    void load(const std::optional<QString> &selecting = {}, std::function<void()> then = {});
    // Shows `folder`, selecting the named item once listed; records the move in the back history (and the folder
    // history when `recording`), then tells the window.
    void navigate(const QString &folder, const std::optional<QString> &selecting = {}, bool recording = true);
    // Shows an address: a folder, a file in its folder (an archive entered), or the nearest existing ancestor of
    // a missing path. False, and nothing changed, when nothing of it can be shown.
    bool open(const QString &address);

    // Opens the folder-history popover, anchored at `anchor` (a toolbar button) or the path line; choosing a
    // folder navigates there.
    void showFolderHistory(QWidget *anchor = nullptr);
    // Adds the panel's folder to the favourites and says so in the footer for 2 seconds.
    void addToFavorites();
    // The path line at the top (the popovers' anchor).
    QWidget *pathLabel() const;
    // The folder inside an archive that the panel shows; none while it shows a plain folder. `directory` is then
    // the folder that holds the (outermost) archive file.
    const ArchiveLocation *archive() const override;
    // Lists the archive at `path` (a file, or an item of the archive shown) off the main thread and shows its
    // `folder` ("" for the root; a path through an inner archive enters that one too), with the cursor on
    // `selecting`, then runs `then`. Meanwhile the panel shows what it showed, with "Opening …" in the footer. An
    // encrypted archive is refused with an alert; a file that cannot be read as an archive is opened with its
    // application instead.
    void enterArchive(const QString &path, const QString &folder = {}, const std::optional<QString> &selecting = {},
                      std::function<void()> then = {});
    // Shows another folder of a listed archive; the archive is not read again.
    void showArchive(const ArchiveLocation &location, const std::optional<QString> &selecting = {});
    // Reads the archive file `archivePath` again when the panel shows it, keeps the cursor on its item and shows
    // `status` in the footer for three seconds.
    void rereadArchive(const QString &archivePath, const QString &status) override;

    // The search results the panel shows in place of a folder; none while it shows a folder or an archive.
    const SearchListing *searchResults() const;
    // Lists search hits of `folder` (those inside archives are left out, and a toast says how many), with the
    // cursor on the first; the place left is recorded in the back history.
    void showSearchResults(const QList<SearchResult> &results, const SearchCriteria &criteria, const QString &folder);
    // Follows a renamed hit, so that it keeps its place in the search results shown.
    void renameSearchResult(const QString &from, const QString &to);

    // Carries out a panel command; false when the panel does not handle it. The file commands go to the panel's
    // PanelCommander, what neither handles to `installedCommands`.
    bool perform(Command command);
    // The commands of what the panel's maker installed on it (its menus, the clipboard), asked for a command
    // that neither the panel nor its commander carries out; false when it does not carry it out either.
    std::function<bool(Command)> installedCommands;
    // The window, while it exists.
    TileHost *host() const override { return m_host.get(); }
    // The window's settings; the defaults for a panel alone.
    const VennadelConfig &config() const;
    // True once the tile was closed: what its background work answers afterwards is dropped.
    bool isClosed() const;
    QWidget *widget() override { return this; }
    // Lists the folder again unless an item is being renamed in it.
    void reloadAfterChange() override;
    // Opens files on disk in the configured text editor (the commander's).
    void editFiles(const QStringList &files) override;
    // True only when no filter text is typed, no rename is in progress and the panel's list has the keyboard.
    bool takesPlainKeys() const;
    // Whether the panel's history has a place to go back (or `forward`) to.
    bool canGoBack(bool forward = false) const;

    // The marked items in listing order, else the item under the cursor (never the parent row); empty when
    // there is neither.
    FileItems selectedItems() const;
    // The paths of the marked items.
    QSet<QString> marked() const;
    // Replaces the marks with the items at `paths`.
    void setMarks(const QSet<QString> &paths);
    void invertMarks();
    // Marks (true) or unmarks every item with the extension of the item under the cursor.
    void selectSameExtension(bool selecting);
    // Opens the sheet that marks or unmarks the items matching a mask.
    void showMaskSelection(bool selecting);

    FileSort sort() const;
    void apply(const FileSort &sort);
    PanelView panelView() const;
    void setView(PanelView view);
    bool showHidden() const;
    void setShowHidden(bool show);

    QuickViewTarget quickViewTarget() const;
    // None while the panel shows the inside of an archive.
    std::optional<UserCommand::Context> userCommandContext() const;

    // Takes the current theme's colours, fonts and row height from the host's settings and redraws.
    void applyTheme();
    // Rebuilds the columns from the host's settings, with their saved widths.
    void rebuildColumns();
    // Reads the folder's Git status again in the background (unless off in the settings).
    void refreshGit();
    // A text the footer shows instead of its counts while set.
    void setProgressText(const std::optional<QString> &text) override;
    void updateFooter();

    // Every key that reaches the panel: the filter's Escape and Delete, the command map, the user commands, the
    // arrow keys, then type-to-filter. True when the panel consumed the key.
    bool handle(QKeyEvent *event);
    // The type-to-filter text; setting it keeps the cursor on its item while that item still matches.
    QString filterText() const;
    void setFilter(const QString &text);
    // Whether row 0 is the parent row "..".
    bool showsParentRow() const;
    // The cursor's row (the parent row counts), -1 for none; moving it selects that row alone.
    int cursorRow() const;
    void setCursorRow(int row);
    // A press with Shift (marks from the cursor to `row`) or Ctrl (toggling: flips the row's mark).
    void click(int row, bool toggling);
    // Measures a folder's size in the background.
    void measure(const FileItem &item);
    // True while a listing runs.
    bool isLoading() const;
    std::optional<QString> progressText() const override;

    // The views, for the window and for tests.
    FileListModel *model() const;
    FileTableView *tableView() const;
    FileGridView *gridView() const;
    PanelFooter *footer() const;
    FolderWatcher *watcher() const;
    QString pathText() const;
    QString filterLabelText() const;

private:
    struct Private;

    TileID m_id;
    WeakTileHost m_host;
    std::unique_ptr<Private> d;
};
