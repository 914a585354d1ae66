/*
 * Takes and gives back the role of the desktop's file manager through two files: a D-Bus
 * activation file and the user's MIME applications list. set changes both, and isDefault asks
 * about both. The comment line that serviceFile puts at the top marks the activation file as ours;
 * isDefault and set look for that text, so it must be changed in all three places together. Who
 * opens folders is read through the catalogue, not from the user's list alone.
 */
#include "DefaultFileViewer.h"

#include "AppCatalog.h"
#include "Config/SupportFiles.h"
#include "MimeAppsList.h"
#include "MimeAppsWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString previousHandlerKey = QStringLiteral("PreviousFolderHandler");

// A missing or unreadable file reads as empty, which the callers treat as not ours. The isFile
// test keeps open away from folders and pipes, and at most 1 MiB is read.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20);
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

QString DefaultFileViewer::serviceFilePath()
{
    return dataHome() + QStringLiteral("/dbus-1/services/org.freedesktop.FileManager1.service");
}

QString DefaultFileViewer::mimeappsPath()
{
    return MimeAppsWriter::userListPath();
}

bool DefaultFileViewer::canBeDefault()
{
    return AppCatalog::current()->entryFile(QString::fromLatin1(desktopId)).has_value();
}

std::optional<QString> DefaultFileViewer::defaultIn(const QByteArray &list, const QString &mimeType)
{
    const QStringList ids = MimeAppsList::parse(list).defaults(mimeType);
    return ids.isEmpty() ? std::nullopt : std::optional<QString>(ids.first());
}

QByteArray DefaultFileViewer::withDefault(const QByteArray &list, const QString &mimeType,
                                          const std::optional<QString> &desktopId)
{
    return MimeAppsList::withDefault(list, mimeType, desktopId);
}

std::optional<QString> DefaultFileViewer::folderHandler()
{
    const QList<AppCatalog::NamedDefault> named = AppCatalog::current()->namedDefaults(QString::fromLatin1(folderType));
    return named.isEmpty() ? std::nullopt : std::optional<QString>(named.first().desktopId);
}

bool DefaultFileViewer::isDefault()
{
    // Without a handler the optional is empty and equals no ID, so the activation file then
    // decides.
    if (folderHandler() == QString::fromLatin1(desktopId))
        return true;
    return readFile(serviceFilePath()).contains("# Written by Vennadel");
}

QByteArray DefaultFileViewer::serviceFile(const QString &binary)
{
    QString quoted = binary;
    // Inside single quotes a quote can't be escaped, so each one closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return QByteArrayLiteral("# Written by Vennadel when it was made the default file manager.\n"
                             "[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec='")
        + quoted.toUtf8() + QByteArrayLiteral("'\n");
}

Result<void> DefaultFileViewer::set(bool makeDefault, const QString &binary)
{
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    const QString ours = QString::fromLatin1(desktopId);
    const QString type = QString::fromLatin1(folderType);
    if (makeDefault) {
        if (!canBeDefault())
            return Error(Error::Refused, {},
                         tr("Only an installed Vennadel can open folders instead of the file manager of the desktop, "
                            "not Vennadel run from its build folder."));
        const QString service = serviceFilePath();
        if (!QDir().mkpath(QFileInfo(service).path()))
            return Error(Error::Refused, service, tr("The folder of “%1” couldn't be made.").arg(service));
        // A failure here returns before the MIME applications list is touched, so folders keep
        // their handler.
        if (Result<void> written = SupportFiles::writeAtomically(service, serviceFile(binary)); !written)
            return written;
        // The handler has to be read before setDefault replaces it. When it is already ours
        // nothing is stored, so taking the role twice doesn't overwrite the remembered application
        // with ourselves.
        const std::optional<QString> previous = folderHandler();
        if (previous && *previous != ours)
            defaults.setValue(previousHandlerKey, *previous);
        return MimeAppsWriter::setDefault(type, ours);
    }

    // An activation file without our mark belongs to another program and stays.
    if (readFile(serviceFilePath()).contains("# Written by Vennadel"))
        QFile::remove(serviceFilePath());
    if (folderHandler() != ours)
        return {}; // another application opens folders: that stays
    // An empty or absent value leaves previous without an ID, and setDefault then gets none
    // instead of an empty ID.
    std::optional<QString> previous;
    if (const QString remembered = defaults.value(previousHandlerKey).toString(); !remembered.isEmpty())
        previous = remembered;
    defaults.remove(previousHandlerKey);
    return MimeAppsWriter::setDefault(type, previous);
}
