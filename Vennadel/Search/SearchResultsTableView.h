#pragma once

#include <QTableView>

#include <functional>

class QKeyEvent;

// The results table of the search window: Return goes to the selected hit; `keyHandler` gets the other keys
// first (the view and edit bindings) and the table handles what it leaves.
class SearchResultsTableView : public QTableView
{
    Q_OBJECT

public:
    explicit SearchResultsTableView(QWidget *parent = nullptr);

    std::function<void()> onReturn;
    std::function<bool(QKeyEvent *)> keyHandler;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
