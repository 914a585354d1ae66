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
        { "file:///tmp/caf%E9", "/tmp/caf" + QString(QChar(0xDCE9)) }, // the URL's bytes, not U+FFFD
        { "file:///tmp/caf%C3%A9", "/tmp/café" },
        // No file of the literal name: a shown byte escape is that byte.
        { "/nowhere/caf\\xE9", "/nowhere/caf" + QString(QChar(0xDCE9)) },
        { "caf\\xe9/x", "/srv/data/caf" + QString(QChar(0xDCE9)) + "/x" },
        { "~/caf\\xC3\\xA9", "/home/me/café" },
        { "/nowhere/caf\\x41", "/nowhere/caf\\x41" }, // only bytes 0x80 to 0xFF are escaped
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

TEST(Address, NamesThatAreNotUtf8ResolveLocateAndCompleteByTheirBytes)
{
    VennadelTest::TempTree tree;
    const QString byte = QString(QChar(0xDCE9));
    tree.folder("caf" + byte + "/in");
    tree.file("caf\uFFFD"); // the real name that a lossy path would reach instead
    const QString home = tree.root();
    const QString folder = tree.path("caf" + byte);

    EXPECT_EQ(Address::resolve("~/caf\\xE9", "/", home), folder);
    EXPECT_EQ(Address::locate(folder), Address::Kind::Folder);
    EXPECT_EQ(Address::locate(tree.path("caf\uFFFD")), Address::Kind::File);
    EXPECT_EQ(Address::locate(tree.path("caf" + QString(QChar(0xDCEA)))), Address::Kind::Missing);

    // Offered as shown, and what is offered resolves to the folder.
    const Address::Completion completion = Address::complete("~/caf\\x", "/", false, home);
    EXPECT_EQ(completion.text, "~/caf\\xE9/");
    EXPECT_EQ(completion.names, QStringList { "caf\\xE9" });
    EXPECT_EQ(Address::resolve(completion.text, "/", home), folder);
    EXPECT_EQ(Address::complete("~/caf\\xE9/", "/", false, home).names, QStringList { "in" });
    EXPECT_EQ(Address::complete("~/ca", "/", false, home).names, (QStringList { "caf\\xE9", "caf\uFFFD" }));

    // A file whose name really is the escape text wins over the byte.
    tree.file("caf\\xE9");
    EXPECT_EQ(Address::resolve("~/caf\\xE9", "/", home), tree.path("caf\\xE9"));
    EXPECT_EQ(Address::doesNotExistMessage(folder + "/x", home), "“~/caf\\xE9/x” doesn't exist.");
}
