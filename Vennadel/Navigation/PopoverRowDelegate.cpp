/*
 * Draws the popover rows straight from the model's roles, without the style's own item painting. A
 * header or toggle row is drawn by its own branch of paint(), which then returns. In an ordinary
 * row the space is shared out from both ends: shortcut and count are taken off the right edge
 * first, then icon and name go in from the left, and the detail gets the gap that remains. The
 * size hint measures with the same fonts as the painting, so the two must change together.
 */
#include "PopoverRowDelegate.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include <cmath>

namespace {

QFont smallFont(const QFont &base, bool medium)
{
    QFont font = base;
    // 10 points become 8.5; 6 points would become 5.1 and are held at 6.
    font.setPointSizeF(std::max(6.0, base.pointSizeF() * 0.85));
    if (medium)
        font.setWeight(QFont::Medium);
    return font;
}

QColor tertiary(const QPalette &palette)
{
    // Section titles cannot be chosen, so the list hands them the disabled colours: fade the ordinary ones.
    const QPalette::ColorGroup group =
        palette.currentColorGroup() == QPalette::Disabled ? QPalette::Active : palette.currentColorGroup();
    QColor color = palette.color(group, QPalette::Text);
    color.setAlphaF(0.6);
    return color;
}

} // namespace

int PopoverRowDelegate::headerHeight(const QFont &font)
{
    // Uses the medium small font that paint() sets for titles; another font here could clip them.
    return QFontMetrics(smallFont(font, true)).lineSpacing() + 8;
}

int PopoverRowDelegate::rowHeight(const QFont &font)
{
    return QFontMetrics(font).lineSpacing() + 8;
}

QSize PopoverRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool header = index.data(HeaderRole).toBool();
    return { option.rect.width(), header ? headerHeight(option.font) : rowHeight(option.font) };
}

void PopoverRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Each of the three ways out of this method has to restore the painter, or the next row
    // inherits this one's font and pen.
    painter->save();
    const QRect r = option.rect;
    const QPalette &palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    if (index.data(HeaderRole).toBool()) {
        const QFont font = smallFont(option.font, true);
        painter->setFont(font);
        painter->setPen(tertiary(palette));
        const QFontMetrics metrics(font);
        // Drawing at a point places the baseline there, so the descent is subtracted to keep the
        // tails of letters inside the row. The 24 taken from the width is a margin of 12 on each
        // side.
        painter->drawText(QPoint(r.left() + 12, r.bottom() - 3 - metrics.descent()),
                          metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, r.width() - 24));
        painter->restore();
        return;
    }
    if (selected)
        painter->fillRect(r.adjusted(4, 0, -4, 0), palette.color(QPalette::Highlight));
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // On a selected row every text takes the highlight's text colour, because the faded and link
    // colours are meant for the ordinary background.
    QColor faint = selected ? text : tertiary(palette);
    if (index.data(ToggleRole).toBool()) {
        QFont font = smallFont(option.font, true);
        painter->setFont(font);
        painter->setPen(selected ? text : palette.color(QPalette::Link));
        // 34 is the margin of 12, the icon's 16 and the gap of 6, so the toggle's text lines up
        // with the names of the other rows.
        painter->drawText(r.adjusted(34, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    // The right limit of the free space, moved left by each piece drawn. Starting at 385, a
    // shortcut 24 wide moves it to 351, and a count 20 wide then moves it to 323.
    int right = r.right() - 14;
    // Shortcut at the right edge, then the count before it.
    const QString shortcut = index.data(ShortcutRole).toString();
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(option.font.pointSizeF());
    if (!shortcut.isEmpty()) {
        const QFontMetrics metrics(mono);
        // The minimum width keeps the counts of rows with narrow shortcuts in one column.
        const int width = std::max(24, metrics.horizontalAdvance(shortcut));
        painter->setFont(mono);
        painter->setPen(faint);
        painter->drawText(QRect(right - width, r.top(), width, r.height()), Qt::AlignVCenter | Qt::AlignRight,
                          shortcut);
        right -= width + 10;
    }
    const QString count = index.data(CountRole).toString();
    const QFont small = smallFont(option.font, false);
    if (!count.isEmpty()) {
        const QFontMetrics metrics(small);
        const int width = metrics.horizontalAdvance(count);
        painter->setFont(small);
        painter->setPen(faint);
        painter->drawText(QRect(right - width, r.top(), width, r.height()), Qt::AlignVCenter | Qt::AlignRight, count);
        right -= width + 8;
    }
    int x = r.left() + 12;
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, QRect(x, r.top() + (r.height() - 16) / 2, 16, 16));
    // The icon's room is skipped even when there is no icon, so that names stay aligned.
    x += 16 + 6;
    // The name keeps its room; the detail gets what is left.
    const QString name = index.data(Qt::DisplayRole).toString();
    const QFontMetrics nameMetrics(option.font);
    // Advances are whole pixels: one more keeps a name that fits from being elided.
    const int nameWidth = std::min(nameMetrics.horizontalAdvance(name) + 2, std::max(0, right - x));
    const QString shown = nameMetrics.elidedText(name, Qt::ElideMiddle, nameWidth);
    // Centres the text by its ascent and descent: in a row 28 high with ascent 14 and descent 4
    // the baseline lies 19 below the top.
    const int baseline = r.top() + (r.height() + nameMetrics.ascent() - nameMetrics.descent()) / 2;
    painter->setFont(option.font);
    painter->setPen(text);
    painter->drawText(QPoint(x, baseline), shown);
    const int start = index.data(MatchStartRole).isValid() ? index.data(MatchStartRole).toInt() : -1;
    const int length = index.data(MatchLengthRole).toInt();
    // The match offsets count characters of the full name, so an elided name gets no underline.
    if (start >= 0 && length > 0 && shown == name) {
        const int from = x + nameMetrics.horizontalAdvance(name.left(start));
        const int to = x + nameMetrics.horizontalAdvance(name.left(start + length));
        QPen pen(text);
        pen.setWidthF(2.0);
        painter->setPen(pen);
        painter->drawLine(QPointF(from, baseline + 2.5), QPointF(to, baseline + 2.5));
    }
    x += nameWidth + 6;
    const QString detail = index.data(DetailRole).toString();
    if (!detail.isEmpty() && right - x > 8) {
        const QFontMetrics metrics(small);
        painter->setFont(small);
        painter->setPen(faint);
        // Eliding on the left keeps the end of the detail readable.
        painter->drawText(QPoint(x, baseline), metrics.elidedText(detail, Qt::ElideLeft, right - x - 8));
    }
    painter->restore();
}
