/*
 * Builds the pages of the tour as plain data from a configuration. make() reads the bindings once,
 * turns them into captions through the two caption() overloads and fills a list of steps in
 * display order; nothing here draws or performs an action. The tour window reads its layout from
 * the fields of a step: an empty key list means no card, TryIt::None means no button. Texts are
 * translated when make() runs, so a changed binding shows after another call.
 */
#include "TourSteps.h"

namespace {

// Fills a key cap that has no caption to show, so the row keeps its shape.
const QString none = QStringLiteral("—");

} // namespace

QString TourSteps::caption(const KeyBindings &keys, TileAction action)
{
    const std::optional<KeyStroke> stroke = keys.keyStroke(action);
    return stroke ? stroke->caption() : none;
}

// Follows the same rule as the overload above. Actions and commands are separate types, and the
// argument's type picks the lookup in the bindings.
QString TourSteps::caption(const KeyBindings &keys, Command command)
{
    const std::optional<KeyStroke> stroke = keys.keyStroke(command);
    return stroke ? stroke->caption() : none;
}

QList<TourSteps::Step> TourSteps::make(const VennadelConfig &config, bool connections)
{
    // Fetched once, so the captions of the ten pages come from one state of the bindings. The two
    // lambdas below refer to this object and must not outlive it.
    const KeyBindings keys = config.keyBindings();
    // Wraps the bare enumerator in a TileAction, which selects the right caption() overload; the
    // next lambda does the same for Command.
    const auto action = [&keys](TileAction::Value value) { return caption(keys, TileAction(value)); };
    const auto command = [&keys](Command::Value value) { return caption(keys, Command(value)); };
    const QString space = QStringLiteral(" ");
    QList<Step> steps;

    // The modifier caption replaces %1, so a translation has to keep that placeholder. The window
    // runs SecondPanel as NewPanel, the same action the first key cap shows.
    steps.append({ QStringLiteral("view-grid"), tr("Welcome to Vennadel"),
                   tr("Instead of two fixed panels, Vennadel has tiles: as many file panels and terminals as you "
                      "need. Each new tile splits the active one in half, so the window always stays filled. Super "
                      "is %1 and can be changed in the settings.")
                       .arg(config.superModifiers().caption()),
                   { { action(TileAction::NewPanel), tr("New file panel") },
                     { action(TileAction::NewTerminal), tr("New terminal") },
                     { action(TileAction::CloseTile), tr("Close the tile") } },
                   TryIt::SecondPanel, tr("Open a Second Panel") });

    // Swap and resize show the left key alone, while the focus row joins left and right with a
    // space. The workspace cap takes the key of the first workspace and adds "…9": with Alt+1
    // bound it reads "Alt+1…9".
    steps.append({ QStringLiteral("view-split-top-bottom"), tr("Arrange the Tiles"),
                   tr("Everything works without the mouse, the way a tiling window manager does, and the mouse can "
                      "drag the gaps too. Each window has nine workspaces, sets of tiles of their own, shown as tabs "
                      "above the tiles."),
                   { { action(TileAction::FocusLeft) + space + action(TileAction::FocusRight),
                       tr("Move the focus, with all four arrows") },
                     { action(TileAction::MoveLeft), tr("Swap the tile with its neighbour") },
                     { action(TileAction::ResizeLeft), tr("Move the edge of the tile") },
                     { action(TileAction::ToggleFullscreen), tr("Show the tile alone") },
                     { action(TileAction::Workspace1) + QStringLiteral("…9"), tr("Go to a workspace") } },
                   TryIt::None, {} });

    // NewTerminal is on the first page too; both caps read the same binding and so change
    // together.
    steps.append({ QStringLiteral("utilities-terminal"), tr("Terminals Next to the Panels"),
                   tr("A terminal is a tile like any other, opened in the folder of the panel. One key takes it to "
                      "the panel's folder, or it follows the panel by itself if you like. And “vennadel .” in any "
                      "terminal shows its folder in Vennadel."),
                   { { action(TileAction::NewTerminal), tr("New terminal in the panel's folder") },
                     { action(TileAction::SyncTerminal), tr("Take the terminal to the panel's folder") } },
                   TryIt::CommandLineTool, tr("Install the Command Line Tool…") });

    // Copy and move share one cap. If one of them has no key, its half shows the dash, as in "F5
    // —".
    steps.append({ QStringLiteral("folder"), tr("Work Like in a Commander"),
                   tr("Marks are apart from the cursor, operations work on the marked items or the one under the "
                      "cursor. Copies wait in a queue that can be paused, nothing is overwritten without asking, and "
                      "operations can be undone."),
                   { { command(Command::OtherPanel), tr("Go to the other panel") },
                     { command(Command::CopyToOtherPanel) + space + command(Command::MoveToOtherPanel),
                       tr("Copy or move to the other panel") },
                     { command(Command::ToggleMark), tr("Mark the item and go on") },
                     { command(Command::SelectByMask), tr("Mark by a mask, like *.jpg") },
                     { command(Command::Undo), tr("Undo the last operation") } },
                   TryIt::None, {} });

    // The rows mix the two lambdas because FolderHistory is a Command and its neighbours are
    // TileActions. Caps keep the order written here.
    steps.append({ QStringLiteral("system-search"), tr("Find Anything"),
                   tr("A few letters are enough: the palette finds commands, folders and places, the jump goes to "
                      "folders by parts of their paths."),
                   { { action(TileAction::CommandPalette), tr("Command palette") },
                     { action(TileAction::JumpToFolder), tr("Jump to a folder") },
                     { command(Command::FolderHistory), tr("Folders used before") },
                     { action(TileAction::FocusAddress), tr("Type a path, Tab completes it") },
                     { action(TileAction::FindFiles), tr("Search files, also inside archives") } },
                   TryIt::CommandPalette, tr("Open the Command Palette") });

    // The closing braces leave the button title empty, which the window does not read for
    // TryIt::None.
    steps.append({ QStringLiteral("document-preview"), tr("Big Files and Logs"),
                   tr("The viewer opens files of gigabytes at once, shows code, JSON and logs in colors, and follows "
                      "a growing log like “tail -f”. Quick View previews the item under the cursor in a tile while "
                      "you go through the folder."),
                   { { command(Command::Viewer), tr("View the file") },
                     { command(Command::ViewerTile), tr("View it in a tile next to the panel") },
                     { action(TileAction::QuickView), tr("Quick View, following the cursor") },
                     { command(Command::Edit), tr("Edit the file") } },
                   TryIt::None, {} });

    // The caps show the ordinary bindings of Open, CopyToOtherPanel and Edit; the row texts alone
    // describe them for an archive.
    steps.append({ QStringLiteral("package-x-generic"), tr("Archives Are Folders"),
                   tr("Zip, 7z, rar, tar, iso and more open like folders. Copy items out or drag files in, and a "
                      "file edited inside an archive is saved back into it."),
                   { { command(Command::Open), tr("Go into the archive") },
                     { command(Command::CopyToOtherPanel), tr("Extract to the other panel") },
                     { command(Command::Edit), tr("Edit a file inside, saved back") },
                     { command(Command::OpenInApp), tr("Open the archive in its application instead") } },
                   TryIt::None, {} });

    // Like the other pages before the last, this one leaves showsThemes out and gets its default,
    // false.
    steps.append({ QStringLiteral("applications-utilities"), tr("Tools at Hand"),
                   tr("Checksums, comparing two files and the map of the space taken are in the File and View menus. "
                      "Folders in Git show the branch and the status of each file."),
                   { { command(Command::BatchRename), tr("Rename many items with a pattern") },
                     { action(TileAction::CompareFolders), tr("Compare and synchronize folders") },
                     { command(Command::Attributes), tr("Permissions, owner and dates") },
                     { command(Command::QuickLook), tr("Preview the item") } },
                   TryIt::None, {} });

    // Without connections the page stays and loses just its button. The count is ten either way,
    // so a page index kept across a rebuild still means the same page.
    steps.append({ QStringLiteral("network-workgroup"), tr("Servers and Disks"),
                   tr("Connect to SMB, NFS, WebDAV, FTP and SFTP servers, kept in a list of your own. Favorites, "
                      "volumes and servers are a key away."),
                   { { command(Command::Connections), tr("Connect to a server") },
                     { command(Command::GoTo), tr("Favorites, volumes and servers") },
                     { command(Command::AddToFavorites), tr("Add the folder to the favorites") } },
                   connections ? TryIt::Connections : TryIt::None,
                   connections ? tr("Connect to a Server…") : QString() });

    // The key list is empty, so no card is drawn and the shortcut goes into the button title after
    // two spaces: with Ctrl+P bound, "Open Settings  Ctrl+P". The final true asks the window for
    // the theme chooser. This step has to stay at the end, because its text closes the tour and
    // the window gives the last index the finishing button.
    Step last { QStringLiteral("preferences-desktop-theme"), tr("Make It Yours"),
                tr("Choose a theme for the borders, the panels and the terminals. Every key can be changed in the "
                   "settings, where keys used twice show in red. Commands of your own and the toolbar are set there "
                   "too."),
                {}, TryIt::Settings, tr("Open Settings") + QStringLiteral("  ") + command(Command::Settings), true };
    steps.append(last);
    return steps;
}
