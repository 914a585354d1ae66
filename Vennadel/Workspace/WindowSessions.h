#pragma once

#include "LiveWorkspace.h"

#include "Sessions/Session.h"

#include <QMap>

class WorkspaceWindowController;

// A window's saved form: its session built from the live workspaces, and the workspaces rebuilt from a session
// (the shown one at once, the others when first shown).
class WindowSessions
{
public:
    explicit WindowSessions(WorkspaceWindowController &window)
        : m_window(window)
    {
    }

    // The shown workspace in full, the others by number, those never shown since the start exactly as read.
    Session session() const;
    // Builds the shown workspace of `session` and keeps its others as saved; false when the shown one cannot be
    // rebuilt (the workspace numbers and names are taken either way).
    bool restore(const Session &session) const;
    // The live tiles and layout of a saved workspace; false (and nothing built) when they cannot be rebuilt.
    bool build(const WorkspaceState &state, LiveWorkspace &into) const;

    // Whether a saved layout places exactly the saved tiles, each once.
    static bool layoutMatchesTiles(const TileLayout &layout, const QMap<TileID, TileState> &tiles);

private:
    WorkspaceWindowController &m_window;
};
