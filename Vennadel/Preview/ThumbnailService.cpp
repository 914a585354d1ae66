/*
 * Talks to the thumbnailer over D-Bus without waiting for its answers. The constructor asks once
 * which types it handles; queue() then sends paths as URIs and remembers each in m_paths, and the
 * reply gives a handle under which the URIs still open are kept. The Ready, Error and Finished
 * signals lead to settle(), which reports a path as ready or failed and forgets it. Signals may
 * arrive before the reply that carries their handle, so m_paths and not the handle decides what is
 * still open.
 */
#include "ThumbnailService.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMimeDatabase>
#include <QPointer>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");
const QString objectPath = QStringLiteral("/org/freedesktop/thumbnails/Thumbnailer1");
const QString interfaceName = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, method);
}

} // namespace

ThumbnailService::ThumbnailService(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        m_answered = true;
        // Emitted through the event loop, because nobody can be connected to the signal while the
        // constructor still runs.
        QMetaObject::invokeMethod(this, &ThumbnailService::availabilityKnown, Qt::QueuedConnection);
        return;
    }
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("Ready"), this,
                  SLOT(onReady(uint, QStringList)));
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("Error"), this,
                  SLOT(onError(uint, QStringList, int, QString)));
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("Finished"), this,
                  SLOT(onFinished(uint)));
    // The answer names pairs of URI scheme and content type; a bus without the service answers with an error.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call(QStringLiteral("GetSupported"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<QStringList, QStringList> reply = *answer;
        if (reply.isValid()) {
            const QStringList schemes = reply.argumentAt<0>();
            const QStringList types = reply.argumentAt<1>();
            const QMimeDatabase database;
            // Walks the two lists in step and stops at the shorter: schemes (file, trash) with
            // types (video/mp4, video/mp4) add video/mp4 once, from the first pair.
            for (qsizetype i = 0; i < std::min(schemes.size(), types.size()); ++i) {
                if (schemes.at(i) != QLatin1String("file"))
                    continue;
                const QMimeType type = database.mimeTypeForName(types.at(i));
                m_types.insert(type.isValid() ? type.name() : types.at(i));
            }
        }
        m_answered = true;
        emit availabilityKnown();
    });
}

ThumbnailService::~ThumbnailService() = default;

ThumbnailService *ThumbnailService::session()
{
    // The service is a child of the application and deleted with it; the QPointer then turns null
    // instead of dangling.
    static QPointer<ThumbnailService> shared;
    if (!shared)
        shared = new ThumbnailService(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return shared;
}

bool ThumbnailService::supports(const QString &mimeName) const
{
    if (m_types.isEmpty() || mimeName.isEmpty())
        return false;
    if (m_types.contains(mimeName))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeName);
    return type.isValid() && m_types.contains(type.name());
}

void ThumbnailService::queue(const QStringList &paths, const QStringList &mimeTypes, ThumbnailCache::Flavor flavor)
{
    if (paths.isEmpty() || paths.size() != mimeTypes.size() || !isAvailable())
        return;
    QStringList uris;
    for (const QString &path : paths) {
        const QString uri = QString::fromLatin1(ThumbnailCache::uri(path));
        // Noted before the call is sent, so that a signal arriving ahead of the reply finds its
        // path.
        m_paths.insert(uri, path);
        uris.append(uri);
    }
    QDBusMessage message = call(QStringLiteral("Queue"));
    // QtDBus takes the signature from the C++ types: the last argument must stay unsigned, as a
    // plain 0 would be sent as a signed integer.
    message << uris << mimeTypes << ThumbnailCache::folderName(flavor) << QStringLiteral("foreground") << 0u;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, uris](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<uint> reply = *answer;
        // A failed call brings no handle and so no signals to wait for; all its URIs fail now.
        if (!reply.isValid()) {
            for (const QString &uri : uris)
                settle(uri, false);
            return;
        }
        // What was already settled by signals that came first needs no waiting.
        QStringList open;
        for (const QString &uri : uris) {
            if (m_paths.contains(uri))
                open.append(uri);
        }
        if (!open.isEmpty())
            m_handles[reply.value()].append(open);
    });
}

void ThumbnailService::settle(const QString &uri, bool made)
{
    const auto found = m_paths.find(uri);
    if (found == m_paths.end())
        return;
    const QString path = found.value();
    // Forgotten before the signal goes out: a slot may queue the same path again at once, and that
    // new entry must survive. A second answer for the URI finds nothing and is ignored.
    m_paths.erase(found);
    if (made)
        emit ready(path);
    else
        emit failed(path);
}

void ThumbnailService::onReady(uint handle, const QStringList &uris)
{
    for (const QString &uri : uris) {
        m_handles[handle].removeOne(uri);
        settle(uri, true);
    }
}

void ThumbnailService::onError(uint handle, const QStringList &uris, int, const QString &)
{
    for (const QString &uri : uris) {
        m_handles[handle].removeOne(uri);
        settle(uri, false);
    }
}

void ThumbnailService::onFinished(uint handle)
{
    // Whatever the request named that got neither answer will not get one.
    const QStringList open = m_handles.take(handle);
    for (const QString &uri : open)
        settle(uri, false);
}
