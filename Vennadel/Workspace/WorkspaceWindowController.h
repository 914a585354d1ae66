#pragma once

#include "LiveWorkspace.h"
#include "TileFactory.h"
#include "TileRelations.h"
#include "ViewerPlacements.h"
#include "WindowActions.h"
#include "WindowKeys.h"
#include "WindowSessions.h"
#include "WindowWorkspaces.h"

#include "Support/Toast.h"
#include "Tiles/TileHost.h"

#include "Config/Command.h"
#include "Config/TileAction.h"
#include "Config/VennadelConfig.h"
#include "Layout/TileLayout.h"
#include "Sessions/Session.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class FilePanelTile;
struct Place;
class ToolbarTool;
class QLabel;
class QMainWindow;
class Tile;
class TilingView;
class TransferQueue;
class TransfersIndicator;
class TransfersPresenter;
class UndoStack;
class UserCommandRunner;
class ViewerWindowController;
class WorkspaceTabBar;
class WorkspaceToolbar;

// One workspace window: nine workspaces of tiles, one of them shown, laid out by a split tree and drawn by a
// tiling view. It is the host through which every tile reaches the rest of the application, and every road to a
// window action (keys, menu items, toolbar, tile buttons, the tour, tiles) ends in its perform().
//
// Workspaces live in three forms: the shown one, built ones that are hidden (their tiles stay alive) and saved
// ones of a restored session that were never shown (built on first use). The saved session lists all of them.
//
// The controller owns all of the window's state, on the main thread. Its responsibilities are carried out by
// helpers that hold nothing of their own: the keys and clicks (WindowKeys), the actions and menu commands
// (WindowActions), the tiles' construction (TileFactory), their relations by focus (TileRelations), the viewers'
// placements (ViewerPlacements), the saved session (WindowSessions) and the workspaces (WindowWorkspaces).
class WorkspaceWindowController : public QObject, public TileHost
{
    Q_OBJECT

public:
    // A folder the window was asked to show, with the item to select in it (empty for none).
    struct ShownFolder
    {
        QString folder;
        QString selectedItem;
        friend bool operator==(const ShownFolder &, const ShownFolder &) = default;
    };

    enum class WorkspaceForm { None, Shown, Stashed, Pending };

    // A window restored from `session`, or, when the session's shown workspace cannot be rebuilt (no tiles, or a
    // layout and tile map that disagree), with one file panel on `directory` (else the home folder) in it; the
    // session's other workspaces and names are kept either way.
    explicit WorkspaceWindowController(const VennadelConfig &config, const Session &session = {},
                                       QObject *parent = nullptr, const QString &directory = {});
    ~WorkspaceWindowController() override;

    QMainWindow *window() const { return m_window.get(); }
    const VennadelConfig &config() const override { return m_config; }
    // The window's workspaces and tiles as they are saved: the shown one in full, the others by number, those
    // never shown since the start exactly as they were read.
    Session session() const;

    // Shows a folder, or a file in its parent folder with the file selected: a file panel of the shown
    // workspace that shows that folder is focused, else a new one opens.
    void show(const QString &path);
    // Shows the folder that holds `path` with `path` selected.
    void showItem(const QString &path);
    // As show(), for a path known to be a folder (the file system is not asked).
    void showFolder(const QString &path);
    // Sends the target panel to `folder` (a panel inside an archive shows it like show()), focused, and brings the
    // window to the front.
    void openInActivePanel(const QString &folder);
    // Every folder the window was asked to show, in order.
    const QList<ShownFolder> &shownFolders() const { return m_shownFolders; }

    // Every road to a window action (keys, menu items, toolbar, tile buttons, the tour, tiles) ends here.
    void perform(TileAction action) override;
    // Whether a menu item carrying `action` is enabled now.
    bool validate(TileAction action) const;
    // A panel command from the menu bar, carried out by the focused file panel (go-to and folder history by the
    // target panel, undo by the window); false when none handles it.
    bool performCommand(Command command);
    // Whether a menu item carrying `command` is enabled now. The application's own commands (quit, settings,
    // new window, …) are not the window's: false.
    bool validate(Command command) const;
    // Whether a view-mode or sort item carries its check mark.
    bool isChecked(Command command) const;
    // Whether the focused tile is a terminal and the keyboard is inside it: Ctrl keys are then the program's, and
    // the window's and the application's Ctrl bindings are reached with Ctrl+Shift (TerminalKeys).
    bool terminalHasKeyboard() const;
    // The title of the Undo item: "Undo", or "Undo" and the newest operation's name.
    QString undoTitle() const;
    // The focused tile when it is a file panel; the menu bar's file actions use only it.
    FilePanelTile *focusedFilePanel() const;
    // The focused file panel, else the most recently focused one, else the first in layout order.
    FilePanelTile *targetPanel() const;
    // Takes a new configuration: key maps, gaps, tile style, the empty-workspace hint, and the tiles' themes.
    void applyConfig(const VennadelConfig &config);
    // The window's transfer queue.
    TransferQueue *transfers() const { return m_transfers.get(); }
    // The key bound to an action in the configuration (its first binding that reads), for hints and menus.
    std::optional<KeyStroke> keyStroke(TileAction action) const;

    // The shown workspace.
    const TileLayout &layout() const { return m_layout; }
    Tile *tile(const TileID &id) const { return m_tiles.value(id); }
    // The shown workspace's tiles in layout order.
    QList<Tile *> tiles() const;
    // Oldest first; the focused tile last.
    const QList<TileID> &focusHistory() const { return m_focusHistory; }
    // The focused tile's folder, else the home folder.
    QString focusedDirectory() const;
    TilingView *tilingView() const { return m_tilingView; }
    WorkspaceTabBar *tabBar() const { return m_tabBar; }
    WorkspaceToolbar *toolbar() const { return m_toolbar; }
    QLabel *emptyHint() const { return m_emptyHint; }
    // Gives the keyboard back to the focused tile; in an empty workspace to the window, whose keys then work.
    void focusActiveTile();
    // Whether a window-modal dialog is open on the window (window actions are then blocked).
    bool hasSheet() const;
    // The viewer windows this window opened that are still open.
    const QList<ViewerWindowController *> &viewerWindows() const { return m_viewerWindows; }
    // The open question before closing the window with copies or moves queued, if any (for tests).
    QMessageBox *closeQuestion() const { return m_closeQuestion; }
    // Whether a change waits for its session notice.
    bool sessionNoticePending() const { return m_sessionNotice.isActive(); }

    int currentWorkspace() const { return m_currentWorkspace; }
    WorkspaceForm workspaceForm(int number) const;
    // The built tiles of a shown or hidden workspace, in layout order.
    QList<Tile *> workspaceTiles(int number) const;
    // The numbers of the workspaces holding tiles, ascending.
    QList<int> occupiedWorkspaces() const;
    // The lowest number neither occupied nor shown.
    std::optional<int> firstEmptyWorkspace() const;
    std::optional<QString> workspaceName(int number) const;
    // "3", or "3 · Photos" for a named workspace.
    QString workspaceTitle(int number) const;
    // The display name of the folder of a workspace's focused (else first) tile; empty when it has none.
    QString workspaceFolderName(int number) const;
    void switchToWorkspace(int number);
    void moveFocusedTile(int number);
    // Asks for the shown workspace's new name.
    void renameWorkspace();
    // Trimmed of blanks; an empty name removes the name.
    void setWorkspaceName(int number, const QString &name);
    // Moves the shown workspace into a new window (through `onDetachWorkspace`).
    void detachWorkspace();
    // Asks, then closes a workspace.
    void closeWorkspace(int number);
    // Closes a workspace without asking: its tiles close.
    void removeWorkspace(int number);

    // Takes the newest operation off the undo stack and reverts it in the background, reporting the outcome in
    // a toast; with a text field at the keyboard it undoes the typing instead.
    void undo();
    const UndoStack &undoStack() const { return *m_undo; }

    // The target panel's folder-history popover, anchored at `sender` when given (nothing without a panel).
    void showFolderHistory(QWidget *sender = nullptr);
    // Focuses the panel and shows the place there, mounting a saved server first.
    void open(const Place &place, FilePanelTile *panel);
    // Opens the target panel's folder or selection with the tool's application.
    void open(const ToolbarTool &tool);

    // Receives a workspace moved to a window of its own; while unset, moving a workspace is refused.
    std::function<void(const Session &)> onDetachWorkspace;
    // Asked when the window is to close (by the user, the system or close()): true lets it close now, false keeps
    // it open while the asker asks. While unset, a window with copies or moves queued asks askBeforeClosing().
    std::function<bool()> shouldClose;
    // Asks, as a sheet, whether to cancel the window's queued copies and moves: "Close Window" cancels them and
    // closes the window once they have stopped (the window never waits for them), "Continue" keeps both.
    void askBeforeClosing();

    // TileHost
    QObject *hostObject() override { return this; }
    const QHash<KeyStroke, Command> &commandKeymap() const override { return m_commandKeymap; }
    const QHash<KeyStroke, UserCommand> &userCommandKeymap() const override { return m_userCommandKeymap; }
    TransferQueue *transfers() override { return m_transfers.get(); }
    void run(const UserCommand &command, FilePanelTile *panel) override;
    FilePanelTile *previousFilePanel(const TileID &tile) override;
    void openViewer(const QString &path, std::optional<ViewerPlacement> placement = {},
                    const QString &displayPath = {}) override;
    void registerUndo(const UndoableOperation &operation) override;
    void showGoTo(QWidget *sender = nullptr) override;
    void tileDidShowLocation(const TileID &tile) override;
    void cursorDidMove(FilePanelTile *panel) override;
    void tileDidChange(const TileID &tile) override;
    void closeTile(TileID tile) override;
    void focusTile(const TileID &tile) override;
    void changeSettings(const QJsonObject &changes, std::function<void(const Result<void> &)> done) override;
    // Sends `settingsFileChanged` to the application, or applies the file to this window when nothing listens.
    void settingsFileDidChange();

Q_SIGNALS:
    // A tile of the window changed the settings file; the application applies it to every window.
    void settingsFileChanged();
    // The window was closed by the user or the system.
    void closed();
    // The window's workspaces or tiles changed: sent 1.0 s after the first change of a burst (a change of focus
    // alone sends none).
    void sessionChanged();
    // The title, the workspaces or their names changed (the tab bar follows).
    void workspacesChanged();
    // The target panel's address, for the address bar: the text shown and the panel's folder.
    void addressChanged(const QString &text, const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TileFactory;
    friend class TileRelations;
    friend class ViewerPlacements;
    friend class WindowActions;
    friend class WindowKeys;
    friend class WindowSessions;
    friend class WindowWorkspaces;

    void buildContent();
    Tile *openTile(const TileState &state, const TileID &id, bool insert);
    // Takes a tile out of the window. The id is a copy: a caller's may live in what the removal frees.
    Tile *removeTile(TileID id);
    void discard(Tile *tile);
    void setFocus(const TileID &id, bool moveKeyboardFocus);
    void layoutDidChange();
    void refreshLayout(bool animated);
    void updateHint();
    void updateTitle();
    void updateAddress();
    void updateWorkspaceBar();
    void toast(const QString &message, const QString &detail = {}, Toast::Kind kind = Toast::Kind::Warning);
    QString keyCaption(TileAction action) const;
    bool toolbarItemEnabled(const QString &identifier) const;
    bool mayClose();
    void closeEverything();

    VennadelConfig m_config;
    QHash<KeyStroke, TileAction> m_keymap;
    QHash<KeyStroke, Command> m_commandKeymap;
    QHash<KeyStroke, UserCommand> m_userCommandKeymap;

    TileLayout m_layout;
    QHash<TileID, Tile *> m_tiles;
    QList<TileID> m_focusHistory;
    int m_currentWorkspace = 1;
    QMap<int, LiveWorkspace> m_stashedWorkspaces;
    QMap<int, WorkspaceState> m_pendingWorkspaces;
    QMap<int, QString> m_workspaceNames;

    QList<ShownFolder> m_shownFolders;
    QTimer m_sessionNotice;
    bool m_closed = false;
    bool m_closeAnswered = false; // the user chose to close the window and its jobs have stopped
    QPointer<QMessageBox> m_closeQuestion;

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<TransferQueue> m_transfers;
    TransfersIndicator *m_transfersIndicator = nullptr;
    TransfersPresenter *m_transfersPresenter = nullptr;
    UndoStack *m_undo = nullptr;
    TilingView *m_tilingView = nullptr;
    QLabel *m_emptyHint = nullptr;
    QWidget *m_stash = nullptr; // parent of the tiles of hidden workspaces
    WorkspaceTabBar *m_tabBar = nullptr;
    WorkspaceToolbar *m_toolbar = nullptr;
    UserCommandRunner *m_runner = nullptr;
    QList<ViewerWindowController *> m_viewerWindows;

    WindowKeys m_keys { *this };
    WindowActions m_actions { *this };
    TileFactory m_factory { *this };
    TileRelations m_relations { *this };
    ViewerPlacements m_viewers { *this };
    WindowSessions m_sessions { *this };
    WindowWorkspaces m_workspaces { *this };
};
