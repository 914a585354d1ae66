#pragma once

#include <QTableView>

#include <functional>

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

    void keyboardSearch(const QString &) override {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
