#pragma once

#include "Config/ToolbarTool.h"
#include "Layout/Place.h"

#include <QObject>
#include <QPointer>
#include <QString>

class FilePanelTile;
class GoToPopover;
class QWidget;
class WorkspaceWindowController;

// A window's places side: the go-to popover for its target panel, opening a place in a panel (mounting a saved
// server first, with "Connecting to …" in the panel's footer), disconnecting a server (asking first while a
// panel, a terminal or a job is inside), and opening the target panel's folder or selection with a toolbar
// tool's application. One per window, a child of its controller.
class WindowPlaces : public QObject
{
    Q_OBJECT

public:
    static WindowPlaces *of(WorkspaceWindowController *window);

    // Toggles the go-to popover (beeps without a file panel), anchored at `sender` or the panel's path line.
    void showGoTo(QWidget *sender);
    // The target panel's folder-history popover (nothing without a file panel).
    void showFolderHistory(QWidget *sender);
    void open(const Place &place, FilePanelTile *panel);
    void open(const ToolbarTool &tool);
    void disconnectServer(const Place &place);

    GoToPopover *goToPopover() const;

private:
    explicit WindowPlaces(WorkspaceWindowController *window);
    void unmount(const QString &folder, const QString &name);
    void alert(const QString &text, const QString &detail);

    WorkspaceWindowController *m_window;
    QPointer<QObject> m_goTo;
};
