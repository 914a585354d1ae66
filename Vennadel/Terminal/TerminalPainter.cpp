#include "TerminalPainter.h"

#include "TerminalScreen.h"
#include "TerminalSelection.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

TerminalPainter::TerminalPainter() = default;

void TerminalPainter::setFont(const QFont &font)
{
    QFont regular = font;
    regular.setKerning(false);
    regular.setStyleHint(QFont::Monospace);
    m_fonts[0] = regular;
    m_fonts[1] = regular;
    m_fonts[1].setBold(true);
    m_fonts[2] = regular;
    m_fonts[2].setItalic(true);
    m_fonts[3] = m_fonts[1];
    m_fonts[3].setItalic(true);
    const QFontMetricsF metrics(regular);
    m_cellWidth = qMax<qreal>(1, metrics.horizontalAdvance(u'M'));
    // The baseline is rounded down the cell, so the room below it is measured from there; it holds the glyphs
    // that hang lowest, which in some fonts and sizes reach below the font's descent (the underscore above all).
    m_ascent = int(std::ceil(metrics.ascent()));
    const qreal below = qMax(metrics.descent(), metrics.tightBoundingRect(QStringLiteral("_gjpqy|")).bottom());
    m_cellHeight = qMax(1, m_ascent + int(std::ceil(below)));
}

void TerminalPainter::paint(QPainter &painter, const TerminalScreen &screen, const Frame &frame) const
{
    using Cell = TerminalScreen::Cell;
    const TerminalColors &colors = screen.colors();
    const QRect area = frame.area;
    const bool reverse = screen.isReverse();
    painter.fillRect(area, reverse ? colors.foreground : colors.background);
    const int firstRow = qMax(0, area.top() / m_cellHeight);
    const int lastRow = qMin(screen.rows() - 1, area.bottom() / m_cellHeight);

    // Runs of cells that look alike and hold one ASCII character each are drawn as one text; any other character
    // is drawn in its own cell, so that a glyph of another width never shifts the grid.
    QString run;
    qreal runX = 0;
    Cell runStyle;
    int y = 0;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter.setFont(face(runStyle.bold, runStyle.italic));
        painter.setPen(runStyle.foreground);
        painter.drawText(QPointF(runX, y + m_ascent), run);
        const qreal width = run.size() * m_cellWidth;
        if (runStyle.underline)
            painter.fillRect(QRectF(runX, y + m_ascent + 1, width, 1), runStyle.foreground);
        if (runStyle.strike)
            painter.fillRect(QRectF(runX, y + m_ascent - m_ascent / 3.0, width, 1), runStyle.foreground);
        run.clear();
    };
    const auto sameLook = [](const Cell &a, const Cell &b) {
        return a.foreground == b.foreground && a.bold == b.bold && a.italic == b.italic
            && a.underline == b.underline && a.strike == b.strike;
    };

    // The backgrounds of every row first, then the text: a glyph that reaches into the row above or below (an
    // accent, an underscore) is not covered by that row's background. The text of the rows next to the area is
    // drawn too, for what of it reaches into the area.
    for (int row = firstRow; row <= lastRow; ++row) {
        const int line = row - frame.offset;
        const qint64 global = screen.globalLine(line);
        y = row * m_cellHeight;
        for (int column = 0; column < screen.columns();) {
            VTermScreenCell raw;
            if (!screen.fetch(line, column, raw))
                break;
            const Cell shownCell = screen.shown(raw);
            QColor background = shownCell.background;
            if (frame.selection && frame.selection->contains(global, column))
                background = frame.selectionColor;
            if (background != (reverse ? colors.foreground : colors.background))
                painter.fillRect(QRectF(column * m_cellWidth, y, shownCell.width * m_cellWidth, m_cellHeight), background);
            column += shownCell.width;
        }
    }
    for (int row = qMax(0, firstRow - 1); row <= qMin(screen.rows() - 1, lastRow + 1); ++row) {
        const int line = row - frame.offset;
        y = row * m_cellHeight;
        for (int column = 0; column < screen.columns();) {
            VTermScreenCell raw;
            if (!screen.fetch(line, column, raw))
                break;
            Cell shownCell = screen.shown(raw);
            if (!shownCell.link.isEmpty())
                shownCell.underline = true;
            const int width = shownCell.width;
            const qreal x = column * m_cellWidth;
            const QString &text = shownCell.text;
            const bool simple = width == 1 && text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F;
            if (simple) {
                if (!run.isEmpty() && !sameLook(runStyle, shownCell))
                    flush();
                if (run.isEmpty()) {
                    runX = x;
                    runStyle = shownCell;
                }
                run += text;
            } else {
                flush();
                if (!text.isEmpty() && text != u" ") {
                    painter.setFont(face(shownCell.bold, shownCell.italic));
                    painter.setPen(shownCell.foreground);
                    painter.drawText(QPointF(x, y + m_ascent), text);
                }
                if (shownCell.underline)
                    painter.fillRect(QRectF(x, y + m_ascent + 1, width * m_cellWidth, 1), shownCell.foreground);
                if (shownCell.strike)
                    painter.fillRect(QRectF(x, y + m_ascent - m_ascent / 3.0, width * m_cellWidth, 1), shownCell.foreground);
            }
            column += width;
        }
        flush();
    }

    // The cursor: a block while the view has the keyboard (blinking when the program asks), an outline without it.
    const QPoint at = screen.cursorPosition();
    const int cursorRow = at.y() + frame.offset;
    if (screen.isCursorVisible() && cursorRow >= 0 && cursorRow < screen.rows() && (frame.blinkOn || !frame.focused)) {
        const Cell under = screen.cell(at.y(), at.x());
        const QRectF box(at.x() * m_cellWidth, cursorRow * m_cellHeight, under.width * m_cellWidth, m_cellHeight);
        const QColor color = colors.cursor.value_or(colors.foreground);
        if (!frame.focused) {
            painter.setPen(color);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        } else if (screen.cursorShape() == VTERM_PROP_CURSORSHAPE_UNDERLINE) {
            painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), color);
        } else if (screen.cursorShape() == VTERM_PROP_CURSORSHAPE_BAR_LEFT) {
            painter.fillRect(QRectF(box.left(), box.top(), 2, box.height()), color);
        } else {
            painter.fillRect(box, color);
            if (!under.text.isEmpty() && under.text != u" ") {
                painter.setFont(face(under.bold, under.italic));
                painter.setPen(under.background);
                painter.drawText(QPointF(box.left(), box.top() + m_ascent), under.text);
            }
        }
    }
}
