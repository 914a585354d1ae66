#include "MimeAppsWriter.h"

#include "Config/SupportFiles.h"
#include "DefaultFileViewer.h"

#include <QFile>

#include <cerrno>

namespace MimeAppsWriter {

Result<void> setDefault(const QString &mimeType, const QString &desktopId)
{
    const QString path = DefaultFileViewer::mimeappsPath();
    QByteArray list;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Error::system(EACCES, path);
        list = file.readAll();
        file.close();
    }
    return SupportFiles::writeAtomically(path, DefaultFileViewer::withDefault(list, mimeType, desktopId));
}

} // namespace MimeAppsWriter
