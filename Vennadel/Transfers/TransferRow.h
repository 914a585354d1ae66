#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;
class TransferJob;
class TransferQueue;

// One job in the transfers popover: its kind's icon, title, progress bar and status line, with pause/resume and
// cancel buttons that act on the job through its queue. It shows nothing until its first update().
class TransferRow : public QWidget
{
    Q_OBJECT

public:
    TransferRow(std::shared_ptr<TransferJob> job, TransferQueue *queue, QWidget *parent = nullptr);

    void update();
    void togglePause();
    void cancel();

    const std::shared_ptr<TransferJob> &job() const { return m_job; }
    // The full title and status lines (the labels elide them to their width).
    QString titleText() const;
    QString statusText() const;
    QLabel *title() const { return m_title; }
    QLabel *status() const { return m_status; }
    QProgressBar *progress() const { return m_progress; }
    QToolButton *pauseButton() const { return m_pauseButton; }
    QToolButton *cancelButton() const { return m_cancelButton; }

private:
    std::shared_ptr<TransferJob> m_job;
    QPointer<TransferQueue> m_queue;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_status;
    QProgressBar *m_progress;
    QToolButton *m_pauseButton;
    QToolButton *m_cancelButton;
    bool m_showsResume = false;
    bool m_updated = false;
};
