/*
 * Turns one row of text into x positions and drawable glyphs, in one of two ways chosen by the
 * constructor. placeDirectly() cuts the text into segments of one format and adds up the advances
 * from each weight's Face into m_x and m_runs. When it refuses, or the caller asks for the text
 * layout, layOut() builds a QTextLayout; the queries and draw() then choose their branch by
 * whether m_layout is set. Faces are cached in Fonts behind const methods with no lock, so lines
 * sharing one Fonts must not be laid out on several threads at once.
 */
#include "ViewerLineLayout.h"

#include <QImage>
#include <QPainter>
#include <QTextOption>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// Positions are added in 64ths of a pixel, as the text layout adds them, so both ways agree to the last bit.
int toFixed(qreal value)
{
    // The cast cuts toward zero: 7.33 pixels become 469 (from 469.12), which fromFixed() turns
    // back into 7.328125.
    return int(value * 64);
}

qreal fromFixed(int value)
{
    return value / 64.0;
}

QTextOption lineOption(qreal tabStop)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop);
    return option;
}

// Lays out `layout` as one line at the origin.
void layOutLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // The width only has to be larger than any row; wrapping is already off through
        // lineOption().
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

// The weight a format asks for when it asks for nothing but a solid colour and a weight, else none.
std::optional<int> plainWeight(const QTextCharFormat &format)
{
    const bool weight = format.hasProperty(QTextFormat::FontWeight);
    const bool colour = format.hasProperty(QTextFormat::ForegroundBrush);
    // The property count must equal the number of properties recognised here, so one more is
    // enough to refuse: colour, weight and underline count 3 against 2.
    if (format.propertyCount() != int(weight) + int(colour)
        || (colour && format.foreground().style() != Qt::SolidPattern))
        return std::nullopt;
    return weight ? format.fontWeight() : int(QFont::Normal);
}

} // namespace

ViewerLineLayout::Fonts::Fonts(const QFont &font, qreal tabStop)
    : m_font(font)
    , m_tabStop(tabStop)
    , m_tabStop64(toFixed(tabStop))
    // Shaping could join characters (ligatures), so only a font that asks for none is placed directly.
    , m_unshaped(font.styleStrategy() & QFont::PreferNoShaping)
{
}

// Loads a weight once and keeps the outcome, failures included: the map entry is made empty first
// and filled only at the end, so a weight that can't be used returns null from then on without
// another try. The pointer stays valid while other weights are loaded, because std::map doesn't
// move its elements; placeDirectly() relies on this when it holds several faces.
ViewerLineLayout::Fonts::Face *ViewerLineLayout::Fonts::face(int weight) const
{
    if (!m_unshaped || m_tabStop64 <= 0)
        return nullptr;
    auto found = m_faces.find(weight);
    if (found != m_faces.end())
        return found->second ? &*found->second : nullptr;
    std::optional<Face> &made = m_faces[weight];
    QFont font = m_font;
    // Normal stands for the base font as it was given, so its own weight is left alone.
    if (weight != int(QFont::Normal))
        font.setWeight(QFont::Weight(weight));
    Face face { QRawFont::fromFont(font), QFontMetricsF(font) };
    if (!face.raw.isValid())
        return nullptr;
    QString printable;
    for (int c = first; c < first + count; ++c)
        printable.append(QChar(c));
    int glyphCount = count;
    // Glyph index 0 means that the font lacks the character. One such character rules out the
    // whole face, since the text layout would take that glyph from another font.
    if (!face.raw.glyphIndexesForChars(printable.constData(), count, face.glyphs.data(), &glyphCount)
        || glyphCount != count || std::count(face.glyphs.begin(), face.glyphs.end(), 0u) > 0)
        return nullptr;
    face.advances.fill(-1);
    made = std::move(face);
    return &*made;
}

void ViewerLineLayout::Fonts::prepare(int weight, QStringView characters) const
{
    // A failed read needs no handling: the advances stay at -1, and the next line that uses them
    // asks again.
    if (Face *found = face(weight))
        found->readAdvances(characters, 0, characters.size());
}

void ViewerLineLayout::Fonts::rasterise(int weight, int quarter) const
{
    const Face *found = face(weight);
    if (!found)
        return;
    const QFontMetricsF &metrics = found->metrics;
    // The step is a whole number, so every glyph lands on the same fraction of a pixel: with
    // quarter 1, the x positions are 0.25, step + 0.25 and so on.
    const qreal step = std::ceil(metrics.maxWidth()) + 2;
    QImage image(QSize(int(step * count) + 4, int(std::ceil(metrics.height())) + 4), QImage::Format_RGB32);
    QList<QPointF> positions;
    for (int i = 0; i < count; ++i)
        positions.append(QPointF(i * step + quarter / 4.0, metrics.ascent() + 2));
    QGlyphRun run;
    run.setRawFont(found->raw);
    run.setGlyphIndexes(QList<quint32>(found->glyphs.begin(), found->glyphs.end()));
    run.setPositions(positions);
    // The image is thrown away and never read, so it needs no clearing; what counts is that
    // drawing fills the glyph cache.
    QPainter painter(&image);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

bool ViewerLineLayout::Fonts::Face::readAdvances(QStringView text, qsizetype begin, qsizetype end)
{
    std::array<bool, count> wanted {};
    QVarLengthArray<size_t, count> pending;
    QVarLengthArray<quint32, count> glyphs;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < first || c >= first + count)
            continue;
        // The slot is the distance from the space character: 'A' (0x41) has slot 33.
        const size_t slot = size_t(c - first);
        // `wanted` keeps a character that occurs twice from being asked for twice. `pending` and
        // `glyphs` grow together, so entry i of the result belongs to slot pending[i].
        if (advances[slot] < 0 && !wanted[slot]) {
            wanted[slot] = true;
            pending.append(slot);
            glyphs.append(this->glyphs[slot]);
        }
    }
    if (glyphs.isEmpty())
        return true;
    QVarLengthArray<QPointF, count> read(glyphs.size());
    // Separate advances: the text layout does not kern text it does not shape.
    if (!raw.advancesForGlyphIndexes(glyphs.constData(), read.data(), int(glyphs.size()), QRawFont::SeparateAdvances))
        return false;
    for (qsizetype i = 0; i < pending.size(); ++i)
        advances[pending[i]] = toFixed(read[i].x());
    return true;
}

ViewerLineLayout::ViewerLineLayout(const QString &text, const QList<QTextLayout::FormatRange> &formats,
                                   const Fonts &fonts, Way way)
    : m_size(text.size())
{
    // placeDirectly() returns false before it stores anything in the line, so layOut() can start
    // afresh.
    if (way == Way::TextLayout || !placeDirectly(text, formats, fonts))
        layOut(text, formats, fonts);
}

ViewerLineLayout::~ViewerLineLayout() = default;

bool ViewerLineLayout::placeDirectly(const QString &text, const QList<QTextLayout::FormatRange> &formats,
                                     const Fonts &fonts)
{
    for (QChar c : text)
        if ((c.unicode() < Fonts::first && c != u'\t') || c.unicode() >= Fonts::first + Fonts::count)
            return false;
    // The text in segments of one format each: the formats in order, not overlapping.
    struct Segment
    {
        qsizetype begin;
        qsizetype end;
        Fonts::Face *face;
        std::optional<QColor> colour;
    };
    // The segments cover the text from 0 to its end without gaps; stretches with no format get the
    // normal face. Ten characters with one format on 3 to 6 give 0-3, 3-6 and 6-10.
    std::vector<Segment> segments;
    Fonts::Face *normal = fonts.face(QFont::Normal);
    if (!normal)
        return false;
    qsizetype at = 0;
    for (const QTextLayout::FormatRange &range : formats) {
        const qsizetype begin = std::clamp<qsizetype>(range.start, 0, text.size());
        const qsizetype end = std::clamp<qsizetype>(qsizetype(range.start) + range.length, begin, text.size());
        // A range that starts before the end of the last one overlaps it or is out of order, and
        // is left to the text layout.
        if (begin < at)
            return false;
        if (begin == end)
            continue;
        const std::optional<int> weight = plainWeight(range.format);
        if (!weight)
            return false;
        Fonts::Face *face = *weight == int(QFont::Normal) ? normal : fonts.face(*weight);
        if (!face)
            return false;
        if (at < begin)
            segments.push_back({ at, begin, normal, std::nullopt });
        segments.push_back({ begin, end, face,
                             range.format.hasProperty(QTextFormat::ForegroundBrush)
                                 ? std::optional<QColor>(range.format.foreground().color())
                                 : std::nullopt });
        at = end;
    }
    if (at < text.size())
        segments.push_back({ at, text.size(), normal, std::nullopt });
    // All advances must be in place before any x is added up, since an unread one is -1 and would
    // move the text left. This is also the last point at which the direct way can refuse.
    for (const Segment &segment : segments)
        if (!segment.face->readAdvances(text, segment.begin, segment.end))
            return false;

    // One entry per boundary, which is one more than there are characters; empty text has the
    // single boundary 0.
    m_x.resize(size_t(text.size()) + 1);
    int x = 0;
    for (const Segment &segment : segments) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (qsizetype i = segment.begin; i < segment.end; ++i) {
            m_x[size_t(i)] = x;
            const char16_t c = text[i].unicode();
            if (c == u'\t') {
                // Goes to the next stop strictly right of x. With stops 2048 apart, x = 700 goes
                // to 2048, and x = 2048 goes on to 4096. The divisor is above zero because face()
                // gives no face otherwise.
                x = (x / fonts.m_tabStop64 + 1) * fonts.m_tabStop64;
                continue;
            }
            const size_t slot = size_t(c - Fonts::first);
            // A space moves x but adds no glyph, so a segment of only spaces and tabs makes no
            // run.
            if (c != u' ') {
                glyphs.append(segment.face->glyphs[slot]);
                positions.append(QPointF(fromFixed(x), 0));
            }
            x += segment.face->advances[slot];
        }
        if (glyphs.isEmpty())
            continue;
        Run run;
        run.glyphs.setRawFont(segment.face->raw);
        run.glyphs.setGlyphIndexes(glyphs);
        run.glyphs.setPositions(positions);
        run.colour = segment.colour;
        m_runs.push_back(std::move(run));
    }
    m_x.back() = x;
    // The text layout's width takes in how far the last glyph reaches past its advance.
    m_width64 = x;
    // A negative right bearing means that the glyph reaches past its advance: -1.5 pixels add 96,
    // while a positive bearing adds nothing. text.back() is valid here because segments exist only
    // for text that isn't empty.
    if (!segments.empty() && text.back() != u' ' && text.back() != u'\t')
        m_width64 += std::max(0, -toFixed(segments.back().face->metrics.rightBearing(text.back())));
    return true;
}

void ViewerLineLayout::layOut(const QString &text, const QList<QTextLayout::FormatRange> &formats, const Fonts &fonts)
{
    m_x.clear();
    m_runs.clear();
    m_layout = std::make_unique<QTextLayout>(text, fonts.font());
    m_layout->setTextOption(lineOption(fonts.tabStop()));
    m_layout->setFormats(formats);
    layOutLine(*m_layout);
    const QTextLine line = m_layout->lineAt(0);
    // draw() is given the baseline, but QTextLayout draws from the top of the line, so the ascent
    // is kept to convert between them.
    m_layoutAscent = line.isValid() ? line.ascent() : 0;
}

qreal ViewerLineLayout::cursorToX(qsizetype index) const
{
    index = std::clamp<qsizetype>(index, 0, m_size);
    if (!m_layout)
        return fromFixed(m_x[size_t(index)]);
    const QTextLine line = m_layout->lineAt(0);
    return line.isValid() ? line.cursorToX(int(index)) : 0;
}

// For the direct way, finds the first boundary right of x and compares x with the middle of the
// character before it. With boundaries 0, 512 and 1024, x = 4 pixels (256) gives 0 and x = 5
// pixels (320) gives 1. An x left of the text gives 0, one at or past its end gives the size.
qsizetype ViewerLineLayout::xToCursor(qreal x) const
{
    if (m_layout) {
        const QTextLine line = m_layout->lineAt(0);
        return line.isValid() ? line.xToCursor(x) : 0;
    }
    // Nearest boundary: a position is before a character while x is not right of the character's middle.
    const int at = toFixed(x);
    const auto after = std::upper_bound(m_x.begin(), m_x.end(), at);
    if (after == m_x.begin())
        return 0;
    if (after == m_x.end())
        return m_size;
    const qsizetype index = qsizetype(after - m_x.begin()) - 1;
    const int left = m_x[size_t(index)];
    const int right = *after;
    return left + (right - left) / 2 >= at ? index : index + 1;
}

qreal ViewerLineLayout::naturalWidth() const
{
    if (!m_layout)
        return fromFixed(m_width64);
    const QTextLine line = m_layout->lineAt(0);
    return line.isValid() ? line.naturalTextWidth() : 0;
}

void ViewerLineLayout::draw(QPainter &painter, QPointF origin) const
{
    if (m_layout) {
        m_layout->draw(&painter, QPointF(origin.x(), origin.y() - m_layoutAscent));
        return;
    }
    // Kept because coloured runs change the painter's pen: runs without a colour need the caller's
    // pen again, and so does the caller afterwards.
    const QPen pen = painter.pen();
    for (const Run &run : m_runs) {
        if (run.colour)
            painter.setPen(*run.colour);
        else
            painter.setPen(pen);
        painter.drawGlyphRun(origin, run.glyphs);
    }
    painter.setPen(pen);
}
