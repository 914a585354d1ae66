/*
 * Builds the places list and searches it. The static favorites and connections turn raw paths and
 * servers into places without duplicates; the constructor takes such lists together with the
 * volumes, drops empty ones and hands out shortcuts by position. filtered and place then work on
 * the finished sections, so shortcuts are not renumbered while the user narrows the list. Two
 * servers count as the same share when shareKey gives equal text.
 */
#include "PlaceList.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Connection.h"
#include "Base/FileUrl.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace {

// Case and diacritics folded away: "Ré" and "re" are equal.
QString folded(const QString &text)
{
    // Decomposition splits "é" into "e" and a combining accent, which the loop then drops. Without
    // it a precomposed letter would keep its accent.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

// The share of a server URL: scheme, host, port (unless it is the scheme's own) and the whole path without
// trailing "/" (its case kept). `withPort` false leaves the port out.
QString shareKey(const QUrl &url, bool withPort = true)
{
    const QString scheme = Connection::normalizedScheme(url.scheme());
    QString key = scheme + QStringLiteral("://") + url.host().toLower();
    static const QHash<QString, int> ownPorts { { "sftp", 22 }, { "ssh", 22 }, { "ftp", 21 }, { "smb", 445 },
                                                { "http", 80 }, { "dav", 80 }, { "https", 443 }, { "davs", 443 } };
    // A scheme missing from the table gives -1, so its explicit port is kept. For sftp, port 22 is
    // dropped and 2222 stays, which makes an explicit default port equal to none.
    if (withPort && url.port() >= 0 && ownPorts.value(scheme, -1) != url.port())
        key += u':' + QString::number(url.port());
    QString path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return key + path;
}

// The folder's name as shown, or the whole path for "/".
QString displayName(const QString &path)
{
    // "/home/ann/Music" gives "Music". For "/" nothing follows the last slash, hence the fallback
    // to the whole path.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return NativePath::displayText(name.isEmpty() ? path : name);
}

} // namespace

PlaceList::PlaceList(const QList<Place> &favorites, const QList<Place> &volumes, const QList<Place> &connections)
{
    // The macro only marks the titles for translation; CoreText::tr looks them up when a section
    // is built, in the language then in use.
    const std::pair<const char *, const QList<Place> *> parts[] = { { QT_TRANSLATE_NOOP("CoreText", "Favorites"), &favorites },
                                                                    { QT_TRANSLATE_NOOP("CoreText", "Volumes"), &volumes },
                                                                    { QT_TRANSLATE_NOOP("CoreText", "Connections"), &connections } };
    const QStringList keys = shortcutKeys(), modifiers = sectionModifiers();
    for (const auto &[title, places] : parts) {
        if (places->isEmpty())
            continue;
        PlaceSection section { CoreText::tr(title), *places };
        // Counts the sections kept so far, not the position in `parts`. With no favorites, the
        // volumes become section 0 and get plain "1", "2" and so on; as the second section their
        // tenth place gets "Alt+0".
        const qsizetype n = sections.size();
        if (n < modifiers.size())
            for (qsizetype i = 0; i < section.places.size() && i < keys.size(); ++i)
                section.places[i].shortcut = modifiers.at(n) + keys.at(i);
        sections.append(section);
    }
}

QStringList PlaceList::shortcutKeys()
{
    return { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=" };
}

QStringList PlaceList::sectionModifiers()
{
    return { QString(), QStringLiteral("Alt+"), QStringLiteral("Meta+") };
}

QList<Place> PlaceList::favorites(const QStringList &desktop, const QStringList &own)
{
    QList<Place> out;
    QSet<QString> seen;
    const auto add = [&](const QStringList &paths, Place::Kind kind) {
        for (const QString &path : paths) {
            // Cleaning comes before the duplicate test, so "/a/b/../c" and "/a/c/" both count as
            // "/a/c". Desktop paths are added first and therefore win over the application's own.
            const QString clean = QDir::cleanPath(path);
            if (clean.isEmpty() || seen.contains(clean))
                continue;
            seen.insert(clean);
            out.append(Place { kind, displayName(clean), FileUrl::fromPath(clean), std::nullopt, std::nullopt });
        }
    };
    add(desktop, Place::Kind::DesktopFavorite);
    add(own, Place::Kind::OwnFavorite);
    return out;
}

QList<Place> PlaceList::connections(const QList<MountedServer> &mounted, const QList<SharedFileList::Item> &saved)
{
    QList<Place> out;
    QSet<QString> taken;
    // Shares mounted by a tool that does not say which port it used (sshfs): a saved server of any port is the
    // same share.
    QSet<QString> takenAtSomePort;
    for (const MountedServer &server : mounted) {
        std::optional<QString> detail;
        // A mount whose source URL is unknown is still listed, but it has no key and cannot hide a
        // saved server.
        if (server.remount) {
            taken.insert(shareKey(*server.remount));
            if (server.remount->port() < 0)
                takenAtSomePort.insert(shareKey(*server.remount, false));
            if (!server.remount->host().isEmpty())
                detail = server.remount->host();
        }
        out.append(Place { Place::Kind::MountedConnection, server.name, FileUrl::fromPath(server.mountPoint), detail,
                           std::nullopt });
    }
    for (const SharedFileList::Item &server : saved) {
        const QString key = shareKey(server.url);
        if (taken.contains(key) || takenAtSomePort.contains(shareKey(server.url, false)))
            continue;
        // Saved servers claim their key too, so a later duplicate in `saved` is dropped and the
        // first one's name is kept.
        taken.insert(key);
        QString name;
        const QStringList parts = server.url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
        const QString last = parts.isEmpty() ? QString() : parts.constLast();
        if (server.name && !server.name->isEmpty() && !server.name->contains(QLatin1String("://")))
            name = *server.name;
        else if (!last.isEmpty() && last != QLatin1String("/"))
            name = last;
        else if (!server.url.host().isEmpty())
            name = server.url.host();
        else
            name = server.url.toString(QUrl::FullyEncoded | QUrl::RemovePassword);
        QStringList detail;
        if (!server.url.host().isEmpty())
            detail << server.url.host();
        if (!server.url.scheme().isEmpty())
            detail << server.url.scheme();
        out.append(Place { Place::Kind::SavedConnection, name, server.url,
                           detail.isEmpty() ? std::nullopt : std::optional(detail.join(QStringLiteral(" · "))),
                           std::nullopt });
    }
    return out;
}

QList<Place> PlaceList::places() const
{
    QList<Place> out;
    for (const PlaceSection &section : sections)
        out += section.places;
    return out;
}

PlaceList PlaceList::filtered(const QString &text) const
{
    if (text.isEmpty())
        return *this;
    // The needle is folded like the names; both sides must go through the same function to match.
    const QString needle = folded(text);
    PlaceList out;
    for (const PlaceSection &section : sections) {
        PlaceSection kept { section.title, {} };
        for (const Place &place : section.places)
            if (folded(place.name).contains(needle))
                kept.places.append(place);
        if (!kept.places.isEmpty())
            out.sections.append(kept);
    }
    return out;
}

std::optional<Place> PlaceList::place(const QString &shortcut) const
{
    // A place without a shortcut holds an empty optional, which equals no string, not even an
    // empty one.
    for (const PlaceSection &section : sections)
        for (const Place &p : section.places)
            if (p.shortcut == shortcut)
                return p;
    return std::nullopt;
}
