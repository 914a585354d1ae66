#pragma once

#include "Operations/FileIdentity.h"
#include "Operations/ItemFailure.h"
#include "Operations/ItemPlacement.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What an operation did, so that it can be undone: a rename, move, copy or trash as placements, a creation as the
// created items, or a group of such records. Undo acts only on the items the operation placed: an item that was
// replaced by another one since (another identity) is left alone and reported, and so is a created folder that
// is no longer empty.
class UndoableOperation
{
public:
    enum class Kind { Rename, Move, Copy, Trash, Create, Group };

    static UndoableOperation rename(const QList<ItemPlacement> &placements) { return { Kind::Rename, placements }; }
    static UndoableOperation move(const QList<ItemPlacement> &placements) { return { Kind::Move, placements }; }
    static UndoableOperation copy(const QList<ItemPlacement> &placements) { return { Kind::Copy, placements }; }
    static UndoableOperation trash(const QList<ItemPlacement> &placements) { return { Kind::Trash, placements }; }
    // Created items; their identities are read now when not given (so build it off the main thread).
    static UndoableOperation create(const QStringList &items, const QList<FileIdentity> &identities = {});
    static UndoableOperation group(const QList<UndoableOperation> &members);

    Kind kind() const { return m_kind; }
    const QList<ItemPlacement> &placements() const { return m_placements; }
    const QStringList &items() const { return m_items; }
    const QList<UndoableOperation> &members() const { return m_members; }

    // The name for "Undo %@" and "Undone: %@".
    QString name() const;
    // The folders whose listings the operation and its undo change.
    QSet<QString> folders() const;
    // Reverts the operation, blocking; one failure per item that was not put back.
    QList<ItemFailure> undo() const;

    bool operator==(const UndoableOperation &other) const;

private:
    UndoableOperation(Kind kind, QList<ItemPlacement> placements = {})
        : m_kind(kind)
        , m_placements(std::move(placements))
    {
    }
    QList<ItemFailure> moveToTrash(const QStringList &items, const QList<FileIdentity> &identities,
                                   bool keepFilledFolders) const;

    Kind m_kind;
    QList<ItemPlacement> m_placements;
    QStringList m_items;
    QList<FileIdentity> m_identities;
    QList<UndoableOperation> m_members;
};
