/*
 * Supplies icons by asking the desktop theme first and painting a line drawing when the theme has
 * none. The public functions pair a theme name with a Glyph, and themed() makes the choice for all
 * but the transfers icon, which takes the palette's highlight colour instead of its text colour.
 * Drawings are made anew on each call and hold a fixed colour, so a later palette change needs a
 * new call.
 */
#include "TransferIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

enum class Glyph { Transfers, Copy, Move, Extract, Delete, Pause, Resume, Cancel };

// Draws in a logical square of 32 by 32. The pixmap has 64 by 64 real pixels and a ratio of 2, so
// the painter doubles each coordinate; the ratio has to be set before the painter is created.
QIcon drawn(Glyph glyph, const QColor &color)
{
    constexpr int size = 32;
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    switch (glyph) {
    case Glyph::Transfers:
        // The circle spans 2 to 30. Half of the 2.4 pen lies outside it, so the ink reaches from
        // 0.8 to 31.2 and is not cut off.
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        painter.drawLine(QPointF(12, 23), QPointF(12, 9));
        painter.drawPolyline(QList<QPointF>{ { 8, 13 }, { 12, 9 }, { 16, 13 } });
        painter.drawLine(QPointF(20, 9), QPointF(20, 23));
        painter.drawPolyline(QList<QPointF>{ { 16, 19 }, { 20, 23 }, { 24, 19 } });
        break;
    case Glyph::Copy:
        painter.drawRoundedRect(QRectF(5, 3, 16, 20), 2, 2);
        // The first sheet moved by 6 on both axes. Neither is filled, so both outlines show where
        // they overlap.
        painter.drawRoundedRect(QRectF(11, 9, 16, 20), 2, 2);
        break;
    case Glyph::Move:
        painter.drawRoundedRect(QRectF(4, 4, 14, 18), 2, 2);
        // The arrow's shaft starts on the sheet's lower edge (4 + 18 = 22) and runs out past its
        // right side at 18.
        painter.drawLine(QPointF(14, 22), QPointF(28, 22));
        painter.drawPolyline(QList<QPointF>{ { 23, 17 }, { 28, 22 }, { 23, 27 } });
        break;
    case Glyph::Extract:
        painter.drawRect(QRectF(4, 5, 24, 7));
        // The body begins at 12, where the lid ends (5 + 7), so the two share an edge.
        painter.drawRect(QRectF(6, 12, 20, 15));
        painter.drawLine(QPointF(13, 17), QPointF(19, 17));
        break;
    case Glyph::Delete:
        painter.drawLine(QPointF(5, 8), QPointF(27, 8));
        painter.drawLine(QPointF(13, 8), QPointF(13, 4));
        painter.drawLine(QPointF(13, 4), QPointF(19, 4));
        painter.drawLine(QPointF(19, 4), QPointF(19, 8));
        // Left open at the top, where the lid's line at 8 closes the shape.
        painter.drawPolyline(QList<QPointF>{ { 8, 8 }, { 10, 28 }, { 22, 28 }, { 24, 8 } });
        break;
    case Glyph::Pause:
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        painter.drawLine(QPointF(13, 10), QPointF(13, 22));
        painter.drawLine(QPointF(19, 10), QPointF(19, 22));
        break;
    case Glyph::Resume: {
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        QPainterPath triangle;
        triangle.moveTo(13, 10);
        triangle.lineTo(22, 16);
        triangle.lineTo(13, 22);
        triangle.closeSubpath();
        // fillPath ignores the pen, so the triangle gets no outline and keeps its exact size.
        painter.fillPath(triangle, color);
        break;
    }
    case Glyph::Cancel:
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        painter.drawLine(QPointF(11, 11), QPointF(21, 21));
        painter.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    }
    return QIcon(pixmap);
}

QIcon themed(const char *name, Glyph glyph, const QPalette &palette)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    return icon.isNull() ? drawn(glyph, palette.color(QPalette::WindowText)) : icon;
}

} // namespace

namespace TransferIcons {

QIcon transfers(const QPalette &palette)
{
    // In the accent colour: the button is enabled only while there are jobs, and dimmed otherwise.
    const QIcon icon = QIcon::fromTheme(QStringLiteral("emblem-synchronizing-symbolic"));
    return icon.isNull() ? drawn(Glyph::Transfers, palette.color(QPalette::Highlight)) : icon;
}

// There is no default label, so a compiler that checks enum switches can report a kind added
// later. A Step falls through to a null icon, whose pixmap is null too.
QIcon kind(TransferJob::Kind kind, const QPalette &palette)
{
    switch (kind) {
    case TransferJob::Kind::Copy:
        return themed("edit-copy", Glyph::Copy, palette);
    case TransferJob::Kind::Move:
        return themed("document-send", Glyph::Move, palette);
    case TransferJob::Kind::Extract:
        return themed("package-x-generic", Glyph::Extract, palette);
    case TransferJob::Kind::Delete:
        return themed("edit-delete", Glyph::Delete, palette);
    case TransferJob::Kind::Step:
        break; // not listed
    }
    return {};
}

QIcon pause(const QPalette &palette)
{
    return themed("media-playback-pause", Glyph::Pause, palette);
}

QIcon resume(const QPalette &palette)
{
    return themed("media-playback-start", Glyph::Resume, palette);
}

QIcon cancel(const QPalette &palette)
{
    return themed("process-stop", Glyph::Cancel, palette);
}

} // namespace TransferIcons
