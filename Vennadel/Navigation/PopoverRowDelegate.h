#pragma once

#include <QStyledItemDelegate>

// Paints the rows of the list popovers: section headers, and rows with an icon, a name (the filter's match
// underlined), a detail that gives way first, a count and the shortcut at the right edge.
class PopoverRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role {
        HeaderRole = Qt::UserRole + 1, // bool: a section title
        ToggleRole, // bool: a row that shows all or fewer
        DetailRole, // QString
        CountRole, // QString
        ShortcutRole, // QString
        MatchStartRole, // int, -1 for none
        MatchLengthRole, // int
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The heights of a header row and of any other row for a font.
    static int headerHeight(const QFont &font);
    static int rowHeight(const QFont &font);
};
