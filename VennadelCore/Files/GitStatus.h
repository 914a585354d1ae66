#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The status of one repository, with repository-relative paths ("/"-separated, no leading "/").
class GitStatus
{
public:
    enum class Change { Conflict, Modified, Deleted, Renamed, Added, Untracked };

    std::optional<QString> branch;
    QHash<QString, Change> changes;
    // Every folder above a change, with the most pressing change below it (the first in case order).
    QHash<QString, Change> changedFolders;
    QSet<QString> untrackedFolders;
    QSet<QString> ignored;

    // The path's own change, else its folder summary, else untracked when it lies in an untracked folder.
    std::optional<Change> change(const QString &path) const;
    // True when the path or a folder above it is ignored.
    bool isIgnored(const QString &path) const;
    // The folders above `path`, nearest first ("a/b/c" gives "a/b", "a").
    static QStringList ancestors(const QString &path);

    // Reads `git status --porcelain=v2 -z --branch` output (with untracked and ignored entries).
    static GitStatus parse(const QByteArray &porcelain);

    friend bool operator==(const GitStatus &, const GitStatus &) = default;
};
