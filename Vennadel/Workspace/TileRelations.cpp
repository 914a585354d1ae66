/*
 * Finds the tile an action is meant for from the window's layout, focus history and tile map.
 * Nothing is cached here, so an answer holds only until those change. The lookups draw on the
 * focused tile, then the history from its newest end, then layout order, each using the steps it
 * needs. The terminal and quick view actions build on them and hand the chosen panel's folder or
 * item to the other tile.
 */
#include "TileRelations.h"

#include "WorkspaceWindowController.h"

#include "Panel/FilePanelTile.h"
#include "Preview/QuickViewTile.h"
#include "Terminal/TerminalTile.h"

#include <QPointer>

Tile *TileRelations::lastFocused(TileState::Kind kind) const
{
    // The newest focus is last. The index drops before the body runs, so three entries are read at
    // 2, 1 and 0, and an empty history reads none. An id without a tile gives null and is passed
    // over.
    const QList<TileID> &history = m_window.m_focusHistory;
    for (qsizetype i = history.size(); i-- > 0;) {
        Tile *tile = m_window.m_tiles.value(history[i]);
        if (tile && tile->kind() == kind)
            return tile;
    }
    return nullptr;
}

Tile *TileRelations::lastFocusedOrFirst(TileState::Kind kind) const
{
    // A tile restored with the workspace and never focused since counts too, the first in layout order.
    if (Tile *tile = lastFocused(kind))
        return tile;
    for (const TileID &id : m_window.m_layout.tiles())
        if (Tile *tile = m_window.m_tiles.value(id); tile && tile->kind() == kind)
            return tile;
    return nullptr;
}

FilePanelTile *TileRelations::focusedFilePanel() const
{
    const TileLayout &layout = m_window.m_layout;
    return layout.focused ? qobject_cast<FilePanelTile *>(m_window.m_tiles.value(*layout.focused)) : nullptr;
}

FilePanelTile *TileRelations::targetPanel() const
{
    // Asked before the history, so a focused panel wins even if the history has no entry for it.
    if (FilePanelTile *panel = focusedFilePanel())
        return panel;
    if (auto *panel = qobject_cast<FilePanelTile *>(lastFocused(TileState::Kind::FilePanel)))
        return panel;
    for (const TileID &id : m_window.m_layout.tiles())
        if (auto *panel = qobject_cast<FilePanelTile *>(m_window.m_tiles.value(id)))
            return panel;
    return nullptr;
}

FilePanelTile *TileRelations::previousFilePanel(const TileID &tile) const
{
    // Both passes skip `tile`: with panels focused in the order 1, 2, 1 and `tile` being 1, the
    // result is 2. The cast drops other kinds of tile as well as ids without one.
    const QList<TileID> &history = m_window.m_focusHistory;
    for (qsizetype i = history.size(); i-- > 0;) {
        if (history[i] == tile)
            continue;
        if (auto *panel = qobject_cast<FilePanelTile *>(m_window.m_tiles.value(history[i])))
            return panel;
    }
    for (const TileID &id : m_window.m_layout.tiles()) {
        if (id == tile)
            continue;
        if (auto *panel = qobject_cast<FilePanelTile *>(m_window.m_tiles.value(id)))
            return panel;
    }
    return nullptr;
}

void TileRelations::syncTerminal() const
{
    // The focused tile fills its own role, terminal or panel, and the history or layout order
    // supplies the other.
    const TileLayout &layout = m_window.m_layout;
    Tile *focused = layout.focused ? m_window.m_tiles.value(*layout.focused) : nullptr;
    auto *terminal = qobject_cast<TerminalTile *>(focused);
    auto *panel = qobject_cast<FilePanelTile *>(focused);
    if (!terminal)
        terminal = qobject_cast<TerminalTile *>(lastFocusedOrFirst(TileState::Kind::Terminal));
    if (!panel)
        panel = qobject_cast<FilePanelTile *>(lastFocusedOrFirst(TileState::Kind::FilePanel));
    // An action with no key bound is named by its raw value instead.
    const auto keyText = [this](TileAction action) {
        const std::optional<KeyStroke> stroke = m_window.keyStroke(action);
        return stroke ? stroke->caption() : action.rawValue();
    };
    // Checked before the panel, so when both are missing only this message appears.
    if (!terminal) {
        m_window.toast(WorkspaceWindowController::tr("There's no terminal to sync."),
                       WorkspaceWindowController::tr("Open one with %1.").arg(keyText(TileAction::NewTerminal)));
        return;
    }
    if (!panel) {
        m_window.toast(WorkspaceWindowController::tr("There's no file panel to sync."),
                       WorkspaceWindowController::tr("Open one with %1.").arg(keyText(TileAction::NewPanel)));
        return;
    }
    if (!terminal->changeDirectory(panel->directory()))
        m_window.toast(
            WorkspaceWindowController::tr("The terminal is busy."),
            WorkspaceWindowController::tr("A program runs in it, its folder changes once it's back at the prompt."));
}

// With no tile focused the comparison is unequal for every id, so nothing follows. A refused
// folder change is not reported here, unlike in syncTerminal().
void TileRelations::followPanel(const TileID &id) const
{
    // Only the focused panel leads, and only the last focused terminal follows; a busy one stays where it is.
    if (!m_window.m_config.terminalFollowsPanel || m_window.m_layout.focused != id)
        return;
    auto *panel = qobject_cast<FilePanelTile *>(m_window.m_tiles.value(id));
    auto *terminal = qobject_cast<TerminalTile *>(lastFocusedOrFirst(TileState::Kind::Terminal));
    if (panel && terminal)
        terminal->changeDirectory(panel->directory());
}

void TileRelations::toggleQuickView() const
{
    // One call closes at most one quick view, the first in layout order.
    for (const TileID &id : m_window.m_layout.tiles()) {
        if (m_window.m_tiles.value(id)->kind() == TileState::Kind::QuickView) {
            m_window.discard(m_window.removeTile(id));
            return;
        }
    }
    // The new tile goes beside the focused one; the keyboard goes back to the panel, whose item it shows.
    QPointer<FilePanelTile> panel = targetPanel();
    auto *quickView = static_cast<QuickViewTile *>(m_window.openTile(TileState::quickView(), TileID::make(), true));
    // The pointer turns null if the panel is destroyed while the tile opens. Without a panel the
    // quick view gets no target here.
    if (panel) {
        m_window.setFocus(panel->id(), true);
        const FilePanelTile::QuickViewTarget target = panel->quickViewTarget();
        quickView->showTarget(target.path, target.title, target.note);
    }
}

void TileRelations::cursorDidMove(FilePanelTile *panel) const
{
    if (!panel)
        return;
    // Worked out at the first quick view found and shared by the rest, so a cursor move costs no
    // lookup when none is open.
    std::optional<FilePanelTile::QuickViewTarget> target;
    for (Tile *tile : std::as_const(m_window.m_tiles)) {
        if (auto *quickView = qobject_cast<QuickViewTile *>(tile)) {
            if (!target)
                target = panel->quickViewTarget();
            quickView->showTarget(target->path, target->title, target->note);
        }
    }
}
