#include "UndoStack.h"

#include "Base/NativePath.h"
#include "Support/WorkerThreads.h"

#include <QCoreApplication>
#include <QPointer>

UndoStack::UndoStack(QObject *parent)
    : QObject(parent)
{
}

UndoStack::~UndoStack() = default;

void UndoStack::push(const UndoableOperation &operation)
{
    m_operations.append(operation);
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
    m_running = true;
    Request request = std::move(m_waiting.front());
    m_waiting.pop_front();
    QPointer<UndoStack> stack(this);
    const UndoableOperation operation = request.operation;
    Done done = std::move(request.done);
    // A thread of its own: an undo may wait on a dead mount, which must not hold a thread of the shared pool.
    WorkerThreads::start([stack, operation, done] {
        const QList<ItemFailure> failures = operation.undo();
        // qApp outlives every window; the stack may not.
        QMetaObject::invokeMethod(qApp, [stack, operation, done, failures] {
            if (!stack)
                return;
            if (done)
                done(operation, failures);
            if (stack)
                stack->startNext();
        }, Qt::QueuedConnection);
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
        const QString name = slash < 0 || path.size() == 1 ? path : path.mid(slash + 1);
        lines.append(NativePath::displayText(name) + QStringLiteral(": ") + failures[i].message);
    }
    return lines.join(u'\n');
}
