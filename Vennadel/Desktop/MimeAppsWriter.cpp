/*
 * Saves a default in the user's list by reading it, editing its bytes and replacing the file, then
 * walks the catalogue's named defaults for one that outranks it. A failed open or write ends the
 * call before the catalogue is asked.
 */
#include "MimeAppsWriter.h"

#include "AppCatalog.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "MimeAppsList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

namespace MimeAppsWriter {

QString userListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

Result<void> setDefault(const QString &mimeType, const std::optional<QString> &desktopId)
{
    const QString path = userListPath();
    QByteArray list;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Error::system(EACCES, path);
        list = file.readAll();
        file.close();
    } else {
        // The configuration folder may not exist yet; the new list is then built from empty bytes.
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    }
    if (Result<void> written =
            SupportFiles::writeAtomically(path, MimeAppsList::withDefault(list, mimeType, desktopId));
        !written)
        return written;
    if (!desktopId)
        return {};
    const std::shared_ptr<const AppCatalog> catalog = AppCatalog::current();
    for (const AppCatalog::NamedDefault &named : catalog->namedDefaults(mimeType)) {
        // Reaching the user's own list, or the same ID in an earlier one, means that nothing
        // before it wins. Both paths are cleaned so that "/a//b" and "/a/b" count as one.
        if (QDir::cleanPath(named.list) == QDir::cleanPath(path) || named.desktopId == *desktopId)
            return {};
        // An ID without an entry file is passed over, and the next list decides.
        if (catalog->entryFile(named.desktopId))
            return Error(Error::Refused, named.list,
                         QCoreApplication::translate("MimeAppsWriter",
                                                     "The default was saved, but “%1” comes first and keeps “%2” "
                                                     "as the default.")
                             .arg(NativePath::displayText(named.list), named.desktopId));
    }
    return {};
}

} // namespace MimeAppsWriter
