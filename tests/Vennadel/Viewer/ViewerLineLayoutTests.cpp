/*
 * Compares the two ways in which a line can be laid out: glyphs placed directly, or a full text
 * layout. Plain ASCII lines with simple formats have to take the direct way and give the same
 * cursor positions, widths, hit tests and pixels as the text layout forced on the same line. Other
 * characters, richer formats and fonts with shaping have to fall back to the text layout. Both
 * tests build the fonts once per font, together with a tab stop, and share them between lines.
 */
#include "Viewer/ViewerLineLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Turning shaping off is what allows the direct way; with the default strategy even an ASCII line
// is laid out.
QFont viewerFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

qreal tabStopOf(const QFont &font)
{
    return 4 * QFontMetricsF(font).horizontalAdvance(u'x');
}

QTextCharFormat colour(const char *name, bool demiBold = false)
{
    QTextCharFormat format;
    format.setForeground(QColor(QString::fromLatin1(name)));
    if (demiBold)
        format.setFontWeight(QFont::DemiBold);
    return format;
}

// Draws a line on white, in a fixed pen colour for text without a format. The baseline comes from
// the fixed-pitch font even when the line uses another one, which does no harm as both lines of a
// comparison are drawn at the same place.
QImage drawn(const ViewerLineLayout &line, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without the fill two equal drawings could differ.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(20, 20, 20));
    // A baseline between pixels, as the viewer's rows have.
    line.draw(painter, QPointF(3, 1.5 + QFontMetricsF(QFontDatabase::systemFont(QFontDatabase::FixedFont)).ascent()));
    return image;
}

struct Case
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

QList<Case> asciiCases()
{
    // Tab stops are four "x" apart. In a fixed-pitch font "abc\tx" puts the x at column 4, while
    // "abcd\tx" puts it at column 8. Format ranges are start and length: { 24, 5 } colours "ERROR"
    // right after the 23 characters of the time and a space.
    return {
        { QString(), {} },
        { QStringLiteral("plain text, with punctuation: {}[]()<>!?~`'\"\\|@#$%^&*_+-=/;."), {} },
        { QStringLiteral("\tlead\tand\t\tinner tabs\tat\tstops"), {} },
        { QStringLiteral("abc\tx"), {} },
        { QStringLiteral("abcd\tx"), {} }, // a tab right at a stop goes a whole stop on
        { QStringLiteral("trailing spaces   "), {} },
        { QStringLiteral("trailing tab\t"), {} },
        { QStringLiteral("   \t  "), {} },
        { QStringLiteral("2024-05-01 12:00:00.000 ERROR [worker-7] dvv1968an5t 8zp8pcj190"),
          { { 0, 23, colour("#808080") }, { 24, 5, colour("#c41a16", true) } } },
        { QStringLiteral("int main() {\treturn \"a\\tb\"; } // done"),
          { { 0, 3, colour("#d6246e", true) },
            { 13, 6, colour("#d6246e", true) },
            { 20, 6, colour("#c41a16") },
            { 30, 7, colour("#888888") } } },
        { QStringLiteral("WARN\tgap between tokens"), { { 0, 4, colour("#b86200") }, { 5, 3, colour("#0b63c4") } } },
    };
}

} // namespace

TEST(ViewerLineLayout, AsciiLinesArePlacedDirectlyWhereTheTextLayoutPutsThem)
{
    // The viewer's fixed-pitch font, and a proportional one with kerning pairs.
    QFont proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    proportional.setStyleStrategy(QFont::PreferNoShaping);
    // Guards the test itself: if the system's general font were fixed-pitch too, the second round
    // would add nothing.
    ASSERT_NE(QFontMetricsF(proportional).horizontalAdvance(u'i'), QFontMetricsF(proportional).horizontalAdvance(u'W'));
    for (const QFont &font : { viewerFont(), proportional }) {
        const ViewerLineLayout::Fonts fonts(font, tabStopOf(font));
        QList<Case> cases = asciiCases();
        // Last glyphs that reach past their advance, in both weights.
        cases.append({ QStringLiteral("AVAVToTaWA LTA"), { { 2, 3, colour("#0b63c4", true) } } });
        cases.append({ QStringLiteral("under_"), {} });
        cases.append({ QStringLiteral("bold W"), { { 5, 1, colour("#c41a16", true) } } });
        cases.append({ QStringLiteral("slash/  "), {} });
        for (const Case &c : cases) {
            const ViewerLineLayout direct(c.text, c.formats, fonts);
            const ViewerLineLayout layout(c.text, c.formats, fonts, ViewerLineLayout::Way::TextLayout);
            const std::string name = c.text.toStdString();
            ASSERT_TRUE(direct.isDirect()) << name;
            ASSERT_FALSE(layout.isDirect()) << name;
            // Includes the position after the last character, so the empty line is checked as
            // well. The comparison is exact, without a tolerance.
            for (qsizetype i = 0; i <= c.text.size(); ++i)
                ASSERT_EQ(direct.cursorToX(i), layout.cursorToX(i)) << name << " at " << i;
            EXPECT_EQ(direct.naturalWidth(), layout.naturalWidth()) << name;
            const qreal end = layout.cursorToX(c.text.size());
            // Starts left of the line and ends well past it, so positions outside the text are
            // compared too. Steps of a quarter add up exactly in binary, so no rounding error
            // builds up.
            for (qreal x = -4; x < end + 20; x += 0.25)
                ASSERT_EQ(direct.xToCursor(x), layout.xToCursor(x)) << name << " at x " << x;
            // The extra width leaves room for the 3 pixels on the left and for a last glyph that
            // reaches past its advance.
            const QSize size(int(end) + 20, QFontMetricsF(font).height() + 6);
            EXPECT_EQ(drawn(direct, size), drawn(layout, size)) << name << ": the same pixels";
        }
    }
}

TEST(ViewerLineLayout, OtherLinesAndFormatsTakeTheTextLayout)
{
    const QFont font = viewerFont();
    const ViewerLineLayout::Fonts fonts(font, tabStopOf(font));
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat underline = colour("#0b63c4");
    underline.setFontUnderline(true);
    // Each case has one reason to be refused: a character outside printable ASCII other than a
    // tab, an italic or underlined format, or ranges that overlap, here in characters 4 to 7.
    const Case cases[] = {
        { QStringLiteral("ünïcode wörd"), {} },
        { QStringLiteral("wide \u6f22\u5b57 text"), {} },
        { QStringLiteral("combining e\u0301"), {} },
        { QStringLiteral("\u05e9\u05dc\u05d5\u05dd right to left"), {} },
        { QStringLiteral("lone\rcarriage return"), {} },
        { QStringLiteral("control \x01 character"), {} },
        { QStringLiteral("delete \x7f character"), {} },
        { QStringLiteral("an italic token"), { { 3, 6, italic } } },
        { QStringLiteral("an underlined token"), { { 3, 10, underline } } },
        { QStringLiteral("overlapping tokens"), { { 0, 8, colour("#ff0000") }, { 4, 8, colour("#00ff00") } } },
    };
    for (const Case &c : cases) {
        const ViewerLineLayout line(c.text, c.formats, fonts);
        EXPECT_FALSE(line.isDirect()) << c.text.toStdString();
        EXPECT_GT(line.naturalWidth(), 0) << c.text.toStdString();
        // Only a difference is asked for, as in right-to-left text the end can lie left of the
        // start.
        EXPECT_NE(line.cursorToX(c.text.size()), line.cursorToX(0)) << c.text.toStdString();
    }
    // A font that shapes its text (kerning, ligatures) lays out every line.
    QFont shaping = font;
    shaping.setStyleStrategy(QFont::PreferDefault);
    const ViewerLineLayout::Fonts shapingFonts(shaping, tabStopOf(shaping));
    EXPECT_FALSE(ViewerLineLayout(QStringLiteral("a -> b"), {}, shapingFonts).isDirect());
}
