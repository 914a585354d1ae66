#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The 72 commands of a file panel and of the application: opening and viewing, marks, sorting, navigation,
// cursor jumps, file operations, tools, view modes, the clipboard, selection by mask, and the window's and
// application's own commands. The raw value of a command is its case name ("copyToOtherPanel"): its name in the
// configuration's "bindings" object.
//
// A Command converts to its `Value`, so it works in a switch and compares with `==`.
class Command
{
public:
    enum Value : int {
        Open,
        OpenInApp,
        Edit,
        Viewer,
        ViewerTile,
        QuickLook,
        OpenWith,
        ContextMenu,
        ToggleMark,
        MarkUp,
        MarkDown,
        UnmarkAll,
        InvertMarks,
        SortByName,
        SortByExtension,
        SortByModified,
        SortBySize,
        GoToParent,
        OtherPanel,
        GoTo,
        FolderHistory,
        GoBack,
        GoForward,
        FirstItem,
        LastItem,
        PageUp,
        PageDown,
        SelectToFirstItem,
        SelectToLastItem,
        SelectPageUp,
        SelectPageDown,
        CopyToOtherPanel,
        MoveToOtherPanel,
        Rename,
        BatchRename,
        Attributes,
        NewFolder,
        NewFolderWithSelection,
        NewFile,
        MoveToTrash,
        DeletePermanently,
        AddToFavorites,
        ToggleHiddenFiles,
        Refresh,
        Checksums,
        CompareFiles,
        SpaceMap,
        DownloadFromCloud,
        RemoveCloudDownload,
        ViewAutomatic,
        ViewDetailed,
        ViewBrief,
        ViewThumbnails,
        Undo,
        Copy,
        CopyPaths,
        Paste,
        MoveHere,
        SelectAll,
        SelectByMask,
        DeselectByMask,
        SelectSameExtension,
        DeselectSameExtension,
        NewWindow,
        Settings,
        ReloadSettings,
        Hide,
        HideOthers,
        Quit,
        Minimize,
        FullScreen,
        Connections,
    };
    static constexpr int count = 72;

    // The first case; only so that containers can hold commands.
    constexpr Command() = default;
    constexpr Command(Value value)
        : m_value(value)
    {
    }
    constexpr operator Value() const { return m_value; }

    // Every command in declaration order, from open to connections.
    static const QList<Command> &allCases();

    // The case name: "open", "copyToOtherPanel", "selectSameExtension", …
    QString rawValue() const;
    // The command whose raw value equals `text` exactly; none for any other text.
    static std::optional<Command> fromRawValue(const QString &text);

    // The default binding texts, in order ("f7" then "cmd+shift+n" for newFolder); none for checksums,
    // compareFiles, spaceMap, downloadFromCloud, removeCloudDownload and viewAutomatic.
    QStringList defaultBindings() const;

    // False for undo and for the window's and application's commands newWindow, settings, reloadSettings, hide,
    // hideOthers, quit, minimize, fullScreen and connections; true for every other command, which a file panel
    // carries out itself.
    bool isPanelCommand() const;

private:
    Value m_value = Open;
};

inline size_t qHash(Command command, size_t seed = 0)
{
    return qHash(int(command), seed);
}
