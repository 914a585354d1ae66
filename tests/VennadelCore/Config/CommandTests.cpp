/*
 * Pins down the command table: the raw names and their order, the split between panel commands and
 * the others, and the default key texts. The tests share no state; each walks Command::allCases()
 * or a table of its own and compares the answers with literal lists. Because the lists are written
 * out here, adding, renaming, moving or rebinding a command can fail a test until the matching
 * list is changed too.
 */
#include "Config/Command.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(Command, ListsTheSeventyTwoCommandsInDeclarationOrderByTheirCaseNames)
{
    // The size is asserted before the loop below so that a shorter or longer table stops the test
    // here, with the two sizes in the message.
    const QList<Command> &all = Command::allCases();
    ASSERT_EQ(all.size(), 72);
    // The order matters as much as the spelling, since the loop below compares position by
    // position. A command inserted in the middle shifts the names after it and makes them fail as
    // well.
    const QStringList expected = { "open",
                                   "openInApp",
                                   "edit",
                                   "viewer",
                                   "viewerTile",
                                   "quickLook",
                                   "openWith",
                                   "contextMenu",
                                   "toggleMark",
                                   "markUp",
                                   "markDown",
                                   "unmarkAll",
                                   "invertMarks",
                                   "sortByName",
                                   "sortByExtension",
                                   "sortByModified",
                                   "sortBySize",
                                   "goToParent",
                                   "otherPanel",
                                   "goTo",
                                   "folderHistory",
                                   "goBack",
                                   "goForward",
                                   "firstItem",
                                   "lastItem",
                                   "pageUp",
                                   "pageDown",
                                   "selectToFirstItem",
                                   "selectToLastItem",
                                   "selectPageUp",
                                   "selectPageDown",
                                   "copyToOtherPanel",
                                   "moveToOtherPanel",
                                   "rename",
                                   "batchRename",
                                   "attributes",
                                   "newFolder",
                                   "newFolderWithSelection",
                                   "newFile",
                                   "moveToTrash",
                                   "deletePermanently",
                                   "addToFavorites",
                                   "toggleHiddenFiles",
                                   "refresh",
                                   "checksums",
                                   "compareFiles",
                                   "spaceMap",
                                   "downloadFromCloud",
                                   "removeCloudDownload",
                                   "viewAutomatic",
                                   "viewDetailed",
                                   "viewBrief",
                                   "viewThumbnails",
                                   "undo",
                                   "copy",
                                   "copyPaths",
                                   "paste",
                                   "moveHere",
                                   "selectAll",
                                   "selectByMask",
                                   "deselectByMask",
                                   "selectSameExtension",
                                   "deselectSameExtension",
                                   "newWindow",
                                   "settings",
                                   "reloadSettings",
                                   "hide",
                                   "hideOthers",
                                   "quit",
                                   "minimize",
                                   "fullScreen",
                                   "connections" };
    // Guards the indexing below: expected[i] runs up to all.size() - 1, so both lists must have
    // the same length.
    ASSERT_EQ(expected.size(), 72);
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].rawValue(), expected[i]);
        // The way back from the name must reach the same command, so a text written with
        // rawValue() can be read again with fromRawValue().
        EXPECT_EQ(Command::fromRawValue(expected[i]), all[i]);
    }
    // Stored files and menu items carry the raw names, never the C++ values: each name belongs to one command.
    EXPECT_EQ(Command(Command::CopyToOtherPanel).rawValue(), "copyToOtherPanel");
    EXPECT_EQ(Command(Command::Undo).rawValue(), "undo");
    // A name used twice would shrink the set below 72, and fromRawValue() could then return one of
    // its two commands at most.
    EXPECT_EQ(QSet<QString>(expected.begin(), expected.end()).size(), 72);
    EXPECT_EQ(Command(Command::Connections).rawValue(), "connections");
    // The lookup is exact. The empty text, a capital letter ("Open" for "open"), a trailing space
    // and an unknown name each give no command.
    for (const char *other : { "", "Open", "copy ", "newPanel" })
        EXPECT_FALSE(Command::fromRawValue(QString::fromUtf8(other))) << other;
}

TEST(Command, TellsPanelCommandsFromTheWindowsAndTheApplications)
{
    // The ten commands that do not act on a panel, which leaves 72 - 10 = 62 panel commands. Undo
    // is among the ten although its neighbours in the declaration order, such as copy and paste,
    // are panel commands.
    const QSet<Command::Value> notPanel = { Command::Undo,           Command::NewWindow, Command::Settings,
                                            Command::ReloadSettings, Command::Hide,      Command::HideOthers,
                                            Command::Quit,           Command::Minimize,  Command::FullScreen,
                                            Command::Connections };
    // Walking the whole table checks both directions: a listed command must answer false and an
    // unlisted one true. A new command that is not for a panel therefore has to be added to the
    // set above.
    for (Command command : Command::allCases())
        EXPECT_EQ(command.isPanelCommand(), !notPanel.contains(command)) << command.rawValue().toStdString();
}

TEST(Command, HasItsDefaultBindings)
{
    // A sample of the defaults, compared as whole lists, so the order of the keys counts too. It
    // matters because the first key that parses is the one KeyBindings reports as the stroke of a
    // command: "return" for open, not "cmd+down".
    struct Case
    {
        Command command;
        QStringList bindings;
    } cases[] = {
        { Command::Open, { "return", "cmd+down" } },
        { Command::QuickLook, { "space", "cmd+y" } },
        { Command::OpenWith, { "escape" } },
        { Command::ToggleMark, { "insert" } },
        { Command::MarkUp, { "shift+up" } },
        { Command::UnmarkAll, { "cmd+option+minus" } },
        { Command::InvertMarks, { "cmd+option+*" } },
        { Command::SortBySize, { "ctrl+option+cmd+6" } },
        { Command::GoToParent, { "backspace", "cmd+up" } },
        { Command::GoBack, { "cmd+[" } },
        { Command::SelectPageDown, { "shift+pagedown" } },
        { Command::CopyToOtherPanel, { "f5" } },
        { Command::MoveToOtherPanel, { "f6" } },
        { Command::Rename, { "f2", "shift+f6" } },
        { Command::Attributes, { "ctrl+a" } },
        { Command::NewFolder, { "f7", "cmd+shift+n" } },
        { Command::NewFolderWithSelection, { "ctrl+cmd+n" } },
        { Command::DeletePermanently, { "cmd+option+backspace" } },
        { Command::ToggleHiddenFiles, { "cmd+shift+." } },
        { Command::ViewThumbnails, { "cmd+1" } },
        { Command::CopyPaths, { "cmd+option+c" } },
        { Command::SelectByMask, { "cmd+=" } },
        { Command::DeselectSameExtension, { "ctrl+cmd+minus" } },
        { Command::Settings, { "cmd+," } },
        { Command::ReloadSettings, { "cmd+shift+," } },
        { Command::FullScreen, { "ctrl+cmd+f" } },
        { Command::Connections, { "cmd+k" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.command.defaultBindings(), c.bindings) << c.command.rawValue().toStdString();

    // The commands that ship without a key. With these six, 72 - 6 = 66 commands have a default,
    // and the key binding tests build on that number.
    const QSet<Command::Value> unbound = {
        Command::Checksums,         Command::CompareFiles,        Command::SpaceMap,
        Command::DownloadFromCloud, Command::RemoveCloudDownload, Command::ViewAutomatic
    };
    // Equality instead of a plain check for emptiness catches both mistakes: a command that lost
    // its default, and a listed one that gained a key.
    for (Command command : Command::allCases())
        EXPECT_EQ(command.defaultBindings().isEmpty(), unbound.contains(command)) << command.rawValue().toStdString();
}
