#pragma once

#include "Palette/PaletteItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CommandPalette;
class QMenuBar;
class WorkspaceWindowController;

// The window's command palette and folder jump: what they list and what their rows do.
class WindowPalette
{
    Q_DECLARE_TR_FUNCTIONS(WindowPalette)

public:
    explicit WindowPalette(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    // Opens the palette over the tiles: every menu command (validated now), the workspaces, the places and the
    // most used folders.
    CommandPalette *showCommands() const;
    // Opens the folder jump: the visited folders ranked for the typed fragments.
    CommandPalette *showFolderJump() const;

    // The menu bar's commands, each enabled as its menu item is now, with its menu path and key binding.
    static QList<PaletteItem> menuItems(QMenuBar *bar);
    // The visited folders for a folder-jump query, best first, at most `limit`; `open` opens one.
    static QList<PaletteItem> folderItems(const QString &query, qsizetype limit,
                                          const std::function<void(const QString &)> &open);

private:
    QList<PaletteItem> commandItems() const;

    WorkspaceWindowController &m_window;
};
