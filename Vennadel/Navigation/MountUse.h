#pragma once

#include <QString>
#include <QStringList>

// What stands inside a mounted folder before it is unmounted: the panels' and terminals' folders and the paths
// of running jobs that lie in it.
namespace MountUse {

QStringList inside(const QString &folder, const QStringList &paths);

} // namespace MountUse
