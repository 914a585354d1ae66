#pragma once

#include "Base/Result.h"
#include "Operations/Conflict.h"
#include "Operations/Deletion.h"
#include "Operations/FileOperationProgress.h"
#include "Operations/ItemPlacement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The immediate file operations: names, creation, renaming, the trash, whole-list copy and move, and permanent
// deletion. Everything runs synchronously on the calling thread (never the main thread) and reports failure as an
// `Error`: the operations' own refusals (FileOperationError) and the system's. No call ever replaces an existing
// item: renames and moves are exclusive (RENAME_NOREPLACE) and creation is exclusive (O_EXCL, mkdir).
class FileOperations
{
public:
    using Deletion = ::Deletion;

    // The first free name in the folder: the name itself, else "base 2.ext", "base 3.ext", ...
    static QString uniqueURL(const QString &name, const QString &folder);
    // "base n.ext": the number before the extension, and before both parts of a compressed tar's ("x 2.tar.gz").
    static QString numberedName(const QString &name, qint64 n);
    // Something is at the path (a broken link counts).
    static bool exists(const QString &path);
    // FileOperationError::invalidName for names that cannot be file names.
    static Result<void> validate(const QString &name);
    // `other` is `folder` itself or lies inside it, links resolved.
    static bool isAncestor(const QString &folder, const QString &other);
    // The hidden name, in the item's own folder, that an item carries while it is renamed or moved in two steps:
    // ".vexmora-", a UUID, "-" and the name (the UUID alone when the whole would be too long).
    static QString temporaryName(const QString &name);

    // Moves the items to the trash; gives where each went.
    static Result<QStringList> trash(const QStringList &items);
    struct TrashResult
    {
        QList<ItemPlacement> trashed;
        QStringList withoutTrash;
    };
    // The same, but items on a volume without a trash are left where they are and listed.
    static Result<TrashResult> trashIfPossible(const QStringList &items);

    static Result<QString> rename(const QString &item, const QString &newName);
    static Result<QString> createFolder(const QString &name, const QString &folder);
    static Result<QString> createFolder(const QString &name, const QString &folder, const QStringList &moving);
    static Result<QString> createFile(const QString &name, const QString &folder);

    // Whole-list copy and move into one folder, asking `onConflict` about every taken name. Give where each
    // placed item now is, in order, skipped items left out. Nothing inside an item is left out: a special file
    // that cannot be made fails the copy with an error naming it.
    using Progress = std::function<void(const FileOperationProgress &)>;
    static Result<QStringList> copy(const QStringList &sources, const QString &destination,
                                    const ConflictHandler &onConflict, const Progress &progress = {});
    static Result<QStringList> move(const QStringList &sources, const QString &destination,
                                    const ConflictHandler &onConflict, const Progress &progress = {});

    // FileOperationError::replacesSource when trashing `existing` for a replace would trash `source` itself or a
    // folder holding it (by identity and by resolved paths).
    static Result<void> checkReplaceable(const QString &existing, const QString &source);

    static Result<void> deleteItems(const QStringList &items);

    // Removes the original of an item moved to another volume by copying, once the copy at `target` is complete.
    // `plan` must be made before the copy begins, so that only what the copy saw is removed (an item that appears
    // in the original meanwhile stays, and is reported). A failure names where the complete copy is.
    static Result<void> removeOriginal(const Deletion &plan, const QString &source, const QString &target);
    // Moves `source` to `target` on another volume: a complete copy, flushed to the disk, then the removal of the
    // original as above.
    static Result<void> moveByCopying(const QString &source, const QString &target);

private:
    using Placing = std::function<Result<void>(const QString &source, const QString &target)>;
    static Result<QStringList> transfer(QStringList sources, const QString &destination,
                                        const ConflictHandler &onConflict, const Progress &progress,
                                        const Placing &operation);
};
