/*
 * Tests the search for applications by name, the reading of installed entries from folders, and
 * the making of an argument list from an entry's Exec line. Ranking and ordering work on entries
 * made in memory, while the reading tests write desktop files into temporary trees first. Results
 * are mostly compared by name and order.
 */
#include "Base/NativePath.h"
#include "Desktop/AppSearch.h"

#include "Support/TempTree.h"

#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

AppEntry app(const QString &name, const QString &path = {})
{
    AppEntry entry;
    entry.name = name;
    entry.path = path.isEmpty() ? "/apps/" + name + ".desktop" : path;
    return entry;
}

QStringList names(const QList<AppEntry> &apps)
{
    QStringList out;
    for (const AppEntry &a : apps)
        out << a.name;
    return out;
}

} // namespace

TEST(AppSearch, RanksByStartWordInitialsAndContainment)
{
    struct Case
    {
        const char *name;
        const char *query;
        std::optional<int> tier;
    };
    // A lower tier is a better match: 0 when the name starts with the query, 1 when a later word
    // does, 2 for the initials (GNU Image Manipulation gives "gim"), 3 for text inside a word.
    // Case and accents don't count, and an empty query matches nothing.
    const Case cases[] = {
        { "Text Editor", "tex", 0 },
        { "GNU Image Manipulation", "ima", 1 },
        { "GNU Image Manipulation", "gim", 2 },
        { "Visual Studio Code", "dio", 3 },
        { "Éditeur", "edi", 0 },
        { "Files", "xyz", std::nullopt },
        { "Files", "", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppSearch::rank(c.name, c.query), c.tier) << c.name << " / " << c.query;
}

TEST(AppSearch, OrdersByTierThenRecentThenGivenOrderWithinTheLimit)
{
    const QList<AppEntry> all { app("Envision"), app("Vim"), app("Neovim Vi"), app("Vivaldi") };
    // Vim and Vivaldi both start with "vi"; Vivaldi goes first as a recent one, although it is
    // given last. Neovim Vi follows for its second word, Envision for containing the letters. The
    // recent path matches despite its trailing slash.
    const auto hits = AppSearch::search(all, "vi", { "/apps/Vivaldi.desktop/" }, 10);
    EXPECT_EQ(names(hits), (QStringList { "Vivaldi", "Vim", "Neovim Vi", "Envision" }));
    EXPECT_EQ(AppSearch::search(all, "vi", {}, 2).size(), 2);
}

TEST(AppSearch, ReadsDesktopEntriesOnceEachAndLeavesOutHiddenOnes)
{
    TempTree user;
    TempTree system;
    user.file("editor.desktop", "[Desktop Entry]\nType=Application\nName=My Editor\nExec=myedit %F\n");
    system.file("editor.desktop", "[Desktop Entry]\nType=Application\nName=System Editor\nExec=edit %F\n");
    // Neither the translation nor the Name of the action group may replace "Viewer". The expected
    // name relies on a locale that isn't German.
    system.file("viewer.desktop",
                "[Desktop Entry]\nType=Application\nName=Viewer\nName[de]=Betrachter\nExec=view %u\n"
                "MimeType=image/png;image/jpeg;\n[Desktop Action new]\nName=Other\n");
    system.file("hidden.desktop", "[Desktop Entry]\nType=Application\nName=Hidden\nNoDisplay=true\nExec=x\n");
    system.file("link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=http://example.com\n");
    // Both folders have editor.desktop; the folder given first wins, so the system's editor isn't
    // listed a second time.
    const auto apps = AppSearch::installedApplications({ user.root(), system.root() });
    ASSERT_EQ(names(apps), (QStringList { "My Editor", "Viewer" }));
    EXPECT_EQ(apps.at(1).mimeTypes, (QStringList { "image/png", "image/jpeg" }));
    EXPECT_EQ(apps.at(1).desktopId, "viewer.desktop");
}

TEST(AppSearch, ExecLinesBecomeArgumentVectorsWithoutAShell)
{
    AppEntry entry;
    entry.name = "Tool";
    entry.path = "/apps/tool.desktop";
    entry.exec = "\"/opt/my tool/bin\" --name %c %i %F";
    const QStringList files { "/tmp/a b.txt", "/tmp/$(rm -rf ~).txt" };
    // The quoted program stays one argument, %c becomes the name, %i vanishes because the entry
    // has no icon, and %F gives one argument for each file. Shell characters in a file name are
    // passed on unchanged.
    EXPECT_EQ(entry.arguments(files),
              (QStringList { "/opt/my tool/bin", "--name", "Tool", "/tmp/a b.txt", "/tmp/$(rm -rf ~).txt" }));
    entry.exec = "view --file=%f %u";
    // %f and %u take only the first file. %f is filled in within its argument, while %u gives a
    // URL, with the space as %20.
    EXPECT_EQ(entry.arguments(files), (QStringList { "view", "--file=/tmp/a b.txt", "file:///tmp/a%20b.txt" }));
}

TEST(AppSearch, AnEntryWhosePathIsNotUtf8IsReadAndOpensFilesByTheirBytes)
{
    TempTree tree;
    // The byte E9 alone is not valid UTF-8. decode() has to give a string that encode() turns back
    // into the same byte, or the file couldn't be found again.
    const QString folder = NativePath::decode("apps-\xE9");
    tree.file(folder + NativePath::decode("/viewer-\xE9.desktop"),
              "[Desktop Entry]\nType=Application\nExec=view %u %f\n");
    tree.file(folder + NativePath::decode("/viewer-\xE8.desktop"),
              "[Desktop Entry]\nType=Application\nExec=other %u\n");
    const QList<AppEntry> apps = AppSearch::installedApplications({ tree.path(folder) });
    ASSERT_EQ(apps.size(), 2);
    // Second although it was written first: E8 sorts before E9.
    const AppEntry &viewer = apps.at(1);
    EXPECT_EQ(NativePath::encode(viewer.path), NativePath::encode(tree.path(folder)) + "/viewer-\xE9.desktop");
    // Without a Name the file's name serves, with the undecodable byte spelled out as the four
    // characters \xE9.
    EXPECT_EQ(viewer.name, "viewer-\\xE9");
    EXPECT_EQ(viewer.exec, "view %u %f");
    const QString file = NativePath::decode("/tmp/caf\xE9");
    // The URL carries the raw byte as %E9, not the two bytes UTF-8 would use for the letter; %f
    // keeps the path as it is.
    EXPECT_EQ(viewer.arguments({ file }), (QStringList { "view", "file:///tmp/caf%E9", file }));
}
