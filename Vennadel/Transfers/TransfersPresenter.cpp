/*
 * Passes queue changes on to the indicator and an open popover, and button clicks to the popover.
 * The constructor connects only the button; the indicator stays empty until install() or
 * queueChanged() runs. The weak pointers allow the queue, indicator or popover to go first.
 */
#include "TransfersPresenter.h"

#include "Operations/TransferQueue.h"
#include "TransfersIndicator.h"
#include "TransfersViewController.h"

#include <QToolButton>

TransfersPresenter::TransfersPresenter(TransferQueue *queue, TransfersIndicator *indicator, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_indicator(indicator)
{
    connect(indicator->button(), &QToolButton::clicked, this, &TransfersPresenter::showTransfers);
}

void TransfersPresenter::install()
{
    // Replaces any onChange set before. The queue may outlive this object, so the callback checks
    // a weak pointer.
    if (m_queue)
        m_queue->onChange = [self = QPointer<TransfersPresenter>(this)] {
            if (self)
                self->queueChanged();
        };
    // Picks up jobs queued before the callback was set.
    queueChanged();
}

void TransfersPresenter::queueChanged()
{
    if (!m_queue)
        return;
    if (m_indicator)
        m_indicator->update(m_queue->jobs());
    if (m_popover && m_popover->isVisible()) {
        if (m_queue->isEmpty())
            m_popover->close();
        else
            m_popover->refresh();
    }
}

void TransfersPresenter::showTransfers()
{
    if (m_popover && m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    if (!m_queue || !m_indicator)
        return;
    // A popover that was closed but not yet destroyed is not used again.
    if (m_popover)
        m_popover->deleteLater();
    m_popover = new TransfersViewController(m_queue, m_indicator->window());
    m_popover->popUp(m_indicator->button());
}
