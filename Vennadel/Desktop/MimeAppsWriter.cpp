#include "MimeAppsWriter.h"

#include "Config/SupportFiles.h"
#include "MimeAppsList.h"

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
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    }
    return SupportFiles::writeAtomically(path, MimeAppsList::withDefault(list, mimeType, desktopId));
}

} // namespace MimeAppsWriter
