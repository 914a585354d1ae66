/*
 * Compares cleaned path text only, without touching the disk.
 */
#include "MountUse.h"

#include <QDir>

QStringList MountUse::inside(const QString &folder, const QStringList &paths)
{
    const QString root = QDir::cleanPath(folder);
    QStringList found;
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(path);
        // The added slash keeps "/mnt/ab" out of "/mnt/a"; the root already ends in one.
        if ((clean == root || clean.startsWith(root == "/" ? root : root + '/')) && !found.contains(clean))
            found.append(clean);
    }
    return found;
}
