#pragma once

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QUuid>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TransferQueue;
class TransferRow;

// The transfers popover: a popup frame listing one row per job of a queue (running jobs first, then waiting
// ones), or "No file operations". Rows are kept per job across refreshes. It closes on Escape and on a click
// elsewhere; Tab moves between the rows' buttons.
class TransfersViewController : public QFrame
{
    Q_OBJECT

public:
    explicit TransfersViewController(TransferQueue *queue, QWidget *parent = nullptr);

    // Brings the rows in line with the queue's jobs and sets the size the popover asks for.
    void refresh();
    // Shows the popover below the anchor (its right edges aligned, kept on the anchor's screen).
    void popUp(QWidget *anchor);

    QList<TransferRow *> rows() const;
    QLabel *emptyLabel() const { return m_emptyLabel; }
    QSize preferredSize() const { return m_preferredSize; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void focusFirstButton();

    QPointer<TransferQueue> m_queue;
    QPointer<QWidget> m_anchor;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QVBoxLayout *m_stack;
    QLabel *m_emptyLabel;
    QHash<QUuid, TransferRow *> m_rows;
    QList<QWidget *> m_shown;
    QSize m_preferredSize;
};
