/*
 * Pins the fixed tables behind TileAction: the order and raw names of the actions, their default
 * key bindings and the workspace number that some of them carry. The expected values are written
 * out here, so adding, renaming or reordering an action means changing this file too. The numbered
 * workspace actions are reached by arithmetic on the enum values, which ties the tests to each
 * group of nine being contiguous.
 */
#include "Config/TileAction.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(TileAction, ListsTheFortyFiveActionsInDeclarationOrderByTheirCaseNames)
{
    const QList<TileAction> &all = TileAction::allCases();
    // Fatal, because the loop below uses the same index for both lists and a longer action list
    // would read past the end of the expected names.
    ASSERT_EQ(all.size(), 45);
    const QStringList expected = { "focusLeft",        "focusRight",       "focusUp",          "focusDown",
                                   "moveLeft",         "moveRight",        "moveUp",           "moveDown",
                                   "resizeLeft",       "resizeRight",      "resizeUp",         "resizeDown",
                                   "newPanel",         "newTerminal",      "closeTile",        "toggleSplit",
                                   "toggleFullscreen", "findFiles",        "syncTerminal",     "focusAddress",
                                   "compareFolders",   "commandPalette",   "jumpToFolder",     "quickView",
                                   "workspace1",       "workspace2",       "workspace3",       "workspace4",
                                   "workspace5",       "workspace6",       "workspace7",       "workspace8",
                                   "workspace9",       "moveToWorkspace1", "moveToWorkspace2", "moveToWorkspace3",
                                   "moveToWorkspace4", "moveToWorkspace5", "moveToWorkspace6", "moveToWorkspace7",
                                   "moveToWorkspace8", "moveToWorkspace9", "renameWorkspace",  "moveWorkspaceToWindow",
                                   "closeWorkspace" };
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].rawValue(), expected[i]);
        EXPECT_EQ(TileAction::fromRawValue(expected[i]), all[i]);
    }
    // The loop compares positions and never mentions an enumerator, so these two tie enum
    // constants to their names.
    EXPECT_EQ(TileAction(TileAction::Workspace1).rawValue(), "workspace1");
    EXPECT_EQ(TileAction(TileAction::CloseWorkspace).rawValue(), "closeWorkspace");
    // Near misses: matching is exact about case and trailing spaces, and "workspace10" lies one
    // past the last workspace.
    for (const char *other : { "", "NewPanel", "newpanel", "newPanel ", "workspace10", "copy" })
        EXPECT_FALSE(TileAction::fromRawValue(QString::fromUtf8(other))) << other;
}

TEST(TileAction, HasItsDefaultBindings)
{
    // One direction stands for each of the focus, move and resize groups. An empty list means that
    // the action has no default key.
    struct Case
    {
        TileAction action;
        QStringList bindings;
    } cases[] = {
        { TileAction::FocusLeft, { "super+left" } },
        { TileAction::MoveDown, { "super+shift+down" } },
        { TileAction::ResizeUp, { "super+ctrl+up" } },
        { TileAction::NewPanel, { "super+return" } },
        { TileAction::NewTerminal, { "super+t" } },
        { TileAction::CloseTile, { "super+w" } },
        { TileAction::ToggleSplit, { "super+j" } },
        { TileAction::ToggleFullscreen, { "super+f" } },
        { TileAction::FindFiles, { "cmd+f" } },
        { TileAction::SyncTerminal, { "ctrl+cmd+s" } },
        { TileAction::FocusAddress, { "cmd+l", "cmd+shift+g" } },
        { TileAction::CompareFolders, { "shift+f2" } },
        { TileAction::CommandPalette, { "cmd+shift+p" } },
        { TileAction::JumpToFolder, { "cmd+j" } },
        { TileAction::QuickView, { "ctrl+q" } },
        { TileAction::RenameWorkspace, {} },
        { TileAction::MoveWorkspaceToWindow, {} },
        { TileAction::CloseWorkspace, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.action.defaultBindings(), c.bindings) << c.action.rawValue().toStdString();
    for (int n = 1; n <= 9; ++n) {
        // For n = 3 the value is Workspace1 + 2, which is Workspace3, bound to "super+3"; the move
        // group follows the same sum with "super+shift+3".
        EXPECT_EQ(TileAction(TileAction::Value(TileAction::Workspace1 + n - 1)).defaultBindings(),
                  QStringList { QStringLiteral("super+%1").arg(n) });
        EXPECT_EQ(TileAction(TileAction::Value(TileAction::MoveToWorkspace1 + n - 1)).defaultBindings(),
                  QStringList { QStringLiteral("super+shift+%1").arg(n) });
    }
}

TEST(TileAction, TellsTheWorkspaceOfTheWorkspaceActions)
{
    using W = TileAction::Workspace;
    // The second member tells moving a tile to the workspace (true) from going there (false).
    EXPECT_EQ(TileAction(TileAction::Workspace1).workspace(), (W { 1, false }));
    EXPECT_EQ(TileAction(TileAction::Workspace9).workspace(), (W { 9, false }));
    EXPECT_EQ(TileAction(TileAction::MoveToWorkspace3).workspace(), (W { 3, true }));
    EXPECT_EQ(TileAction(TileAction::MoveToWorkspace9).workspace(), (W { 9, true }));
    int withWorkspace = 0;
    for (TileAction action : TileAction::allCases())
        withWorkspace += action.workspace().has_value();
    // Nine plain workspace actions and nine moving ones. The three checked below have "workspace"
    // in their names but carry no number.
    EXPECT_EQ(withWorkspace, 18);
    EXPECT_FALSE(TileAction(TileAction::RenameWorkspace).workspace());
    EXPECT_FALSE(TileAction(TileAction::MoveWorkspaceToWindow).workspace());
    EXPECT_FALSE(TileAction(TileAction::CloseWorkspace).workspace());
}
