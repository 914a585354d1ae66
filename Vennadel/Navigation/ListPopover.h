#pragma once

#include "PopoverList.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPointer>

#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;

// The frame the list popovers share: a transient pop-up (an outside click closes it) with a filter field that
// keeps the keyboard, a separator and a list of rows. The field's arrow keys move over the selectable rows
// without wrapping, Return activates the selected row, Escape clears the filter and then closes, and the
// place-style shortcuts go to `takeShortcut` before the field sees them.
class ListPopover : public QFrame
{
    Q_OBJECT

public:
    ListPopover(int width, QWidget *parent);

    QLineEdit *field() const { return m_field; }
    QListWidget *list() const { return m_list; }

    // Shows the pop-up below `anchor` (its left edge), or centred over `window` without one, and gives the
    // field the keyboard.
    void popUp(QWidget *anchor, QWidget *window);
    // Closes and deletes the pop-up.
    void dismiss();
    // Whether a key closes the pop-up as it came (the key that opened it, which the pop-up now has instead of the
    // window); none by default.
    std::function<bool(const QKeyEvent &)> closesOn;

    // The row below (or above) `row` that can be selected; -1 for none.
    int nextSelectable(int row, int step) const;
    void selectRow(int row);
    int selectedRow() const;

protected:
    // Rebuilds the rows for the filter text.
    virtual void rebuild() = 0;
    virtual void activate(int row) = 0;
    // True when the shortcut chose something (the key is then consumed).
    virtual bool takeShortcut(const PopoverList::Shortcut &shortcut) = 0;
    // Keys the field does not handle itself; true when consumed.
    virtual bool handleKey(QKeyEvent *event);
    // The fixed height around the list.
    int chrome() const;
    // Sets the height from the rows (at least `minimumRows` plain rows of list).
    void fitHeight(int minimumList = 0);

    QVBoxLayout *layoutBox() const { return m_layout; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_width;
    QVBoxLayout *m_layout = nullptr;
    QLineEdit *m_field = nullptr;
    QListWidget *m_list = nullptr;
};
