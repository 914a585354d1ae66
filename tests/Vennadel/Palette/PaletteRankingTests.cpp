/*
 * Checks the order in which the command palette offers its entries. Usage is recorded against an
 * item's key at a fixed time, then the ranking is asked with or without a query and its result is
 * flattened to "section:title" lines for comparison. Without a query the used items move up into a
 * section of their own; with one, only matches stay, and usage merely decides between equals.
 */
#include "Palette/PaletteRanking.h"

#include <gtest/gtest.h>

namespace {

// A fixed time makes the weight of a use depend only on how long before it the use was recorded.
const QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

QList<PaletteItem> items()
{
    QList<PaletteItem> list;
    for (const char *title : { "New Window", "New Folder", "Close Tile", "Move to Trash", "Show Hidden Files" }) {
        PaletteItem item;
        item.section = QStringLiteral("Commands");
        item.title = QString::fromUtf8(title);
        // Usage is found by this key, so the records in the tests have to be spelled "command|"
        // followed by the title.
        item.key = QStringLiteral("command|") + item.title;
        list.append(item);
    }
    // "Close Tile" now has the word in its title and in its detail, which lets a test see that
    // such an item is listed once only.
    list[2].detail = QStringLiteral("Tile");
    return list;
}

QStringList titles(const QList<PaletteItem> &list)
{
    QStringList out;
    for (const PaletteItem &item : list)
        out.append(item.section + u':' + item.title);
    return out;
}

TEST(PaletteRanking, WithoutAQueryTheUsedItemsComeFirstByFrecencyThenTheRestInOrder)
{
    // Three days ago weighs less than a minute ago, so "Move to Trash" comes first although it was
    // recorded second. Used items leave their old section, and the other three keep their given
    // order.
    PaletteUsage usage;
    usage.record(QStringLiteral("command|Close Tile"), now.addDays(-3)); // 0.5
    usage.record(QStringLiteral("command|Move to Trash"), now.addSecs(-60)); // 4
    usage.record(QStringLiteral("command|gone"), now); // no such item: left out
    EXPECT_EQ(titles(PaletteRanking::rank(QString(), items(), usage, now, QStringLiteral("Recent"))),
              (QStringList{ "Recent:Move to Trash", "Recent:Close Tile", "Commands:New Window", "Commands:New Folder",
                            "Commands:Show Hidden Files" }));
}

TEST(PaletteRanking, AQueryKeepsTheMatchesBestFirstAndBreaksTiesByFrecency)
{
    struct Case
    {
        const char *query;
        QStringList expected;
    };
    PaletteUsage usage;
    usage.record(QStringLiteral("command|New Folder"), now);
    const QList<Case> cases = {
        { "new", { "Commands:New Folder", "Commands:New Window" } }, // equal scores but New Folder was used
        { "nwin", { "Commands:New Window" } },
        { "trash", { "Commands:Move to Trash" } },
        { "tile", { "Commands:Close Tile" } }, // by its title, never twice
        { "shf", { "Commands:Show Hidden Files" } },
        { "zzz", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(PaletteRanking::rank(QString::fromUtf8(c.query), items(), usage, now,
                                              QStringLiteral("Recent"))),
                  c.expected)
            << c.query;
}

TEST(PaletteRanking, TheDetailIsMatchedWhenTheTitleIsNot)
{
    QList<PaletteItem> list = items();
    // The query occurs in no title, so this item can be found only through its detail.
    list[0].detail = QStringLiteral("/home/me/Projects/alpha");
    const QList<PaletteItem> ranked = PaletteRanking::rank(QStringLiteral("alpha"), list, {}, now, QString());
    ASSERT_EQ(ranked.size(), 1);
    EXPECT_EQ(ranked[0].title, u"New Window");
}

} // namespace
