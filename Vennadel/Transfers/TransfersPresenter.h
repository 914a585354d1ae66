#pragma once

#include <QObject>
#include <QPointer>

class TransferQueue;
class TransfersIndicator;
class TransfersViewController;

// Connects a window's queue to its indicator and popover: the indicator's button toggles the popover, and every
// change of the queue (and its 0.25 s tick) updates the indicator and refreshes an open popover, which closes
// once the queue is empty. The window keeps it for its lifetime.
class TransfersPresenter : public QObject
{
    Q_OBJECT

public:
    TransfersPresenter(TransferQueue *queue, TransfersIndicator *indicator, QObject *parent = nullptr);

    // Sets the queue's onChange to queueChanged() (a window with more to do on a change calls queueChanged()
    // from its own onChange instead).
    void install();
    void queueChanged();
    // Closes the popover when it is shown, else opens a new one below the indicator's button.
    void showTransfers();

    TransfersViewController *popover() const { return m_popover; }

private:
    QPointer<TransferQueue> m_queue;
    QPointer<TransfersIndicator> m_indicator;
    QPointer<TransfersViewController> m_popover;
};
