/*
 * Plain string work on slash-separated paths, where displayName first cleans the path and then
 * takes its last component.
 */
#include "WindowPaths.h"

#include "Base/NativePath.h"

#include <QDir>

QString WindowPaths::homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    return home.isEmpty() ? QDir::homePath() : NativePath::decode(home);
}

QString WindowPaths::parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/srv/data" has its last slash at 4 and gives "/srv"; "/srv" has it at 0.
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString WindowPaths::lastComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString WindowPaths::standardized(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QString WindowPaths::displayName(const QString &folder)
{
    // Without cleaning, "/srv/data/" would have an empty last component.
    const QString clean = standardized(folder);
    if (clean.isEmpty() || clean == u"/")
        return QStringLiteral("/");
    return NativePath::displayText(lastComponent(clean));
}
