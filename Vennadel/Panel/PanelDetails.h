#pragma once

#include "FileListModel.h"

#include <QPointer>

#include <memory>
#include <optional>

class FilePanelTile;
class PanelViews;

// What a file panel reads about its folder besides the listing, always off the main thread: the details of the
// optional columns (permissions, creation date, tags) and the folder's Git status through the views' ColumnUpdater,
// and the space available on its volume.
class PanelDetails
{
public:
    PanelDetails(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply);

    // A new listing is shown: what was read is forgotten (the rows shown read theirs again).
    void clear();

    // Reads the folder's Git status again (none inside an archive or when the settings turn it off).
    void refreshGit();
    // Reads the space available on the folder's volume again.
    void refreshAvailableSpace();
    std::optional<qint64> availableBytes() const { return m_availableBytes; }

    // Stops what runs; nothing that comes afterwards is shown.
    void close();

private:
    FilePanelTile &m_panel;
    PanelViews &m_views;
    QPointer<QObject> m_reply;
    std::optional<qint64> m_availableBytes;
    quint64 m_spaceGeneration = 0;
};
