/*
 * Gives a file panel its drag and drop, its context menus and a function that sends six commands
 * on to the menu and clipboard classes. The function's answer tells the panel whether a command
 * was carried out here.
 */
#include "PanelItemActions.h"

#include "ItemContextMenu.h"
#include "OpenWithMenu.h"
#include "Panel/FilePanelTile.h"
#include "PanelClipboard.h"
#include "PanelDrop.h"

FilePanelTile *PanelItemActions::install(FilePanelTile *panel)
{
    PanelDrop::install(panel);
    ItemContextMenu::install(panel);
    // The function lives in the panel, so the panel is there whenever it runs.
    panel->installedCommands = [panel](Command command) {
        switch (command) {
        case Command::ContextMenu:
            ItemContextMenu::showAtCursor(panel);
            return true;
        case Command::OpenWith:
            OpenWithMenu::pickApplication(panel);
            return true;
        case Command::CopyPaths:
            PanelClipboard::copyPaths(panel);
            return true;
        case Command::Copy:
            PanelClipboard::copy(panel);
            return true;
        // Paste and MoveHere make the same call; only the flag tells a copy from a move.
        case Command::Paste:
            PanelClipboard::paste(panel, false);
            return true;
        case Command::MoveHere:
            PanelClipboard::paste(panel, true);
            return true;
        // False leaves any other command to the caller.
        default:
            return false;
        }
    };
    return panel;
}
