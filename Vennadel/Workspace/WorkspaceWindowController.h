#pragma once

#include "Config/Command.h"
#include "Config/TileAction.h"
#include "Config/VennadelConfig.h"
#include "Sessions/Session.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class FilePanelTile;
class QMainWindow;
class TransferQueue;

// One workspace window. For now it is the empty frame of the window: tiles, workspaces, tab bar and toolbar
// are built on it. It keeps the session it was restored from and the items it was asked to show until the tiles
// take them over.
class WorkspaceWindowController : public QObject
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

    explicit WorkspaceWindowController(const VennadelConfig &config, const Session &session = {},
                                       QObject *parent = nullptr);
    ~WorkspaceWindowController() override;

    QMainWindow *window() const { return m_window.get(); }
    const VennadelConfig &config() const { return m_config; }
    // The window's workspaces and tiles as they are saved.
    const Session &session() const { return m_session; }

    // Shows a folder, or a file in its parent folder with the file selected.
    void show(const QString &path);
    // Shows the folder that holds `path` with `path` selected.
    void showItem(const QString &path);
    const QList<ShownFolder> &shownFolders() const { return m_shownFolders; }

    // Every road to a window action (keys, menu items, toolbar, tile buttons, the tour, tiles) ends here.
    void perform(TileAction action);
    // Whether a menu item carrying `action` is enabled now.
    bool validate(TileAction action) const;
    // A panel command from the menu bar, carried out by the focused file panel; false when none handles it.
    bool performCommand(Command command);
    // Whether a menu item carrying `command` is enabled now.
    bool validate(Command command) const;
    // The focused tile when it is a file panel; the menu bar's file actions use only it.
    FilePanelTile *focusedFilePanel() const;
    // The focused file panel, else the most recently focused one, else the first in layout order.
    FilePanelTile *targetPanel() const;
    // Takes a new configuration: key maps, gaps, tile style, toolbar, and the tiles' themes.
    void applyConfig(const VennadelConfig &config);
    // The window's transfer queue.
    TransferQueue *transfers() const;

Q_SIGNALS:
    // The window was closed by the user or the system.
    void closed();
    // The window's workspaces or tiles changed (reported by the tiles, at most once a second).
    void sessionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VennadelConfig m_config;
    Session m_session;
    QList<ShownFolder> m_shownFolders;
    std::unique_ptr<QMainWindow> m_window;
};
