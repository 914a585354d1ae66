#pragma once

#include "MountedVolume.h"

#include "Layout/PlaceList.h"
#include "Layout/SharedFileList.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QFileSystemWatcher;

// The places list of the go-to popover and the palette: the desktop's bookmarks (GTK, KDE) and our own
// favourites, the mounted volumes, and the mounted and saved servers. The bookmark, favourite and connection files
// are read off the main thread when first asked for and again after one of them changed, and changed() tells when
// the new list is there; the volumes come from MountedVolumes without reading them. Main thread.
class PlacesProvider : public QObject
{
    Q_OBJECT

public:
    // What the places are made of, apart from the volumes.
    struct Sources
    {
        QStringList desktopFolders; // existing (or unanswered) folders of the bookmarks
        QStringList ownFolders; // "favorites.json"
        QList<SharedFileList::Item> servers; // the saved connections, then the bookmarked servers
    };

    static PlacesProvider *instance();

    // The list as last read, now (before the first read has ended: the volumes only). Never fails and never
    // waits: when the files were never read or changed since, it starts reading them (each favourite folder is
    // probed with a time limit of a second, a dead mount is not asked again for 30 s) and changed() comes once
    // they are.
    PlaceList load();
    // Reads the files again (now, or after the read under way).
    void invalidate();
    // Whether the files are being read.
    bool isReading() const { return m_reading; }
    // Whether the list as last read holds every change of the files seen since.
    bool isUpToDate() const { return m_fresh && !m_reading; }

    // Reads the sources; `isFolder` decides which bookmarked folders are kept.
    static Sources readSources(const std::function<bool(const QString &path)> &isFolder);
    static PlaceList build(const Sources &sources, const QList<MountedVolume> &volumes);
    // A 16-pixel icon by the place's kind, found without touching the place.
    static QIcon icon(const Place &place);

Q_SIGNALS:
    // One of the files changed, or they were read again.
    void changed();

private:
    PlacesProvider();
    void read();
    void watch(const QStringList &paths);

    QFileSystemWatcher *m_watcher = nullptr;
    QStringList m_watched;
    std::optional<Sources> m_sources;
    quint64 m_generation = 0;
    bool m_fresh = false;
    bool m_reading = false;
};
