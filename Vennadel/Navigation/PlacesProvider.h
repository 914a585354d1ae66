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
// are read when first asked for and again after one of them changed; the volumes come from MountedVolumes without
// reading them. Main thread.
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

    // The list, now. Never fails; never waits for a network volume (each favourite folder is probed with the
    // time limit, a dead mount is not asked again for 30 s).
    PlaceList load();
    // The files again at the next load.
    void invalidate();

    // Reads the sources; `isFolder` decides which bookmarked folders are kept.
    static Sources readSources(const std::function<bool(const QString &path)> &isFolder);
    static PlaceList build(const Sources &sources, const QList<MountedVolume> &volumes);
    // A 16-pixel icon by the place's kind, found without touching the place.
    static QIcon icon(const Place &place);

Q_SIGNALS:
    // One of the files changed.
    void changed();

private:
    PlacesProvider();
    void watch();

    QFileSystemWatcher *m_watcher = nullptr;
    std::optional<Sources> m_sources;
};
