/*
 * Lists the queue's jobs in a popup, reusing one TransferRow per job id. refresh() compares the
 * wanted widgets with those in the layout and rearranges them only when the list differs, then
 * updates each row and fits the size to the number of jobs. popUp() relies on that size, which the
 * constructor's own refresh() has set. Focus is put on the first pause button when the popup
 * appears, or when a change in the list takes it away.
 */
#include "TransfersViewController.h"

#include "Operations/TransferQueue.h"
#include "TransferRow.h"
#include "TransferTexts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QList<TransferRow *> rowsOf(const QList<QWidget *> &views)
{
    QList<TransferRow *> found;
    for (QWidget *view : views) {
        if (auto *row = qobject_cast<TransferRow *>(view))
            found.append(row);
    }
    return found;
}

} // namespace

TransfersViewController::TransfersViewController(TransferQueue *queue, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_queue(queue)
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget)
    , m_stack(new QVBoxLayout(m_content))
    , m_emptyLabel(new QLabel(tr("No file operations"), m_content))
{
    setObjectName(QStringLiteral("transfersPopover"));
    setAccessibleName(tr("File operations"));
    setFrameShape(QFrame::StyledPanel);
    // Closing destroys the popover, so holders need a guarded pointer and a new object for the
    // next opening.
    setAttribute(Qt::WA_DeleteOnClose);

    m_emptyLabel->setObjectName(QStringLiteral("transfersEmpty"));
    m_emptyLabel->setForegroundRole(QPalette::PlaceholderText);
    m_emptyLabel->setContentsMargins(14, 0, 0, 0);
    m_emptyLabel->setFixedHeight(28);

    m_stack->setContentsMargins(0, 8, 0, 8);
    m_stack->setSpacing(0);
    // The stretch stays last, since rows are inserted by index in front of it. It takes up spare
    // height and keeps the rows at the top.
    m_stack->addStretch(1);

    // m_content was created without a parent; the scroll area takes ownership of it here.
    m_scroll->setWidget(m_content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    refresh();
}

QList<TransferRow *> TransfersViewController::rows() const
{
    return rowsOf(m_shown);
}

void TransfersViewController::refresh()
{
    const QList<std::shared_ptr<TransferJob>> jobs = m_queue ? m_queue->jobs() : QList<std::shared_ptr<TransferJob>>();
    QSet<QUuid> ids;
    for (const std::shared_ptr<TransferJob> &job : jobs)
        ids.insert(job->id());

    // Drops rows whose job has left the queue, from m_shown too, so no pointer to a dying row is
    // left. deleteLater() lets a row finish its own button click if that is what led here, and
    // hide() removes it from view until then.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (!ids.contains(it.key())) {
            m_shown.removeAll(it.value());
            m_stack->removeWidget(it.value());
            it.value()->deleteLater();
            it.value()->hide();
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }

    QList<QWidget *> wanted;
    if (jobs.isEmpty())
        wanted.append(m_emptyLabel);
    for (const std::shared_ptr<TransferJob> &job : jobs) {
        // A missing id inserts a null pointer, and writing through the reference stores the new
        // row in m_rows.
        TransferRow *&row = m_rows[job->id()];
        if (!row)
            row = new TransferRow(job, m_queue, m_content);
        wanted.append(row);
    }

    // `wanted` holds at least the empty label, so the first call always fills the layout. On a
    // plain progress tick the lists match and this block, with its focus handling, is skipped.
    if (wanted != m_shown) {
        QWidget *focused = focusWidget();
        for (QWidget *view : std::as_const(m_shown))
            m_stack->removeWidget(view);
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            m_stack->insertWidget(int(i), wanted[i]);
            wanted[i]->show();
        }
        if (!wanted.contains(m_emptyLabel))
            m_emptyLabel->hide();
        // Tab goes through the rows' buttons in the order of the rows.
        QWidget *previous = nullptr;
        for (TransferRow *row : rowsOf(wanted)) {
            if (previous)
                setTabOrder(previous, row->pauseButton());
            setTabOrder(row->pauseButton(), row->cancelButton());
            previous = row->cancelButton();
        }
        m_shown = wanted;
        // Moves the focus only if it was lost, so someone on a later row's button stays there when
        // another row comes or goes.
        if (isVisible() && (!focused || !isAncestorOf(focused) || !focused->isVisible()))
            focusFirstButton();
    }

    for (TransferRow *row : rows())
        row->update();

    // Three jobs give 16 + 3 × 62 = 202.
    const int height = TransferTexts::popoverHeight(int(jobs.size()));
    m_preferredSize = QSize(TransferTexts::popoverWidth, height);
    // The rows get the whole size; the frame comes around it.
    const int frame = frameWidth();
    setFixedSize(m_preferredSize.grownBy(QMargins(frame, frame, frame, frame)));
}

// Aligns the popover with the anchor's right edge, 2 pixels below it: under an anchor 22 wide it
// starts 358 to the left.
void TransfersViewController::popUp(QWidget *anchor)
{
    QPoint topLeft = anchor->mapToGlobal(QPoint(anchor->width() - m_preferredSize.width(), anchor->height() + 2));
    if (QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one on a screen
        // narrower than the popover, which std::clamp does not allow.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        // Too little room below puts the popover above the anchor, but not higher than the top of
        // the screen's usable area.
        if (topLeft.y() + height() > area.bottom())
            topLeft.setY(std::max(area.top(), anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 2));
    }
    m_anchor = anchor;
    move(topLeft);
    show();
}

void TransfersViewController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TransfersViewController::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    focusFirstButton();
}

// Without rows the frame itself takes the focus, so that Escape still reaches keyPressEvent.
void TransfersViewController::focusFirstButton()
{
    const QList<TransferRow *> shown = rows();
    if (shown.isEmpty())
        setFocus(Qt::PopupFocusReason);
    else
        shown.first()->pauseButton()->setFocus(Qt::PopupFocusReason);
}

// For a press outside a popup, QWidget's handler closes it and Qt may send the press on to the
// widget beneath. The attribute stops that, so it has to be set before the base call.
void TransfersViewController::mousePressEvent(QMouseEvent *event)
{
    // A click on the button that opened the popover only closes it: the button must not open it again.
    if (m_anchor && !rect().contains(event->position().toPoint())
        && m_anchor->rect().contains(m_anchor->mapFromGlobal(event->globalPosition().toPoint())))
        setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}
