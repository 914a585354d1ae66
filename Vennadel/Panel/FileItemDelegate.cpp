/*
 * Paints one cell at a time: background, mark tint and cursor first, then the contents by column,
 * with a branch each for the Git letter and the name, and a shared one for the other columns. Two
 * caches filled from the const paint path keep scrolling cheap. Cut names are stored by row and
 * dropped when the model's revision moves; laid-out texts are stored by font, width and text, so
 * they outlive changes of the rows. Both hand out references into their hash, valid until the next
 * insertion or clearing.
 */
#include "FileItemDelegate.h"

#include "FileListModel.h"
#include "Files/FileFilter.h"
#include "ItemIcons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

namespace {

// Averages each channel, so 0 and 1 give 0.5. Alpha is not carried over: the result is opaque.
QColor blended(const QColor &a, const QColor &b)
{
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2, (a.blueF() + b.blueF()) / 2);
}

} // namespace

FileItemDelegate::FileItemDelegate(const FileListModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QColor FileItemDelegate::gitColor(const QString &letter)
{
    if (letter == QLatin1String("U") || letter == QLatin1String("D"))
        return QColor(0xE5, 0x48, 0x4D);
    if (letter == QLatin1String("M"))
        return QColor(0xF0, 0x8C, 0x1A);
    if (letter == QLatin1String("R"))
        return QColor(0xA0, 0x5B, 0xD6);
    if (letter == QLatin1String("A"))
        return QColor(0x3B, 0xB2, 0x4A);
    // An untracked item's "?" ends here, as does any letter not named above.
    return QColor(0x2A, 0xAE, 0xB8);
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The width comes from the base class, but the height is 20 whatever the font or icon size.
    size.setHeight(20);
    return size;
}

const FileItemDelegate::Measured &FileItemDelegate::measure(int row, const QString &name, const QFont &font,
                                                            int width) const
{
    // The cache is keyed by row number, and after any change of the rows a number may stand for
    // another item, so everything goes. Marking raises the revision too, which matters because a
    // marked name is measured in a heavier, wider font that is not part of the key.
    if (m_cacheRevision != m_model->revision()) {
        m_cache.clear();
        m_cacheRevision = m_model->revision();
    }
    auto found = m_cache.find(row);
    if (found != m_cache.end() && found->width == width)
        return *found;
    const QFontMetrics metrics(font);
    Measured measured;
    measured.width = width;
    // In a very narrow column the width left for the name can be negative; it then counts as 0.
    measured.text = metrics.elidedText(name, Qt::ElideMiddle, std::max(0, width));
    const QString filter = m_model->filterText();
    if (!filter.isEmpty()) {
        // The match is sought in the cut text, since the underline is placed in pixels of what is
        // on screen. A match that falls into the part cut out gets no underline.
        if (const auto range = FileFilter::match(filter, measured.text)) {
            measured.underlineX = metrics.horizontalAdvance(measured.text.left(range->start));
            measured.underlineWidth = metrics.horizontalAdvance(measured.text.mid(range->start, range->length));
        }
    }
    if (m_cache.size() > 4096)
        m_cache.clear();
    return *m_cache.insert(row, measured);
}

std::optional<FileItemDelegate::Measured> FileItemDelegate::measured(int row) const
{
    // A stale cache is reported as nothing rather than cleared or measured again, so a row has an
    // answer here once it has been painted since the last change.
    if (m_cacheRevision != m_model->revision())
        return std::nullopt;
    const auto found = m_cache.constFind(row);
    if (found == m_cache.constEnd())
        return std::nullopt;
    return *found;
}

const QStaticText &FileItemDelegate::laidOut(const QString &text, const QFont &font, int width, bool cut) const
{
    // The font's description, the width and the text make the key: a cell that shows the same text in the same
    // font and width looks the same, whatever its row.
    const QString key = font.key() + QChar(0) + QString::number(width) + QChar(0) + text;
    auto found = m_texts.find(key);
    if (found != m_texts.end())
        return *found;
    if (m_texts.size() > 4096)
        m_texts.clear();
    QStaticText laid(cut ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, width)));
    // Without this a file name that looks like markup, such as "<b>x</b>", could be shown as rich
    // text.
    laid.setTextFormat(Qt::PlainText);
    // Lays the text out in its real font now, because draw() asks for its size before drawing and
    // would otherwise place it by the default font's size.
    laid.prepare(QTransform(), font);
    return *m_texts.insert(key, laid);
}

void FileItemDelegate::draw(QPainter *painter, const QRect &rect, Qt::Alignment alignment, const QStaticText &text)
{
    const QSizeF size = text.size();
    qreal x = rect.left();
    // QRect::right() is the last pixel inside, hence the 1. With left 10 and width 50, right() is
    // 59, and a text 20 wide starts at 40.
    if (alignment & Qt::AlignRight)
        x = rect.right() + 1 - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2;
    const qreal y = rect.top() + (rect.height() - size.height()) / 2;
    painter->drawStaticText(QPointF(x, y), text);
}

void FileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const FileItem *item = m_model->item(row);
    // The ".." row has no item, so every use of the item below allows for null.
    const bool marked = item && m_model->isMarked(*item);
    const bool cursor = option.state & QStyle::State_Selected;
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool focused = view && view->hasFocus();
    const QPalette &palette = option.palette;
    const QRect rect = option.rect;

    painter->save();
    // The order of the fills matters: the panel's own background replaces the alternating one, the
    // translucent tint goes over it, and the cursor goes over both.
    if (m_colors.background)
        painter->fillRect(rect, *m_colors.background);
    else if (option.features & QStyleOptionViewItem::Alternate)
        painter->fillRect(rect, palette.color(QPalette::AlternateBase));
    else
        painter->fillRect(rect, palette.color(QPalette::Base));
    if (marked) {
        QColor tint = m_colors.marked;
        tint.setAlphaF(0.28f);
        painter->fillRect(rect, tint);
    }
    // Set just for the focused palette highlight, whose text needs the matching highlighted
    // colour. On the panel's own selection colour, or without focus, the row keeps its normal text
    // colour.
    bool onSelection = false;
    if (cursor) {
        if (m_colors.selection) {
            painter->fillRect(rect, *m_colors.selection);
        } else {
            painter->fillRect(rect, palette.color(focused ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
            onSelection = focused;
        }
        // The cursor's fill lies over the tint, so a marked row shows its mark as a stripe 3
        // pixels high along the bottom.
        if (marked)
            painter->fillRect(QRect(rect.left(), rect.bottom() - 2, rect.width(), 3), blended(m_colors.marked, Qt::white));
    }

    const bool ignored = item && m_model->isIgnored(*item);
    // Ignored wins over hidden when an item is both.
    QColor color = ignored ? m_colors.tertiary : (item && item->isHidden ? m_colors.secondary : m_colors.text);
    if (onSelection)
        color = palette.color(QPalette::Active, QPalette::HighlightedText);

    const int column = index.column();
    if (column == FileListModel::Git) {
        const QString letter = index.data(Qt::DisplayRole).toString();
        if (!letter.isEmpty()) {
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setBold(true);
            painter->setFont(font);
            painter->setPen(gitColor(letter));
            painter->drawText(rect, Qt::AlignCenter, letter);
        }
        // Each way out of paint restores the painter saved above; the view goes on to use it for
        // other cells.
        painter->restore();
        return;
    }

    if (column == FileListModel::Name) {
        const int icon = m_iconSize;
        const QRect iconRect(rect.left() + 2, rect.top() + (rect.height() - icon) / 2, icon, icon);
        painter->setOpacity(ignored ? 0.45 : 1.0);
        ItemIcons::icon(item).paint(painter, iconRect);
        painter->setOpacity(1.0);
        QFont font = option.font;
        // Set before measuring, so that the cut allows for the wider letters.
        if (marked)
            font.setWeight(QFont::DemiBold);
        // With a left edge of 0 and a 16-pixel icon, the icon covers 2 to 17 and the text starts
        // at 22. In a cell 200 wide, right() is 199 and the name gets 175 pixels.
        const int x = rect.left() + icon + 6;
        const int width = rect.right() - x - 2;
        const QString name = index.data(Qt::DisplayRole).toString();
        // The reference stays good while laidOut() runs below, since that fills the other hash.
        const Measured &shown = measure(row, name, font, width);
        painter->setFont(font);
        painter->setPen(color);
        const QRect textRect(x, rect.top(), std::max(0, width), rect.height());
        draw(painter, textRect, Qt::AlignLeft, laidOut(shown.text, font, width, true));
        if (const QString location = m_location && item ? m_location(item->path) : QString(); !location.isEmpty()) {
            QFont small = option.font;
            small.setPointSizeF(small.pointSizeF() * 0.85);
            // The location gets what the cut name leaves after two spaces; when the name fills the
            // cell that is 0 and not a negative width.
            const int start = x + QFontMetrics(font).horizontalAdvance(shown.text + QStringLiteral("  "));
            const QRect locationRect(start, rect.top(), std::max(0, rect.right() - 2 - start), rect.height());
            painter->setFont(small);
            painter->setPen(m_colors.tertiary);
            painter->drawText(locationRect, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(small).elidedText(location, Qt::ElideMiddle, locationRect.width()));
            painter->setFont(font);
            painter->setPen(color);
        }
        if (shown.underlineWidth > 0) {
            const QFontMetrics metrics(font);
            // Works out the baseline of text centred in the row. For a height of 20, an ascent of
            // 12 and a descent of 4 it is 14 below the top, and the underline fills pixel rows 16
            // and 17.
            const int baseline = rect.top() + (rect.height() + metrics.ascent() - metrics.descent()) / 2;
            painter->fillRect(QRect(x + shown.underlineX, baseline + 2, shown.underlineWidth, 2), color);
        }
        painter->restore();
        return;
    }

    // The fixed-width font is looked up once, at the first permissions cell, and kept for later
    // paints.
    if (column == FileListModel::Permissions && !m_haveFixedFont) {
        m_fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        m_haveFixedFont = true;
    }
    const QFont &font = column == FileListModel::Permissions ? m_fixedFont : option.font;
    painter->setFont(font);
    painter->setPen(color);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect textRect = rect.adjusted(4, 0, -4, 0);
    if (!text.isEmpty())
        draw(painter, textRect, alignment, laidOut(text, font, textRect.width(), false));
    painter->restore();
}
