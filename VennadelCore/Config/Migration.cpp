#include "Migration.h"

#include "Config/Storage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString migratedKey = QStringLiteral("MigratedFromVexmora");

bool copyTree(const QString &from, const QString &to, bool topLevel, QString *error)
{
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("cannot create %1").arg(to);
        return false;
    }
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (topLevel && entry.fileName() == QLatin1String("Mounts"))
            continue;
        const QString target = to + u'/' + entry.fileName();
        if (entry.isSymLink()) {
            if (!QFile::link(entry.symLinkTarget(), target)) {
                *error = QStringLiteral("cannot link %1").arg(target);
                return false;
            }
        } else if (entry.isDir()) {
            if (!copyTree(entry.filePath(), target, false, error))
                return false;
        } else if (entry.isFile()) {
            QFile source(entry.filePath());
            if (!source.copy(target)) {
                *error = QStringLiteral("%1: %2").arg(entry.filePath(), source.errorString());
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString Migration::formerSupportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vexmora");
}

const QStringList &Migration::formerIdentifiers()
{
    static const QStringList identifiers { QStringLiteral("de.dorvath.Vexmora"), QStringLiteral("Vexmora") };
    return identifiers;
}

void Migration::copyFiles()
{
    const QString from = formerSupportDirectory();
    const QString to = Storage::supportDirectory();
    if (QFileInfo::exists(to) || !QFileInfo(from).isDir())
        return;
    QString error;
    if (!copyFiles(from, to, &error))
        qWarning().noquote() << "Vennadel: the files of" << QFileInfo(from).fileName()
                             << "couldn't be copied:" << error;
}

bool Migration::copyFiles(const QString &from, const QString &to, QString *error)
{
    QString why;
    if (!QFileInfo(from).isDir()) {
        if (error)
            *error = QStringLiteral("%1 is not a folder").arg(from);
        return false;
    }
    const QString staging = to + QStringLiteral(".migrating-") + QUuid::createUuid().toString(QUuid::Id128);
    bool done = copyTree(from, staging, true, &why);
    if (done && !QDir().rename(staging, to)) {
        why = QStringLiteral("cannot rename %1 to %2").arg(staging, to);
        done = false;
    }
    if (!done) {
        QDir(staging).removeRecursively();
        if (error)
            *error = why;
    }
    return done;
}

void Migration::copyPreferences()
{
    QSettings ours(Storage::userDefaultsPath(), QSettings::IniFormat);
    QStringList files;
    for (const QString &identifier : formerIdentifiers())
        files.append(formerSupportDirectory() + u'/' + identifier + QStringLiteral(".conf"));
    copyPreferences(files, ours);
}

void Migration::copyPreferences(const QStringList &formerFiles, QSettings &ours, const QString &ownIdentifier)
{
    if (ours.contains(migratedKey))
        return;
    for (const QString &file : formerFiles) {
        if (QFileInfo(file).completeBaseName() == ownIdentifier || !QFileInfo(file).isFile())
            continue;
        const QSettings former(file, QSettings::IniFormat);
        for (const QString &key : former.allKeys()) {
            if (!ours.contains(key))
                ours.setValue(key, former.value(key));
        }
    }
    ours.setValue(migratedKey, true);
    ours.sync();
}

bool Migration::shouldTakeOverFileViewer(bool canBeDefault, const QStringList &currentHandlers)
{
    if (!canBeDefault)
        return false;
    for (QString handler : currentHandlers) {
        handler = handler.trimmed();
        if (handler.endsWith(QLatin1String(".desktop")))
            handler.chop(8);
        if (formerIdentifiers().contains(handler))
            return true;
    }
    return false;
}
