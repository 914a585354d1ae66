#pragma once

#include "Tiles/Tile.h"

#include "Config/ViewerPlacement.h"
#include "Tiles/TileHost.h"
#include "Tools/TextFile.h"

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QToolButton;
class TextViewerView;
class ViewerDocument;
class ViewerFindBar;

// A read-only text file of any size in a tile or a viewer window: a header with the path, the line and size
// summary and the Find, Follow and placement buttons, a find bar hidden until needed, and the text view. The
// file is opened, indexed, searched and watched in the background (ViewerDocument); a file that grows is
// followed like `tail -f` in follow mode, one that is truncated or replaced is shown anew, one that is deleted
// keeps its text under "Deleted".
//
// The same object moves between a tile and a viewer window: the host moves it and sets `placement`; the tile
// only shows the matching placement button and calls `onTogglePlacement`.
class ViewerTile : public Tile
{
    Q_OBJECT

public:
    ViewerTile(const TileID &id, const QString &path, bool follow, const QString &displayPath = {},
               TileHost *host = nullptr, QWidget *parent = nullptr);
    ~ViewerTile() override;

    TileState::Kind kind() const override { return TileState::Kind::Viewer; }
    TileID id() const override { return m_id; }
    QString directory() const override;
    TileState state() const override;
    void focus() override;
    void close() override;

    QString path() const { return m_path; }
    QString displayPath() const { return m_displayPath; }
    void setDisplayPath(const QString &displayPath);
    TileHost *host() const { return m_host.get(); }
    void setHost(TileHost *host) { m_host = WeakTileHost(host); }
    ViewerPlacement placement() const { return m_placement; }
    void setPlacement(ViewerPlacement placement);
    bool follows() const { return m_follows; }
    void setFollows(bool follows);

    // Called by the placement button.
    std::function<void()> onTogglePlacement;
    // Called when Escape closes a viewer that has no host (a viewer window).
    std::function<void()> onRequestClose;

    // Shows the path (the display path, else the file's path with the home folder as "~").
    void showPath();
    // Shows the placement button for the current placement.
    void updatePlacementButton();
    // Stops watching the file (the window that closes for good also cancels the indexing and the search).
    void stopWatching();
    void showFind();
    void hideFind();
    // Finds the find field's text from the selection (or the top line) on, with wrapping; opens the find bar when
    // the field is empty.
    void find(bool backward);
    // Hides the find bar when shown; else closes the viewer through its host, or asks its window to.
    void escape();

    TextViewerView *textView() const { return m_textView; }
    ViewerDocument *document() const { return m_document; }
    // The find bar, made hidden when first asked for.
    ViewerFindBar *findBar();
    QLabel *pathLabel() const { return m_pathLabel; }
    QLabel *infoLabel() const { return m_infoLabel; }
    QToolButton *followButton() const { return m_followButton; }
    QToolButton *findButton() const { return m_findButton; }
    QToolButton *placementButton() const { return m_placementButton; }
    QHBoxLayout *headerLayout() const { return m_header; }

private:
    void allowPainting();
    void updateInfo();
    void findAgainFromAnchor();
    void run(const QString &text, int64_t from, bool backward, bool wraps);
    void found(std::optional<TextFile::ByteRange> match, bool fromOtherEnd);
    void indexGrew();

    TileID m_id;
    QString m_path;
    QString m_displayPath;
    WeakTileHost m_host;
    ViewerPlacement m_placement = ViewerPlacement::Tile;
    bool m_follows = false;
    bool m_closed = false;
    int64_t m_findAnchor = 0;
    ViewerDocument *m_document = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_header = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QToolButton *m_findButton = nullptr;
    QToolButton *m_followButton = nullptr;
    QToolButton *m_placementButton = nullptr;
    ViewerFindBar *m_findBar = nullptr;
    TextViewerView *m_textView = nullptr;
};
