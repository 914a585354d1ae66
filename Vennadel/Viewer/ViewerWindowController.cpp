/*
 * Puts a viewer into a top-level widget and handles that widget's close in one place. close() only
 * asks the widget to close; the event filter sees the Close event and calls closed(), which saves
 * the frame, ends the viewer's work or spares it, and then calls onClose. closeKeepingViewer()
 * takes the same path with m_keepsViewer set beforehand. The controllers share one list of
 * windows, used to place a new window beside an older one.
 */
#include "ViewerWindowController.h"

#include "TextViewerView.h"
#include "ViewerTile.h"

#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Support/KeyEventBridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Entries turn null when their window is destroyed, so readers check each one.
QList<QPointer<QWidget>> &openWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

QString baseName(const QString &path)
{
    // Text after the last slash: "/var/log/a.txt" gives "a.txt", and a path without a slash comes
    // back whole.
    return path.section(u'/', -1);
}

} // namespace

ViewerWindowController::ViewerWindowController(ViewerTile *viewer, const QHash<KeyStroke, TileAction> &keymap,
                                               QObject *parent)
    : QObject(parent)
    , m_viewer(viewer)
    , m_window(std::make_unique<QWidget>())
    , m_keymap(keymap)
{
    m_window->setObjectName(autosaveName());
    // m_window owns the widget, so Qt must not delete it on close as well.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->setWindowTitle(NativePath::displayText(baseName(viewer->path())));
    m_window->setMinimumSize(360, 240);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    viewer->setParent(m_window.get());
    layout->addWidget(viewer);
    viewer->setHost(nullptr);
    viewer->setPlacement(ViewerPlacement::Window);
    viewer->show();
    QPointer<ViewerWindowController> self(this);
    viewer->onRequestClose = [self] {
        if (self)
            self->close();
    };
    const QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    const QByteArray frame = defaults.value(autosaveName()).toByteArray();
    if (frame.isEmpty() || !m_window->restoreGeometry(frame))
        m_window->resize(960, 720);
    // Cascaded from the newest viewer window that is shown.
    QList<QPointer<QWidget>> &windows = openWindows();
    windows.removeAll(nullptr);
    // Runs before this window is appended, so it cannot find itself. The move replaces the
    // restored position but keeps the restored size.
    for (qsizetype i = windows.size(); i-- > 0;) {
        if (windows[i] && windows[i]->isVisible()) {
            m_window->move(windows[i]->pos() + QPoint(22, 22));
            break;
        }
    }
    windows.append(m_window.get());
    m_window->installEventFilter(this);
    // The window's filter catches Close; the application's sees key presses before the focused
    // child handles them.
    qApp->installEventFilter(this);
}

ViewerWindowController::~ViewerWindowController()
{
    qApp->removeEventFilter(this);
    // The filter on the window is still installed here, so this close() still reaches closed().
    if (!m_closed)
        close();
}

void ViewerWindowController::show()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (m_viewer)
        m_viewer->textView()->setFocus(Qt::OtherFocusReason);
}

void ViewerWindowController::close()
{
    m_window->close();
}

ViewerTile *ViewerWindowController::closeKeepingViewer()
{
    // Must be set before close(), since closed() reads it to decide whether the viewer stops.
    m_keepsViewer = true;
    ViewerTile *viewer = m_viewer;
    close();
    if (viewer) {
        viewer->hide();
        viewer->setParent(nullptr);
    }
    return viewer;
}

void ViewerWindowController::performTileAction(TileAction action)
{
    switch (action) {
    case TileAction::CloseTile:
        close();
        return;
    case TileAction::FindFiles:
        if (m_viewer)
            m_viewer->showFind();
        return;
    default:
        QApplication::beep();
        return;
    }
}

void ViewerWindowController::saveFrame() const
{
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    defaults.setValue(autosaveName(), m_window->saveGeometry());
}

void ViewerWindowController::closed()
{
    if (m_closed)
        return;
    // Set first, so a repeated Close event or the destructor does not run the steps below again.
    m_closed = true;
    saveFrame();
    openWindows().removeAll(m_window.get());
    if (m_viewer) {
        if (!m_keepsViewer)
            m_viewer->close();
        m_viewer->onRequestClose = nullptr;
    }
    // Comes last because the callback may delete the controller.
    if (onClose)
        onClose(this);
}

bool ViewerWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close) {
        closed();
        return false;
    }
    if (event->type() == QEvent::KeyPress && !m_keymap.isEmpty()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The application filter sees every widget's keys; this limits it to widgets inside this
        // window.
        if (widget && widget->window() == m_window.get() && !m_closed) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (const std::optional<TileAction> action = KeyEventBridge::find(m_keymap, *key);
                action && (*action == TileAction::CloseTile || *action == TileAction::FindFiles)) {
                performTileAction(*action);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
