#pragma once

#include "ThumbnailCache.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The desktop's thumbnailer service ("org.freedesktop.thumbnails.Thumbnailer1" on the session bus) where one is
// installed: it makes thumbnails of what Qt's readers cannot read (videos, office documents) in a process of
// its own and writes them into the shared thumbnail cache. Main thread only; every call is asynchronous, so a
// missing or hung service costs nothing but its thumbnails.
class ThumbnailService : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailService(QDBusConnection bus, QObject *parent = nullptr);
    ~ThumbnailService() override;

    // The service of the session bus, made on first use.
    static ThumbnailService *session();

    // Whether the service answered which types it thumbnails, and whether it does this one (a local file of it).
    bool isAvailable() const { return m_answered && !m_types.isEmpty(); }
    bool supports(const QString &mimeName) const;

    // Asks for thumbnails of `flavor` of the files (the core's lossless paths) with their content types.
    void queue(const QStringList &paths, const QStringList &mimeTypes, ThumbnailCache::Flavor flavor);

signals:
    // The answer to which types the service thumbnails has come (also when there is no service).
    void availabilityKnown();
    // The file's entry is in the cache.
    void ready(const QString &path);
    // The service could not make it.
    void failed(const QString &path);

private Q_SLOTS:
    void onReady(uint handle, const QStringList &uris);
    void onError(uint handle, const QStringList &uris, int code, const QString &message);
    void onFinished(uint handle);

private:
    void settle(const QString &uri, bool made);

    QDBusConnection m_bus;
    bool m_answered = false;
    QSet<QString> m_types;
    QHash<QString, QString> m_paths; // URI asked for → path
    QHash<uint, QStringList> m_handles; // request → URIs still open
};
