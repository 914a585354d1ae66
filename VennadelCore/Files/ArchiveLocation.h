#pragma once

#include "ArchiveEntry.h"
#include "FileItem.h"
#include "FileSort.h"

#include <QString>

#include <memory>
#include <optional>

// A folder inside an archive as a panel shows it. `archive` is the archive file on disk; `path` is where the
// archive is shown to be: the same file for an archive in a folder, or, for an archive inside another archive, the
// outer location's item path of its entry (the file itself is then an extracted copy). Items inside are named by
// `path`, "/" and the entry's path; these names are keys only and name nothing on disk. `folder` is the folder
// shown ("" for the root, never a leading or trailing "/"). The entries are shared between the locations of one
// listing, so moving between folders copies nothing.
struct ArchiveLocation
{
    QString archive;
    QString path;
    std::shared_ptr<const ArchiveEntries> entries;
    QString folder;
    // The location that holds this archive as an entry (`entryInOuter`), for an archive inside an archive.
    std::shared_ptr<const ArchiveLocation> outer;
    QString entryInOuter;

    // The rows of `folder`: its direct entries (names starting with "." only with `showHidden`), as items,
    // sorted with `sort`.
    FileItems items(bool showHidden, const FileSort &sort = FileSort()) const;
    // The item path of an entry path.
    QString itemPath(const QString &entryPath) const;
    // The entry path of an item path of this archive; none for a path outside it.
    std::optional<QString> entryPath(const QString &itemPath) const;
    // The entry at an entry path; none when the archive holds none there.
    const ArchiveEntry *entry(const QString &entryPath) const;
    // True when the archive holds a folder at `entryPath` ("" is the root, always a folder).
    bool hasFolder(const QString &entryPath) const;
    // `path`, "/" and `folder` when it is not empty: the address of what is shown.
    QString address() const;
    // The address with the home folder `home` written "~".
    QString displayPath(const QString &home) const;
    // The same location showing another folder.
    ArchiveLocation showing(const QString &otherFolder) const;
    // The folder that holds `entryPath` ("" at the root) and its last component.
    static QString parentOf(const QString &entryPath);
    static QString nameOf(const QString &entryPath);
};
