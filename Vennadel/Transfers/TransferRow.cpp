/*
 * Shows one job as a row of widgets that is refilled from a fresh snapshot on each update(). The
 * constructor builds the parts and leaves them hidden; the first update() fills and reveals them,
 * and later ones touch the range, icon and texts only where they differ. Button clicks go the
 * other way, through the queue, and change nothing in the row themselves: the new state appears
 * with the next update(). The queue is held weakly, while the job is kept alive by the row.
 */
#include "TransferRow.h"

#include "Operations/TransferQueue.h"
#include "TransferIcons.h"
#include "TransferTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

// A label that shows its text elided in the middle to the width it is given.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Unchanged text returns early, so frequent updates do not set the tooltip and label again.
    void setFullText(const QString &text)
    {
        if (text == m_full)
            return;
        m_full = text;
        setToolTip(text);
        setAccessibleName(text);
        elide();
    }
    QString fullText() const { return m_full; }

protected:
    // Elides again from m_full and not from the visible text, so a label that grows gets its
    // hidden middle back.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(0, width()))); }
    QString m_full;
};

QToolButton *rowButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(22, 22);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

TransferRow::TransferRow(std::shared_ptr<TransferJob> job, TransferQueue *queue, QWidget *parent)
    : QWidget(parent)
    , m_job(std::move(job))
    , m_queue(queue)
    , m_icon(new QLabel(this))
    , m_title(new ElidedLabel(this))
    , m_status(new ElidedLabel(this))
    , m_progress(new QProgressBar(this))
    , m_pauseButton(rowButton(this))
    , m_cancelButton(rowButton(this))
{
    setObjectName(QStringLiteral("transferRow"));
    setFixedHeight(TransferTexts::rowHeight);

    // The icon is set once, here, as update() does not look at the kind again.
    m_icon->setPixmap(TransferIcons::kind(m_job->kind(), palette()).pixmap(20, 20));
    m_icon->setFixedSize(20, 20);
    m_title->setObjectName(QStringLiteral("transferTitle"));
    // Ignored takes the text's width out of the layout. Otherwise a long title would ask for its
    // own width, and the elided text would in turn influence the width it is elided to.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setObjectName(QStringLiteral("transferStatus"));
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_status->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_status->setFont(small);

    m_progress->setObjectName(QStringLiteral("transferProgress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_progress->setAccessibleName(tr("Progress"));

    m_pauseButton->setObjectName(QStringLiteral("transferPause"));
    m_cancelButton->setObjectName(QStringLiteral("transferCancel"));
    m_cancelButton->setIcon(TransferIcons::cancel(palette()));
    m_cancelButton->setToolTip(tr("Cancel"));
    m_cancelButton->setAccessibleName(tr("Cancel"));
    connect(m_pauseButton, &QToolButton::clicked, this, &TransferRow::togglePause);
    connect(m_cancelButton, &QToolButton::clicked, this, &TransferRow::cancel);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(4);
    // The icon and both buttons span the three lines, and only the middle column stretches, so
    // spare width goes to the title, bar and status.
    layout->addWidget(m_icon, 0, 0, 3, 1, Qt::AlignVCenter);
    layout->addWidget(m_title, 0, 1);
    layout->addWidget(m_progress, 1, 1);
    layout->addWidget(m_status, 2, 1);
    layout->addWidget(m_pauseButton, 0, 2, 3, 1, Qt::AlignVCenter);
    layout->addWidget(m_cancelButton, 0, 3, 3, 1, Qt::AlignVCenter);
    layout->setColumnStretch(1, 1);

    // Hidden explicitly, so that showing the row does not show its parts before they have content.
    for (QWidget *part : { static_cast<QWidget *>(m_icon), static_cast<QWidget *>(m_title),
                           static_cast<QWidget *>(m_status), static_cast<QWidget *>(m_progress),
                           static_cast<QWidget *>(m_pauseButton), static_cast<QWidget *>(m_cancelButton) })
        part->setVisible(false);
}

// Hides QWidget::update(), so a plain repaint of a row has to be asked for as QWidget::update().
void TransferRow::update()
{
    const TransferJob::Snapshot snapshot = m_job->snapshot();
    // The cast holds because the constructor creates both m_title and m_status as ElidedLabel; the
    // header knows them only as QLabel.
    static_cast<ElidedLabel *>(m_title)->setFullText(TransferQueue::title(*m_job));
    const std::optional<QString> pace = m_queue ? m_queue->pace(m_job) : std::nullopt;
    static_cast<ElidedLabel *>(m_status)->setFullText(
        TransferTexts::status(TransferQueue::statusText(snapshot, m_job->kind()), pace));

    if (TransferTexts::isIndeterminate(snapshot)) {
        // A range of 0 to 0 makes the bar a busy indicator. The maximum tells which mode is on, so
        // the range is set only on a switch.
        if (m_progress->maximum() != 0)
            m_progress->setRange(0, 0);
    } else {
        if (m_progress->maximum() == 0)
            m_progress->setRange(0, 1000);
        // The range is back at 0 to 1000 by now. A fraction of 0.25 gives 250, and decimals are
        // cut off.
        m_progress->setValue(int(snapshot.fraction() * 1000));
    }

    const bool resume = TransferTexts::showsResume(snapshot);
    // m_showsResume starts as false, so without the m_updated test a job that first appears
    // running would leave the button with no icon or tooltip.
    if (resume != m_showsResume || !m_updated) {
        m_showsResume = resume;
        m_pauseButton->setIcon(resume ? TransferIcons::resume(palette()) : TransferIcons::pause(palette()));
        const QString text = resume ? tr("Resume") : tr("Pause");
        m_pauseButton->setToolTip(text);
        m_pauseButton->setAccessibleName(text);
    }
    if (!m_updated) {
        m_updated = true;
        // The direct children are the six parts hidden in the constructor.
        for (QWidget *part : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            part->setVisible(true);
    }
}

QString TransferRow::titleText() const
{
    return static_cast<ElidedLabel *>(m_title)->fullText();
}

QString TransferRow::statusText() const
{
    return static_cast<ElidedLabel *>(m_status)->fullText();
}

// Does nothing once the queue is gone, as m_queue is then null.
void TransferRow::togglePause()
{
    if (m_queue)
        m_queue->togglePause(m_job);
}

void TransferRow::cancel()
{
    if (m_queue)
        m_queue->cancel(m_job);
}
