#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One entry of an archive's listing. `path` is the entry's path inside the archive: components joined by "/", no
// leading "/", empty and "." components removed; a path with a ".." component is never produced. A name that is not
// UTF-8 keeps its bytes (the core's lossless path form, see NativePath). `size` is the data size (0 when the archive
// does not record it); `modified` is empty when the archive records no time or one at or before the 1970 epoch.
// `linkTarget` is the link text of a symbolic-link entry.
struct ArchiveEntry
{
    QString path;
    bool isDirectory = false;
    bool isSymbolicLink = false;
    qint64 size = 0;
    std::optional<QDateTime> modified;
    QString linkTarget;

    // The last component of `path`.
    QString name() const;
    // The folder that holds the entry ("" at the root).
    QString parentPath() const;

    friend bool operator==(const ArchiveEntry &, const ArchiveEntry &) = default;
};

using ArchiveEntries = QList<ArchiveEntry>;
