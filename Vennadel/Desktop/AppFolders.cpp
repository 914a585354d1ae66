/*
 * Builds the ordered folder lists from the environment and derives from them the paths of the MIME
 * applications lists. Position is precedence throughout, so nothing here may sort or regroup the
 * folders. The paths are only composed, not checked for existence.
 */
#include "AppFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The first occurrence stays, which keeps the precedence. Empty folders are skipped before the
// suffix is added, since "" with "/applications" would otherwise become a folder at the root.
QStringList cleanedOnce(const QStringList &folders, const QString &suffix = {})
{
    QStringList result;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir::cleanPath(folder + suffix);
        if (!result.contains(path))
            result.append(path);
    }
    return result;
}

} // namespace

AppFolders AppFolders::fromEnvironment()
{
    AppFolders folders;
    folders.configFolders = cleanedOnce(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation));
    folders.applicationFolders = cleanedOnce(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                                             QStringLiteral("/applications"));
    for (const QString &name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts)) {
        if (const QString lower = name.toLower(); !folders.desktops.contains(lower))
            folders.desktops.append(lower);
    }
    return folders;
}

QList<AppFolders::List> AppFolders::lists() const
{
    QList<List> result;
    int level = 0;
    // The level runs on across both groups, as levelOfApplicationFolder expects: with two
    // configuration folders, the first applications folder has level 2.
    for (const QStringList *group : { &configFolders, &applicationFolders }) {
        for (const QString &folder : *group) {
            for (const QString &desktop : desktops)
                result.append(List { folder + u'/' + desktop + QStringLiteral("-mimeapps.list"), level, true });
            result.append(List { folder + QStringLiteral("/mimeapps.list"), level, false });
            ++level;
        }
    }
    return result;
}
