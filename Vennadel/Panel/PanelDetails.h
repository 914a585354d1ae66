#pragma once

#include "FileListModel.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <stop_token>

class FilePanelTile;
class PanelViews;

// What a file panel reads about its folder besides the listing, always off the main thread: the details of the
// optional columns (permissions, creation date, tags) in small batches as rows ask for them, the folder's Git
// status, and the space available on its volume.
class PanelDetails
{
public:
    PanelDetails(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply);

    // The details of an item once read; none while they are read (the row is redrawn when they come).
    const FileListModel::Details *detailsOf(const FileItem &item);
    // A listing started: details read for the one before are dropped when they come.
    void loadStarted() { ++m_loadGeneration; }
    // A new listing is shown: what was read is forgotten.
    void clear();

    // Reads the folder's Git status again (none inside an archive or when the settings turn it off).
    void refreshGit();
    // Reads the space available on the folder's volume again.
    void refreshAvailableSpace();
    std::optional<qint64> availableBytes() const { return m_availableBytes; }

    // Stops what runs; nothing that comes afterwards is shown.
    void close();
    // Stops the Git status only, as the panel goes.
    void cancelGit();

private:
    void readSoon();

    FilePanelTile &m_panel;
    PanelViews &m_views;
    QPointer<QObject> m_reply;
    quint64 m_loadGeneration = 0;
    QHash<QString, FileListModel::Details> m_details;
    QSet<QString> m_requests;
    QStringList m_queue;
    bool m_reading = false;
    quint64 m_gitGeneration = 0;
    std::shared_ptr<std::stop_source> m_gitStop;
    std::optional<qint64> m_availableBytes;
    quint64 m_spaceGeneration = 0;
};
