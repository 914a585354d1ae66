#include "ItemOpener.h"

#include "Base/ChildProcess.h"
#include "Base/NativePath.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>


namespace ItemOpener {

namespace {

// The types that run code when their usual handler opens them.
const QStringList &runningTypes()
{
    static const QStringList types = {
        QStringLiteral("application/x-executable"),    QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),     QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/vnd.appimage"),    QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
    };
    return types;
}

bool inheritsAny(const QMimeType &type, const QStringList &names)
{
    for (const QString &name : names) {
        if (type.inherits(name))
            return true;
    }
    return false;
}

struct MimeList
{
    QHash<QString, QStringList> defaults;
    QHash<QString, QStringList> added;
    QHash<QString, QStringList> removed;
};

MimeList readList(const QString &path)
{
    MimeList list;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return list;
    QHash<QString, QStringList> *group = nullptr;
    for (const QByteArray &raw : file.read(1 << 20).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            group = line == QLatin1String("[Default Applications]") ? &list.defaults
                : line == QLatin1String("[Added Associations]")     ? &list.added
                : line == QLatin1String("[Removed Associations]")   ? &list.removed
                                                                    : nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!group || equals <= 0)
            continue;
        const QString type = line.left(equals).trimmed();
        for (const QString &id : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts))
            (*group)[type].append(id.trimmed());
    }
    return list;
}

QStringList desktopNames()
{
    QStringList names;
    for (const QString &name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        names << name.toLower();
    return names;
}

QStringList applicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<AppEntry> usable(const QString &desktopId, const QSet<QString> &removed)
{
    if (removed.contains(desktopId))
        return std::nullopt;
    const std::optional<QString> path = entryForId(desktopId);
    if (!path)
        return std::nullopt;
    AppEntry entry(*path);
    if (entry.exec.isEmpty())
        return std::nullopt;
    entry.desktopId = desktopId;
    return entry;
}

// Every installed entry, each desktop-file ID once (the first folder wins), with the types it names.
QList<AppEntry> installedEntries()
{
    QList<AppEntry> entries;
    QSet<QString> seen;
    for (const QString &folder : applicationFolders()) {
        QDirIterator it(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = path.mid(folder.size() + 1);
            id.replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            AppEntry entry(path);
            entry.desktopId = id;
            entries << entry;
        }
    }
    return entries;
}

std::optional<AppEntry> defaultForExactType(const QString &type, const QList<MimeList> &lists,
                                            const std::function<const QList<AppEntry> &()> &installed)
{
    QSet<QString> removed;
    for (const MimeList &list : lists) {
        for (const QString &id : list.defaults.value(type)) {
            if (auto entry = usable(id, removed))
                return entry;
        }
        for (const QString &id : list.removed.value(type))
            removed.insert(id);
    }
    removed.clear();
    for (const MimeList &list : lists) {
        for (const QString &id : list.added.value(type)) {
            if (auto entry = usable(id, removed))
                return entry;
        }
        for (const QString &id : list.removed.value(type))
            removed.insert(id);
    }
    for (const AppEntry &entry : installed()) {
        if (!entry.exec.isEmpty() && entry.mimeTypes.contains(type) && !removed.contains(entry.desktopId))
            return entry;
    }
    return std::nullopt;
}

} // namespace

Classification classify(const QString &path)
{
    static const QMimeDatabase database;
    Classification result;
    const QByteArray native = NativePath::encode(path);
    struct stat status {};
    QByteArray head;
    bool executable = false;
    if (::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        executable = (status.st_mode & 0111) != 0 && ::access(native.constData(), X_OK) == 0;
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd >= 0) {
            head.resize(4096);
            ssize_t got = 0;
            do
                got = ::read(fd, head.data(), size_t(head.size()));
            while (got < 0 && errno == EINTR);
            head.resize(got > 0 ? got : 0);
            ::close(fd);
        }
    }
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const QMimeType type = database.mimeTypeForFileNameAndData(name, head);
    result.mimeType = type.name();
    const bool binary = head.startsWith("\x7f" "ELF");
    const bool script = head.startsWith("#!");
    if (type.inherits(QStringLiteral("application/x-desktop")))
        result.kind = Kind::Launcher;
    else if (executable && (binary || script))
        result.kind = Kind::Program;
    else if (binary || inheritsAny(type, runningTypes()))
        result.kind = Kind::Unsafe;
    return result;
}

QStringList mimeappsLists()
{
    const QStringList desktops = desktopNames();
    QStringList lists;
    auto add = [&](const QString &folder) {
        for (const QString &desktop : desktops)
            lists << folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
        lists << folder + QStringLiteral("/mimeapps.list");
    };
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        add(folder);
    for (const QString &folder : applicationFolders())
        add(folder);
    return lists;
}

std::optional<QString> entryForId(const QString &desktopId)
{
    if (desktopId.isEmpty() || desktopId.contains(u'/') || !desktopId.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    for (const QString &folder : applicationFolders()) {
        if (const QString direct = folder + u'/' + desktopId; QFileInfo(direct).isFile())
            return direct;
        QString nested = desktopId;
        for (qsizetype dash = nested.indexOf(u'-'); dash >= 0; dash = nested.indexOf(u'-', dash + 1)) {
            nested[dash] = u'/';
            if (const QString candidate = folder + u'/' + nested; QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<AppEntry> defaultApplication(const QString &mimeType)
{
    static const QMimeDatabase database;
    QList<MimeList> lists;
    for (const QString &path : mimeappsLists())
        lists << readList(path);
    QStringList types{ mimeType };
    const QMimeType type = database.mimeTypeForName(mimeType);
    if (type.isValid()) {
        types << type.aliases();
        types << type.allAncestors();
    }
    // Reading every installed entry is the slow part: only when no list names an application.
    std::optional<QList<AppEntry>> entries;
    const auto installed = [&entries]() -> const QList<AppEntry> & {
        if (!entries)
            entries = installedEntries();
        return *entries;
    };
    for (const QString &candidate : std::as_const(types)) {
        if (auto entry = defaultForExactType(candidate, lists, installed))
            return entry;
    }
    return std::nullopt;
}

QList<AppEntry> applications(const QString &mimeType)
{
    static const QMimeDatabase database;
    QList<MimeList> lists;
    for (const QString &path : mimeappsLists())
        lists << readList(path);
    QStringList types{ mimeType };
    if (const QMimeType type = database.mimeTypeForName(mimeType); type.isValid()) {
        types << type.aliases();
        types << type.allAncestors();
    }
    const QList<AppEntry> installed = installedEntries();
    QList<AppEntry> found;
    QSet<QString> seen;
    for (const QString &type : std::as_const(types)) {
        QSet<QString> removed;
        for (const MimeList &list : lists) {
            for (const QString &id : list.removed.value(type))
                removed.insert(id);
        }
        auto take = [&](const AppEntry &entry) {
            if (entry.exec.isEmpty() || entry.hidden || removed.contains(entry.desktopId) || seen.contains(entry.desktopId))
                return;
            seen.insert(entry.desktopId);
            found << entry;
        };
        for (const MimeList &list : lists) {
            for (const QString &id : list.added.value(type)) {
                if (auto entry = usable(id, removed))
                    take(*entry);
            }
        }
        for (const AppEntry &entry : installed) {
            if (entry.mimeTypes.contains(type))
                take(entry);
        }
    }
    return found;
}

Result<pid_t> spawn(const QStringList &arguments, const QString &folder)
{
    ChildProcess::Options options;
    options.folder = folder;
    options.output = ChildProcess::Inherited;
    options.errors = ChildProcess::Inherited;
    options.newSession = true;
    const Result<pid_t> started = ChildProcess::start(arguments, options);
    if (!started)
        return started;
    const pid_t pid = *started;
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

Result<void> launch(const AppEntry &application, const QStringList &files)
{
    const bool takesList = application.exec.contains(QLatin1String("%F")) || application.exec.contains(QLatin1String("%U"));
    QList<QStringList> launches;
    if (takesList || files.size() <= 1) {
        launches << files;
    } else {
        for (const QString &file : files)
            launches << QStringList{ file };
    }
    for (const QStringList &some : std::as_const(launches)) {
        const QStringList arguments = application.arguments(some);
        if (arguments.isEmpty())
            return Error::system(ENOEXEC, application.path);
        if (Result<pid_t> started = spawn(arguments); !started)
            return started.error();
    }
    return {};
}

} // namespace ItemOpener
