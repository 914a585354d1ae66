/*
 * Puts a filter field over a list and turns the field's key presses into row moves, choices and
 * closing. The field keeps the keyboard: its event filter sees a key first and either acts on the
 * list or lets the field have it, while a changed text calls the subclass's rebuild(). No rows are
 * filled in here, so they must be in the list before popUp(), which sizes the frame from them. The
 * selection lives in the list widget alone, with row -1 standing for none.
 */
#include "ListPopover.h"

#include "PopoverRowDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

ListPopover::ListPopover(int width, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_width(width)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 10, 0, 6);
    m_layout->setSpacing(0);
    m_field = new QLineEdit(this);
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(10, 0, 10, 8);
    fieldRow->addWidget(m_field);
    m_layout->addLayout(fieldRow);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_layout->addWidget(separator);
    m_layout->addSpacing(4);
    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    // A click on a row must not take the keyboard from the field, whose event filter handles all
    // the keys.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setItemDelegate(new PopoverRowDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(false);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    m_layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { activate(m_list->row(item)); });
    // rebuild() is pure virtual here, so it is reached only through a later text change and not
    // during construction.
    connect(m_field, &QLineEdit::textChanged, this, [this] { rebuild(); });
    setFixedWidth(width);
}

void ListPopover::popUp(QWidget *anchor, QWidget *window)
{
    // The height must be settled before the position, since the clamp below uses height() to keep
    // the bottom edge on the screen.
    fitHeight();
    QPoint at;
    if (anchor)
        at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    else if (window)
        at = window->mapToGlobal(QPoint((window->width() - m_width) / 2, 60));
    if (const QScreen *screen = anchor ? anchor->screen() : window ? window->screen() : nullptr) {
        const QRect room = screen->availableGeometry();
        // For a screen spanning 0 to 1919 and a width of 400, an anchor at x 1700 gives 1519. The
        // inner max keeps the upper bound from falling below the lower one on a screen narrower
        // than the pop-up, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - m_width)));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(at);
    show();
    raise();
    activateWindow();
    m_field->setFocus(Qt::PopupFocusReason);
    m_list->scrollToTop();
}

void ListPopover::dismiss()
{
    // With WA_DeleteOnClose the deletion is deferred to the event loop, so eventFilter() can still
    // return after calling this.
    close();
}

int ListPopover::nextSelectable(int row, int step) const
{
    // Starting from -1 with step 1 tests row 0 first: with a header at 0 and a place at 1, the
    // result is 1. A step of 0 would never end on an unselectable row.
    for (int i = row + step; i >= 0 && i < m_list->count(); i += step)
        if (m_list->item(i)->flags() & Qt::ItemIsSelectable)
            return i;
    return -1;
}

void ListPopover::selectRow(int row)
{
    if (row < 0 || row >= m_list->count()) {
        m_list->clearSelection();
        // The current row is reset along with the selection, so that the list holds no leftover
        // position.
        m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_list->scrollToItem(m_list->item(row));
}

int ListPopover::selectedRow() const
{
    const QList<QListWidgetItem *> items = m_list->selectedItems();
    return items.isEmpty() ? -1 : m_list->row(items.first());
}

int ListPopover::chrome() const
{
    // Everything the layout puts around the list: the field, the separators, the margins and whatever a
    // popover adds below.
    m_layout->invalidate();
    // The layout's hint includes the list's own hint, which is taken out again because fitHeight()
    // supplies the real list height.
    return m_layout->sizeHint().height() - m_list->sizeHint().height() + 2 * frameWidth() + 2;
}

// Header and plain rows differ in height, so they are summed one by one. `minimumList` is compared
// with that sum and is therefore in pixels.
void ListPopover::fitHeight(int minimumList)
{
    int list = 0;
    for (int i = 0; i < m_list->count(); ++i)
        list += m_list->item(i)->data(PopoverRowDelegate::HeaderRole).toBool()
            ? PopoverRowDelegate::headerHeight(font())
            : PopoverRowDelegate::rowHeight(font());
    setFixedHeight(PopoverList::height(std::max(list, minimumList), chrome(), this));
}

bool ListPopover::handleKey(QKeyEvent *)
{
    return false;
}

bool ListPopover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Tested before anything else, so a closing key wins over a shortcut or a move that uses the
    // same key.
    if (closesOn && closesOn(*key)) {
        dismiss();
        return true;
    }
    if (const std::optional<PopoverList::Shortcut> shortcut = PopoverList::shortcut(*key)) {
        if (takeShortcut(*shortcut))
            return true;
        // A shortcut that chose nothing goes on to the field as ordinary input; handleKey() is not
        // asked.
        return false;
    }
    // Arrow keys on the numeric keypad carry this modifier and would otherwise fail the test for
    // no modifiers.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Down:
        if (mods == Qt::NoModifier) {
            // Without a selection this is -1, so Down picks the first selectable row; Up does
            // nothing then. Both are consumed even at the ends of the list.
            const int current = selectedRow();
            if (const int next = nextSelectable(current, 1); next >= 0)
                selectRow(next);
            return true;
        }
        break;
    case Qt::Key_Up:
        if (mods == Qt::NoModifier) {
            if (const int current = selectedRow(); current >= 0)
                if (const int next = nextSelectable(current, -1); next >= 0)
                    selectRow(next);
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The row is -1 when nothing is selected, so activate() must accept that.
        activate(selectedRow());
        return true;
    case Qt::Key_Escape:
        if (!m_field->text().isEmpty())
            m_field->clear();
        else
            dismiss();
        return true;
    default:
        break;
    }
    return handleKey(key);
}
