/*
 * Keeps a short list of paths in the user defaults. add starts from what all returns, so vanished
 * files and duplicates leave the stored list with the next add.
 */
#include "RecentApps.h"

#include "Config/SupportFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString key = QStringLiteral("RecentApplications");

} // namespace

QStringList RecentApps::all()
{
    const QSettings settings(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    const QVariant value = settings.value(key);
    QStringList existing;
    // QSettings gives a list of one entry back from an INI file as a plain string, so both types
    // are accepted.
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return existing;
    for (const QString &path : value.toStringList())
        if (!path.isEmpty() && QFileInfo(path).isFile() && !existing.contains(path))
            existing.append(path);
    return existing;
}

void RecentApps::add(const QString &path)
{
    QStringList paths = all();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > limit)
        paths.removeLast();
    QSettings settings(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    settings.setValue(key, paths);
    settings.sync();
}
