#pragma once

#include "ThumbnailCache.h"
#include "ThumbnailService.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Thumbnails of files for the panels' thumbnail views, made off the main thread. Used on the main thread: a view
// asks for the items it shows (`request`), draws `cached` images at once and redraws an item when
// `thumbnailReady` brings its image. Requests carry a generation: a request with a higher one drops every
// request still waiting, and one with a lower one is ignored; a result is announced only while the generation it
// was last asked for is the current one (it is kept in the memory cache either way).
//
// A thumbnail comes from the desktop's thumbnail cache when it holds a valid one, else from Qt's image readers
// (scaled while decoding, turned as the picture's orientation says) or, for a PDF, from its first page; what
// this makes is written back to the cache. Files of other types go to the desktop's thumbnailer service when
// one is installed and knows their type. A file that changes while it is read gives no thumbnail at all.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    // What making one thumbnail came to.
    struct Made
    {
        enum class Outcome {
            Made, // read from the file (and written to the cache)
            FromCache, // a valid entry of the cache
            Unsupported, // a kind of file no reader knows, a folder, a device: nothing to show
            Failed, // a reader knew the file but could not decode it (recorded under fail/)
            Changed, // the file changed while it was read: no thumbnail, no cache entry
            Unreadable, // missing or not readable
        };
        Outcome outcome = Outcome::Unsupported;
        QImage image; // fits in size × size; null unless Made or FromCache
        QString mimeType; // of a regular file that was read, by name and content
    };

    // `cache` is where thumbnails are looked up and stored; `memoryLimit` the count of images kept in memory.
    explicit ThumbnailLoader(QObject *parent = nullptr, ThumbnailCache cache = ThumbnailCache(),
                             int memoryLimit = 600);
    ~ThumbnailLoader() override;

    // Asks for thumbnails fitting in `size` × `size` device pixels (a view asks for its icon size times its
    // device pixel ratio), in this order before everything still waiting. Paths already in the memory cache or
    // already asked for are skipped: a view asks for what it draws and reads `cached` first.
    void request(const QStringList &paths, int size, quint64 generation);
    // The image made for the path at this size, or a null image.
    QImage cached(const QString &path, int size) const;
    quint64 generation() const { return m_generation; }
    // The thumbnailer service asked for types Qt cannot read (the session bus's by default; none: not asked).
    void setService(ThumbnailService *service);

    // How many thumbnails this loader makes at once (at most the shared threads; all of them by default).
    void setMaxWorkers(int count) { m_maxWorkers = count; }
    // How many requests are waiting or being made.
    int pending() const { return int(m_pending.size()); }

    const ThumbnailCache &cache() const { return m_cache; }

    // Whether files of this content type are worth asking for: pictures Qt's readers decode, and PDF. Cheap,
    // touches no file; for the views to choose which items to ask for.
    static bool canThumbnail(const QString &mimeName);

    // Makes one thumbnail on the calling thread (never the main thread). `betweenStats` runs after the file was
    // read and before it is looked at again (a seam for tests).
    static Made make(const QString &path, int size, const ThumbnailCache &cache,
                     const std::function<void()> &betweenStats = {});

signals:
    void thumbnailReady(const QString &path, int size, const QImage &image);
    // No thumbnail can be made for the path (unsupported, damaged, changed while read, unreadable).
    void thumbnailUnavailable(const QString &path, int size);

private:
    struct State;
    struct Job;

    void startWorkers();
    void finish(const QString &path, int size, const Made &made, bool fromService);
    void delegate(const QString &path, int size, const QString &mimeType);
    void flushDelegated();
    void serviceReady(const QString &path);
    void serviceFailed(const QString &path);
    static QString key(const QString &path, int size);

    ThumbnailCache m_cache;
    std::shared_ptr<State> m_state;
    quint64 m_generation = 0;
    int m_maxWorkers = 0;
    // Requests waiting or being made, with the generation they were last asked for in.
    QHash<QString, quint64> m_pending;
    mutable QCache<QString, QImage> m_memory;
    QPointer<ThumbnailService> m_service;
    // Waiting for the service: the sizes asked for each path, and what the next batch will ask.
    QHash<QString, QSet<int>> m_delegated;
    QHash<int, QList<std::pair<QString, QString>>> m_toDelegate; // by flavor: (path, type)
    bool m_flushScheduled = false;
};
