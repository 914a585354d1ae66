#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <stop_token>

// Compares two folder trees item by item, and turns the entries to synchronise into copy batches. Entries come in
// depth-first order, names within a folder in the file viewer's natural order. A folder present on both sides
// gives no entry of its own; its contents follow in its place when subfolders are compared. Symbolic links to
// folders count as folders but are never entered, so a link cycle cannot make the comparison run forever; a link
// that is not followed (to a folder, or dangling) is compared as a link: two links with the same target text are
// the same, any other pair with such a link (a folder against a link to a folder, a dangling link against a file)
// is different, so that synchronising never copies a folder onto a link or a link onto a folder.
class FolderComparison
{
public:
    struct Side
    {
        QString path;
        std::optional<qint64> size;
        std::optional<QDateTime> modified;
        friend bool operator==(const Side &, const Side &) = default;
    };

    enum class Status { LeftOnly, RightOnly, LeftNewer, RightNewer, Different, Same };
    enum class Direction { LeftToRight, RightToLeft, Both };
    enum class Action { CopyToRight, CopyToLeft, None };

    struct Entry
    {
        QString path; // relative to the compared folders, components joined with "/"
        bool isDirectory = false;
        std::optional<Side> left;
        std::optional<Side> right;
        Status status = Status::Same;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    struct CopyBatch
    {
        QList<QString> items;
        QString destination;
        friend bool operator==(const CopyBatch &, const CopyBatch &) = default;
    };

    // Never fails: a folder that cannot be read counts as empty. When `stop` is requested (it is looked at before
    // each folder pair is read, before each name and while file contents are compared) the entries settled so far
    // are the result.
    static QList<Entry> compare(const QString &left, const QString &right, bool subfolders, bool contents,
                                bool includeHidden, std::stop_token stop = {});

    static Action action(const Entry &entry, Direction direction);
    static QList<CopyBatch> copies(const QList<Entry> &entries, Direction direction, const QString &left,
                                   const QString &right);

    // Whether two files hold the same bytes, read side by side in pieces of 1 MiB; false when either cannot be
    // opened.
    static bool sameContents(const QString &a, const QString &b);

    static constexpr double timeTolerance = 2.0;

private:
    // The same, giving up (false) as soon as `stop` is requested; `knownRegular` skips the check that both are
    // regular files (the listing saw that already; special files are still opened without blocking).
    static bool sameContentsUnless(const QString &a, const QString &b, std::stop_token stop, bool knownRegular);
};
