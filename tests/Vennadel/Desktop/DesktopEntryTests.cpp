/*
 * Tests the reading of the desktop entry format and the making of an application from it. Text is
 * parsed into groups of raw keys first; strings, lists, booleans and translations are worked out
 * from those when asked for. The strict parser refuses a broken file and says where it breaks, the
 * lenient one keeps what it can for MIME lists. The last test turns parsed entries into
 * applications and checks which are listed and which can be started.
 */
#include "Desktop/AppEntry.h"
#include "Desktop/DesktopEntry.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

TEST(DesktopEntry, LocaleKeysAreLookedUpFromTheMostSpecificToThePlainKey)
{
    const Result<DesktopEntry> entry = DesktopEntry::parse("[Desktop Entry]\n"
                                                           "Name=Files\n"
                                                           "Name[de]=Dateien\n"
                                                           "Name[de_AT]=Dateien in Österreich\n"
                                                           "Name[sr@latin]=Datoteke\n"
                                                           "Name[sr_RS@latin]=Datoteke u Srbiji\n"
                                                           "Name[fr]=\n"
                                                           "Keywords=file;folder;\n"
                                                           "Keywords[de]=Datei;Ordner;\n");
    // An ASSERT, since the checks below reach into the result and must not run on a failed parse.
    ASSERT_TRUE(entry);
    // The encoding is dropped and the rest is tried from long to short. de_AT.UTF-8@euro has no
    // key with its modifier and ends at Name[de_AT]; sr_RS ends at the plain name, because keys
    // with @latin serve only locales that carry that modifier.
    const struct
    {
        const char *locale;
        QString name;
    } cases[] = {
        { "de_DE.UTF-8", "Dateien" },
        { "de_AT", "Dateien in Österreich" },
        { "de_AT.UTF-8@euro", "Dateien in Österreich" },
        { "de", "Dateien" },
        { "sr_RS@latin", "Datoteke u Srbiji" },
        { "sr_ME@latin", "Datoteke" }, // lang@MODIFIER before lang
        { "sr_RS", "Files" },
        { "fr_FR", "Files" }, // an empty translation is none
        { "C", "Files" },
        { "", "Files" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(entry->localeString("Name", c.locale), c.name) << c.locale;
    // Lists fall back in the same way as strings: de_CH has no key of its own and takes the one
    // for de, ru_RU takes the plain one.
    EXPECT_EQ(entry->localeList("Keywords", "de_CH"), (QStringList { "Datei", "Ordner" }));
    EXPECT_EQ(entry->localeList("Keywords", "ru_RU"), (QStringList { "file", "folder" }));
    // Country without modifier comes before modifier without country, and the plain key is the
    // last resort.
    EXPECT_EQ(DesktopEntry::localeKeys("Name", "sr_RS.UTF-8@latin"),
              (QStringList { "Name[sr_RS@latin]", "Name[sr_RS]", "Name[sr@latin]", "Name[sr]", "Name" }));
}

TEST(DesktopEntry, EscapesListsAndBooleansReadAsTheFormatWritesThem)
{
    // Each raw value is read once as a string and once as a list. The two differ at "\;", which is
    // an escape only in a list, where it keeps the semicolon inside an item. Empty items vanish,
    // so a closing semicolon adds none. The raw literals hold real backslashes, the plain ones
    // real line breaks and tabs.
    const struct
    {
        QString raw;
        QString string;
        QStringList list;
    } cases[] = {
        { R"(a\sb)", "a b", { "a b" } },
        { R"(line\nnext\ttab\rret)", "line\nnext\ttab\rret", { "line\nnext\ttab\rret" } },
        { R"(back\\slash)", R"(back\slash)", { R"(back\slash)" } },
        { R"(a;b;c;)", "a;b;c;", { "a", "b", "c" } },
        { R"(a;b)", "a;b", { "a", "b" } },
        { R"(one\;two;three)", R"(one\;two;three)", { "one;two", "three" } },
        { R"(;;a;;)", ";;a;;", { "a" } },
        // An unknown escape stays as it is written (the Exec quoting reads it after).
        { R"(say \"hi\" \$HOME)", R"(say \"hi\" \$HOME)", { R"(say \"hi\" \$HOME)" } },
        { R"(trailing\)", R"(trailing\)", { R"(trailing\)" } },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DesktopEntry::unescape(c.raw), c.string) << c.raw.toStdString();
        EXPECT_EQ(DesktopEntry::splitList(c.raw), c.list) << c.raw.toStdString();
    }

    const Result<DesktopEntry> entry = DesktopEntry::parse("# a comment first\r\n"
                                                           "[Desktop Entry]\r\n"
                                                           "  Terminal = true  \r\n"
                                                           "NoDisplay=false\n"
                                                           "Hidden=1\n"
                                                           "Name=First\n"
                                                           "Name=Second\n"
                                                           "Comment=  spaced\\s\n"
                                                           "\n"
                                                           "[Desktop Action new]\n"
                                                           "Name=New Window\n"
                                                           "[Desktop Entry]\n"
                                                           "Exec=ignored\n");
    // The text above mixes both kinds of line ending and puts spaces around a key and its value;
    // neither may end up in what is read.
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->boolean("Terminal"));
    EXPECT_FALSE(entry->boolean("NoDisplay"));
    // The older spelling 1 counts as true, and below a missing key counts as false.
    EXPECT_TRUE(entry->boolean("Hidden"));
    EXPECT_FALSE(entry->boolean("StartupNotify"));
    EXPECT_EQ(entry->string("Name"), "First"); // of a key given twice, the first stays
    // Spaces around a value are trimmed before escapes are resolved, so the one written as \s
    // survives at the end.
    EXPECT_EQ(entry->string("Comment"), "spaced ");
    // Groups are in the order of the file, and the repeated one is named once.
    EXPECT_EQ(entry->groups(), (QStringList { "Desktop Entry", "Desktop Action new" }));
    EXPECT_EQ(entry->string("Name", "Desktop Action new"), "New Window");
    EXPECT_FALSE(entry->rawValue("Exec")); // a repeated group adds nothing
}

TEST(DesktopEntry, ABrokenFileIsRefusedWithWhereItBreaksAndTheListsAreReadAsFarAsTheyGo)
{
    const struct
    {
        QByteArray contents;
        QString problem; // empty: read
    } cases[] = {
        { "[Desktop Entry]\nName=Ok\n", "" },
        { "", "it doesn't begin with the group [Desktop Entry]" },
        { "# only a comment\n", "it doesn't begin with the group [Desktop Entry]" },
        { "Name=Before\n[Desktop Entry]\n", "it doesn't begin with the group [Desktop Entry]" },
        { "[Desktop Action x]\nName=x\n[Desktop Entry]\nName=y\n", "it doesn't begin with the group [Desktop Entry]" },
        { "[Desktop Entry]\nName=Ok\nthis is no key\n", "line 3 is neither a group, a key nor a comment" },
        { "[Desktop Entry]\n=value\n", "line 2 is neither a group, a key nor a comment" },
        { "[Desktop Entry]\nNa me=x\n", "line 2 is neither a group, a key nor a comment" },
        { "[Desktop Entry]\nName[de=x\n", "line 2 is neither a group, a key nor a comment" },
        { "[Desktop Entry]\n[Broken\n", "line 2 is not a valid group header" },
        { "[Desktop Entry]\n[]\n", "line 2 is not a valid group header" },
    };
    for (const auto &c : cases) {
        const Result<DesktopEntry> parsed = DesktopEntry::parse(c.contents);
        // A successful parse is turned into an empty text, so one comparison covers both outcomes
        // and shows the unexpected message.
        EXPECT_EQ(parsed ? QString() : parsed.error().text(), c.problem) << c.contents.constData();
    }

    TempTree tree;
    const QString broken = tree.file("broken.desktop", "[Desktop Entry]\nExec=run\ngarbage\n");
    const Result<AppEntry> read = AppEntry::read(broken);
    ASSERT_FALSE(read);
    // The parser knows only the line; reading from a file puts the path in front, so the user can
    // tell which entry is meant.
    EXPECT_EQ(read.error().text(),
              "“" + broken + "” isn't a valid desktop entry: line 3 is neither a group, a key nor a comment.");
    EXPECT_FALSE(AppEntry::read(tree.path("missing.desktop")));
    EXPECT_FALSE(AppEntry::read(tree.folder("folder.desktop")));
    // The content is a valid header and one comment of 2 MiB (1 << 21 bytes), so nothing but its
    // size can be the reason for the refusal.
    EXPECT_FALSE(AppEntry::read(tree.file("big.desktop", "[Desktop Entry]\n" + QByteArray(1 << 21, '#'))));

    // A MIME list with the faults other programs leave in them: what can be read is.
    const DesktopEntry list = DesktopEntry::parseLeniently("garbage before any group\n"
                                                           "[Default Applications]\n"
                                                           "text/plain=a.desktop;b.desktop;\n"
                                                           "no equals sign\n"
                                                           "image/svg+xml=c.desktop\n"
                                                           "[broken\n"
                                                           "text/html=lost.desktop\n"
                                                           "[Added Associations]\n"
                                                           "x-scheme-handler/http=d.desktop;\n");
    EXPECT_EQ(list.list("text/plain", "Default Applications"), (QStringList { "a.desktop", "b.desktop" }));
    EXPECT_EQ(list.list("image/svg+xml", "Default Applications"), (QStringList { "c.desktop" }));
    // After a broken header the keys belong to no group until the next valid one. Had they stayed
    // with the group before, lost.desktop would have become a default.
    EXPECT_FALSE(list.rawValue("text/html", "Default Applications"));
    EXPECT_EQ(list.list("x-scheme-handler/http", "Added Associations"), (QStringList { "d.desktop" }));
}

TEST(DesktopEntry, AnApplicationTakesItsKeysAndIsListedOnlyWhereItIsMeantToBe)
{
    // Path, ID and the locale de_DE are the same for all entries made here; only keys and desktops
    // vary. EXPECT is used because ASSERT can't stand in a function that returns a value, so a
    // failed parse yields an empty entry and the test goes on.
    const auto app = [](const QByteArray &keys, const QStringList &desktops = {}) {
        const Result<DesktopEntry> entry = DesktopEntry::parse("[Desktop Entry]\n" + keys);
        EXPECT_TRUE(entry) << keys.constData();
        return entry
            ? AppEntry::fromDesktopEntry(*entry, "/apps/sub/tool.desktop", "sub-tool.desktop", "de_DE", desktops)
            : AppEntry();
    };
    const AppEntry full = app("Type=Application\nName=Tool\nName[de]=Werkzeug\nGenericName[de]=Editor\n"
                              "Exec=tool --x %F\nTryExec=/usr/bin/tool\nPath=/srv/work\\sdir\nTerminal=true\n"
                              "Icon=tool-icon\nMimeType=text/plain;image/png;\nKeywords=edit;write;\n");
    EXPECT_EQ(full.name, "Werkzeug");
    // Kept beside the translated name, which came from Name[de] by way of de_DE.
    EXPECT_EQ(full.untranslatedName, "Tool");
    // There is no plain GenericName; the translation alone is enough.
    EXPECT_EQ(full.genericName, "Editor");
    EXPECT_EQ(full.desktopId, "sub-tool.desktop");
    EXPECT_EQ(full.exec, "tool --x %F");
    EXPECT_EQ(full.tryExec, "/usr/bin/tool");
    // Taken from the key Path, with \s resolved to a space.
    EXPECT_EQ(full.workingFolder, "/srv/work dir");
    EXPECT_TRUE(full.terminal);
    EXPECT_EQ(full.icon, "tool-icon");
    EXPECT_EQ(full.mimeTypes, (QStringList { "text/plain", "image/png" }));
    EXPECT_EQ(full.keywords, (QStringList { "edit", "write" }));
    EXPECT_FALSE(full.hidden);
    EXPECT_TRUE(full.isLaunchable());
    // The ID loses its ".desktop" ending when it serves as the name.
    EXPECT_EQ(app("Exec=x\n").name, "sub-tool"); // no Name: the ID

    // Hidden and launchable are separate answers: an entry can be kept out of lists and still open
    // files, or be listed without a command. For OnlyShowIn one match is enough, so the desktops
    // "ubuntu" and "GNOME" satisfy "KDE;GNOME;". NotShowIn hides only where a named desktop is the
    // current one.
    const struct
    {
        QByteArray keys;
        QStringList desktops;
        bool hidden;
        bool launchable;
    } cases[] = {
        { "Type=Application\nExec=x\n", {}, false, true },
        { "Exec=x\n", {}, false, true }, // no Type: taken as an application
        { "Type=Application\nExec=x\nNoDisplay=true\n", {}, true, true }, // still opens files
        { "Type=Application\nExec=x\nHidden=true\n", {}, true, false }, // as if not installed
        { "Type=Link\nURL=https://example.com\n", {}, true, false },
        { "Type=Application\n", {}, false, false }, // no command
        { "Type=Application\nExec=x\nOnlyShowIn=KDE;\n", { "GNOME" }, true, true },
        { "Type=Application\nExec=x\nOnlyShowIn=KDE;GNOME;\n", { "ubuntu", "GNOME" }, false, true },
        { "Type=Application\nExec=x\nNotShowIn=GNOME;\n", { "GNOME" }, true, true },
        { "Type=Application\nExec=x\nNotShowIn=GNOME;\n", { "XFCE" }, false, true },
    };
    for (const auto &c : cases) {
        const AppEntry entry = app(c.keys, c.desktops);
        EXPECT_EQ(entry.hidden, c.hidden) << c.keys.constData();
        EXPECT_EQ(entry.isLaunchable(), c.launchable) << c.keys.constData();
    }
}

} // namespace
