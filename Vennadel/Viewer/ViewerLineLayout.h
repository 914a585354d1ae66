#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// One row of the viewer laid out for drawing and for mapping between x and positions in its text, in one line
// with no wrapping. A line of printable ASCII (and tabs) whose formats only colour it or set its weight is placed
// glyph by glyph from the font's own glyphs and advances, with tabs at their stops: a fraction of a text
// layout's cost. Every other line (other scripts, wide, combining or control characters, other formats, a font
// that shapes its text) is laid out by QTextLayout. Both ways give the same positions and the same pixels.
class ViewerLineLayout
{
public:
    // What lines are laid out with: the font, the distance between tab stops, and per weight the font's glyphs of
    // printable ASCII with the advances of those that lines have used so far.
    class Fonts
    {
    public:
        Fonts(const QFont &font, qreal tabStop);

        const QFont &font() const { return m_font; }
        qreal tabStop() const { return m_tabStop; }
        // Loads the face of `weight` and the advances of `characters` (printable ASCII) ahead of the first line
        // that needs them.
        void prepare(int weight, QStringView characters) const;
        // Draws the printable ASCII glyphs of `weight` a `quarter` of a pixel right of whole pixels, where glyphs
        // are placed, so that lines drawn later find them rasterised.
        void rasterise(int weight, int quarter) const;

    private:
        friend class ViewerLineLayout;
        static constexpr int first = 0x20;
        static constexpr int count = 0x7f - first;
        struct Face
        {
            // The engine the text layout draws these characters with.
            QRawFont raw;
            QFontMetricsF metrics;
            std::array<quint32, count> glyphs {};
            std::array<int, count> advances {}; // in 64ths of a pixel, as the layout adds them; -1: not read yet

            // Reads the advances of the printable characters of text[begin, end) not read before.
            bool readAdvances(QStringView text, qsizetype begin, qsizetype end);
        };
        // The face of a weight, or null when its lines need the text layout.
        Face *face(int weight) const;

        QFont m_font;
        qreal m_tabStop;
        int m_tabStop64;
        bool m_unshaped;
        mutable std::map<int, std::optional<Face>> m_faces;
    };

    enum class Way { Any, TextLayout };

    // Lays out `text` with `formats` (colour and weight formats keep the direct way; anything else takes the text
    // layout, as does `Way::TextLayout`).
    ViewerLineLayout(const QString &text, const QList<QTextLayout::FormatRange> &formats, const Fonts &fonts,
                     Way way = Way::Any);
    ~ViewerLineLayout();
    ViewerLineLayout(const ViewerLineLayout &) = delete;
    ViewerLineLayout &operator=(const ViewerLineLayout &) = delete;

    // True when the line was placed without the text layout.
    bool isDirect() const { return !m_layout; }
    qsizetype size() const { return m_size; }
    // The x of the boundary before the UTF-16 position `index` (clamped to the text).
    qreal cursorToX(qsizetype index) const;
    // The boundary nearest to `x`.
    qsizetype xToCursor(qreal x) const;
    // The width of the text, white space at its end included, as far as its last glyph reaches.
    qreal naturalWidth() const;
    // Draws the line with the start of its baseline at `origin`; text with no colour of its own takes the pen.
    void draw(QPainter &painter, QPointF origin) const;

private:
    struct Run
    {
        QGlyphRun glyphs;
        std::optional<QColor> colour;
    };

    bool placeDirectly(const QString &text, const QList<QTextLayout::FormatRange> &formats, const Fonts &fonts);
    void layOut(const QString &text, const QList<QTextLayout::FormatRange> &formats, const Fonts &fonts);

    qsizetype m_size = 0;
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_layoutAscent = 0;
    // The direct way: the x of every boundary and the width in 64ths of a pixel, and the glyph runs.
    std::vector<int> m_x;
    int m_width64 = 0;
    std::vector<Run> m_runs;
};
