/*
 * Assembles the places list from favourites, servers and mounted volumes without making the caller
 * wait for a disk. load() answers at once from the last sources read and, if they are out of date,
 * starts a background read whose end is told by changed(). A file watcher calls invalidate(),
 * which starts the next read. m_reading keeps reads from overlapping, m_generation shows whether
 * something changed during one, and m_fresh says whether the kept sources can be used as they are.
 */
#include "PlacesProvider.h"

#include "MountedVolumes.h"

#include "Base/Background.h"
#include "Config/Storage.h"
#include "Config/SupportFiles.h"
#include "Layout/ConnectionList.h"
#include "Support/FileProbe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QStyle>

PlacesProvider::PlacesProvider() = default;

PlacesProvider *PlacesProvider::instance()
{
    static PlacesProvider *provider = new PlacesProvider;
    return provider;
}

PlacesProvider::Sources PlacesProvider::readSources(const std::function<bool(const QString &path)> &isFolder)
{
    Sources sources;
    // The home folder comes first and is added without being probed.
    sources.desktopFolders.append(QDir::cleanPath(QDir::homePath()));
    sources.desktopFolders += SharedFileList::favoriteFolders(SharedFileList::directory(), QDir::homePath(),
                                                              SharedFileList::kdePlacesFile(), isFolder);
    sources.ownFolders = Storage::loadFavorites();
    // A list that fails to load only leaves out its own servers; the desktop's are still added
    // below. A connection that yields no URL is skipped.
    if (const Result<ConnectionList> list = ConnectionList::load()) {
        for (const Connection &connection : list->connections)
            if (const std::optional<QUrl> url = connection.url())
                sources.servers.append({ connection.displayName(), *url });
    }
    sources.servers += SharedFileList::favoriteServers(SharedFileList::directory());
    return sources;
}

PlaceList PlacesProvider::build(const Sources &sources, const QList<MountedVolume> &volumes)
{
    const QList<Place> favorites = PlaceList::favorites(sources.desktopFolders, sources.ownFolders);
    QList<Place> local;
    QList<PlaceList::MountedServer> mounted;
    for (const MountedVolume &volume : volumes) {
        // Local volumes become places of their own, while network ones are passed on together with
        // the saved servers, so that PlaceList::connections() sees both.
        if (volume.isLocal)
            local.append({ Place::Kind::Volume, volume.name, FileUrl::fromPath(volume.mountPoint), {}, {} });
        else
            mounted.append({ volume.mountPoint, volume.name, volume.remote });
    }
    return PlaceList(favorites, local, PlaceList::connections(mounted, sources.servers));
}

PlaceList PlacesProvider::load()
{
    if (!m_fresh && !m_reading)
        read();
    // Until the first read has finished there are no sources and the list holds little more than
    // the volumes. The volumes are taken anew at each call and are not part of what m_fresh
    // covers.
    return build(m_sources.value_or(Sources {}), MountedVolumes::instance()->current());
}

void PlacesProvider::invalidate()
{
    // Counted even while a read is running: that read then finds its number outdated and is
    // followed by another.
    ++m_generation;
    m_fresh = false;
    // Read ahead, so that the next load has the new list.
    if (!m_reading)
        read();
}

void PlacesProvider::read()
{
    m_reading = true;
    // Taken before the work starts, so a change at any moment during the read is noticed. If it is
    // 4 here and 5 at the end, the result is shown but not taken as fresh.
    const quint64 generation = m_generation;
    struct Read
    {
        Sources sources;
        QStringList watched;
    };
    // The first function runs in the background and captures nothing of this object; the second
    // receives its result and alone changes the members.
    Background::run(
        this,
        [] {
            // Nobody waits for it: a slow mount may take its full second.
            const auto probe = [](const QString &path) { return FileProbe::probe(path, 1.0); };
            Read read;
            read.sources = readSources([&probe](const QString &path) {
                const std::optional<FileProbe::Answer> answer = probe(path);
                // A folder that gives no answer in time counts as present, so a favourite on a
                // slow mount does not vanish from the list.
                return !answer || (answer->exists && answer->isFolder);
            });
            // The files are replaced whole by their writers, so their folders are watched too; a folder that
            // does not exist yet is watched through its parent.
            const auto exists = [&probe](const QString &path) {
                const std::optional<FileProbe::Answer> answer = probe(path);
                // Here no answer counts as absent, so that a path on a stuck mount is not handed
                // to the watcher.
                return answer && answer->exists;
            };
            const QStringList files = { SharedFileList::directory() + "/bookmarks", SharedFileList::kdePlacesFile(),
                                        SupportFiles::favoritesPath(), SupportFiles::connectionsPath() };
            for (const QString &file : files) {
                QString folder = QFileInfo(file).absolutePath();
                if (exists(file))
                    read.watched.append(file);
                // Climbs to the nearest existing folder: if "/home/u/.config/app" is missing,
                // "/home/u/.config" is watched, and its creation there triggers a new read. The
                // root ends the climb even when it gives no answer.
                while (!exists(folder) && folder != "/")
                    folder = QFileInfo(folder).absolutePath();
                read.watched.append(folder);
            }
            // Several files can share a folder, which would otherwise be listed twice.
            read.watched.removeDuplicates();
            return read;
        },
        [this, generation](const Read &read) {
            m_reading = false;
            m_sources = read.sources;
            // A change seen while the files were read: they are read again at the next load.
            m_fresh = generation == m_generation;
            // A new watcher misses what changed since the read: then the files are read once more.
            if (!m_watcher || read.watched != m_watched) {
                watch(read.watched);
                m_fresh = false;
            }
            // Started at once rather than at the next load(). The `this->` is needed because the
            // parameter `read` hides the method.
            if (!m_fresh)
                this->read();
            Q_EMIT changed();
        });
}

void PlacesProvider::watch(const QStringList &paths)
{
    if (m_watcher) {
        // This may run inside the old watcher's own signal: it may go only once that signal has returned, and
        // tells nothing more meanwhile.
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
    }
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPaths(paths);
    m_watched = paths;
    const auto changed = [this](const QString &) {
        // Starts the new read before listeners hear of the change. A load() they make now still
        // gives the old sources; the read's own changed() follows with the new ones.
        invalidate();
        Q_EMIT this->changed();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

QIcon PlacesProvider::icon(const Place &place)
{
    QStyle *style = QApplication::style();
    switch (place.kind) {
    case Place::Kind::MountedConnection:
    case Place::Kind::SavedConnection: {
        static const QIcon server = QIcon::fromTheme(
            "network-server", QIcon::fromTheme("folder-remote", style->standardIcon(QStyle::SP_DriveNetIcon)));
        return server;
    }
    case Place::Kind::Volume: {
        const QString path = place.folder().value_or(QString());
        // Removability is judged by the mount point alone: "/media/u/stick" gets the removable
        // icon, "/data" the hard disk.
        if (path.startsWith("/media/") || path.startsWith("/run/media/"))
            return QIcon::fromTheme("drive-removable-media", style->standardIcon(QStyle::SP_DriveFDIcon));
        return QIcon::fromTheme("drive-harddisk", style->standardIcon(QStyle::SP_DriveHDIcon));
    }
    case Place::Kind::DesktopFavorite:
    case Place::Kind::OwnFavorite:
        break;
    }
    // Favourites by their place among the user's folders, never by asking the folder itself.
    const QString path = place.folder().value_or(QString());
    const std::pair<QStandardPaths::StandardLocation, const char *> named[] = {
        { QStandardPaths::HomeLocation, "user-home" },
        { QStandardPaths::DesktopLocation, "user-desktop" },
        { QStandardPaths::DocumentsLocation, "folder-documents" },
        { QStandardPaths::DownloadLocation, "folder-download" },
        { QStandardPaths::MusicLocation, "folder-music" },
        { QStandardPaths::PicturesLocation, "folder-pictures" },
        { QStandardPaths::MoviesLocation, "folder-videos" },
    };
    const QIcon folder = QIcon::fromTheme("folder", style->standardIcon(QStyle::SP_DirIcon));
    // Decided before the named folders, so even a home folder on a network share gets the plain
    // icon.
    if (MountedVolumes::instance()->isOnNetworkShare(path))
        return folder;
    // The first match wins, and home is listed first: a desktop location set to the home folder
    // keeps the home icon. Cleaning removes a trailing slash that would spoil the exact
    // comparison.
    for (const auto &[location, name] : named)
        if (QDir::cleanPath(QStandardPaths::writableLocation(location)) == path)
            return QIcon::fromTheme(QLatin1String(name), folder);
    return folder;
}
