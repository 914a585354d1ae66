/*
 * Builds records of finished file operations and reverts them. Renames, moves and trashings are
 * undone by relocating the items from target back to source in one batch, copies and creations by
 * moving what they made to the trash, and groups by undoing their members. Before it touches an
 * item, undo compares the identity found at its path now with the recorded one, where one was
 * recorded. A failing item does not stop the others: the failures are gathered and returned
 * together.
 */
#include "Operations/UndoableOperation.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Operations/FileOperations.h"
#include "Operations/FileRelocation.h"
#include "Operations/PosixFs.h"
#include "Operations/Trash.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString notThere()
{
    return CoreText::tr("It isn't there any more.");
}

QString changed(const QString &path)
{
    return CoreText::format(CoreText::tr("“%@” is another item now, so it was left where it is."),
                            { NativePath::displayText(PosixFs::fileName(path)) });
}

// Anything that can't be opened as a folder, such as a plain file, counts as not filled, so
// moveToTrash() goes on to trash it.
bool isFolderWithContents(const QString &path)
{
    const FileDescriptor fd(PosixFs::openFolder(AT_FDCWD, PosixFs::native(path).constData()));
    if (!fd)
        return false;
    bool any = false;
    PosixFs::list(fd.get(), [&](const char *, unsigned char) { any = true; });
    return any;
}

} // namespace

UndoableOperation UndoableOperation::create(const QStringList &items, const QList<FileIdentity> &identities)
{
    UndoableOperation operation(Kind::Create);
    operation.m_items = items;
    operation.m_identities = identities;
    // Identities are matched to items by index, so a list of another length is dropped as a whole:
    // with three items and two identities, all three are read anew from the disk.
    if (operation.m_identities.size() != items.size()) {
        operation.m_identities.clear();
        for (const QString &item : items)
            operation.m_identities.append(FileIdentity::of(item));
    }
    return operation;
}

UndoableOperation UndoableOperation::group(const QList<UndoableOperation> &members)
{
    UndoableOperation operation(Kind::Group);
    operation.m_members = members;
    return operation;
}

bool UndoableOperation::operator==(const UndoableOperation &other) const
{
    // The identities of created items take no part in the comparison.
    return m_kind == other.m_kind && m_placements == other.m_placements && m_items == other.m_items
        && m_members == other.m_members;
}

QString UndoableOperation::name() const
{
    switch (m_kind) {
    case Kind::Rename:
        return CoreText::tr("Rename");
    case Kind::Move:
        return CoreText::tr("Move");
    case Kind::Copy:
        return CoreText::tr("Copy");
    case Kind::Trash:
        return CoreText::tr("Move to Trash");
    case Kind::Create:
        return CoreText::tr("New Item");
    case Kind::Group:
        // A group goes by its last member's name, found the same way when that member is a group
        // itself; an empty group has an empty name.
        return m_members.isEmpty() ? QString() : m_members.last().name();
    }
    return {};
}

QSet<QString> UndoableOperation::folders() const
{
    QSet<QString> result;
    for (const ItemPlacement &placement : m_placements) {
        // Both ends are taken: moving /a/x to /b/x gives /a and /b, while a rename inside /a gives
        // /a once.
        result.insert(PosixFs::parentPath(placement.source));
        result.insert(PosixFs::parentPath(placement.target));
    }
    for (const QString &item : m_items)
        result.insert(PosixFs::parentPath(item));
    for (const UndoableOperation &member : m_members)
        result.unite(member.folders());
    return result;
}

// Trashes the items one at a time, so that each failure is tied to its own item.
QList<ItemFailure> UndoableOperation::moveToTrash(const QStringList &items, const QList<FileIdentity> &identities,
                                                  bool keepFilledFolders) const
{
    QList<ItemFailure> failures;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &item = items[i];
        const FileIdentity now = FileIdentity::of(item);
        if (!now.isValid())
            continue; // gone already: nothing to undo
        // Without a valid recorded identity there is nothing to compare, and the item is taken by
        // its path alone.
        if (i < identities.size() && identities[i].isValid() && identities[i] != now) {
            failures.append({ item, changed(item) });
            continue;
        }
        if (keepFilledFolders && isFolderWithContents(item)) {
            failures.append({ item,
                              CoreText::format(CoreText::tr("“%@” isn't empty any more, so it was left where "
                                                            "it is."),
                                               { NativePath::displayText(PosixFs::fileName(item)) }) });
            continue;
        }
        if (const Result<QStringList> trashed = FileOperations::trash({ item }); !trashed)
            failures.append({ item, trashed.error().text() });
    }
    return failures;
}

QList<ItemFailure> UndoableOperation::undo() const
{
    switch (m_kind) {
    case Kind::Rename:
    case Kind::Move:
    case Kind::Trash: {
        QList<ItemFailure> failures;
        QList<ItemPlacement> reversed;
        for (const ItemPlacement &placement : m_placements) {
            const FileIdentity now = FileIdentity::of(placement.target);
            if (!now.isValid()) {
                // Unlike in moveToTrash(), a missing item is a failure here, because nothing is
                // left to put back.
                failures.append({ placement.target, notThere() });
                continue;
            }
            if (placement.targetIdentity.isValid() && placement.targetIdentity != now) {
                failures.append({ placement.target, changed(placement.target) });
                continue;
            }
            // Out of the trash, an item goes back into its folder, made again when it is gone.
            if (m_kind == Kind::Trash)
                (void)Trash::makeParentFolders(placement.source);
            // Only swapped here and moved after the loop, so that items that failed a check never
            // reach the relocation.
            reversed.append(ItemPlacement(placement.target, placement.source));
        }
        const FileRelocation::Result result = FileRelocation::relocate(reversed);
        // In a reversed placement the source is the path in the trash. Only items that were really
        // moved out lose their info file, since one still in the trash needs it to be restored
        // later.
        if (m_kind == Kind::Trash) {
            for (const ItemPlacement &done : result.done)
                Trash::forget(done.source);
        }
        failures.append(result.failures);
        return failures;
    }
    case Kind::Copy: {
        QStringList targets;
        QList<FileIdentity> identities;
        for (const ItemPlacement &placement : m_placements) {
            targets.append(placement.target);
            identities.append(placement.targetIdentity);
        }
        // A copied folder normally has contents, so being filled is no reason to keep it.
        return moveToTrash(targets, identities, false);
    }
    case Kind::Create:
        return moveToTrash(m_items, m_identities, true);
    // Later members may build on what earlier ones did, so the newest is reverted first: with
    // three members the index runs 2, 1, 0.
    case Kind::Group: {
        QList<ItemFailure> failures;
        for (qsizetype i = m_members.size(); i-- > 0;)
            failures.append(m_members[i].undo());
        return failures;
    }
    }
    return {};
}
