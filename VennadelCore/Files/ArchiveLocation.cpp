/*
 * Presents one folder of an archive's flat entry list as file rows, and converts between entry
 * paths and the item paths that those rows carry. Lookups read the shared entry list and change
 * nothing; a location without a list has no rows and finds no entry.
 */
#include "ArchiveLocation.h"

#include "Archive.h"
#include "DirectoryLister.h"

FileItems ArchiveLocation::items(bool showHidden, const FileSort &sort) const
{
    FileItems rows;
    if (!entries)
        return rows;
    for (const ArchiveEntry &entry : Archive::children(folder, *entries)) {
        const QString name = entry.name();
        const bool hidden = name.startsWith(QLatin1Char('.'));
        if (hidden && !showHidden)
            continue;
        FileItem item;
        item.path = itemPath(entry.path);
        item.name = name;
        item.isDirectory = entry.isDirectory;
        item.isSymbolicLink = entry.isSymbolicLink;
        item.isHidden = hidden;
        // A folder keeps the item's default size, as folders listed from disk do.
        if (!entry.isDirectory)
            item.size = entry.size;
        item.modified = entry.modified;
        rows.append(std::move(item));
    }
    return sort.apply(DirectoryLister::sorted(rows));
}

QString ArchiveLocation::itemPath(const QString &entryPath) const
{
    return entryPath.isEmpty() ? path : path + QLatin1Char('/') + entryPath;
}

std::optional<QString> ArchiveLocation::entryPath(const QString &itemPath) const
{
    // The length test comes first so that at() stays in range. With `path` "/a/b.zip" (8
    // characters), "/a/b.zip/x" gives "x", while "/a/b.zipper/x" fails the slash test. The
    // archive's own path gives none, not "".
    if (itemPath.size() <= path.size() + 1 || !itemPath.startsWith(path) || itemPath.at(path.size()) != u'/')
        return std::nullopt;
    return itemPath.mid(path.size() + 1);
}

// The pointer leads into the shared list, so it is valid only while some location still holds that
// list.
const ArchiveEntry *ArchiveLocation::entry(const QString &entryPath) const
{
    if (!entries)
        return nullptr;
    for (const ArchiveEntry &candidate : *entries) {
        if (candidate.path == entryPath)
            return &candidate;
    }
    return nullptr;
}

bool ArchiveLocation::hasFolder(const QString &entryPath) const
{
    // The root has no entry of its own, so it is answered before the lookup, even without a list.
    if (entryPath.isEmpty())
        return true;
    const ArchiveEntry *found = entry(entryPath);
    return found && found->isDirectory;
}

QString ArchiveLocation::address() const
{
    return itemPath(folder);
}

QString ArchiveLocation::displayPath(const QString &home) const
{
    const QString shown = address();
    // The added slash keeps a home of "/home/u" from matching "/home/u2/a.zip"; "/home/u/a.zip"
    // becomes "~/a.zip".
    if (!home.isEmpty() && home != QLatin1String("/") && shown.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + shown.mid(home.size());
    return shown;
}

ArchiveLocation ArchiveLocation::showing(const QString &otherFolder) const
{
    ArchiveLocation other = *this;
    // The folder is not checked here; hasFolder tells whether it exists.
    other.folder = otherFolder;
    return other;
}

QString ArchiveLocation::parentOf(const QString &entryPath)
{
    const qsizetype slash = entryPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : entryPath.left(slash);
}

QString ArchiveLocation::nameOf(const QString &entryPath)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path.
    return entryPath.mid(entryPath.lastIndexOf(QLatin1Char('/')) + 1);
}
