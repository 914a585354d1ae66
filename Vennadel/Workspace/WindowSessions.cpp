/*
 * Turns a window's live workspaces into a saved session, and a saved session back into workspaces.
 * The state itself sits in the controller, which is why these methods are const and still change
 * the window. Restoring makes the shown workspace's tiles at once and leaves the others in
 * m_pendingWorkspaces, from where build() makes their tiles on demand. Nothing is cleared first,
 * so restore() counts on a window that holds no tiles yet.
 */
#include "WindowSessions.h"

#include "TilingView.h"
#include "WindowWorkspaces.h"
#include "WorkspaceWindowController.h"

#include "Tiles/Tile.h"

#include <QSet>

bool WindowSessions::layoutMatchesTiles(const TileLayout &layout, const QMap<TileID, TileState> &tiles)
{
    if (!layout.root)
        return false;
    const QList<TileID> ids = layout.tiles();
    const QSet<TileID> inLayout(ids.cbegin(), ids.cend());
    // A repeated id makes the set smaller than the list. With equal sizes, finding each saved tile
    // in the layout is enough to prove both sides identical: layout {a, b} with tiles {a, c}
    // passes here and fails below on c.
    if (inLayout.size() != ids.size() || inLayout.size() != tiles.size())
        return false;
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        if (!inLayout.contains(it.key()))
            return false;
    return true;
}

Session WindowSessions::session() const
{
    const WorkspaceWindowController &w = m_window;
    // The saved forms come first and the stashed ones are inserted over them, so a live workspace
    // wins. The focus history is not written to the saved state.
    QMap<int, WorkspaceState> others = w.m_pendingWorkspaces;
    for (auto it = w.m_stashedWorkspaces.cbegin(); it != w.m_stashedWorkspaces.cend(); ++it) {
        WorkspaceState state;
        state.layout = it->layout;
        for (auto tile = it->tiles.cbegin(); tile != it->tiles.cend(); ++tile)
            state.tiles.insert(tile.key(), tile.value()->state());
        others.insert(it.key(), state);
    }
    // Names are kept apart from the layouts and may have changed since the read, so the current
    // ones replace those in the saved states.
    for (auto it = others.begin(); it != others.end(); ++it)
        it->name = w.workspaceName(it.key());

    Session session;
    session.layout = w.m_layout;
    for (auto it = w.m_tiles.cbegin(); it != w.m_tiles.cend(); ++it)
        session.tiles.insert(it.key(), it.value()->state());
    session.workspace = w.m_currentWorkspace;
    session.workspaceName = w.workspaceName(w.m_currentWorkspace);
    session.otherWorkspaces = others;
    return session;
}

bool WindowSessions::restore(const Session &session) const
{
    WorkspaceWindowController &w = m_window;
    const bool rebuildable = layoutMatchesTiles(session.layout, session.tiles);
    if (rebuildable) {
        for (const TileID &id : session.layout.tiles()) {
            Tile *tile = w.m_factory.make(session.tiles.value(id), id);
            w.m_tiles.insert(id, tile);
            w.m_tilingView->add(tile);
        }
        w.m_layout = session.layout;
    }
    // Numbers outside 1 … 9 and a saved state under the shown number would break the three forms apart.
    w.m_currentWorkspace =
        WindowWorkspaces::isValidNumber(session.workspace.value_or(1)) ? session.workspace.value_or(1) : 1;
    if (session.workspaceName && !session.workspaceName->trimmed().isEmpty())
        w.m_workspaceNames.insert(w.m_currentWorkspace, *session.workspaceName);
    const QMap<int, WorkspaceState> others = session.otherWorkspaces.value_or(QMap<int, WorkspaceState>());
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        if (!WindowWorkspaces::isValidNumber(it.key()) || it.key() == w.m_currentWorkspace)
            continue;
        w.m_pendingWorkspaces.insert(it.key(), it.value());
        if (it->name && !it->name->trimmed().isEmpty())
            w.m_workspaceNames.insert(it.key(), *it->name);
    }
    // Only now can a failed rebuild return: number, names and pending workspaces are already taken
    // over, and the caller still has to give the window a tile.
    if (!rebuildable)
        return false;
    w.m_tilingView->apply(w.m_layout, false);
    w.updateHint();
    // A saved focus that could not be read goes to the first tile, so that the keyboard has a tile to go to.
    w.setFocus(w.m_layout.focusedTile().value_or(w.m_layout.tiles().first()), true);
    return true;
}

// Leaves the tiling view alone, as the workspace may stay hidden; switchTo() adds the tiles
// itself. The focus history of `into` is not filled.
bool WindowSessions::build(const WorkspaceState &state, LiveWorkspace &into) const
{
    if (!layoutMatchesTiles(state.layout, state.tiles))
        return false;
    for (const TileID &id : state.layout.tiles())
        into.tiles.insert(id, m_window.m_factory.make(state.tiles.value(id), id));
    into.layout = state.layout;
    return true;
}
