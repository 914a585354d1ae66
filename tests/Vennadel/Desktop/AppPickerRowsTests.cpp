/*
 * Checks the rows an application picker shows, the moves between them and the stored list of
 * recent applications. The picker tests make entries in memory, have rows built from them and
 * compare these as text. The test of recent ones needs real files, since a path is offered only
 * while its file exists, and its steps build on the list that earlier calls left.
 */
#include "Desktop/AppPickerRows.h"
#include "Desktop/RecentApps.h"

#include "Support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Path and command follow from the name, so two calls with one name give the same application. The
// tests use this to put one application in both the recent list and the list for the type.
AppEntry app(const QString &name)
{
    AppEntry entry;
    entry.name = name;
    entry.path = "/apps/" + name.toLower() + ".desktop";
    entry.exec = name.toLower();
    return entry;
}

QList<AppEntry> apps(const QStringList &names)
{
    QList<AppEntry> list;
    for (const QString &name : names)
        list << app(name);
    return list;
}

// A row as "# title" for a header, "name [n]" for an application.
QStringList shown(const QList<AppPickerRows::Row> &rows)
{
    QStringList texts;
    for (const AppPickerRows::Row &row : rows)
        texts << (row.isApp() ? row.app->name + (row.shortcut.isEmpty() ? "" : " [" + row.shortcut + "]")
                              : "# " + row.header);
    return texts;
}

} // namespace

TEST(AppPickerRows, RecentOnesComeFirstAndAreNotListedAgainUnderTheType)
{
    // The default, given first, moves to the front and isn't repeated at its old place after
    // Viewer.
    const QList<AppEntry> forType = AppPickerRows::forType(app("Editor"), apps({ "Viewer", "Editor", "Writer", "Mail", "Notes" }));
    EXPECT_EQ(shown(AppPickerRows::browse({}, forType)),
              (QStringList { "# Apps for This File", "Editor [1]", "Viewer [2]", "Writer [3]", "Mail [4]", "Notes [5]" }));
    // Writer is in both lists and appears only among the recent ones. The numbers run on across
    // the header, so Editor gets 4.
    EXPECT_EQ(shown(AppPickerRows::browse(apps({ "Paint", "Writer", "Shell" }), forType)),
              (QStringList { "# Recently Used", "Paint [1]", "Writer [2]", "Shell [3]", "# Apps for This File",
                             "Editor [4]", "Viewer [5]", "Mail [6]", "Notes [7]" }));
    // Numbers run out after nine.
    const QList<AppPickerRows::Row> many =
        AppPickerRows::browse(apps({ "A", "B", "C", "D", "E" }), apps({ "F", "G", "H", "I", "J", "K" }));
    EXPECT_EQ(shown(many).mid(10), (QStringList { "I [9]", "J", "K" }));
    // With nothing to list there is still one row, a header with a hint.
    EXPECT_EQ(shown(AppPickerRows::browse({}, {})), QStringList { "# Type to search for an app" });
}

TEST(AppPickerRows, SearchShowsAtMostFifteenUnnumberedMatches)
{
    QList<AppEntry> installed;
    // Twenty names match "tool", more than are shown. The number is padded to two digits, from
    // "Tool 00" to "Tool 19".
    for (int i = 0; i < 20; ++i)
        installed << app(QStringLiteral("Tool %1").arg(i, 2, 10, QChar('0')));
    installed << app("Editor");
    const QList<AppPickerRows::Row> rows = AppPickerRows::search(installed, "tool", {});
    EXPECT_EQ(rows.size(), 15);
    for (const AppPickerRows::Row &row : rows) {
        EXPECT_TRUE(row.isApp());
        EXPECT_TRUE(row.shortcut.isEmpty());
    }
    EXPECT_EQ(shown(AppPickerRows::search(installed, "edi", {})), QStringList { "Editor" });
    EXPECT_EQ(shown(AppPickerRows::search(installed, "zzz", {})), QStringList { "# No app found" });
}

TEST(AppPickerRows, NumbersAndMovesFindOnlyApplicationRows)
{
    // The rows are: 0 header, 1 Paint, 2 header, 3 Editor, 4 Viewer. Shortcut 2 is therefore row
    // 3.
    const QList<AppPickerRows::Row> rows = AppPickerRows::browse(apps({ "Paint" }), apps({ "Editor", "Viewer" }));
    EXPECT_EQ(AppPickerRows::numbered(rows, "2"), 3);
    // Only the exact text of a shortcut counts. "+1", "01" and "1 " could be read as the number 1
    // and still find nothing; "4" is one more than there are applications.
    for (const char *typed : { "+1", "01", "0", "4", "", "1 " })
        EXPECT_EQ(AppPickerRows::numbered(rows, typed), std::nullopt) << typed;
    // From -1, with no row chosen yet, a step forward reaches the first application. At either end
    // there is no wrapping round, only no result.
    EXPECT_EQ(AppPickerRows::next(rows, -1, 1), 1);
    EXPECT_EQ(AppPickerRows::next(rows, 1, 1), 3); // over the header
    EXPECT_EQ(AppPickerRows::next(rows, 3, -1), 1);
    EXPECT_EQ(AppPickerRows::next(rows, 1, -1), std::nullopt);
    EXPECT_EQ(AppPickerRows::next(rows, 4, 1), std::nullopt);
}

TEST(RecentApps, TheNewestComesFirstOnceAndAtMostTenThatStillExist)
{
    VennadelTest::TempTree tree;
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << tree.file(QStringLiteral("app%1.desktop").arg(i), "[Desktop Entry]\n");
    for (const QString &path : paths)
        RecentApps::add(path);
    // Of app0 to app11 the first two have dropped out; the rest is expected newest first, from
    // app11 down to app2.
    QStringList expected = paths.mid(2);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(RecentApps::all(), expected);
    RecentApps::add(paths[5]);
    EXPECT_EQ(RecentApps::all().first(), paths[5]);
    EXPECT_EQ(RecentApps::all().count(paths[5]), 1);
    EXPECT_EQ(RecentApps::all().size(), 10);
    // A removed application is not offered, and drops out of the stored list at the next choice.
    QFile::remove(paths[11]);
    EXPECT_FALSE(RecentApps::all().contains(paths[11]));
    // paths[0] had dropped out at the start, so it comes in as new and fills the place of the
    // removed one: nine are left, and ten are offered again.
    RecentApps::add(paths[0]);
    EXPECT_EQ(RecentApps::all().size(), 10);
    EXPECT_EQ(RecentApps::all().first(), paths[0]);
    EXPECT_FALSE(RecentApps::all().contains(paths[11]));
}
