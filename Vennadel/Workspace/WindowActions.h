#pragma once

#include "Config/Command.h"
#include "Config/TileAction.h"

#include <QString>

class WorkspaceWindowController;

// What a window does for its actions and for the panel commands of the menu bar, and whether their menu items
// are enabled and checked now.
class WindowActions
{
public:
    explicit WindowActions(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    void perform(TileAction action) const;
    bool validate(TileAction action) const;
    // A panel command carried out by the focused file panel (go-to and folder history by the target panel, undo
    // by the window); false when none handles it.
    bool perform(Command command) const;
    bool validate(Command command) const;
    // Whether a view-mode or sort item carries its check mark.
    bool isChecked(Command command) const;
    // "Undo", or "Undo" and the newest operation's name.
    QString undoTitle() const;
    // Reverts the newest operation in the background, reporting the outcome in a toast; with a text field at the
    // keyboard it undoes the typing instead.
    void undo() const;

private:
    // Opens the folder comparison of the target panel and the other panel, the one further left as the left side;
    // the copies it asks for are queued on the window's transfer queue.
    void compareFolders() const;

    WorkspaceWindowController &m_window;
};
