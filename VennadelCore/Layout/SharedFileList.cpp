/*
 * Reads the desktop's bookmark files and turns them into folders and servers. Both readers produce
 * the same Item type, and allEntries joins their results, GTK before KDE. favoriteFolders keeps
 * the entries that map to existing local folders, or falls back to the standard folders when
 * neither file can be read; favoriteServers keeps the remote entries that Connection accepts. The
 * raw bytes of a path stay intact through urlFromEncoded, so names that are not valid UTF-8 can
 * still be found on disk.
 */
#include "SharedFileList.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Connection.h"
#include "JsonFile.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace {

std::optional<QList<SharedFileList::Item>> allEntries(const QString &directory, const QString &kdePlaces)
{
    const auto gtk = SharedFileList::readGtkBookmarks(directory + QStringLiteral("/bookmarks"));
    const auto kde = SharedFileList::readKdePlaces(kdePlaces);
    // One readable list is enough; the other then counts as empty. Nothing is returned only when
    // both fail, which callers tell apart from lists that are merely empty.
    if (!gtk && !kde)
        return std::nullopt;
    QList<SharedFileList::Item> items = gtk.valueOr(QList<SharedFileList::Item> {});
    items += kde.valueOr(QList<SharedFileList::Item> {});
    return items;
}

// A URL from its encoded text. Bytes that should have been percent-encoded (a raw name written by hand) are
// encoded first, as they are, so that they stay the name's bytes.
QUrl urlFromEncoded(const QByteArray &text)
{
    QByteArray encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // char may be signed, and a negative value would fail the 0x80 test and give wrong hex
        // digits. Byte 0xE9 becomes "%E9" and a tab "%09", while an existing "%20" passes through
        // because "%" itself is not escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte <= 0x20)
            encoded += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            encoded += c;
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool isFolder(const QString &path)
{
    // stat follows symbolic links, so a link to a folder counts and a dangling one does not. The
    // path is encoded back to its native bytes first.
    struct stat info = {};
    return ::stat(NativePath::encode(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QString SharedFileList::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/gtk-3.0");
}

QString SharedFileList::kdePlacesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/user-places.xbel");
}

Result<QList<SharedFileList::Item>> SharedFileList::readGtkBookmarks(const QString &file)
{
    const auto bytes = SupportFiles::read(file);
    if (!bytes)
        return bytes.error();
    QList<Item> items;
    for (const QByteArray &rawLine : bytes->split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        const QUrl url = urlFromEncoded(space < 0 ? line : line.left(space));
        if (!url.isValid() || url.scheme().isEmpty())
            continue;
        Item item { std::nullopt, url };
        if (space > 0) {
            const QString label = QString::fromUtf8(line.mid(space + 1)).trimmed();
            if (!label.isEmpty())
                item.name = label;
        }
        items.append(item);
    }
    return items;
}

Result<QList<SharedFileList::Item>> SharedFileList::readKdePlaces(const QString &file)
{
    const auto bytes = SupportFiles::read(file);
    if (!bytes)
        return bytes.error();
    QList<Item> items;
    QXmlStreamReader xml(*bytes);
    // Set only between a bookmark's start and end tags, so a title elsewhere, such as the
    // document's own, is ignored.
    std::optional<Item> current;
    bool hidden = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("bookmark")) {
                current = Item { std::nullopt, urlFromEncoded(xml.attributes().value(QLatin1String("href")).toUtf8()) };
                hidden = false;
            } else if (current && xml.name() == QLatin1String("title")) {
                // readElementText moves the reader past the closing tag and raises an XML error on
                // a nested element, which then fails the whole file below.
                const QString title = xml.readElementText().trimmed();
                if (!title.isEmpty())
                    current->name = title;
            } else if (current && xml.name() == QLatin1String("IsHidden")) {
                hidden = xml.readElementText().trimmed() == QLatin1String("true");
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("bookmark") && current) {
            // The entry is added at the closing tag because its title and hidden flag arrive as
            // child elements after the href.
            if (!hidden && current->url.isValid() && !current->url.scheme().isEmpty())
                items.append(*current);
            current.reset();
        }
    }
    // Entries read before the error are discarded, so a truncated file never gives a partial list.
    if (xml.hasError())
        return JsonFile::damaged(file);
    return items;
}

QStringList SharedFileList::favoriteFolders(const QString &directory, const QString &home, const QString &kdePlaces)
{
    return favoriteFolders(directory, home, kdePlaces, [](const QString &path) { return isFolder(path); });
}

QStringList SharedFileList::favoriteFolders(const QString &directory, const QString &home, const QString &kdePlaces,
                                            const std::function<bool(const QString &path)> &isFolder)
{
    QStringList folders;
    QSet<QString> seen;
    const auto add = [&](const QString &path) {
        const QString clean = QDir::cleanPath(path);
        // The seen test comes first to spare a second probe, which may be slow on a network mount.
        // A path that fails the probe is not remembered.
        if (!seen.contains(clean) && isFolder(clean)) {
            seen.insert(clean);
            folders.append(clean);
        }
    };
    const auto entries = allEntries(directory, kdePlaces);
    // Readable lists without any usable folder do not lead here; they give an empty result.
    if (!entries) {
        // The XDG user folders (their names may be localized in user-dirs.dirs), else their usual names.
        const QString base = QDir::cleanPath(home);
        const std::pair<QStandardPaths::StandardLocation, const char *> standard[] = {
            { QStandardPaths::DesktopLocation, "Desktop" },    { QStandardPaths::DocumentsLocation, "Documents" },
            { QStandardPaths::DownloadLocation, "Downloads" }, { QStandardPaths::MusicLocation, "Music" },
            { QStandardPaths::PicturesLocation, "Pictures" },  { QStandardPaths::MoviesLocation, "Videos" },
        };
        for (const auto &[location, name] : standard) {
            const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
            // The location is used only when it lies below `home`; the added slash keeps
            // "/home/ann2" from matching "/home/ann". A location equal to `home` itself fails the
            // test too and becomes, for example, "/home/ann/Desktop". add still drops folders that
            // do not exist.
            add(path.startsWith(base + u'/') ? path : base + u'/' + QLatin1String(name));
        }
        return folders;
    }
    for (const Item &item : *entries) {
        if (const std::optional<QString> path = FileUrl::toPath(item.url))
            add(*path);
    }
    return folders;
}

QList<SharedFileList::Item> SharedFileList::favoriteServers(const QString &directory, const QString &kdePlaces)
{
    QList<Item> servers;
    const auto entries = allEntries(directory, kdePlaces);
    if (!entries)
        return servers;
    // Taken by value because the URL is changed below.
    for (Item item : *entries) {
        if (item.url.isLocalFile() || item.url.host().isEmpty()
            || !Connection::fromAddress(item.url.toString(QUrl::FullyEncoded)))
            continue;
        // The scheme is rewritten only after Connection has judged the original address.
        const QString scheme = item.url.scheme().toLower();
        if (scheme == QLatin1String("dav"))
            item.url.setScheme(QStringLiteral("http"));
        else if (scheme == QLatin1String("davs"))
            item.url.setScheme(QStringLiteral("https"));
        // The password is dropped here, so it does not reach the places list; a user name stays.
        item.url.setPassword(QString());
        servers.append(item);
    }
    return servers;
}
