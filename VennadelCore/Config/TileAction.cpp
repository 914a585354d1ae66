/*
 * Keeps the name and default keys of each action in one table indexed by the enum's value.
 * rawValue() and defaultBindings() read their row directly, while fromRawValue() searches a hash
 * made from the same names. workspace() takes its number from the name, so renaming an action can
 * change more than its text.
 */
#include "TileAction.h"

#include <array>

namespace {

// One row of the table. The texts are read as Latin-1, and a third default key needs a larger
// array.
struct Entry
{
    const char *rawValue;
    std::array<const char *, 2> bindings; // unused places are null
};

// In declaration order.
const std::array<Entry, TileAction::count> entries { {
    { "focusLeft", { "super+left" } },
    { "focusRight", { "super+right" } },
    { "focusUp", { "super+up" } },
    { "focusDown", { "super+down" } },
    { "moveLeft", { "super+shift+left" } },
    { "moveRight", { "super+shift+right" } },
    { "moveUp", { "super+shift+up" } },
    { "moveDown", { "super+shift+down" } },
    { "resizeLeft", { "super+ctrl+left" } },
    { "resizeRight", { "super+ctrl+right" } },
    { "resizeUp", { "super+ctrl+up" } },
    { "resizeDown", { "super+ctrl+down" } },
    { "newPanel", { "super+return" } },
    { "newTerminal", { "super+t" } },
    { "closeTile", { "super+w" } },
    { "toggleSplit", { "super+j" } },
    { "toggleFullscreen", { "super+f" } },
    { "findFiles", { "cmd+f" } },
    { "syncTerminal", { "ctrl+cmd+s" } },
    { "focusAddress", { "cmd+l", "cmd+shift+g" } },
    { "compareFolders", { "shift+f2" } },
    { "commandPalette", { "cmd+shift+p" } },
    { "jumpToFolder", { "cmd+j" } },
    { "quickView", { "ctrl+q" } },
    { "workspace1", { "super+1" } },
    { "workspace2", { "super+2" } },
    { "workspace3", { "super+3" } },
    { "workspace4", { "super+4" } },
    { "workspace5", { "super+5" } },
    { "workspace6", { "super+6" } },
    { "workspace7", { "super+7" } },
    { "workspace8", { "super+8" } },
    { "workspace9", { "super+9" } },
    { "moveToWorkspace1", { "super+shift+1" } },
    { "moveToWorkspace2", { "super+shift+2" } },
    { "moveToWorkspace3", { "super+shift+3" } },
    { "moveToWorkspace4", { "super+shift+4" } },
    { "moveToWorkspace5", { "super+shift+5" } },
    { "moveToWorkspace6", { "super+shift+6" } },
    { "moveToWorkspace7", { "super+shift+7" } },
    { "moveToWorkspace8", { "super+shift+8" } },
    { "moveToWorkspace9", { "super+shift+9" } },
    { "renameWorkspace", {} },
    { "moveWorkspaceToWindow", {} },
    { "closeWorkspace", {} },
} };

} // namespace

// The cast from the index relies on enum values that run from 0 to count - 1 without a gap.
const QList<TileAction> &TileAction::allCases()
{
    static const QList<TileAction> all = [] {
        QList<TileAction> list;
        for (int i = 0; i < count; ++i)
            list << TileAction(Value(i));
        return list;
    }();
    return all;
}

// The row is picked by position, so a new action must be inserted at the same place in the enum
// and the table, and count raised. A row too many does not compile, but a missing one leaves a
// null name at the end.
QString TileAction::rawValue() const
{
    return QLatin1String(entries[m_value].rawValue);
}

std::optional<TileAction> TileAction::fromRawValue(const QString &text)
{
    // Made once, on first use. Names must be unique: insert() would let a later action replace an
    // earlier one.
    static const QHash<QString, TileAction> byName = [] {
        QHash<QString, TileAction> map;
        for (TileAction action : allCases())
            map.insert(action.rawValue(), action);
        return map;
    }();
    const auto found = byName.constFind(text);
    if (found == byName.constEnd())
        return std::nullopt;
    return *found;
}

QStringList TileAction::defaultBindings() const
{
    QStringList list;
    // focusAddress gives two texts, findFiles one and renameWorkspace an empty list.
    for (const char *text : entries[m_value].bindings) {
        if (text)
            list << QLatin1String(text);
    }
    return list;
}

std::optional<TileAction::Workspace> TileAction::workspace() const
{
    const QString name = rawValue();
    // The prefixes cannot be confused, as the comparison is case-sensitive: "moveToWorkspace3"
    // does not start with "workspace".
    for (const auto &[prefix, moving] :
         { std::pair { QLatin1String("moveToWorkspace"), true }, std::pair { QLatin1String("workspace"), false } }) {
        if (!name.startsWith(prefix))
            continue;
        bool isNumber = false;
        // "moveToWorkspace3" without its 15-character prefix leaves "3", giving number 3 with
        // moving true. The rest must be a number as a whole.
        const int number = name.mid(prefix.size()).toInt(&isNumber, 10);
        if (isNumber)
            return Workspace { number, moving };
    }
    return std::nullopt;
}
