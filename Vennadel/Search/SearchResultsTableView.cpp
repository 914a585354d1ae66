/*
 * Sets up a read-only table with single-row selection and routes its keys in a fixed order: plain
 * Return or Enter to onReturn, then keyHandler, then QTableView.
 */
#include "SearchResultsTableView.h"

#include <QHeaderView>
#include <QKeyEvent>

SearchResultsTableView::SearchResultsTableView(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

void SearchResultsTableView::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is ignored because the keypad's Enter carries it. Return with Shift, for
    // example, is not plain and goes on to keyHandler.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (onReturn)
            onReturn();
        // Accepted even without a callback, so Return does not travel on to a parent widget.
        event->accept();
        return;
    }
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
