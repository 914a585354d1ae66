#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;
class TransferJob;

// The window's small view of its transfer queue: a button that opens the list of jobs, and while jobs are queued
// a one-line summary of the first job and its progress bar. Narrow and with a disabled button while the queue is
// empty, wide while it has jobs.
class TransfersIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TransfersIndicator(QWidget *parent = nullptr);

    // Redraws for the queue's jobs (in the order of TransferQueue::jobs) and calls onResize when the width changed.
    void update(const QList<std::shared_ptr<TransferJob>> &jobs);
    using QWidget::update;

    QToolButton *button() const { return m_button; }
    QLabel *label() const { return m_label; }
    QProgressBar *progress() const { return m_progress; }
    // The summary line in full (the label elides it to its width); empty without jobs.
    QString summary() const { return m_summary; }

    // Called after the indicator changed its width (the toolbar fits its address field again).
    std::function<void()> onResize;

private:
    QToolButton *m_button;
    QLabel *m_label;
    QProgressBar *m_progress;
    QString m_summary;
};
