#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The 45 actions of a workspace window: focus, move and resize tiles in four directions, open and close tiles,
// the palette and the jumps, the nine workspaces and the moves to them. The raw value of an action is its case
// name ("newPanel"): the name used in the configuration's "bindings" object and carried by menu items.
//
// A TileAction converts to its `Value`, so it works in a switch and compares with `==`.
class TileAction
{
public:
    enum Value : int {
        FocusLeft,
        FocusRight,
        FocusUp,
        FocusDown,
        MoveLeft,
        MoveRight,
        MoveUp,
        MoveDown,
        ResizeLeft,
        ResizeRight,
        ResizeUp,
        ResizeDown,
        NewPanel,
        NewTerminal,
        CloseTile,
        ToggleSplit,
        ToggleFullscreen,
        FindFiles,
        SyncTerminal,
        FocusAddress,
        CompareFolders,
        CommandPalette,
        JumpToFolder,
        QuickView,
        Workspace1,
        Workspace2,
        Workspace3,
        Workspace4,
        Workspace5,
        Workspace6,
        Workspace7,
        Workspace8,
        Workspace9,
        MoveToWorkspace1,
        MoveToWorkspace2,
        MoveToWorkspace3,
        MoveToWorkspace4,
        MoveToWorkspace5,
        MoveToWorkspace6,
        MoveToWorkspace7,
        MoveToWorkspace8,
        MoveToWorkspace9,
        RenameWorkspace,
        MoveWorkspaceToWindow,
        CloseWorkspace,
    };
    static constexpr int count = 45;

    // The first case; only so that containers can hold actions.
    constexpr TileAction() = default;
    constexpr TileAction(Value value)
        : m_value(value)
    {
    }
    constexpr operator Value() const { return m_value; }

    // Every action in declaration order, from focusLeft to closeWorkspace.
    static const QList<TileAction> &allCases();

    // The case name: "focusLeft", "newPanel", "moveToWorkspace3", …
    QString rawValue() const;
    // The action whose raw value equals `text` exactly; none for any other text.
    static std::optional<TileAction> fromRawValue(const QString &text);

    // The default binding texts, in order: "super+…" for the tiling actions and "super+1" to "super+9",
    // "super+shift+1" to "super+shift+9" for the workspaces; none for renameWorkspace, moveWorkspaceToWindow and
    // closeWorkspace.
    QStringList defaultBindings() const;

    struct Workspace
    {
        int number;
        bool moving;
        friend bool operator==(const Workspace &, const Workspace &) = default;
    };
    // For workspace1…9 and moveToWorkspace1…9: the workspace number and whether the action moves the focused
    // tile there; none for every other action.
    std::optional<Workspace> workspace() const;

private:
    Value m_value = FocusLeft;
};

inline size_t qHash(TileAction action, size_t seed = 0)
{
    return qHash(int(action), seed);
}
