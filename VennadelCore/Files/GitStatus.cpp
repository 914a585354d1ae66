/*
 * Turns NUL-separated git status output into hash tables and answers questions about single paths
 * from them. Parsing stores each change under its own path and passes it up to every folder above,
 * so a folder's summary later costs one lookup. What lies inside an untracked or ignored folder
 * needs no entry of its own, because the queries walk up the ancestors to find that folder.
 */
#include "GitStatus.h"

#include "Base/NativePath.h"

namespace {

// The smaller enum value wins, so the order of the records does not matter: a folder noted as
// Untracked (5) turns Modified (1) when a modified file below it follows, and does not turn back.
void noteFolders(GitStatus &status, const QString &path, GitStatus::Change change)
{
    for (const QString &folder : GitStatus::ancestors(path)) {
        const auto existing = status.changedFolders.constFind(folder);
        if (existing == status.changedFolders.constEnd() || int(change) < int(*existing))
            status.changedFolders.insert(folder, change);
    }
}

QString chopSlash(QString path)
{
    while (path.endsWith('/'))
        path.chop(1);
    return path;
}

// The change told by the two status letters of an ordinary entry.
GitStatus::Change changeOf(char index, char worktree)
{
    // Deletion is tested first, so "AD" gives Deleted, not Added. Letters not tested here, such as
    // 'M', end as Modified.
    if (index == 'D' || worktree == 'D')
        return GitStatus::Change::Deleted;
    if (index == 'A')
        return GitStatus::Change::Added;
    if (index == 'R' || index == 'C')
        return GitStatus::Change::Renamed;
    return GitStatus::Change::Modified;
}

// The path after `fields` space-separated fields of a record.
QString pathAfterFields(const QByteArray &record, int fields)
{
    // Only the leading separators are counted, so a path such as "my file.txt" keeps its spaces.
    // With too few fields `at` ends at -1 and the path is empty, which `parse` skips.
    qsizetype at = 0;
    for (int i = 0; i < fields && at >= 0; ++i) {
        at = record.indexOf(' ', at);
        if (at >= 0)
            ++at;
    }
    return at < 0 ? QString() : NativePath::decode(QByteArrayView(record).sliced(at));
}

} // namespace

QStringList GitStatus::ancestors(const QString &path)
{
    QStringList out;
    qsizetype slash = path.lastIndexOf('/');
    // Stopping at 0 keeps a leading "/" from yielding an empty folder name.
    while (slash > 0) {
        out << path.left(slash);
        slash = path.lastIndexOf('/', slash - 1);
    }
    return out;
}

std::optional<GitStatus::Change> GitStatus::change(const QString &path) const
{
    if (const auto own = changes.constFind(path); own != changes.constEnd())
        return *own;
    if (const auto folder = changedFolders.constFind(path); folder != changedFolders.constEnd())
        return *folder;
    for (const QString &folder : ancestors(path)) {
        if (untrackedFolders.contains(folder))
            return Change::Untracked;
    }
    return std::nullopt;
}

bool GitStatus::isIgnored(const QString &path) const
{
    if (ignored.contains(path))
        return true;
    for (const QString &folder : ancestors(path)) {
        if (ignored.contains(folder))
            return true;
    }
    return false;
}

GitStatus GitStatus::parse(const QByteArray &porcelain)
{
    GitStatus status;
    const QList<QByteArray> records = porcelain.split('\0');
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray &record = records.at(i);
        // Splitting leaves an empty piece after a final NUL; the `sliced(2)` below also needs two
        // bytes.
        if (record.size() < 2)
            continue;
        const char kind = record.at(0);
        if (kind == '#') {
            static const QByteArray head("# branch.head ");
            if (record.startsWith(head)) {
                const QString name = NativePath::decode(QByteArrayView(record).sliced(head.size()));
                if (name != QLatin1String("(detached)"))
                    status.branch = name;
            }
            continue;
        }
        if (kind == '?' || kind == '!') {
            const QString raw = NativePath::decode(QByteArrayView(record).sliced(2));
            const QString path = chopSlash(raw);
            if (path.isEmpty())
                continue;
            if (kind == '!') {
                status.ignored.insert(path);
                continue;
            }
            // Tested on `raw`, since `path` has already lost the slash that marks a folder.
            if (raw.endsWith('/'))
                status.untrackedFolders.insert(path);
            status.changes.insert(path, Change::Untracked);
            noteFolders(status, path, Change::Untracked);
            continue;
        }
        if (record.size() < 4)
            continue;
        const char x = record.at(2);
        const char y = record.at(3);
        QString path;
        Change change = Change::Modified;
        if (kind == '1') {
            path = pathAfterFields(record, 8);
            change = changeOf(x, y);
        } else if (kind == '2') {
            path = pathAfterFields(record, 9);
            change = Change::Renamed;
            // Left in place, an original path starting with "? " would be read as an untracked
            // entry.
            ++i; // the original path follows as its own record
        } else if (kind == 'u') {
            path = pathAfterFields(record, 10);
            change = Change::Conflict;
        } else {
            continue;
        }
        if (path.isEmpty())
            continue;
        status.changes.insert(path, change);
        noteFolders(status, path, change);
    }
    return status;
}
