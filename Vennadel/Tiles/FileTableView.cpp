/*
 * Sorts a file table's keys and clicks between the callbacks, the parent widgets and the stock
 * table view. A key passes event() and then keyPressEvent(), where onKey may consume it; some of
 * the rest are ignored so that a parent gets them. Clicks are divided by position, button and
 * modifiers. Every callback may be unset.
 */
#include "FileTableView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

FileTableView::FileTableView(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName(tr("Items"));
}

bool FileTableView::event(QEvent *event)
{
    // Keys bound to panel commands reach keyPressEvent even where an application shortcut has the same key.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting makes Qt deliver the key as an ordinary press. This holds for every key, bound
        // or not, while the table has the focus.
        event->accept();
        return true;
    }
    // Tab is the panel's key (the other panel), not a focus move.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Called directly because the base event() would move the focus first. Returning true
            // does not hide an ignored key: its cleared accept flag still passes it to the parent.
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void FileTableView::keyPressEvent(QKeyEvent *event)
{
    if (onKey && onKey(event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default:
        break;
    }
    // "a" has text and no modifier, so it is left to the parent. Down has no text and reaches the
    // table, which moves the current row. Shift+A has a modifier, so it also reaches the table and
    // ends in the empty keyboardSearch().
    if (!event->text().isEmpty() && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileTableView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Returning without the base handler leaves the current row as it was, whichever button was
    // pressed.
    if (!index.isValid()) {
        setFocus(Qt::MouseFocusReason);
        if (onEmptyClick)
            onEmptyClick();
        return;
    }
    const auto modifiers = event->modifiers();
    // Ctrl alone decides the toggling argument, so Ctrl+Shift counts as toggling. Other buttons go
    // to the base handler even with a modifier held.
    if (event->button() == Qt::LeftButton && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        setFocus(Qt::MouseFocusReason);
        if (onMarkingClick)
            onMarkingClick(index.row(), bool(modifiers & Qt::ControlModifier));
        return;
    }
    QTableView::mousePressEvent(event);
}

void FileTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && onOpen) {
        onOpen(index.row());
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void FileTableView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void FileTableView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
