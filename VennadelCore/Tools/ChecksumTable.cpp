/*
 * Turns a choice of files and folders into table rows, and derives from those rows what can be
 * shown, copied or saved. Control starts in collect, which expands the choice through files and
 * walk, then gives each file a shown path and a size. The later functions keep no state of their
 * own: state judges one row, status sums up the whole list with its help, and lines picks the
 * finished rows that copyText turns into text. They rely on checksum, progress and failed being
 * filled in on the rows as hashing goes on.
 */
#include "ChecksumTable.h"

#include "Base/NativePath.h"
#include "Files/FileSort.h"

#include <QDir>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The regular files below `folder`, without following links.
void walk(const QString &folder, QStringList &found)
{
    // A folder that can't be opened adds nothing and raises no error, so its files are simply
    // absent from the result.
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    if (!dir)
        return;
    // Subfolders are collected first and entered after closedir, so one directory stream is open
    // at a time however deep the tree is.
    QStringList folders;
    while (dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // Without this test the walk would enter the same folder again and climb to its parent
        // without end.
        if (!std::strcmp(name, ".") || !std::strcmp(name, ".."))
            continue;
        const QString path = folder + u'/' + NativePath::decode(name);
        struct stat info;
        // The lookup goes through the open directory and describes a link itself, so links match
        // neither test below and are dropped. An entry that vanished since readdir is skipped.
        if (::fstatat(::dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode))
            found.append(path);
        else if (S_ISDIR(info.st_mode))
            folders.append(path);
    }
    ::closedir(dir);
    for (const QString &sub : std::as_const(folders))
        walk(sub, found);
}

} // namespace

QStringList ChecksumTable::files(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items) {
        struct stat info;
        // Not only plain files take this branch: a link to a folder and an item that can't be read
        // are kept too, so a missing file still gets its row.
        if (::lstat(NativePath::encode(item).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            result.append(item);
            continue;
        }
        QStringList found;
        walk(QDir::cleanPath(item), found);
        // The key of each path is computed once here instead of in every comparison. Sorting
        // happens per item, so the order of the chosen items themselves survives, and a file
        // chosen both directly and through its folder is listed twice.
        QList<std::pair<QByteArray, QString>> keyed;
        keyed.reserve(found.size());
        for (const QString &path : std::as_const(found))
            keyed.append({ FileSort::naturalKey(path), path });
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[key, path] : std::as_const(keyed))
            result.append(path);
    }
    return result;
}

QString ChecksumTable::relativePath(const QString &folder, const QString &file)
{
    QString base = QDir::cleanPath(folder);
    // The closing slash keeps the test to whole folder names: with "/data/a", the file
    // "/data/ab/x" stays whole while "/data/a/b/x" becomes "b/x". The root already ends in one.
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString clean = QDir::cleanPath(file);
    return clean.startsWith(base) ? clean.mid(base.size()) : clean;
}

QList<ChecksumTable::Row> ChecksumTable::collect(const QStringList &items, const QString &folder)
{
    QList<Row> rows;
    for (const QString &file : files(items)) {
        Row row;
        row.path = relativePath(folder, file);
        row.file = QDir::cleanPath(file);
        struct stat info;
        // When the item can't be read the row is still added, with its size left at 0.
        if (::lstat(NativePath::encode(file).constData(), &info) == 0)
            row.size = int64_t(info.st_size);
        rows.append(row);
    }
    return rows;
}

std::optional<QString> ChecksumTable::typed(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

ChecksumTable::State ChecksumTable::state(const Row &row, const std::optional<QString> &typed)
{
    // Failure outranks everything else, and refused counts only on a row that has also failed.
    if (row.failed)
        return row.refused ? State::Refused : State::Unreadable;
    if (!row.checksum)
        return row.progress ? State::Computing : State::Waiting;
    // The row's own expected checksum wins; the typed text is only a fallback.
    const std::optional<QString> reference = row.expected ? row.expected : typed;
    if (!reference)
        return State::Done;
    return Checksum::matches(*reference, *row.checksum) ? State::Matches : State::Differs;
}

ChecksumTable::Status ChecksumTable::status(const QList<Row> &rows, bool verifying, const std::optional<QString> &typed)
{
    const qsizetype n = rows.size();
    const qsizetype finished = std::count_if(rows.cbegin(), rows.cend(), [](const Row &row) { return row.finished(); });
    // Failed rows count as finished. The first number is the position of the file being worked on:
    // with 2 of 5 finished it is 3, and it can't pass n because of this test.
    if (finished < n)
        return { Status::Kind::Computing, finished + 1, n };
    if (!verifying) {
        if (!typed)
            return { Status::Kind::Files, n };
        Status status{ Status::Kind::ChecksumOf };
        // Several files can share the same content, so all matching paths are gathered.
        for (const Row &row : rows) {
            if (row.checksum && Checksum::matches(*typed, *row.checksum))
                status.paths.append(row.path);
        }
        if (status.paths.isEmpty())
            return { Status::Kind::NoFileHasIt };
        return status;
    }
    const qsizetype matched =
        std::count_if(rows.cbegin(), rows.cend(), [&](const Row &row) { return state(row, typed) == State::Matches; });
    if (matched == n)
        return { Status::Kind::AllMatch, n };
    // The last number takes in every row that isn't a match, also unreadable and refused ones: 5
    // rows with 3 matches, 1 difference and 1 failure give 3, 5 and 2.
    return { Status::Kind::Matching, matched, n, n - matched };
}

bool ChecksumTable::canCopy(const QList<Row> &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(), [](const Row &row) { return row.checksum.has_value(); });
}

bool ChecksumTable::canSave(const QList<Row> &rows)
{
    // Copying needs one checksum, but saving needs them all, so a single failed row blocks it.
    return std::all_of(rows.cbegin(), rows.cend(), [](const Row &row) { return row.checksum.has_value(); });
}

QList<Checksum::Line> ChecksumTable::lines(const QList<Row> &rows, const QList<int> &selected)
{
    QList<int> chosen = selected;
    if (chosen.isEmpty()) {
        for (int i = 0; i < rows.size(); ++i)
            chosen.append(i);
    }
    // The selection may come in any order; sorting restores row order. Indexes outside the list
    // and rows without a checksum are passed over below.
    std::sort(chosen.begin(), chosen.end());
    QList<Checksum::Line> lines;
    for (int i : std::as_const(chosen)) {
        if (i >= 0 && i < rows.size() && rows[i].checksum)
            lines.append({ *rows[i].checksum, rows[i].path });
    }
    return lines;
}

QString ChecksumTable::copyText(const QList<Checksum::Line> &lines)
{
    if (lines.size() == 1)
        return lines.first().checksum;
    return QString::fromUtf8(Checksum::format(lines));
}

QString ChecksumTable::proposedName(const QList<Row> &rows, Checksum::Algorithm algorithm)
{
    QString name = QStringLiteral("checksums");
    // Only the last part of the path is used: "docs/a.txt" gives "a.txt". Without a slash
    // lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
    if (rows.size() == 1)
        name = rows.first().path.mid(rows.first().path.lastIndexOf(u'/') + 1);
    return name + u'.' + Checksum::fileExtension(algorithm);
}
