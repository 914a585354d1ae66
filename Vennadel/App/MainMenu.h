#pragma once

#include "Config/Command.h"
#include "Config/KeyStroke.h"
#include "Config/TileAction.h"
#include "Config/VennadelConfig.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class AppDelegate;
class QAction;
class QMenu;
class QMenuBar;
class WorkspaceWindowController;

// The menu bar of a workspace window, built whole from the configuration every time it changes, never edited.
// Items show their key as text after a tab (no shortcut is registered: the window's own key path dispatches keys;
// while a terminal has the keyboard, the key that reaches the item from there)
// and carry what they do as properties: "tileAction" (a TileAction raw value), "command" (a Command raw value),
// "theme" (a theme name) or "userCommand" (an index into the configuration's user commands). Before a menu opens
// its items are validated by the window (tile actions, panel commands) or the application (its own items).
class MainMenu
{
    Q_DECLARE_TR_FUNCTIONS(MainMenu)

public:
    // Replaces the whole menu bar of `window` with one built from `config`.
    static void install(AppDelegate &delegate, WorkspaceWindowController &window, const VennadelConfig &config);

    // The stroke shown for an item: the first binding of the action (or command) that the key path delivers to it,
    // that is a stroke of its own in the window actions' map (or, for a command, in the command map and not taken by
    // a window action); none when it has no such stroke.
    static std::optional<KeyStroke> shownStroke(TileAction action, const KeyBindings &keys);
    static std::optional<KeyStroke> shownStroke(Command command, const KeyBindings &keys);
    // The stroke shown for an item while a terminal has the keyboard: the key that reaches the first such binding
    // from a terminal (TerminalKeys::key); none for panel commands, whose keys are the terminal program's there.
    static std::optional<KeyStroke> shownTerminalStroke(TileAction action, const KeyBindings &keys);
    static std::optional<KeyStroke> shownTerminalStroke(Command command, const KeyBindings &keys);
    // The key of a user command when the user-command key map delivers it to that command.
    static std::optional<KeyStroke> shownStroke(const UserCommand &command, const VennadelConfig &config);

    // The key caption shown after an item's tab, empty for none.
    static QString shownKey(const QAction *action);
    // The item's title without its key.
    static QString title(const QAction *action);

    // The name of the current theme for the check mark: the configured theme's name when it is built in, else
    // "none".
    static QString currentThemeName(const VennadelConfig &config);
};
