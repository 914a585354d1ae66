/*
 * Presents the first queued job in a strip that has two fixed widths, narrow without jobs and wide
 * with them. All changes go through update(), which sets the width, fills or clears the parts, and
 * calls onResize last, so the callback finds the new width and content in place. It is told about
 * jobs and never asks the queue for them.
 */
#include "TransfersIndicator.h"

#include "Operations/TransferQueue.h"
#include "TransferIcons.h"
#include "TransferTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

TransfersIndicator::TransfersIndicator(QWidget *parent)
    : QWidget(parent)
    , m_button(new QToolButton(this))
    , m_label(new QLabel(this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("transfersIndicator"));
    setFixedHeight(28);

    m_button->setObjectName(QStringLiteral("transfersButton"));
    m_button->setAutoRaise(true);
    m_button->setIcon(TransferIcons::transfers(palette()));
    m_button->setIconSize(QSize(18, 18));
    m_button->setFixedSize(22, 22);
    m_button->setToolTip(tr("File operations"));
    m_button->setAccessibleName(tr("Transfers"));

    m_label->setObjectName(QStringLiteral("transfersSummary"));
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_label->setFont(small);
    m_label->setMinimumWidth(0);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_progress->setObjectName(QStringLiteral("transfersProgress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(70, 6);
    m_progress->setAccessibleName(tr("Progress"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 10, 0);
    layout->setSpacing(8);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_progress, 0, Qt::AlignVCenter);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);

    setFixedWidth(TransferTexts::narrowWidth);
    // The narrow width is already set, so this first call finds no change of width. The list type
    // is spelled out because a bare {} would be ambiguous with the QWidget::update overloads.
    update(QList<std::shared_ptr<TransferJob>>());
}

void TransfersIndicator::update(const QList<std::shared_ptr<TransferJob>> &jobs)
{
    const int width = jobs.isEmpty() ? TransferTexts::narrowWidth : TransferTexts::wideWidth;
    // setFixedWidth sets the minimum width at once, so comparing with it shows which of the two
    // widths is in force.
    const bool resized = minimumWidth() != width;
    if (resized)
        setFixedWidth(width);

    m_button->setEnabled(!jobs.isEmpty());
    if (jobs.isEmpty()) {
        m_label->hide();
        m_progress->hide();
        m_label->clear();
        m_summary.clear();
    } else {
        const std::shared_ptr<TransferJob> &first = jobs.first();
        const TransferJob::Snapshot snapshot = first->snapshot();
        // The summary counts the jobs behind the first: three jobs give 2, a single one gives 0.
        m_summary = TransferTexts::summary(TransferQueue::title(*first), snapshot, int(jobs.size()) - 1);
        // The space left for the label is worked out from the layout: 300 less the margins 4 and
        // 10, two gaps of 8, the bar's 70 and the button's 22 is 178. The label's own width may
        // still be the old one here, as the layout has yet to run. Changing a margin or size in
        // the constructor means changing this sum.
        m_label->setText(m_label->fontMetrics().elidedText(m_summary, Qt::ElideMiddle,
                                                           TransferTexts::wideWidth - 4 - 8 - 70 - 8 - 22 - 10));
        m_label->setToolTip(m_summary);
        m_label->setAccessibleName(m_summary);
        // Set before show(), so the bar does not appear with the value of an earlier job.
        m_progress->setValue(int(snapshot.fraction() * 1000));
        m_label->show();
        m_progress->show();
    }
    if (resized && onResize)
        onResize();
}
