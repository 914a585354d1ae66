#pragma once

#include "Operations/ItemFailure.h"
#include "Operations/UndoableOperation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class TransferQueue;

// A window's file operations that can be undone, oldest first, the newest 50 kept. Undoing takes the newest
// operation off and reverts it as a job of the window's transfer queue; undos run one after the other, so that an
// older operation is reverted only once the newer ones are (a request while one runs waits its turn).
class UndoStack : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype limit = 50;

    // Called on the main thread with the operation and the items that could not be put back.
    using Done = std::function<void(const UndoableOperation &operation, const QList<ItemFailure> &failures)>;

    // Undos run as jobs of `queue`; without one, nothing is undone.
    explicit UndoStack(TransferQueue *queue, QObject *parent = nullptr);
    ~UndoStack() override;

    void push(const UndoableOperation &operation);
    const QList<UndoableOperation> &operations() const { return m_operations; }
    bool isEmpty() const { return m_operations.isEmpty(); }
    // The name of the newest operation, for "Undo %1".
    std::optional<QString> newestName() const;

    // Takes the newest operation off and reverts it, then calls `done`; false, and nothing done, when the stack
    // is empty.
    bool undo(Done done);
    // Whether an undo is running or waiting.
    bool isBusy() const { return m_running || !m_waiting.empty(); }

    // The toast of an undo's outcome: "Undone: %1", or the count of items not put back with the first six of
    // them (name and reason) as the detail.
    static QString reportMessage(const UndoableOperation &operation, const QList<ItemFailure> &failures);
    static QString reportDetail(const QList<ItemFailure> &failures);

private:
    struct Request
    {
        UndoableOperation operation;
        Done done;
    };

    void startNext();

    QPointer<TransferQueue> m_queue;
    QList<UndoableOperation> m_operations;
    std::deque<Request> m_waiting;
    bool m_running = false;
};
