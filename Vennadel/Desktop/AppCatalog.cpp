/*
 * Builds a picture of the installed applications and answers which of them open a content type. A
 * Scan lists the applications folders, stamps what it finds and reads the association lists;
 * build() then settles which file each ID stands for and maps types to IDs per folder. Lookups
 * start from those tables, and entry() fetches an entry's contents through the process-wide
 * EntryStore. current() scans anew on each call but returns the previous catalogue when both scans
 * are settled and equal. Positions in AppFolders, the Scan and the catalogue run in parallel, so
 * each step must keep one element per folder or list, even an empty one.
 */
#include "AppCatalog.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "DesktopEntry.h"

#include <QLocale>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What tells a file's version apart without reading it.
struct Stamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0; // ns
    qint64 changed = 0; // ns

    // Times are joined into one nanosecond count, so 2 s and 5 ns become 2000000005 and can be
    // compared directly.
    static Stamp of(const struct stat &status)
    {
        return Stamp { status.st_dev, status.st_ino, status.st_size,
                       qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                       qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec };
    }
    // The later of the two, because a program can set the modification time back, while doing so
    // moves the change time forward.
    qint64 latest() const { return std::max(modified, changed); }
    friend bool operator==(const Stamp &, const Stamp &) = default;
};

// Uses the wall clock, since the result is compared with file times.
qint64 nowNs()
{
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A file changed this recently may change again within the file system's clock step without its stamp showing
// it: such a file is read again each time instead of being trusted by its stamp.
constexpr qint64 settledNs = 2'000'000'000;

// Gives an empty array for a file that cannot be opened or isn't regular, just as for an empty
// one; `stamp` tells them apart, as it is set only once a regular file is open. The stamp comes
// from the open descriptor, so it belongs to the file being read even if the path is replaced
// meanwhile.
QByteArray readSmallFile(const QString &path, std::optional<Stamp> *stamp = nullptr)
{
    // O_NONBLOCK keeps a FIFO under this name from blocking the open until a writer appears; the
    // S_ISREG check below then turns it away.
    const FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        return {};
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (stamp)
        *stamp = Stamp::of(status);
    QByteArray contents;
    char buffer[16384];
    // The size is tested before each read, so the result can pass 4 MiB by one buffer at most: at
    // exactly 4194304 bytes one more read may bring it to 4210688.
    while (contents.size() <= (4 << 20)) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        contents.append(buffer, got);
    }
    return contents;
}

// The entries read so far, by file and ID, kept while their stamp stays the same (for every catalogue of the
// process: a new picture of the folders reads only what changed).
class EntryStore
{
public:
    static EntryStore &shared()
    {
        static EntryStore store;
        return store;
    }

    // The lock covers the lookup and the insertion but not the read between them, so a slow file
    // doesn't hold up other threads. Two threads may therefore read the same file at once, and the
    // later insertion replaces the earlier. Failed reads are kept too, and are not tried again
    // while the stamp stays the same.
    Result<AppEntry> get(const QString &path, const QString &id, const Stamp &stamp)
    {
        // The ID is part of the key because one file can have two: "/a/kde/x.desktop" is
        // "kde-x.desktop" when listed from "/a" and "x.desktop" when listed from "/a/kde".
        const QString key = path + u'\n' + id;
        {
            std::lock_guard lock(m_mutex);
            if (const auto it = m_entries.constFind(key); it != m_entries.constEnd() && it->stamp == stamp)
                return it->entry;
        }
        Result<AppEntry> entry = AppEntry::read(path, id);
        // A file changed 1 s ago is returned but not kept; one changed 3 s ago is kept.
        if (stamp.latest() < nowNs() - settledNs) {
            std::lock_guard lock(m_mutex);
            m_entries.insert(key, Kept { stamp, entry });
        }
        return entry;
    }

private:
    struct Kept
    {
        Stamp stamp;
        Result<AppEntry> entry;
    };
    std::mutex m_mutex;
    QHash<QString, Kept> m_entries;
};

} // namespace

// The listing of the folders and the lists' contents: two scans that are equal describe the same catalogue.
struct AppCatalog::Scan
{
    struct File
    {
        QString id;
        QString path;
        Stamp stamp;
        friend bool operator==(const File &, const File &) = default;
    };
    struct Folder
    {
        QList<File> files; // by ID
        QList<Stamp> folders; // the folder and its subfolders
        std::optional<Stamp> cache; // its mimeinfo.cache
        friend bool operator==(const Folder &, const Folder &) = default;

        // The latest modification time of the entries and folders, to be compared with that of the
        // cache; 0 when the folder could not be listed.
        qint64 newest() const
        {
            qint64 latest = 0;
            for (const File &file : files)
                latest = std::max(latest, file.stamp.modified);
            for (const Stamp &folder : folders)
                latest = std::max(latest, folder.modified);
            return latest;
        }
    };

    AppFolders folders;
    QList<Folder> applicationFolders;
    QList<QByteArray> lists; // per AppFolders::lists(); empty when missing
    bool settled = true; // nothing in it changed within the last moments

    static std::unique_ptr<Scan> of(const AppFolders &folders);
    // Leaves `settled` out: equal scans prove that nothing changed only if both are settled, which
    // the caller has to check.
    bool sameAs(const Scan &other) const
    {
        return folders == other.folders && applicationFolders == other.applicationFolders && lists == other.lists;
    }

private:
    static void walk(int dirFd, const QString &path, const QString &prefix, int depth, Folder &into);
};

// Takes over `dirFd` and closes it on every path. `prefix` is what the subfolders add to the ID,
// and `depth` is 0 for the applications folder itself.
void AppCatalog::Scan::walk(int dirFd, const QString &path, const QString &prefix, int depth, Folder &into)
{
    struct stat own
    {
    };
    if (::fstat(dirFd, &own) != 0) {
        ::close(dirFd);
        return;
    }
    // Stamped before the listing starts, so a name added during it gives the folder a different
    // stamp in a later scan.
    into.folders.append(Stamp::of(own));
    // From here on the descriptor belongs to `dir`, and closedir() closes it; only a failed
    // fdopendir() leaves it to be closed by hand.
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    QList<std::pair<QByteArray, bool>> names; // name, is a folder
    while (const struct dirent *item = ::readdir(dir)) {
        const char *name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat status
        {
        };
        // Follows symbolic links: a linked entry gets the stamp of its target, so a change there
        // is noticed, and a dangling link is skipped.
        if (::fstatat(::dirfd(dir), name, &status, 0) != 0)
            continue;
        const size_t length = std::strlen(name);
        if (S_ISDIR(status.st_mode)) {
            names.append({ QByteArray(name, qsizetype(length)), true });
        } else if (S_ISREG(status.st_mode)) {
            // The length test leaves out a file named just ".desktop", which would have no name
            // before the suffix.
            if (length > 8 && std::strcmp(name + length - 8, ".desktop") == 0) {
                into.files.append(File { prefix + NativePath::decode(name), path + u'/' + NativePath::decode(name),
                                         Stamp::of(status) });
            } else if (depth == 0 && std::strcmp(name, "mimeinfo.cache") == 0) {
                into.cache = Stamp::of(status);
            }
        }
    }
    // readdir() promises no order. Sorting fixes the order in which subfolders are visited and so
    // that of `into.folders`, which sameAs() compares element by element.
    std::sort(names.begin(), names.end());
    for (const auto &[name, isFolder] : std::as_const(names)) {
        // Subfolders are entered down to depth 8. As links to folders are followed, this limit
        // also ends a walk through a link that leads back to a parent.
        if (!isFolder || depth >= 8)
            continue;
        const int child = ::openat(::dirfd(dir), name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        if (child >= 0)
            walk(child, path + u'/' + NativePath::decode(name), prefix + NativePath::decode(name) + u'-', depth + 1,
                 into);
    }
    ::closedir(dir);
}

std::unique_ptr<AppCatalog::Scan> AppCatalog::Scan::of(const AppFolders &folders)
{
    auto scan = std::make_unique<Scan>();
    scan->folders = folders;
    for (const QString &folder : folders.applicationFolders) {
        // A folder that cannot be opened still adds an empty element, so that an index here means
        // the same folder as in AppFolders.
        Folder listed;
        const int fd = ::open(NativePath::encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            walk(fd, folder, {}, 0, listed);
        // By ID, each once (the first path of it), so that the order never depends on the folder's.
        std::sort(listed.files.begin(), listed.files.end(), [](const File &a, const File &b) {
            const QByteArray left = NativePath::encode(a.id), right = NativePath::encode(b.id);
            return left != right ? left < right : NativePath::encode(a.path) < NativePath::encode(b.path);
        });
        // std::unique keeps the first of equal neighbours, so it relies on the sort above.
        // "a-b.desktop" and "a/b.desktop" share the ID "a-b.desktop"; '-' (45) sorts before '/'
        // (47), so the file directly in the folder stays.
        listed.files.erase(std::unique(listed.files.begin(), listed.files.end(),
                                       [](const File &a, const File &b) { return a.id == b.id; }),
                           listed.files.end());
        scan->applicationFolders.append(listed);
    }
    // Lists are compared by their contents rather than by stamp, so they need no part in the
    // settled check below.
    for (const AppFolders::List &list : folders.lists())
        scan->lists.append(readSmallFile(list.path));
    const qint64 recent = nowNs() - settledNs;
    for (const Folder &folder : std::as_const(scan->applicationFolders)) {
        for (const File &file : folder.files)
            scan->settled = scan->settled && file.stamp.latest() < recent;
        for (const Stamp &stamp : folder.folders)
            scan->settled = scan->settled && stamp.latest() < recent;
    }
    return scan;
}

// Defined here because destroying m_scan needs the complete Scan, which the header only declares.
AppCatalog::~AppCatalog() = default;

std::shared_ptr<const AppCatalog> AppCatalog::read(const AppFolders &folders)
{
    return build(Scan::of(folders));
}

std::shared_ptr<const AppCatalog> AppCatalog::current()
{
    static std::mutex mutex;
    static std::shared_ptr<const AppCatalog> last;
    // Scanned before the lock is taken, so callers wait for each other only during the comparison
    // and a build.
    std::unique_ptr<Scan> scan = Scan::of(AppFolders::fromEnvironment());
    std::lock_guard lock(mutex);
    // Both scans must be settled, since a file changed twice within a clock step can show the same
    // stamp. With a file written at 10 s, calls at 11 s and 12 s build anew; one at 13 s is
    // settled but its predecessor isn't, so it builds once more, and the next call can reuse that.
    if (last && scan->settled && last->m_scan->settled && last->m_scan->sameAs(*scan))
        return last;
    last = build(std::move(scan));
    return last;
}

// m_byId has to be complete before the types are gathered, because ownsId() asks it which folder
// an ID belongs to.
std::shared_ptr<const AppCatalog> AppCatalog::build(std::unique_ptr<Scan> scan)
{
    std::shared_ptr<AppCatalog> catalog(new AppCatalog);
    const AppFolders &folders = scan->folders;
    for (qsizetype index = 0; index < scan->applicationFolders.size(); ++index) {
        const QList<Scan::File> &files = scan->applicationFolders[index].files;
        for (qsizetype i = 0; i < files.size(); ++i) {
            // The first folder keeps the ID without its entry being read, so an entry marked
            // deleted there still hides the later ones.
            if (catalog->m_byId.contains(files[i].id))
                continue;
            catalog->m_byId.insert(files[i].id, Located { int(index), int(i) });
            catalog->m_order.append(files[i].id);
        }
    }
    const QList<AppFolders::List> lists = folders.lists();
    for (qsizetype i = 0; i < lists.size(); ++i)
        catalog->m_lists.append({ lists[i], MimeAppsList::parse(scan->lists.value(i)) });

    for (qsizetype index = 0; index < scan->applicationFolders.size(); ++index) {
        const Scan::Folder &folder = scan->applicationFolders[index];
        QHash<QString, QStringList> types;
        // Keeps a folder from adding types for an ID that an earlier folder overrides, and drops
        // IDs that a cache names but no folder has.
        const auto ownsId = [&](const QString &id) {
            const auto it = catalog->m_byId.constFind(id);
            return it != catalog->m_byId.constEnd() && it->folder == index;
        };
        std::optional<Stamp> cacheStamp;
        const QString cachePath = folders.applicationFolders[index] + QStringLiteral("/mimeinfo.cache");
        // Equal times count as fresh: with the newest entry at 500, a cache from 500 is used and
        // one from 499 is not.
        const bool cacheFresh = folder.cache && folder.cache->modified >= folder.newest();
        const QByteArray cache = cacheFresh ? readSmallFile(cachePath, &cacheStamp) : QByteArray();
        // The cache is reopened after the scan, so its stamp must still match. If it was replaced
        // or could not be read, the entries are read instead.
        if (cacheFresh && cacheStamp == folder.cache) {
            const DesktopEntry parsed = DesktopEntry::parseLeniently(cache);
            const QString group = QStringLiteral("MIME Cache");
            for (const QString &type : parsed.keys(group)) {
                for (const QString &id : parsed.list(type, group)) {
                    if (ownsId(id) && !types[type].contains(id))
                        types[type].append(id);
                }
            }
        } else {
            // Files are sorted by ID, so each type's IDs come out in that order too.
            for (const Scan::File &file : folder.files) {
                if (!ownsId(file.id))
                    continue;
                const Result<AppEntry> read = EntryStore::shared().get(file.path, file.id, file.stamp);
                if (!read || read->deleted)
                    continue;
                for (const QString &type : read->mimeTypes) {
                    if (!types[type].contains(file.id))
                        types[type].append(file.id);
                }
            }
        }
        // Added even when empty, because associatedIds() finds it by folder index.
        catalog->m_typesByFolder.append(types);
    }
    // Moved last, as the loops above still reach the folders through `scan`, which is null
    // afterwards.
    catalog->m_scan = std::move(scan);
    return catalog;
}

const AppFolders &AppCatalog::folders() const
{
    return m_scan->folders;
}

// The catalogue holds only where an entry is; its contents are fetched on demand with the stamp
// from the scan. An unknown ID, a failed read and an entry marked deleted all give nothing.
std::optional<AppEntry> AppCatalog::entry(const QString &desktopId) const
{
    const auto it = m_byId.constFind(desktopId);
    if (it == m_byId.constEnd())
        return std::nullopt;
    const Scan::File &file = m_scan->applicationFolders[it->folder].files[it->file];
    Result<AppEntry> read = EntryStore::shared().get(file.path, file.id, file.stamp);
    if (!read || read->deleted)
        return std::nullopt;
    return *std::move(read);
}

std::optional<QString> AppCatalog::entryFile(const QString &desktopId) const
{
    const std::optional<AppEntry> found = entry(desktopId);
    return found ? std::optional<QString>(found->path) : std::nullopt;
}

std::optional<AppEntry> AppCatalog::application(const QString &desktopId) const
{
    std::optional<AppEntry> found = entry(desktopId);
    if (!found || !found->isLaunchable() || !found->isInstalled())
        return std::nullopt;
    return found;
}

// Fetches each entry in turn, so the first call may read many files; IDs without a usable entry
// are left out.
QList<AppEntry> AppCatalog::entries() const
{
    QList<AppEntry> all;
    for (const QString &id : m_order) {
        if (std::optional<AppEntry> found = entry(id))
            all.append(*std::move(found));
    }
    return all;
}

QStringList AppCatalog::typeAndAncestors(const QString &mimeType)
{
    static const QMimeDatabase database;
    // The name asked for comes first, even when it is an alias: "application/x-pdf" is followed by
    // "application/pdf". A type the database doesn't know gives just itself.
    QStringList types { mimeType };
    const QMimeType type = database.mimeTypeForName(mimeType);
    if (type.isValid()) {
        QStringList more { type.name() };
        more += type.aliases();
        more += type.allAncestors();
        for (const QString &name : std::as_const(more)) {
            if (!types.contains(name))
                types.append(name);
        }
    }
    return types;
}

// An ID named by two lists appears twice, once with each list's path.
QList<AppCatalog::NamedDefault> AppCatalog::namedDefaults(const QString &mimeType) const
{
    QList<NamedDefault> named;
    for (const auto &[list, parsed] : m_lists) {
        for (const QString &id : parsed.defaults(mimeType))
            named.append(NamedDefault { id, list.path });
    }
    return named;
}

// An ID that no folder has gives -1, which is below every level, so the `>= level` tests in
// associatedIds() ignore it.
int AppCatalog::levelOf(const QString &desktopId) const
{
    const auto it = m_byId.constFind(desktopId);
    return it == m_byId.constEnd() ? -1 : m_scan->folders.levelOfApplicationFolder(it->folder);
}

// `removed` is read and added to. A caller passing one set from type to type carries the removals
// along, so an application removed from a specific type doesn't return through a more general one.
QStringList AppCatalog::associatedIds(const QString &mimeType, QSet<QString> &removed) const
{
    QStringList ids;
    const auto take = [&](const QString &id) {
        if (!removed.contains(id) && !ids.contains(id))
            ids.append(id);
    };
    const AppFolders &folders = m_scan->folders;
    const int levels = int(folders.configFolders.size() + folders.applicationFolders.size());
    // `next` runs through m_lists once for all levels, which needs the lists in ascending level:
    // one with a level already passed would stop it for good.
    qsizetype next = 0;
    for (int level = 0; level < levels; ++level) {
        for (; next < m_lists.size() && m_lists[next].first.level == level; ++next) {
            const auto &[list, parsed] = m_lists[next];
            if (list.desktopSpecific)
                continue; // only defaults count there
            // Additions come before the same list's removals, and a removal doesn't take back an
            // ID already in `ids`; it holds for what is taken later.
            for (const QString &id : parsed.added(mimeType)) {
                if (levelOf(id) >= level)
                    take(id);
            }
            for (const QString &id : parsed.removed(mimeType)) {
                if (levelOf(id) >= level)
                    removed.insert(id);
            }
        }
        // The config folders take the first levels and have no entries of their own. With 2 of
        // them, levels 0 and 1 give a negative index and level 2 is applications folder 0.
        const qsizetype folder = level - folders.configFolders.size();
        if (folder >= 0 && folder < m_typesByFolder.size()) {
            for (const QString &id : m_typesByFolder[folder].value(mimeType))
                take(id);
        }
    }
    return ids;
}

std::optional<AppEntry> AppCatalog::defaultApplication(const QString &mimeType) const
{
    QSet<QString> removedAssociations;
    for (const QString &type : typeAndAncestors(mimeType)) {
        // Starts empty for each type, unlike removedAssociations, which lasts through all of them:
        // a removal blocks defaults for that type alone.
        QSet<QString> removedBefore;
        for (const auto &[list, parsed] : m_lists) {
            for (const QString &id : parsed.defaults(type)) {
                if (removedBefore.contains(id))
                    continue;
                if (std::optional<AppEntry> found = application(id))
                    return found;
            }
            // Noted after the list's own defaults were tried, so a list's removals affect only the
            // lists after it. If list 0 removes an ID, list 1 cannot make it the default; if list
            // 0 also names it as default, it still counts.
            if (!list.desktopSpecific) {
                for (const QString &id : parsed.removed(type))
                    removedBefore.insert(id);
            }
        }
        for (const QString &id : associatedIds(type, removedAssociations)) {
            if (std::optional<AppEntry> found = application(id))
                return found;
        }
    }
    return std::nullopt;
}

QList<AppEntry> AppCatalog::associatedApplications(const QString &mimeType) const
{
    QList<AppEntry> found;
    QSet<QString> seen;
    QSet<QString> removed;
    for (const QString &type : typeAndAncestors(mimeType)) {
        for (const QString &id : associatedIds(type, removed)) {
            if (seen.contains(id))
                continue;
            // Marked before the lookup, so an ID that cannot be offered isn't looked up again for
            // the next type.
            seen.insert(id);
            if (std::optional<AppEntry> application = this->application(id))
                found.append(*std::move(application));
        }
    }
    return found;
}
