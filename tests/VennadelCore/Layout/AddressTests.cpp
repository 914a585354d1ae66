#include "Layout/Address.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

TEST(Address, ResolvesTypedTextsToStandardizedPaths)
{
    const QString home = "/home/me", folder = "/srv/data";
    const std::pair<QString, std::optional<QString>> table[] = {
        { "", std::nullopt },
        { "  \t ", std::nullopt },
        { "~", "/home/me" },
        { " ~/Documents/ ", "/home/me/Documents" },
        { "/usr/../etc//", "/etc" },
        { "sub/../other", "/srv/data/other" },
        { "..", "/srv" },
        { "file:///tmp/a%20b", "/tmp/a b" },
        { "FILE://localhost/tmp", "/tmp" },
        // Nothing is expanded or opened: these are plain names in the current folder.
        { "~root", "/srv/data/~root" },
        { "$HOME/x", "/srv/data/$HOME/x" },
        { "`rm -rf ~`", "/srv/data/`rm -rf ~`" },
        { "http://example.com/x", "/srv/data/http:/example.com/x" },
        { "file://otherhost/share", "/srv/data/file:/otherhost/share" },
        { "*", "/srv/data/*" },
    };
    for (const auto &[typed, expected] : table)
        EXPECT_EQ(Address::resolve(typed, folder, home), expected) << typed.toStdString();
}

TEST(Address, LocateAndTheMissingMessage)
{
    VennadelTest::TempTree tree;
    tree.file("f.txt");
    tree.folder("d");
    EXPECT_EQ(Address::locate(tree.path("f.txt")), Address::Kind::File);
    EXPECT_EQ(Address::locate(tree.path("d")), Address::Kind::Folder);
    EXPECT_EQ(Address::locate(tree.path("nope")), Address::Kind::Missing);
    EXPECT_EQ(Address::doesNotExistMessage(" /home/me/x ", "/home/me"), "“~/x” doesn't exist.");
    EXPECT_EQ(Address::abbreviated("/home/meat", "/home/me"), "/home/meat");
    EXPECT_EQ(Address::abbreviated("/home/me", "/home/me"), "~");
}

TEST(Address, CompletesFromTheTypedFolder)
{
    VennadelTest::TempTree tree;
    tree.folder("Docs");
    tree.folder("Documents");
    tree.folder("Music");
    tree.file("music.txt");
    tree.file("file10");
    tree.file("file2");
    tree.folder(".config");
    tree.file("only-file.md");
    tree.folder("Solo/inner");
    const QString home = tree.root(), here = tree.root() + "/Solo";

    using C = Address::Completion;
    const std::pair<QString, C> table[] = {
        { "~/Doc", C { "~/Doc", { "Docs", "Documents" } } },
        { "~/docu", C { "~/Documents/", { "Documents" } } },
        { "~/mus", C { "~/Music", { "Music", "music.txt" } } },
        { "~/fi", C { "~/file", { "file2", "file10" } } },
        { "~/only", C { "~/only-file.md", { "only-file.md" } } },
        { "~/.co", C { "~/.config/", { ".config" } } },
        { "~/zzz", C { "~/zzz", {} } },
        { "~/nowhere/x", C { "~/nowhere/x", {} } },
        { "in", C { "inner/", { "inner" } } },
        { "../So", C { "../Solo/", { "Solo" } } },
        { home + "/Solo/", C { home + "/Solo/inner/", { "inner" } } },
    };
    for (const auto &[typed, expected] : table) {
        const auto completion = Address::complete(typed, here, false, home);
        EXPECT_EQ(completion.text, expected.text) << typed.toStdString();
        EXPECT_EQ(completion.names, expected.names) << typed.toStdString();
    }

    // Hidden names only when asked for or typed.
    const auto all = Address::complete("~/", here, false, home);
    EXPECT_FALSE(all.names.contains(".config"));
    EXPECT_TRUE(Address::complete("~/", here, true, home).names.contains(".config"));
}
