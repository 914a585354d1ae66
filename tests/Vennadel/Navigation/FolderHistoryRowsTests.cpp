/*
 * Checks two parts of the folder history list without showing a window: the rows built from a
 * history, and the shortcut and height rules of the list. history() makes visits with known counts
 * and times, and describe() turns the rows into short strings, so one comparison covers a row's
 * kind, text and shortcut.
 */
#include "Navigation/FolderHistoryRows.h"
#include "Navigation/PopoverList.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using Row = FolderHistoryRows::Row;

// Visit i: path /f<i>, used i times, last visited i minutes after the start: /f<n> is the most used and newest.
FolderHistory history(int count)
{
    // The start time is fixed, so nothing depends on the clock. As count and time both rise with
    // i, the two sections list the folders in the same order.
    FolderHistory h;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    for (int i = 1; i <= count; ++i)
        for (int k = 0; k < i; ++k)
            h.record(QStringLiteral("/f%1").arg(i), start.addSecs(60 * i));
    return h;
}

// Headers become "#text", folders "path shortcut" with "-" for no shortcut, and toggles "toggle n"
// with the number of hidden rows.
QStringList describe(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows) {
        switch (r.kind) {
        case Row::Kind::Header:
            out.append('#' + r.text);
            break;
        case Row::Kind::Folder:
            out.append(r.visit.path + ' ' + r.shortcut.value_or("-"));
            break;
        case Row::Kind::Toggle:
            out.append(QStringLiteral("toggle %1").arg(r.hidden));
            break;
        }
    }
    return out;
}

} // namespace

TEST(FolderHistoryRows, TenRowsPerSectionUntilExpandedWithShortcutsPerSection)
{
    const FolderHistory h = history(15);
    const QList<Row> rows = FolderHistoryRows::build(h, 50, {}, {}, {});
    const QStringList text = describe(rows);
    // Each of the two sections has a header, ten folders and a toggle, 24 rows in all. The toggle
    // hides 15 - 10 = 5, and the second section starts at index 12.
    ASSERT_EQ(rows.size(), 2 * (1 + 10 + 1));
    EXPECT_EQ(text[0], "#Most Used");
    EXPECT_EQ(text[1], "/f15 1");
    EXPECT_EQ(text[3], "/f13 3");
    EXPECT_EQ(text[11], "toggle 5");
    EXPECT_EQ(text[12], "#History");
    EXPECT_EQ(text[15], "/f13 Alt+3");
    const QList<Row> expanded = FolderHistoryRows::build(h, 50, {}, { FolderHistoryRows::Section::MostUsed }, {});
    // Index 13 is the thirteenth folder, as the header is at 0, and counting down from /f15 gives
    // /f3.
    EXPECT_EQ(describe(expanded)[13], "/f3 -"); // rows past the twelfth have no shortcut
    // An expanded section keeps its toggle, now with nothing hidden, so that it can be folded
    // again.
    EXPECT_EQ(describe(expanded)[16], "toggle 0");
}

TEST(FolderHistoryRows, TheFilterShowsEveryMatchWithoutTogglesAndTheKeepTestHidesGoneFolders)
{
    const FolderHistory h = history(15);
    const QStringList filtered = describe(FolderHistoryRows::build(h, 50, "f1", {}, {}));
    // /f1 and /f10 ... /f15 in both sections, no toggles.
    EXPECT_EQ(filtered.size(), 2 * (1 + 7));
    EXPECT_FALSE(filtered.join(' ').contains("toggle"));
    const auto keep = [](const FolderHistory::Visit &v) { return v.path != "/f15"; };
    // Shortcuts are given out after the hidden folder is dropped, so /f14 moves up to 1. Passing
    // no test, as above, keeps all folders.
    EXPECT_EQ(describe(FolderHistoryRows::build(h, 50, {}, {}, keep))[1], "/f14 1");
    // A history without visits gives no rows at all, not even headers.
    EXPECT_TRUE(FolderHistoryRows::build(FolderHistory(), 50, {}, {}, {}).isEmpty());
}

TEST(PopoverList, ShortcutsAreAloneWithAltOrWithMetaAndNothingElse)
{
    const struct
    {
        const char *key;
        int mods;
        const char *text;
        bool plain;
    } cases[] = {
        { "1", 0, "1", true },
        { "=", 0, "=", true },
        { "3", Qt::AltModifier, "Alt+3", false },
        { "0", Qt::MetaModifier, "Meta+0", false },
        { "1", Qt::AltModifier | Qt::ShiftModifier, nullptr, false },
        { "1", Qt::ControlModifier, nullptr, false },
        { "1", Qt::MetaModifier | Qt::AltModifier, nullptr, false },
        { "a", 0, nullptr, false },
        { "1", Qt::KeypadModifier, "1", true },
    };
    for (const auto &c : cases) {
        // shortcut() gets the modifiers without the keypad bit, so a 1 from the keypad arrives as
        // a bare 1.
        const auto got = PopoverList::shortcut(c.key, c.mods & ~Qt::KeypadModifier);
        // A null text in the table means that the keys are no shortcut.
        if (!c.text)
            EXPECT_FALSE(got) << c.key << " " << c.mods;
        else
            EXPECT_EQ(got, (PopoverList::Shortcut { c.text, c.plain })) << c.key;
    }
}

TEST(PopoverList, HeightStaysOnTheScreen)
{
    // The two parts add up to 350 when they fit. On a screen 900 high the result stops at 820,
    // which leaves 80 free, and with no screen height known it stops at 720.
    EXPECT_EQ(PopoverList::height(300, 50, 900), 350);
    EXPECT_EQ(PopoverList::height(3000, 50, 900), 820);
    EXPECT_EQ(PopoverList::height(3000, 50, std::nullopt), 720);
}
