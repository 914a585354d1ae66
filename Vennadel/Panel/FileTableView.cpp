/*
 * Turns the table's raw key, mouse, drag and menu events into calls on the callbacks its owner
 * sets, and falls back to QTableView for what they don't take. Presses remember a row that a later
 * move may turn into a drag. Incoming drags pass through one answer function that also tracks the
 * outlined row, which is painted over the finished table. A timer keeps scrolling while a drag
 * rests near an edge, using the last pointer height stored by the move handler, so leaving and
 * dropping must both reset that state.
 */
#include "FileTableView.h"

#include "RowCountModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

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
    // The rows' header follows the row count alone (see RowCountModel).
    m_rowCounts = new RowCountModel(this);
    auto *rows = new QHeaderView(Qt::Vertical, this);
    rows->setModel(m_rowCounts);
    setVerticalHeader(rows);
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
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Qt's own indicator stays off because paintDropRow draws the outline for a drop that lands in
    // a row.
    setDropIndicatorShown(false);
    m_dragScroll.setInterval(60);
    // Ticks repeat without further mouse movement, since the step is worked out from the stored
    // m_dragY. The timer stops itself once the pointer is back in the middle.
    connect(&m_dragScroll, &QTimer::timeout, this, [this] {
        const int step = dragScrollStep();
        if (step == 0) {
            m_dragScroll.stop();
            return;
        }
        // Vertical scrolling is per pixel, so the row step is multiplied by the row height: with
        // 20-pixel rows, a step of -1 moves the list up by 20 pixels each tick. The scroll bar
        // clamps the value at both ends.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + step * verticalHeader()->defaultSectionSize());
    });
}

void FileTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // The table gave its header the model too: the header goes back to the row count.
    verticalHeader()->setModel(m_rowCounts);
    m_rowCounts->follow(model);
}

bool FileTableView::event(QEvent *event)
{
    // Keys bound to panel commands reach keyPressEvent even where an application shortcut has the same key.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // triggering the shortcut.
        event->accept();
        return true;
    }
    // Tab is the panel's key (the other panel), not a focus move.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Called directly because QTableView::event could use Tab to move the focus before
            // keyPressEvent saw it.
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
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && onContextMenu) {
        // A menu asked for by key belongs to the current row, and the null point tells the
        // callback that there is no mouse position.
        onContextMenu(currentIndex().isValid() ? currentIndex().row() : -1, QPoint(), true);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ignored keys go on to the parent widget; the base table would move the current column
        // with the arrows.
        event->ignore();
        return;
    default:
        break;
    }
    // Plain keys that produce text are left to the parent too, so the base table doesn't act on
    // them.
    if (!event->text().isEmpty() && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileTableView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Set before the early returns below, so a press with Ctrl or Shift can still grow into a
    // drag, while a press outside the rows or with another button clears the row.
    m_pressRow = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    m_pressPoint = event->position().toPoint();
    if (!index.isValid()) {
        setFocus(Qt::MouseFocusReason);
        if (onEmptyClick)
            onEmptyClick();
        return;
    }
    const auto modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        setFocus(Qt::MouseFocusReason);
        // Ctrl decides the mode: Shift alone gives toggling false, Ctrl with or without Shift
        // gives true. Skipping the base handler keeps the current row where it is.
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

void FileTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressRow >= 0 && (event->buttons() & Qt::LeftButton)) {
        if ((event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            const int row = m_pressRow;
            // Cleared before the callback, so one press starts at most one drag.
            m_pressRow = -1;
            if (onStartDrag)
                onStartDrag(row);
        }
        // While the left button is held on a pressed row, the base class never sees the move and
        // can't extend the selection or start its own drag.
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void FileTableView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressRow = -1;
    QTableView::mouseReleaseEvent(event);
}

void FileTableView::answerDrag(QDropEvent *event, bool dropping)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_drop.answer(event, index.isValid() ? index.row() : -1, dropping, onDrop, isDropRow))
        viewport()->update();
}

void FileTableView::clearDropRow()
{
    if (m_drop.clear())
        viewport()->update();
}

void FileTableView::paintDropRow()
{
    if (m_drop.row() < 0)
        return;
    // Column 0 supplies only the top and height; the outline spans the full viewport width.
    const QRect row = visualRect(model()->index(m_drop.row(), 0));
    RowDropTarget::paintOutline(viewport(), QRect(0, row.top(), viewport()->width(), row.height()));
}

void FileTableView::dragEnterEvent(QDragEnterEvent *event)
{
    answerDrag(event, false);
    // Entering is always let through, so that the rows under the pointer are asked as it moves.
    event->accept();
}

void FileTableView::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(event, false);
    // Near the top or bottom edge the list scrolls, so that any row can be reached.
    m_dragY = event->position().toPoint().y();
    if (dragScrollStep() != 0 && !m_dragScroll.isActive())
        m_dragScroll.start();
}

// The edge zones are one row high. With 20-pixel rows and a viewport 400 pixels high, y = 19 gives
// -1, 20 to 380 give 0, and 381 gives 1. A negative m_dragY means no drag is being tracked.
int FileTableView::dragScrollStep() const
{
    const int margin = verticalHeader()->defaultSectionSize();
    if (m_dragY < 0)
        return 0;
    if (m_dragY < margin)
        return -1;
    if (m_dragY > viewport()->height() - margin)
        return 1;
    return 0;
}

void FileTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragScroll.stop();
    m_dragY = -1;
    clearDropRow();
    event->accept();
}

void FileTableView::dropEvent(QDropEvent *event)
{
    m_dragScroll.stop();
    m_dragY = -1;
    // The drop is answered before the outline is cleared, because answering may set the row again.
    answerDrag(event, true);
    clearDropRow();
}

void FileTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!onContextMenu) {
        event->ignore();
        return;
    }
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    // The global position is mapped to the viewport because indexAt expects viewport coordinates,
    // which exclude the header.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    onContextMenu(keyboard ? (currentIndex().isValid() ? currentIndex().row() : -1) : (index.isValid() ? index.row() : -1),
                  event->globalPos(), keyboard);
    event->accept();
}

void FileTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // Drawn after the base class, otherwise the cells would cover the outline.
    paintDropRow();
}

void FileTableView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The whole viewport is repainted, so that everything drawn differently with and without focus
    // changes at once.
    viewport()->update();
}

void FileTableView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
