#pragma once

#include "FileListModel.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <stop_token>
#include <utility>

class ThumbnailLoader;

// The costly columns of a panel's rows: the details (permissions, creation date, tags), the sizes of folders
// measured on request, the folder's Git status and the thumbnails. They are made off the main thread, for the
// rows shown and a few pages above and below them only (the nearest first), and kept; each arrival redraws exactly
// the rows it changed (the model's dataChanged of those rows). Main thread only.
class ColumnUpdater : public QObject
{
    Q_OBJECT

public:
    // How many pages of rows above and below the shown ones are made ready ahead.
    static constexpr int ReadAheadPages = 2;
    // How many items' details are read in one batch (one batch is read at a time).
    static constexpr int DetailBatch = 64;

    // Gives the model its details (FileListModel::details).
    explicit ColumnUpdater(FileListModel *model, QObject *parent = nullptr);
    ~ColumnUpdater() override;

    // The first and last row the panel shows now (first > last, or -1s, for none).
    std::function<std::pair<int, int>()> visibleRows;
    // The rows shown may have moved (a scroll, a resize, the other view): what they need is asked for.
    void viewChanged();

    // The details of an item once read; none meanwhile (its row is redrawn when they come). Asking for them is
    // what starts reading details, for the rows shown and around them.
    const FileListModel::Details *details(const FileItem &item);
    // A listing was shown: its details are read again, and a batch still being read is dropped when it comes.
    void listingShown();

    // Measures the folder at `path` (the model's measuring and folderSizes say how far it is).
    void measure(const QString &path);
    // A size known without measuring (an archive's entries).
    void setMeasured(const QString &path, qint64 size);
    // Stops every measuring and forgets the sizes.
    void stopMeasuring();

    // Reads the Git status of `folder` again in the background; none when `enabled` is false.
    void refreshGit(const QString &folder, bool enabled);

    // Whether the panel shows thumbnails, and at what size (device pixels).
    void setThumbnails(bool shown, int size);
    // The thumbnail of an item, or a null image.
    QImage thumbnail(const FileItem &item) const;
    // Items drawn without their thumbnail: they are asked for first.
    void wantThumbnails(const QList<const FileItem *> &items);

    // Stops everything for good; nothing that comes afterwards is shown.
    void close();

signals:
    // A measured size came or measuring started (the footer shows it).
    void sizeChanged(const QString &path);
    // The Git status shown changed (its column, the branch on the path line).
    void gitChanged();

private:
    void updateSoon();
    void update();
    // The rows shown first, then the rows around them, nearest first; at most `ReadAheadPages` pages each way.
    QList<int> wantedRows() const;
    void readDetails();
    void requestThumbnails(const QStringList &paths);

    FileListModel *m_model;
    // The context of the background work: deleted on close.
    QPointer<QObject> m_reply;
    bool m_updating = false;
    bool m_closed = false;

    quint64 m_listing = 0;
    bool m_wantsDetails = false;
    QHash<QString, FileListModel::Details> m_details;
    QSet<QString> m_reading;
    QStringList m_detailQueue;
    bool m_batchOut = false;

    QHash<QString, std::shared_ptr<std::stop_source>> m_measuring;

    quint64 m_gitGeneration = 0;
    std::shared_ptr<std::stop_source> m_gitStop;

    bool m_thumbnailsShown = false;
    int m_thumbnailSize = 0;
    ThumbnailLoader *m_thumbnails = nullptr;
};
