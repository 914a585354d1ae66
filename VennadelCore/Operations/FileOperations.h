#pragma once

#include "Operations/Conflict.h"
#include "Operations/Deletion.h"
#include "Operations/FileOperationProgress.h"
#include "Operations/ItemPlacement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

// The immediate file operations: names, creation, renaming, the trash, whole-list copy and move, and permanent
// deletion. Everything runs synchronously on the calling thread (never the main thread) and reports failure by
// throwing `FileOperationError` for its own refusals and `SystemError` for the system's. No call ever replaces an
// existing item: renames and moves are exclusive (RENAME_NOREPLACE) and creation is exclusive (O_EXCL, mkdir).
class FileOperations
{
public:
    using Deletion = ::Deletion;

    // The first free name in the folder: the name itself, else "base 2.ext", "base 3.ext", ...
    static QString uniqueURL(const QString &name, const QString &folder);
    // Something is at the path (a broken link counts).
    static bool exists(const QString &path);
    // Throws `FileOperationError::invalidName` for names that cannot be file names.
    static void validate(const QString &name);
    // `other` is `folder` itself or lies inside it, links resolved.
    static bool isAncestor(const QString &folder, const QString &other);

    static QStringList trash(const QStringList &items);
    struct TrashResult
    {
        QList<ItemPlacement> trashed;
        QStringList withoutTrash;
    };
    static TrashResult trashIfPossible(const QStringList &items);

    static QString rename(const QString &item, const QString &newName);
    static QString createFolder(const QString &name, const QString &folder);
    static QString createFolder(const QString &name, const QString &folder, const QStringList &moving);
    static QString createFile(const QString &name, const QString &folder);

    // The text shown for an error of a file operation.
    static QString message(const std::exception_ptr &error);
    static QString message(const std::exception &error);

    // Whole-list copy and move into one folder, asking `onConflict` about every taken name. Return where each
    // placed item now is, in order, skipped items left out.
    using Progress = std::function<void(const FileOperationProgress &)>;
    static QStringList copy(const QStringList &sources, const QString &destination, const ConflictHandler &onConflict,
                            const Progress &progress = {});
    static QStringList move(const QStringList &sources, const QString &destination, const ConflictHandler &onConflict,
                            const Progress &progress = {});

    // Throws `FileOperationError::replacesSource` when trashing `existing` for a replace would trash `source`
    // itself or a folder holding it (by identity and by resolved paths).
    static void checkReplaceable(const QString &existing, const QString &source);

    static Result<Deletion> planDeletion(const QStringList &items, std::stop_token stop = {},
                                         const Deletion::Hooks &hooks = {});
    static Result<void> perform(const Deletion &deletion, std::stop_token stop = {},
                                const Deletion::Hooks &hooks = {});
    static void deleteItems(const QStringList &items);

    // Removes the original of an item moved to another volume by copying, once the copy at `target` is complete.
    // `plan` must be made before the copy begins, so that only what the copy saw is removed (an item that appears
    // in the original meanwhile stays, and is reported). A failure names where the complete copy is.
    static void removeOriginal(const Deletion &plan, const QString &source, const QString &target);
    // Moves `source` to `target` on another volume: a complete copy, flushed to the disk, then the removal of the
    // original as above. `copied` (when given) tells whether the copy took its place, also when the removal failed.
    static void moveByCopying(const QString &source, const QString &target, bool *copied = nullptr);

private:
    using Placing = std::function<void(const QString &source, const QString &target)>;
    static QStringList transfer(QStringList sources, const QString &destination, const ConflictHandler &onConflict,
                                const Progress &progress, const Placing &operation);
};
