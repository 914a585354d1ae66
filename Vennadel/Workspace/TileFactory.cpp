/*
 * Turns a saved tile state into a live tile of its kind, as a child of the window's stash. Saved
 * folders pass through existingDirectory() first, and a probe that gives no answer does not count
 * as a missing file or folder.
 */
#include "TileFactory.h"

#include "PlaceholderTile.h"
#include "WindowPaths.h"
#include "WorkspaceWindowController.h"

#include "Panel/FilePanelTile.h"
#include "Panel/ItemActions/PanelItemActions.h"
#include "Preview/QuickViewTile.h"
#include "Support/FileProbe.h"
#include "Terminal/TerminalTile.h"
#include "FileTools/PanelTools.h"
#include "Viewer/ViewerTile.h"

QString TileFactory::existingDirectory(const QString &path)
{
    // Empty and relative paths give the home folder.
    if (path.isEmpty() || !path.startsWith(u'/'))
        return WindowPaths::homeFolder();
    const QString clean = WindowPaths::standardized(path);
    if (clean == u"/") {
        const std::optional<FileProbe::Answer> answer = FileProbe::probe(clean);
        // The root is given up only when a probe answers that it is no folder.
        return !answer || answer->isFolder ? clean : WindowPaths::homeFolder();
    }
    return FileProbe::nearestFolder(clean);
}

Tile *TileFactory::make(const TileState &state, const TileID &id) const
{
    QWidget *stash = m_window.m_stash;
    switch (state.kind) {
    case TileState::Kind::FilePanel:
        // Works from the inside out: the panel is built, then gets its item actions, then its
        // tools.
        return PanelTools::install(PanelItemActions::install(
            new FilePanelTile(id, existingDirectory(state.path), state.sort, state.view, &m_window, stash)));
    case TileState::Kind::Terminal:
        return new TerminalTile(id, existingDirectory(state.directory), &m_window, stash);
    case TileState::Kind::Viewer: {
        // A viewer whose file is gone comes back as a file panel on the file's folder.
        const std::optional<FileProbe::Answer> answer = FileProbe::probe(state.path);
        // Without an answer the viewer is still made. The replacing panel keeps the viewer's id,
        // so lookups by that id find it.
        if (answer && !answer->exists)
            return PanelTools::install(PanelItemActions::install(new FilePanelTile(
                id, existingDirectory(WindowPaths::parentFolder(state.path)), {}, {}, &m_window, stash)));
        auto *viewer = new ViewerTile(id, state.path, state.follow, {}, &m_window, stash);
        m_window.m_viewers.letMoveToWindow(viewer);
        return viewer;
    }
    case TileState::Kind::QuickView:
        return new QuickViewTile(id, stash);
    }
    // Reached when no case matches; the placeholder carries the state on unchanged.
    return new PlaceholderTile(id, state, WindowPaths::homeFolder(), stash);
}
