#include "AppLocator.h"

#include "Base/NativePath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

namespace AppLocator {

namespace {

bool exists(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(NativePath::encode(path).constData(), &status) == 0;
}

QByteArray readEntry(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256 * 1024);
}

// The entry file of an id in one applications folder: the id as a file name, or with its dashes standing for
// subfolders ("kde-dolphin.desktop" as "kde/dolphin.desktop").
QString entryIn(const QString &folder, const QString &id)
{
    if (const QString direct = folder + u'/' + id; QFileInfo(direct).isFile())
        return direct;
    QString nested = id;
    for (qsizetype dash = nested.indexOf(u'-'); dash >= 0; dash = nested.indexOf(u'-', dash + 1)) {
        nested[dash] = u'/';
        if (const QString candidate = folder + u'/' + nested; QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace

QString entryValue(const QByteArray &entry, const QByteArray &key)
{
    bool inGroup = false;
    for (const QByteArray &line : entry.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == "[Desktop Entry]";
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0 && trimmed.left(equals).trimmed() == key)
            return QString::fromUtf8(trimmed.mid(equals + 1).trimmed());
    }
    return {};
}

std::optional<QString> locate(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    const QString name = text.mid(start, end - start);
    if (name.isEmpty())
        return std::nullopt;

    if (name.contains(u'/')) {
        QString path = name;
        if (path == u"~" || path.startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + path.mid(1);
        return exists(path) ? std::optional<QString>(path) : std::nullopt;
    }

    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QString id = name.endsWith(QStringLiteral(".desktop")) ? name : name + QStringLiteral(".desktop");
    for (const QString &folder : folders) {
        if (const QString entry = entryIn(folder, id); !entry.isEmpty())
            return entry;
    }
    for (const QString &folder : folders) {
        QDirIterator entries(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (entryValue(readEntry(path), "Name").compare(name, Qt::CaseInsensitive) == 0)
                return path;
        }
    }
    const QString executable = QStandardPaths::findExecutable(name);
    return executable.isEmpty() ? std::nullopt : std::optional<QString>(executable);
}

} // namespace AppLocator
