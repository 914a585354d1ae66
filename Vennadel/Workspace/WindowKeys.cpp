/*
 * Decides, for key presses and clicks headed for a widget of the window, whether the window acts
 * on them or lets them go on. filter is the entry point: a key press is tried as a window action
 * first, and as a panel command only when its receiver is the window itself. A mouse press may
 * move the tile focus but still goes through to its widget. Before acting, the key handlers ask
 * the same questions about sheets, text fields and terminals. No state is kept here: layout, tiles
 * and keymaps are read from the controller at each event.
 */
#include "WindowKeys.h"

#include "DividerHandle.h"
#include "TilingView.h"
#include "WorkspaceWindowController.h"

#include "Panel/FilePanelTile.h"
#include "Support/KeyEventBridge.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Alt with a key that types a printable ASCII character other than the key's own: the shell wants it.
bool typesShellCharacter(const QKeyEvent &event, const KeyStroke &stroke)
{
    // Shift and the keypad flag are masked out first, so Alt+Shift counts as Alt while Ctrl+Alt
    // does not.
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (held != Qt::AltModifier)
        return false;
    const QString text = event.text();
    // The range from ! to ~ leaves out the space, control characters and anything beyond ASCII.
    if (text.size() != 1 || text[0] < u'!' || text[0] > u'~')
        return false;
    // On a layout where Alt+Q types "@", the key's own "q" differs from "@" and the shell gets it;
    // if Alt+Q still yields "q", the binding may have it.
    return stroke.key.text() != text;
}

// A character key of the numeric keypad without Ctrl, Alt or Meta: typed into a terminal even when bound.
bool typesKeypadCharacter(const QKeyEvent &event)
{
    if (!(event.modifiers() & Qt::KeypadModifier))
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Clear)
        return false;
    const QString text = event.text();
    // With Num Lock on, keypad 5 carries the text "5" and matches; as a navigation key it carries
    // no text and does not.
    return text.size() == 1 && QStringLiteral("0123456789.*+/-=").contains(text[0]);
}

} // namespace

bool WindowKeys::hasSheet() const
{
    QMainWindow *window = m_window.window();
    // The search is recursive, so dialogs owned by nested widgets count too; hidden ones stay
    // children and are sorted out by the visibility test.
    const QList<QDialog *> dialogs = window->findChildren<QDialog *>();
    for (const QDialog *dialog : dialogs)
        if (dialog->isVisible() && dialog->windowModality() != Qt::NonModal)
            return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window && modal->windowModality() == Qt::ApplicationModal;
}

bool WindowKeys::textFieldHasKeyboard() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus))
        return true;
    // A read-only text view takes no typing, so window keys keep working while it has the focus.
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return !plain->isReadOnly();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->isEditable();
    return false;
}

bool WindowKeys::terminalHasKeyboard() const
{
    // The layout's focused tile and Qt's focus widget can differ, so both must point to the
    // terminal; a child widget inside the tile counts as well.
    const TileLayout &layout = m_window.m_layout;
    Tile *tile = layout.focused ? m_window.m_tiles.value(*layout.focused) : nullptr;
    QWidget *focus = QApplication::focusWidget();
    return tile && tile->kind() == TileState::Kind::Terminal && focus && (focus == tile || tile->isAncestorOf(focus));
}

bool WindowKeys::handleKey(QKeyEvent *event) const
{
    // In a terminal, Ctrl with a key is the program's, and the window's Ctrl keys take Shift too (TerminalKeys).
    const bool terminal = terminalHasKeyboard();
    const auto &keymap = m_window.m_keymap;
    const auto &commandKeymap = m_window.m_commandKeymap;
    const std::optional<TileAction> action = terminal ? KeyEventBridge::findFromTerminal(keymap, *event, keymap, commandKeymap)
                                                      : KeyEventBridge::find(keymap, *event);
    if (!action) {
        // The window's undo from a terminal, which takes every key it is given.
        if (terminal && !hasSheet()
            && KeyEventBridge::findFromTerminal(commandKeymap, *event, keymap, commandKeymap) == Command::Undo) {
            m_window.undo();
            return true;
        }
        return false;
    }
    // Returning false here lets a bound key reach the text field as ordinary typing.
    if (hasSheet() || textFieldHasKeyboard())
        return false;
    const std::optional<KeyStroke> stroke = KeyEventBridge::keyStroke(*event);
    // Reached only by keys that are bound to an action: what the shell would receive as a
    // character wins over the binding.
    if (terminal && stroke && (typesShellCharacter(*event, *stroke) || typesKeypadCharacter(*event)))
        return false;
    m_window.perform(*action);
    return true;
}

bool WindowKeys::handleCommandKey(QKeyEvent *event) const
{
    // An unbound key gives an empty optional, which compares unequal to Undo, so the test below
    // needs no separate check.
    const std::optional<Command> command = KeyEventBridge::find(m_window.m_commandKeymap, *event);
    // The undo key that no tile took (a text field undoes its own typing) undoes the window's newest operation.
    if (command == Command::Undo && !hasSheet() && !textFieldHasKeyboard()) {
        m_window.undo();
        return true;
    }
    if (!command || !command->isPanelCommand() || hasSheet() || textFieldHasKeyboard())
        return false;
    FilePanelTile *panel = m_window.focusedFilePanel();
    // A panel that has the keyboard has seen the key already and carried out its command.
    QWidget *focus = QApplication::focusWidget();
    if (!panel || (focus && (focus == panel || panel->isAncestorOf(focus))))
        return false;
    return panel->perform(*command);
}

void WindowKeys::handleClick(QWidget *receiver, QMouseEvent *event) const
{
    TilingView *view = m_window.m_tilingView;
    // Pressing a divider resizes tiles and must not move the focus; widgets outside the tiling
    // view are left alone as well.
    if (qobject_cast<DividerHandle *>(receiver) || !(receiver == view || view->isAncestorOf(receiver)))
        return;
    const QPointF point = view->mapFromGlobal(event->globalPosition());
    // Frames are computed with the same gaps as the layout, so a press in a gap between tiles
    // matches none and changes nothing.
    const QHash<TileID, QRectF> frames = m_window.m_layout.frames(view->rect(), m_window.m_config.gaps);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        if (!it->contains(point))
            continue;
        Tile *tile = m_window.m_tiles.value(it.key());
        if (!tile)
            return;
        if (m_window.m_layout.focused != it.key())
            m_window.setFocus(it.key(), false);
        // Asked after setFocus, which may have moved the keyboard; a child of the tile that
        // already holds it is not disturbed.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !(focus == tile || tile->isAncestorOf(focus)))
            tile->focus();
        return;
    }
}

bool WindowKeys::filter(QObject *watched, QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Dialogs and other top-level windows have their own window(), so their keys are not
        // touched.
        if (!widget || widget->window() != m_window.window())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(key) || (widget == m_window.window() && handleCommandKey(key))) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (widget && widget->window() == m_window.window()
            && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton))
            handleClick(widget, mouse);
        // Never used up, so the widget under the pointer still gets its click after the focus has
        // moved.
        return false;
    }
    default:
        return false;
    }
}
