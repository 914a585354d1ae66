#pragma once

class FilePanelTile;

// What the maker of a file panel installs on it besides the panel itself: drags out of it and drops onto it, its
// context menus, and the clipboard's commands (copy, paste, move here, copy paths). The panel knows none of
// them; without them it lists, navigates and works on its files all the same.
class PanelItemActions
{
public:
    // Installs them on `panel` and gives it back.
    static FilePanelTile *install(FilePanelTile *panel);
};
