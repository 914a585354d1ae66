#pragma once

#include "Config/PanelView.h"
#include "Config/Theme.h"
#include "Files/FileItem.h"
#include "PanelColors.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

struct ArchiveLocation;
struct SearchListing;
class ColumnUpdater;
class FileGridView;
class FileItemDelegate;
class FileListModel;
class FilePanelTile;
class FileTableView;
class PanelFooter;
class PathLabel;
class QLabel;

// The widgets of a file panel over its one model: the path line and the filter label at the top, the table and
// the grid over the same rows, the footer below. It keeps which of table and grid shows (the view mode, with
// thumbnails chosen from the listing in automatic mode), the theme's colours, the cursor row and scrolling.
class PanelViews
{
public:
    // Builds the views into `panel`, laid out, for the folder `directory`.
    PanelViews(FilePanelTile &panel, QPointer<QObject> reply, const QString &directory,
               PanelView view);

    FileListModel *model() const { return m_model; }
    // What makes the costly columns (details, folder sizes, Git, thumbnails) for the rows shown.
    ColumnUpdater *updater() const { return m_updater; }
    FileItemDelegate *delegate() const { return m_delegate; }
    FileTableView *table() const { return m_table; }
    FileGridView *grid() const { return m_grid; }
    PathLabel *pathLabel() const { return m_pathLabel; }
    QLabel *filterLabel() const { return m_filterLabel; }
    PanelFooter *footer() const { return m_footer; }

    // The rows (the parent row counts) and the cursor's, -1 for none; moving it selects that row alone.
    int rowCount() const;
    int cursorRow() const;
    void setCursorRow(int row);
    const FileItem *cursorItem() const;
    // The cursor item's name, none on the parent row or without a cursor.
    QSet<QString> cursorName() const;

    PanelView view() const { return m_view; }
    void setView(PanelView view) { m_view = view; }
    // Whether the grid shows instead of the table (the brief list or thumbnails).
    bool gridShown() const { return m_view == PanelView::Brief || m_showsThumbnails; }
    // Shows table or grid for the view mode and the columns the settings choose. In automatic mode a listing of
    // pictures shows thumbnails; a long listing is looked at in the background and the view follows then.
    void applyView();
    // The listing changed: an answer about thumbnails for the one before is dropped.
    void listingChanged() { ++m_listingVersion; }

    // Where the table's first visible row is, by item, to come back to after the rows change.
    struct Anchor
    {
        std::optional<QString> name;
        int offset = 0;
        int row = -1;
    };
    std::optional<Anchor> scrollAnchor() const;
    void restoreScroll(const Anchor &anchor);
    // Brings `row` into view at once, in the table or the grid.
    void scrollInstantly(int row);

    // The filter label: "Filter: …", hidden without a filter.
    void showFilter(const QString &text);
    // The path line: the folder (the home folder as "~", with the Git branch), the archive's path and folder, or
    // the title of the search results.
    void showPath(const QString &directory, const ArchiveLocation *archive, const SearchListing *results);
    // The theme's colours (none: the desktop's), fonts and row height.
    void applyTheme(const std::optional<Theme> &theme);

    // The grid's thumbnails: the cached image of an item, and asking for the ones drawn without one.
    QImage thumbnail(const FileItem &item) const;
    void requestThumbnails(const QList<const FileItem *> &items);

private:
    bool automaticThumbnails(bool automatic);
    int thumbnailSize() const;

    FilePanelTile &m_panel;
    QPointer<QObject> m_reply;
    FileListModel *m_model = nullptr;
    ColumnUpdater *m_updater = nullptr;
    FileItemDelegate *m_delegate = nullptr;
    FileTableView *m_table = nullptr;
    FileGridView *m_grid = nullptr;
    PathLabel *m_pathLabel = nullptr;
    QLabel *m_filterLabel = nullptr;
    PanelFooter *m_footer = nullptr;
    PanelColors m_colors;
    PanelView m_view = PanelView::Automatic;
    bool m_showsThumbnails = false;
    quint64 m_viewGeneration = 0;
    quint64 m_listingVersion = 0;
};
