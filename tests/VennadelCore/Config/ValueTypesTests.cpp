/*
 * Checks the small value types behind the settings: colour text, built-in themes, file sizes,
 * permission letters, panel columns and panel views. Each test feeds literal input to static or
 * free functions and compares the result with literal text or numbers, so the tests share no state
 * and can run in any order. Size tests pass a QLocale explicitly, which keeps the expected
 * separators independent of the machine's locale.
 */
#include "Config/HexColor.h"
#include "Config/PanelColumn.h"
#include "Config/PanelView.h"
#include "Config/Permissions.h"
#include "Config/SizeFormat.h"
#include "Config/Theme.h"

#include <gtest/gtest.h>

TEST(HexColor, ReadsSixAndEightDigitsOnly)
{
    // Surrounding blanks and the newline are trimmed. Each digit pair becomes a fraction of 255,
    // so 89 gives 137 / 255, and six digits leave alpha at 1.
    const auto blue = HexColor::parse(QStringLiteral("  #89b4fa\n"));
    ASSERT_TRUE(blue);
    EXPECT_DOUBLE_EQ(blue->red, 0x89 / 255.0);
    EXPECT_DOUBLE_EQ(blue->green, 0xb4 / 255.0);
    EXPECT_DOUBLE_EQ(blue->blue, 0xfa / 255.0);
    EXPECT_DOUBLE_EQ(blue->alpha, 1.0);
    // The hash is optional and upper case is accepted. The last pair is alpha: 80 is 128, and
    // name() writes it back in lower case with the hash.
    const auto translucent = HexColor::parse(QStringLiteral("FF000080"));
    ASSERT_TRUE(translucent);
    EXPECT_DOUBLE_EQ(translucent->alpha, 128 / 255.0);
    EXPECT_EQ(translucent->name(), QStringLiteral("#ff000080"));
    // Wrong lengths (0, 3, 5 and 7 digits), a doubled hash, a non-hex letter, a sign and an inner
    // blank. The sign matters because a general number parser could accept it.
    for (const char *bad : { "", "#", "#fff", "#89b4f", "#89b4fa0", "##89b4fa", "#89b4fg", "+89b4fa", "#89 b4fa" })
        EXPECT_FALSE(HexColor::parse(QString::fromUtf8(bad))) << bad;
}

TEST(Theme, BuiltInThemesInOrderAndLookupByLowerCasedName)
{
    QStringList names;
    for (const Theme &theme : Theme::all()) {
        names.append(theme.name);
        EXPECT_EQ(theme.ansi.size(), 16) << theme.name.toStdString();
        for (const QString &color :
             QStringList { theme.background, theme.surface, theme.foreground, theme.secondary, theme.tertiary,
                           theme.accent, theme.inactiveBorder, theme.selection, theme.marked, theme.cursor }
                 + theme.ansi)
            EXPECT_TRUE(HexColor::parse(color)) << theme.name.toStdString() << " " << color.toStdString();
    }
    EXPECT_EQ(names, (QStringList { "catppuccin-mocha", "catppuccin-latte", "nord", "dracula" }));
    // The name is lower-cased before the lookup, so "Nord" finds "nord".
    EXPECT_EQ(Theme::named(QStringLiteral("Nord"))->title, QStringLiteral("Nord"));
    EXPECT_FALSE(Theme::named(QStringLiteral("catppuccin-latte"))->isDark);
    EXPECT_FALSE(Theme::named(QStringLiteral("none")));
    EXPECT_FALSE(Theme::named(QString()));
    EXPECT_FALSE(Theme::named(QStringLiteral("solarized")));
}

TEST(SizeFormat, ExactGroupsDigitsAndShortUsesDecimalUnits)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(sizeFormatString(SizeFormat::Exact, 4831207424, c), QStringLiteral("4,831,207,424"));
    EXPECT_EQ(sizeFormatString(SizeFormat::Exact, 0, c), QStringLiteral("0"));
    EXPECT_EQ(sizeFormatString(SizeFormat::Exact, 1234567, QLocale(QLocale::German)), QStringLiteral("1.234.567"));
    struct Case
    {
        qint64 bytes;
        const char *text;
    };
    // KB is rounded to whole numbers, MB to one decimal and GB upwards to two, with trailing zeros
    // dropped. 1499 gives 1 KB and 1500 gives 2 KB. 999500 would round to 1000 KB, so it moves up
    // to 1 MB.
    const Case cases[] = {
        { 0, "Zero bytes" },       { 1, "1 byte" },
        { 999, "999 bytes" },      { 1000, "1 KB" },
        { 1499, "1 KB" },          { 1500, "2 KB" },
        { 999499, "999 KB" },      { 999500, "1 MB" },
        { 1234567, "1.2 MB" },     { 2000000, "2 MB" },
        { 4831207424, "4.83 GB" }, { 1000000000000, "1 TB" },
        { -1500, "-2 KB" },        { std::numeric_limits<qint64>::max(), "9.22 EB" },
    };
    for (const Case &k : cases)
        EXPECT_EQ(sizeFormatString(SizeFormat::Short, k.bytes, c), QString::fromUtf8(k.text)) << k.bytes;
    EXPECT_EQ(sizeFormatString(SizeFormat::Short, 1234567, QLocale(QLocale::German)), QStringLiteral("1,2 MB"));
    // The smallest qint64 has no positive counterpart, so negating it would overflow. Some text
    // must still come back.
    EXPECT_FALSE(sizeFormatString(SizeFormat::Short, std::numeric_limits<qint64>::min(), c).isEmpty());
}

TEST(Permissions, NineLettersWithSpecialBits)
{
    EXPECT_EQ(Permissions::string(0755), QStringLiteral("rwxr-xr-x"));
    EXPECT_EQ(Permissions::string(0640), QStringLiteral("rw-r-----"));
    EXPECT_EQ(Permissions::string(0), QStringLiteral("---------"));
    // A special bit replaces the x of its group: lower case when execute is also set, upper case
    // when it is not, as in 04755 against 04644.
    EXPECT_EQ(Permissions::string(04755), QStringLiteral("rwsr-xr-x"));
    EXPECT_EQ(Permissions::string(04644), QStringLiteral("rwSr--r--"));
    EXPECT_EQ(Permissions::string(02750), QStringLiteral("rwxr-s---"));
    EXPECT_EQ(Permissions::string(02740), QStringLiteral("rwxr-S---"));
    EXPECT_EQ(Permissions::string(01777), QStringLiteral("rwxrwxrwt"));
    EXPECT_EQ(Permissions::string(01776), QStringLiteral("rwxrwxrwT"));
}

TEST(PanelColumnAndView, RawValuesAndThumbnailChoice)
{
    for (PanelColumn column : allPanelColumns())
        EXPECT_EQ(panelColumnFromRawValue(rawValue(column)), column);
    // Raw values are matched with their case.
    EXPECT_FALSE(panelColumnFromRawValue(QStringLiteral("Size")));
    EXPECT_EQ(defaultPanelColumns(), (QList<PanelColumn> { PanelColumn::Size, PanelColumn::Modified }));

    const QStringList pictures { "a.JPG", "b.png", "c.mp4", "d.gif" };
    EXPECT_TRUE(panelViewShowsThumbnails(PanelView::Automatic, pictures));
    // Four of eight names are enough, while the next check has four of nine, less than half, and
    // fails.
    EXPECT_TRUE(panelViewShowsThumbnails(PanelView::Automatic, pictures + QStringList { "x.txt", "y.c", "z.h", "w" }));
    EXPECT_FALSE(
        panelViewShowsThumbnails(PanelView::Automatic, pictures + QStringList { "x.txt", "y.c", "z.h", "w", "v" }));
    // All three are pictures, yet three files are too few for the automatic choice.
    EXPECT_FALSE(panelViewShowsThumbnails(PanelView::Automatic, QStringList { "a.jpg", "b.jpg", "c.jpg" }));
    EXPECT_FALSE(panelViewShowsThumbnails(PanelView::Detailed, pictures));
    EXPECT_FALSE(panelViewShowsThumbnails(PanelView::Brief, pictures));
    EXPECT_TRUE(panelViewShowsThumbnails(PanelView::Thumbnails, {}));
}
