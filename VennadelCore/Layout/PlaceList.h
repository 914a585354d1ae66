#pragma once

#include "PlaceSection.h"
#include "SharedFileList.h"

#include <QList>
#include <QStringList>

#include <optional>

// The places list: the sections "Favorites", "Volumes" and "Connections", each place with its shortcut text.
class PlaceList
{
public:
    struct MountedServer
    {
        QString mountPoint;
        QString name;
        std::optional<QUrl> remount; // the URL it was mounted from
    };

    QList<PlaceSection> sections;

    PlaceList() = default;
    // The three sections in this order, empty ones left out; in the n-th remaining section the first twelve
    // places get `sectionModifiers()[n]` followed by `shortcutKeys()[index]`, further ones keep their own.
    PlaceList(const QList<Place> &favorites, const QList<Place> &volumes, const QList<Place> &connections);

    // "1" ... "9", "0", "-", "=".
    static QStringList shortcutKeys();
    // The prefixes of the three sections' shortcuts: none, "Alt+", "Meta+".
    static QStringList sectionModifiers();

    // Places of the desktop's favourites followed by the application's own, one per standardized path (the first
    // wins), each named by its folder's name as shown (NativePath::displayText), with no detail or shortcut.
    static QList<Place> favorites(const QStringList &desktop, const QStringList &own);
    // One place per mounted network volume (its host as detail), then one per known server whose share is
    // neither mounted nor listed already. A known server is named by its name (when not empty and without
    // "://"), else its URL's last component, host or whole text; its detail is "host · scheme".
    static QList<Place> connections(const QList<MountedServer> &mounted, const QList<SharedFileList::Item> &saved);

    // Every place, section by section.
    QList<Place> places() const;
    // The places whose name contains `text` ignoring case and diacritics, in sections without empty ones; an
    // empty text keeps everything. The places keep their shortcuts.
    PlaceList filtered(const QString &text) const;
    // The first place with that shortcut text.
    std::optional<Place> place(const QString &shortcut) const;

    friend bool operator==(const PlaceList &, const PlaceList &) = default;
};
