#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <array>

class QPainter;
class TerminalScreen;
class TerminalSelection;

// Paints a terminal screen in a font's cells: backgrounds, text (runs of plain ASCII as one text, any other
// character in its own cell so that a glyph of another width never shifts the grid), underline and strike, the
// selection and the cursor. It keeps the font's four faces and the size of a cell.
class TerminalPainter
{
public:
    // What one paint shows: the part of the view to paint, how many lines it is scrolled back, the selection
    // and the cursor's state.
    struct Frame
    {
        QRect area;
        int offset = 0;
        const TerminalSelection *selection = nullptr;
        QColor selectionColor;
        bool focused = false;
        bool blinkOn = true;
    };

    TerminalPainter();

    void setFont(const QFont &font);
    qreal cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }

    void paint(QPainter &painter, const TerminalScreen &screen, const Frame &frame) const;

private:
    const QFont &face(bool bold, bool italic) const { return m_fonts[size_t((bold ? 1 : 0) + (italic ? 2 : 0))]; }

    qreal m_cellWidth = 8;
    int m_cellHeight = 16;
    int m_ascent = 12;
    std::array<QFont, 4> m_fonts; // regular, bold, italic, bold italic
};
