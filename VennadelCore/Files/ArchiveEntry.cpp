/*
 * Splits an entry's path at its last slash; a path without one is all name and has an empty
 * parent.
 */
#include "ArchiveEntry.h"

QString ArchiveEntry::name() const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString ArchiveEntry::parentPath() const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}
