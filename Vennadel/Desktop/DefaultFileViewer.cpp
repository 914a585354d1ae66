#include "DefaultFileViewer.h"

#include "Config/SupportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString previousHandlerKey = QStringLiteral("PreviousFolderHandler");
const QByteArray defaultsGroup = QByteArrayLiteral("[Default Applications]");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The MIME applications lists in the order the desktop reads them (desktop-specific lists left out).
QStringList mimeappsLists()
{
    QStringList lists;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lists << folder + QStringLiteral("/applications/mimeapps.list");
    return lists;
}

bool isGroupLine(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

} // namespace

QString DefaultFileViewer::serviceFilePath()
{
    return dataHome() + QStringLiteral("/dbus-1/services/org.freedesktop.FileManager1.service");
}

QString DefaultFileViewer::mimeappsPath()
{
    return configHome() + QStringLiteral("/mimeapps.list");
}

bool DefaultFileViewer::canBeDefault()
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QString::fromLatin1(desktopId)).isEmpty();
}

std::optional<QString> DefaultFileViewer::defaultIn(const QByteArray &list, const QString &mimeType)
{
    bool inGroup = false;
    for (const QByteArray &line : list.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (isGroupLine(trimmed)) {
            inGroup = trimmed == defaultsGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals < 0 || QString::fromUtf8(trimmed.left(equals).trimmed()) != mimeType)
            continue;
        for (const QByteArray &id : trimmed.mid(equals + 1).split(';')) {
            if (!id.trimmed().isEmpty())
                return QString::fromUtf8(id.trimmed());
        }
    }
    return std::nullopt;
}

QByteArray DefaultFileViewer::withDefault(const QByteArray &list, const QString &mimeType,
                                          const std::optional<QString> &desktopId)
{
    const QByteArray entry = mimeType.toUtf8() + '=' + (desktopId ? desktopId->toUtf8() + ';' : QByteArray());
    QList<QByteArray> lines;
    if (!list.isEmpty())
        lines = list.split('\n');
    if (list.endsWith('\n'))
        lines.removeLast();
    QList<QByteArray> result;
    bool inGroup = false;
    bool sawGroup = false;
    bool written = false;
    for (const QByteArray &line : std::as_const(lines)) {
        const QByteArray trimmed = line.trimmed();
        if (isGroupLine(trimmed)) {
            if (inGroup && !written && desktopId) {
                // Before the blank lines that end the group.
                qsizetype at = result.size();
                while (at > 0 && result.at(at - 1).trimmed().isEmpty())
                    --at;
                result.insert(at, entry);
                written = true;
            }
            inGroup = trimmed == defaultsGroup;
            sawGroup = sawGroup || inGroup;
            result << line;
            continue;
        }
        if (inGroup) {
            const qsizetype equals = trimmed.indexOf('=');
            if (equals >= 0 && QString::fromUtf8(trimmed.left(equals).trimmed()) == mimeType) {
                if (desktopId && !written)
                    result << entry;
                written = true;
                continue;
            }
        }
        result << line;
    }
    if (desktopId && !written) {
        if (!sawGroup) {
            if (!result.isEmpty() && !result.last().trimmed().isEmpty())
                result << QByteArray();
            result << defaultsGroup;
        }
        qsizetype at = result.size();
        while (at > 0 && result.at(at - 1).trimmed().isEmpty())
            --at;
        result.insert(at, entry);
    }
    QByteArray bytes = result.join('\n');
    if (!bytes.isEmpty())
        bytes += '\n';
    return bytes;
}

std::optional<QString> DefaultFileViewer::folderHandler()
{
    for (const QString &list : mimeappsLists()) {
        if (const std::optional<QString> id = defaultIn(readFile(list), QString::fromLatin1(folderType)))
            return id;
    }
    return std::nullopt;
}

bool DefaultFileViewer::isDefault()
{
    if (folderHandler() == QString::fromLatin1(desktopId))
        return true;
    return readFile(serviceFilePath()).contains("# Written by Vennadel");
}

QByteArray DefaultFileViewer::serviceFile(const QString &binary)
{
    QString quoted = binary;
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
        if (Result<void> written = SupportFiles::writeAtomically(service, serviceFile(binary)); !written)
            return written;
        const std::optional<QString> previous = folderHandler();
        if (previous && *previous != ours)
            defaults.setValue(previousHandlerKey, *previous);
        QDir().mkpath(configHome());
        return SupportFiles::writeAtomically(mimeappsPath(), withDefault(readFile(mimeappsPath()), type, ours));
    }

    if (readFile(serviceFilePath()).contains("# Written by Vennadel"))
        QFile::remove(serviceFilePath());
    if (folderHandler() != ours)
        return {}; // another application opens folders: that stays
    std::optional<QString> previous;
    if (const QString remembered = defaults.value(previousHandlerKey).toString(); !remembered.isEmpty())
        previous = remembered;
    defaults.remove(previousHandlerKey);
    return SupportFiles::writeAtomically(mimeappsPath(), withDefault(readFile(mimeappsPath()), type, previous));
}
