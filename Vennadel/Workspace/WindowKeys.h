#pragma once

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QWidget;
class WorkspaceWindowController;

// A window's share of every key press and click in it: a key bound to a window action performs it unless a
// text field, a sheet or the terminal's shell should have it (in a terminal, Ctrl keys are the program's and the
// window's Ctrl bindings take Shift too, see TerminalKeys), a panel command key reaches the focused panel that
// did not see it, and a click focuses the tile under the pointer.
class WindowKeys
{
public:
    explicit WindowKeys(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    // Takes a key press or mouse press on its way to a widget of the window; true when the key was used up.
    bool filter(QObject *watched, QEvent *event) const;

    // Whether a window-modal dialog is open on the window (window actions are then blocked).
    bool hasSheet() const;
    // Whether an editable text field has the keyboard.
    bool textFieldHasKeyboard() const;
    // Whether the focused tile is a terminal and holds the keyboard.
    bool terminalHasKeyboard() const;

private:
    bool handleKey(QKeyEvent *event) const;
    bool handleCommandKey(QKeyEvent *event) const;
    void handleClick(QWidget *receiver, QMouseEvent *event) const;

    WorkspaceWindowController &m_window;
};
