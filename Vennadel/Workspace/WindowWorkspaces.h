#pragma once

#include <QList>
#include <QString>

#include <optional>

class Tile;
class WorkspaceWindowController;

// A window's nine workspaces: which hold tiles, their names and titles, and switching, moving a tile, renaming,
// detaching and closing them. The shown one lives in the window's own fields; hidden built ones are stashed
// with their tiles alive, and saved ones of a restored session stay pending until first used.
class WindowWorkspaces
{
public:
    explicit WindowWorkspaces(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    static bool isValidNumber(int number) { return number >= 1 && number <= 9; }

    // The built tiles of a shown or hidden workspace, in layout order.
    QList<Tile *> tiles(int number) const;
    // The numbers of the workspaces holding tiles, ascending.
    QList<int> occupied() const;
    // The lowest number neither occupied nor shown.
    std::optional<int> firstEmpty() const;
    std::optional<QString> name(int number) const;
    // "3", or "3 · Photos" for a named workspace.
    QString title(int number) const;
    // The display name of the folder of a workspace's focused (else first) tile; empty when it has none.
    QString folderName(int number) const;

    void switchTo(int number) const;
    void moveFocusedTile(int number) const;
    // Trimmed of blanks; an empty name removes the name.
    void setName(int number, const QString &name) const;
    // Asks for the shown workspace's new name.
    void rename() const;
    // Moves the shown workspace into a new window (through `onDetachWorkspace`).
    void detach() const;
    // Asks, then closes a workspace.
    void close(int number) const;
    // Closes a workspace without asking: its tiles close.
    void remove(int number) const;

private:
    WorkspaceWindowController &m_window;
};
