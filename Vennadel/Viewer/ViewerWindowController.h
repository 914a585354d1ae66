#pragma once

#include "Config/KeyStroke.h"
#include "Config/TileAction.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class ViewerTile;

// A viewer alone in a window of its own: 960 by 720 at first, then the frame it had when it was last closed
// (kept under "ZalboViewerWindow" in the user defaults), cascaded from another viewer window that is shown. The
// window's keys bound to closing a tile close it, those bound to finding show the viewer's find bar; Escape in
// the viewer closes it. Closing it for good stops the viewer's work; closing it because the viewer moves into a
// tile (`closeKeepingViewer`) leaves the viewer running.
class ViewerWindowController : public QObject
{
    Q_OBJECT

public:
    // Takes `viewer` (reparenting it into the window) and sets its placement to a window.
    explicit ViewerWindowController(ViewerTile *viewer, const QHash<KeyStroke, TileAction> &keymap = {},
                                    QObject *parent = nullptr);
    ~ViewerWindowController() override;

    ViewerTile *viewer() const { return m_viewer; }
    QWidget *window() const { return m_window.get(); }

    // Called once the window closes (the controller may be deleted then).
    std::function<void(ViewerWindowController *)> onClose;

    void show();
    void close();
    // Closes the window and hands the viewer back unparented and still running (null when it is gone).
    ViewerTile *closeKeepingViewer();
    // A window action from a key or a menu item of this window: closeTile closes it, findFiles shows the find
    // bar, anything else beeps.
    void performTileAction(TileAction action);

    static QString autosaveName() { return QStringLiteral("ZalboViewerWindow"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveFrame() const;
    void closed();

    QPointer<ViewerTile> m_viewer;
    std::unique_ptr<QWidget> m_window;
    QHash<KeyStroke, TileAction> m_keymap;
    bool m_keepsViewer = false;
    bool m_closed = false;
};
