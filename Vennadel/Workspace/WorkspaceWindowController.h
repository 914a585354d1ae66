#pragma once

#include "Config/VennadelConfig.h"
#include "Sessions/Session.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QMainWindow;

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
