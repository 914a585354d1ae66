#pragma once

#include "RowDropTarget.h"

#include <QTableView>
#include <QTimer>

#include <functional>

class RowCountModel;

// The panel's table. Its current row is the panel's cursor; every key goes to the panel first, and mouse presses
// with Shift or Ctrl mark instead of selecting. The table's own type-to-select is off (typing filters).
class FileTableView : public QTableView
{
    Q_OBJECT

public:
    explicit FileTableView(QWidget *parent = nullptr);

    std::function<bool(QKeyEvent *)> onKey;
    // A press with Shift (toggling false) or Ctrl (toggling true) on a row.
    std::function<void(int row, bool toggling)> onMarkingClick;
    // A press outside every row.
    std::function<void()> onEmptyClick;
    std::function<void(int row)> onOpen;
    // A drag that starts on a row.
    std::function<void(int row)> onStartDrag;
    // A drag over the table (dropping false) or its drop (true) at a row (-1: outside every row); the answer is
    // the drop action, IgnoreAction to refuse.
    RowDropTarget::Answer onDrop;
    // A menu asked for at a row (-1: outside every row), by the mouse at `global` or by the keyboard.
    std::function<void(int row, QPoint global, bool keyboard)> onContextMenu;
    // Whether a drop onto the row lands in the row's own folder (the row is then outlined while a drag is over it).
    RowDropTarget::LandsInRow isDropRow;
    // The outlined row, -1 for none.
    int dropRow() const { return m_drop.row(); }

    void keyboardSearch(const QString &) override {}
    void setModel(QAbstractItemModel *model) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void answerDrag(QDropEvent *event, bool dropping);
    void clearDropRow();
    void paintDropRow();
    // -1 or 1 while a drag hovers at the top or bottom edge, else 0.
    int dragScrollStep() const;

    RowCountModel *m_rowCounts = nullptr;
    int m_pressRow = -1;
    RowDropTarget m_drop;
    int m_dragY = -1;
    QTimer m_dragScroll;
    QPoint m_pressPoint;
};
