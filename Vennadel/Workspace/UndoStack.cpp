/*
 * Undos run as a chain: undo() moves the newest operation into m_waiting, startNext() gives the
 * front request to the transfer queue, and the end of that step calls startNext() again until
 * nothing waits. m_running marks the chain as active, so that a further request only joins the
 * line. The two report functions turn an outcome into text and use no state of the stack.
 */
#include "UndoStack.h"

#include "Base/NativePath.h"
#include "Operations/TransferQueue.h"

UndoStack::UndoStack(TransferQueue *queue, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
{
}

UndoStack::~UndoStack() = default;

void UndoStack::push(const UndoableOperation &operation)
{
    m_operations.append(operation);
    // The oldest entries go first: a 51st push removes one from the front.
    if (m_operations.size() > limit)
        m_operations.remove(0, m_operations.size() - limit);
}

std::optional<QString> UndoStack::newestName() const
{
    if (m_operations.isEmpty())
        return std::nullopt;
    return m_operations.last().name();
}

bool UndoStack::undo(Done done)
{
    if (m_operations.isEmpty())
        return false;
    // Taken off at the request, not at the end of the undo, so that a second request while this
    // one runs gets the next older operation.
    m_waiting.push_back({ m_operations.takeLast(), std::move(done) });
    if (!m_running)
        startNext();
    return true;
}

void UndoStack::startNext()
{
    if (m_waiting.empty()) {
        m_running = false;
        return;
    }
    // The queue may have been destroyed since; the waiting requests are then dropped without a
    // call of their `done`.
    if (!m_queue) {
        m_waiting.clear();
        m_running = false;
        return;
    }
    m_running = true;
    Request request = std::move(m_waiting.front());
    m_waiting.pop_front();
    const UndoableOperation operation = request.operation;
    const QStringList folders = operation.folders().values();
    // A job of the window's queue, so that it takes its turn with the other changes on the same volumes.
    m_queue->addStep(
        folders, folders.value(0), this, [operation] { return operation.undo(); },
        [this, operation, done = std::move(request.done)](const QList<ItemFailure> &failures) {
            if (done)
                done(operation, failures);
            // After `done`, so that an undo requested from within it finds m_running still set and
            // doesn't start a second chain.
            startNext();
        });
}

QString UndoStack::reportMessage(const UndoableOperation &operation, const QList<ItemFailure> &failures)
{
    if (failures.isEmpty())
        return tr("Undone: %1").arg(operation.name());
    return tr("%n items couldn't be put back.", nullptr, int(failures.size()));
}

QString UndoStack::reportDetail(const QList<ItemFailure> &failures)
{
    QStringList lines;
    for (qsizetype i = 0; i < failures.size() && i < 6; ++i) {
        const QString &path = failures[i].url;
        const qsizetype slash = path.lastIndexOf(u'/');
        // "/a/b.txt" gives "b.txt"; "/" alone is kept whole, as cutting after its slash would
        // leave no name.
        const QString name = slash < 0 || path.size() == 1 ? path : path.mid(slash + 1);
        lines.append(NativePath::displayText(name) + QStringLiteral(": ") + failures[i].message);
    }
    return lines.join(u'\n');
}
