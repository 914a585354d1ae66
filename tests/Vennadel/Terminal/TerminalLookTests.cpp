/*
 * Checks how a terminal's look is decided: which font families are taken, which colours come from
 * a theme and which from the desktop, and whether a glyph is painted whole. The font and colour
 * tests call TerminalFont and TerminalColors directly with prepared lists, settings and themes, so
 * they start no shell. The last test goes the whole way: a script prints into a shown view, the
 * viewport is grabbed as an image, and pixels of one cell are counted.
 */
#include "TerminalTestSupport.h"

#include "Config/HexColor.h"
#include "Config/Theme.h"
#include "Config/VennadelConfig.h"
#include "Terminal/TerminalColors.h"
#include "Terminal/TerminalFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an invalid QColor. That never equals a valid colour, so a broken
// theme value makes a comparison fail instead of passing as black.
QColor hex(const QString &text)
{
    const auto parsed = HexColor::parse(text);
    return parsed ? QColor::fromRgbF(float(parsed->red), float(parsed->green), float(parsed->blue)) : QColor();
}

} // namespace

// The order of the list does not decide: in the first case the Mono member wins although the plain
// one stands before it. A Propo family is passed over even when it is the sole candidate, and
// "Mono" alone is not enough, as DejaVu Sans Mono shows. Case is ignored in the match, but the
// name comes back as it was spelled in the list.
TEST(TerminalFont, NerdFontIsTheMonoMemberElseOneThatIsNotProportional)
{
    struct Case
    {
        QStringList families;
        std::optional<QString> chosen;
    };
    const QList<Case> cases = {
        {{"DejaVu Sans", "Hack Nerd Font", "Hack Nerd Font Mono", "Hack Nerd Font Propo"}, "Hack Nerd Font Mono"},
        {{"Hack Nerd Font Propo"}, std::nullopt},
        {{"Hack Nerd Font Propo", "Hack Nerd Font"}, "Hack Nerd Font"},
        {{"hack nerd font"}, "hack nerd font"},
        {{"DejaVu Sans Mono"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case &test : cases)
        EXPECT_EQ(TerminalFont::chooseNerdFamily(test.families), test.chosen) << test.families.join(", ").toStdString();
}

// The name alone decides: "nerd" in lower case is enough, and so is the short form "NF".
TEST(TerminalFont, NerdFontsGetNoFallbackOfTheirOwn)
{
    EXPECT_TRUE(TerminalFont::isNerdFont(QStringLiteral("JetBrainsMono nerd")));
    EXPECT_TRUE(TerminalFont::isNerdFont(QStringLiteral("Hack NF")));
    EXPECT_FALSE(TerminalFont::isNerdFont(QStringLiteral("DejaVu Sans Mono")));
    QFont nerd(QStringLiteral("Hack Nerd Font Mono"));
    // A font that has the icons itself keeps its family list, even when another Nerd Font is
    // offered.
    EXPECT_EQ(TerminalFont::withIconFallback(nerd, QStringLiteral("Other Nerd Font")).families(), nerd.families());
    QFont plain(QStringLiteral("DejaVu Sans Mono"));
    // The icon font must come second: Qt goes through the families in order, so ordinary text
    // keeps the plain font and the second one serves for glyphs the first lacks.
    EXPECT_EQ(TerminalFont::withIconFallback(plain, QStringLiteral("Hack Nerd Font Mono")).families(),
              (QStringList{"DejaVu Sans Mono", "Hack Nerd Font Mono"}));
    EXPECT_EQ(TerminalFont::withIconFallback(plain, std::nullopt).families(), plain.families());
}

TEST(TerminalFont, ConfiguredFamilyAndSizeElseTheDesktopsMonospaceFont)
{
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    VennadelConfig config;
    EXPECT_EQ(TerminalFont::font(config).family(), desktop.family());

    // The size counts without a configured family: the desktop's font is then used at 15 points.
    config.terminalFontSize = 15;
    EXPECT_EQ(TerminalFont::font(config).pointSizeF(), 15);

    // A family that is not installed falls through to the desktop's font, not to some other font.
    config.terminalFont = QStringLiteral("No Such Family 4711");
    EXPECT_EQ(TerminalFont::font(config).family(), desktop.family());

    const QStringList families = QFontDatabase::families();
    if (families.isEmpty())
        GTEST_SKIP() << "no fonts installed";
    // The upper-case name shows that the lookup ignores case and that the result carries the
    // installed spelling. A size of 0 counts as not set and gives 12 points.
    config.terminalFont = families.first().toUpper();
    config.terminalFontSize = 0;
    const QFont chosen = TerminalFont::font(config);
    EXPECT_EQ(chosen.family(), families.first());
    EXPECT_EQ(chosen.pointSizeF(), 12);
}

TEST(TerminalColors, ThemeFieldsApplyOneByOneWithTheDesktopsColoursBehind)
{
    const QPalette palette = QApplication::palette();
    Theme theme = Theme::all().first();
    // One unusable field must not cost the rest of the theme: the foreground alone falls back to
    // the palette's text colour.
    theme.foreground = QStringLiteral("not a colour");
    const TerminalColors colors = TerminalColors::make(theme, palette);
    EXPECT_EQ(colors.foreground, palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(colors.background, hex(theme.background));
    EXPECT_EQ(colors.cursor, hex(theme.cursor));
    EXPECT_EQ(colors.selection, hex(theme.selection));
    // This must stop the test on failure, since the loop below dereferences the optional.
    ASSERT_TRUE(colors.ansi);
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ((*colors.ansi)[size_t(index)], hex(theme.ansi[index]));
    EXPECT_FALSE(colors.defaultAnsi);
}

// Entries are counted after the unparsable ones are dropped: 16 less one is 15 and gives no
// palette, 16 and a bad one is still 16 and gives one, 16 and a good one is 17 and gives none.
TEST(TerminalColors, AnsiColoursOnlyWhenExactlySixteenParse)
{
    const QPalette palette = QApplication::palette();
    Theme theme = Theme::all().first();
    Theme fifteen = theme;
    fifteen.ansi.removeLast();
    EXPECT_FALSE(TerminalColors::make(fifteen, palette).ansi);
    Theme oneBad = theme;
    oneBad.ansi.append(QStringLiteral("#zzzzzz")); // 16 good ones and one that is dropped
    EXPECT_TRUE(TerminalColors::make(oneBad, palette).ansi);
    Theme seventeen = theme;
    seventeen.ansi.append(QStringLiteral("#000000"));
    EXPECT_FALSE(TerminalColors::make(seventeen, palette).ansi);
}

TEST(TerminalColors, WithoutAThemeTheDesktopsTextColoursAndTheTerminalsOwnPalette)
{
    const QPalette palette = QApplication::palette();
    const TerminalColors colors = TerminalColors::make(std::nullopt, palette);
    EXPECT_EQ(colors.foreground, palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(colors.background, palette.color(QPalette::Active, QPalette::Base));
    // Cursor and selection stay unset here instead of taking a palette colour, and defaultAnsi
    // tells the view to use its own sixteen colours.
    EXPECT_FALSE(colors.cursor);
    EXPECT_FALSE(colors.selection);
    EXPECT_FALSE(colors.ansi);
    EXPECT_TRUE(colors.defaultAnsi);
}

// An underscore sits low in its cell, in some fonts and sizes lower than the font's descent: it stays in its own
// row, and a row with a background colour below it does not cover it (vim's status line under "pid_t").
TEST(TerminalLook, TheUnderscoreStaysVisibleAboveARowWithABackgroundColour)
{
    const QString family = QStringLiteral("DejaVu Sans Mono");
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    // Descent and cell height round differently at each size, so a clipped underscore may show at
    // one size and not at the next.
    for (const qreal size : {8.0, 9.0, 11.0, 17.0, 21.0}) {
        // The second row gets a blue background, and the erase to the end of the line carries it
        // across the full width. The cursor is hidden so that it cannot add ink of its own.
        auto view = TerminalTest::runScript(QStringLiteral("printf 'pid_t\\n\\033[44mstatus line\\033[K\\033[0m\\033[?25l'"));
        QFont font(family);
        font.setPointSizeF(size);
        view->setFont(font);
        ASSERT_TRUE(TerminalTest::waitFinished(*view));
        ASSERT_EQ(view->lineText(0), QStringLiteral("pid_t"));
        const QColor background = view->colors().background;
        const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Read after the font was set and the script ended, so that the cell size matches the
        // grabbed image.
        const QSizeF cell = view->cellSize();
        // The ink of the underscore's cell, within the first row.
        int ink = 0;
        // The underscore is the fourth character, so its cell runs from 3 to 4 cell widths. With a
        // cell 10 pixels wide, x goes from 31 to 38: a pixel is left out at either side to keep
        // the neighbours' ink out of the count.
        for (int y = 0; y < int(cell.height()); ++y)
            for (int x = int(cell.width() * 3) + 1; x < int(cell.width() * 4) - 1; ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // The differences of the three channels are added up, 765 at most, and a pixel
                // counts as ink above 150. Faint smoothing at the edges of a glyph is thus left
                // out.
                ink += qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                        + qAbs(pixel.blue() - background.blue()) > 150 ? 1 : 0;
            }
        // An underscore spans most of its cell, so at least half the cell width must be inked: 5
        // pixels in a cell 10 wide.
        EXPECT_GE(ink, int(cell.width() / 2)) << size << " pt, cell " << cell.width() << "x" << cell.height();
    }
}
