#include "Operations/UnfinishedCopies.h"

#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Operations/CopyEngine.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <mutex>

namespace UnfinishedCopies {

namespace {

std::mutex &lock()
{
    static std::mutex instance;
    return instance;
}

// Copies of this process per folder.
QHash<QString, int> &writing()
{
    static QHash<QString, int> instance;
    return instance;
}

QString filePath()
{
    return SupportFiles::path(QStringLiteral("unfinished-copies.json"));
}

// The paths are kept as their bytes, percent-encoded, so that a name that is not UTF-8 comes back exactly.
QStringList read()
{
    const Result<QByteArray> bytes = SupportFiles::read(filePath());
    QStringList folders;
    if (!bytes)
        return folders;
    for (const QJsonValue &value : QJsonDocument::fromJson(*bytes).array()) {
        if (value.isString())
            folders.append(NativePath::decode(QByteArray::fromPercentEncoding(value.toString().toLatin1())));
    }
    return folders;
}

void write(const QStringList &folders)
{
    if (folders.isEmpty() && !SupportFiles::read(filePath()))
        return; // nothing noted, and no file to empty
    QJsonArray array;
    for (const QString &folder : folders)
        array.append(QString::fromLatin1(NativePath::encode(folder).toPercentEncoding("/")));
    // Not synced: the note is for copies killed with their process, whose written files the system keeps. Waiting
    // for the disk here would make every job wait, twice, for whatever else the disk has to write first.
    (void)SupportFiles::writeAtomically(filePath(), QJsonDocument(array).toJson(QJsonDocument::Compact), false);
}

} // namespace

void started(const QString &folder)
{
    std::lock_guard guard(lock());
    if (writing()[folder]++ > 0)
        return;
    QStringList folders = read();
    if (!folders.contains(folder)) {
        folders.append(folder);
        write(folders);
    }
}

void ended(const QString &folder)
{
    std::lock_guard guard(lock());
    auto found = writing().find(folder);
    if (found == writing().end() || --*found > 0)
        return;
    writing().erase(found);
    QStringList folders = read();
    if (folders.removeAll(folder) > 0)
        write(folders);
}

QStringList folders()
{
    std::lock_guard guard(lock());
    return read();
}

QStringList removeLeftovers()
{
    QStringList noted;
    {
        std::lock_guard guard(lock());
        noted = read();
    }
    QStringList removed;
    for (const QString &folder : std::as_const(noted)) {
        if (const Result<QStringList> gone = CopyEngine::removeAbandoned(folder))
            removed += *gone;
    }
    std::lock_guard guard(lock());
    QStringList kept = read();
    kept.removeIf([&](const QString &folder) { return noted.contains(folder) && !writing().contains(folder); });
    write(kept);
    return removed;
}

} // namespace UnfinishedCopies
