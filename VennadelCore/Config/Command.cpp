/*
 * Ties each command to its configuration name and default key bindings through one constant table,
 * indexed by the command's numeric value. Names and bindings are read straight from that table,
 * while the reverse lookup uses a hash built from it on first use. The order of the table and that
 * of the enum must therefore change together, along with `count`.
 */
#include "Command.h"

#include <array>

namespace {

// One command's row. Its position is its only link to the command: Rename has the value 33, so row
// 33 must hold "rename" with "f2" and "shift+f6".
struct Entry
{
    const char *rawValue;
    std::array<const char *, 2> bindings; // unused places are null
};

// In declaration order.
const std::array<Entry, Command::count> entries { {
    { "open", { "return", "cmd+down" } },
    { "openInApp", { "shift+return" } },
    { "edit", { "f4" } },
    { "viewer", { "f3" } },
    { "viewerTile", { "shift+f3" } },
    { "quickLook", { "space", "cmd+y" } },
    { "openWith", { "escape" } },
    { "contextMenu", { "ctrl+return" } },
    { "toggleMark", { "insert" } },
    { "markUp", { "shift+up" } },
    { "markDown", { "shift+down" } },
    { "unmarkAll", { "cmd+option+minus" } },
    { "invertMarks", { "cmd+option+*" } },
    { "sortByName", { "ctrl+option+cmd+1" } },
    { "sortByExtension", { "ctrl+option+cmd+2" } },
    { "sortByModified", { "ctrl+option+cmd+5" } },
    { "sortBySize", { "ctrl+option+cmd+6" } },
    { "goToParent", { "backspace", "cmd+up" } },
    { "otherPanel", { "tab" } },
    { "goTo", { "f1" } },
    { "folderHistory", { "cmd+escape" } },
    { "goBack", { "cmd+[" } },
    { "goForward", { "cmd+]" } },
    { "firstItem", { "home" } },
    { "lastItem", { "end" } },
    { "pageUp", { "pageup" } },
    { "pageDown", { "pagedown" } },
    { "selectToFirstItem", { "shift+home" } },
    { "selectToLastItem", { "shift+end" } },
    { "selectPageUp", { "shift+pageup" } },
    { "selectPageDown", { "shift+pagedown" } },
    { "copyToOtherPanel", { "f5" } },
    { "moveToOtherPanel", { "f6" } },
    { "rename", { "f2", "shift+f6" } },
    { "batchRename", { "ctrl+m" } },
    { "attributes", { "ctrl+a" } },
    { "newFolder", { "f7", "cmd+shift+n" } },
    { "newFolderWithSelection", { "ctrl+cmd+n" } },
    { "newFile", { "cmd+option+n" } },
    { "moveToTrash", { "cmd+backspace" } },
    { "deletePermanently", { "cmd+option+backspace" } },
    { "addToFavorites", { "cmd+d" } },
    { "toggleHiddenFiles", { "cmd+shift+." } },
    { "refresh", { "cmd+r" } },
    { "checksums", {} },
    { "compareFiles", {} },
    { "spaceMap", {} },
    { "downloadFromCloud", {} },
    { "removeCloudDownload", {} },
    { "viewAutomatic", {} },
    { "viewDetailed", { "cmd+2" } },
    { "viewBrief", { "cmd+3" } },
    { "viewThumbnails", { "cmd+1" } },
    { "undo", { "cmd+z" } },
    { "copy", { "cmd+c" } },
    { "copyPaths", { "cmd+option+c" } },
    { "paste", { "cmd+v" } },
    { "moveHere", { "cmd+option+v" } },
    { "selectAll", { "cmd+a" } },
    { "selectByMask", { "cmd+=" } },
    { "deselectByMask", { "cmd+minus" } },
    { "selectSameExtension", { "cmd+option+=" } },
    { "deselectSameExtension", { "ctrl+cmd+minus" } },
    { "newWindow", { "cmd+n" } },
    { "settings", { "cmd+," } },
    { "reloadSettings", { "cmd+shift+," } },
    { "hide", { "cmd+h" } },
    { "hideOthers", { "cmd+option+h" } },
    { "quit", { "cmd+q" } },
    { "minimize", { "cmd+m" } },
    { "fullScreen", { "ctrl+cmd+f" } },
    { "connections", { "cmd+k" } },
} };

} // namespace

const QList<Command> &Command::allCases()
{
    static const QList<Command> all = [] {
        QList<Command> list;
        // Relies on the enum values running from 0 to count - 1 without gaps, which holds as long
        // as no case is given a number of its own.
        for (int i = 0; i < count; ++i)
            list << Command(Value(i));
        return list;
    }();
    return all;
}

QString Command::rawValue() const
{
    return QLatin1String(entries[m_value].rawValue);
}

std::optional<Command> Command::fromRawValue(const QString &text)
{
    // Built once, on the first call, and only read afterwards. Keys keep their case, so "goTo"
    // finds a command and "goto" does not.
    static const QHash<QString, Command> byName = [] {
        QHash<QString, Command> map;
        for (Command command : allCases())
            map.insert(command.rawValue(), command);
        return map;
    }();
    const auto found = byName.constFind(text);
    if (found == byName.constEnd())
        return std::nullopt;
    return *found;
}

QStringList Command::defaultBindings() const
{
    QStringList list;
    // Rows with fewer than two bindings end in null pointers, which are skipped: "edit" gives one
    // text and "checksums" an empty list.
    for (const char *text : entries[m_value].bindings) {
        if (text)
            list << QLatin1String(text);
    }
    return list;
}

bool Command::isPanelCommand() const
{
    // Tests positions, not names: Undo (53) is singled out, Copy (54) passes, and everything from
    // NewWindow (63) on fails. A new command's place in the enum thus decides its answer: one that
    // a panel carries out belongs before NewWindow, an application command after it.
    return m_value != Undo && m_value < NewWindow;
}
