#pragma once

#include "PanelColors.h"

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class FileListModel;

// Draws the panel's rows: the mark tint, the cursor, and for the name column the icon and the name cut in the
// middle, semibold when marked, with the filter's match underlined; hidden items in the secondary colour, items
// Git ignores in the tertiary colour with a faded icon; the Git letter in its colour. The cut name and the place
// of the underline are measured once per change of the rows, marks, filter or width, not on every paint; every text
// is laid out once for its font and width and drawn from that layout afterwards.
class FileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FileItemDelegate(const FileListModel *model, QObject *parent = nullptr);

    void setColors(const PanelColors &colors)
    {
        m_colors = colors;
        m_cache.clear();
        m_texts.clear();
    }
    const PanelColors &colors() const { return m_colors; }
    void setIconSize(int size) { m_iconSize = size; m_cache.clear(); }
    // The folder written after an item's name in the tertiary colour (search results name where each hit is).
    void setLocation(std::function<QString(const QString &path)> location) { m_location = std::move(location); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The shown name of a row as last measured (for tests): the cut text and the underlined range in pixels.
    struct Measured
    {
        QString text;
        int underlineX = 0;
        int underlineWidth = 0;
        int width = 0;
    };
    std::optional<Measured> measured(int row) const;

    static QColor gitColor(const QString &letter);

private:
    const Measured &measure(int row, const QString &name, const QFont &font, int width) const;
    // `text` cut at the right to `width` (unless it is already cut), laid out in `font`.
    const QStaticText &laidOut(const QString &text, const QFont &font, int width, bool cut) const;
    // Draws a laid-out text in `rect`, aligned as asked and centred vertically.
    static void draw(QPainter *painter, const QRect &rect, Qt::Alignment alignment, const QStaticText &text);

    const FileListModel *m_model;
    std::function<QString(const QString &path)> m_location;
    PanelColors m_colors;
    int m_iconSize = 16;
    mutable quint64 m_cacheRevision = 0;
    mutable QHash<int, Measured> m_cache;
    // Laid-out texts by font, width and text.
    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_fixedFont;
    mutable bool m_haveFixedFont = false;
};
