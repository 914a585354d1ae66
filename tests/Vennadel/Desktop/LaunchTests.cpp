/*
 * Starts small shell scripts through the launch functions and compares what they recorded with
 * what was asked for; entries that can't start are checked by the text of their refusal.
 * recorder() makes a script that stores its arguments and working folder, waitFor() polls until
 * that record appears, and words() splits it back into arguments, while application() builds an
 * entry from a few keys. Each test points PATH at a bin folder in a temporary tree, so that
 * programs looked up by name are the ones put there.
 */
#include "Base/NativePath.h"
#include "Desktop/AppEntry.h"
#include "Desktop/DesktopEntry.h"
#include "Desktop/ItemOpener.h"
#include "Desktop/TerminalEmulator.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempTree.h"

#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

using VennadelTest::ScopedEnvironment;
using VennadelTest::TempTree;

namespace {

// Undoes the recorder's format. A NUL ends each argument instead of separating them, so the split
// yields one empty piece too many: “-e” and “vim” come back as three pieces, and the last is
// dropped. An empty record, from a run without arguments, gives an empty list.
QList<QByteArray> words(const QByteArray &recorded)
{
    QList<QByteArray> split = recorded.split('\0');
    // Only one piece goes, so an empty argument that was really passed last stays in the list.
    if (!split.isEmpty() && split.last().isEmpty())
        split.removeLast();
    return split;
}

// A program that writes its arguments (each ended by a NUL) to `out` and its working folder to `out.cwd`, whole or
// not at all.
QString recorder(TempTree &tree, const QString &name, const QString &out, const QByteArray &then = {})
{
    // The path is put between single quotes in the script, so it must not contain one itself.
    const QByteArray target = NativePath::encode(tree.path(out));
    // The working folder is written first, and the arguments go to a .tmp file that is renamed at
    // the end, so once `out` exists both records are complete. mv needs its full path because the
    // tests narrow PATH to a folder without it. `then` holds further script lines, run after the
    // rename.
    const QString script = tree.file(name,
                                     "#!/bin/sh\npwd > '" + target
                                         + ".cwd'\n"
                                           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '"
                                         + target
                                         + ".tmp'\n"
                                           "/bin/mv '"
                                         + target + ".tmp' '" + target + "'\n" + then);
    ::chmod(NativePath::encode(script).constData(), 0755);
    return script;
}

// ASSERT can't be used in a function with a result, so keys that don't parse are reported and an
// empty entry is returned. The name “Recorder” set here is the one the expected messages quote.
AppEntry application(const QByteArray &keys)
{
    const Result<DesktopEntry> entry = DesktopEntry::parse("[Desktop Entry]\nType=Application\nName=Recorder\n" + keys);
    EXPECT_TRUE(entry) << keys.constData();
    return entry ? AppEntry::fromDesktopEntry(*entry, "/apps/recorder.desktop", "recorder.desktop", "C", {})
                 : AppEntry();
}

// Gives false after twenty seconds without the file. Existence is enough to wait for, thanks to
// the recorder's rename.
bool waitFor(const TempTree &tree, const QString &file)
{
    return QTest::qWaitFor([&] { return tree.exists(file); }, 20000);
}

TEST(Launch, HostileFileNamesReachTheProgramAsOneArgumentEachAndRunNothing)
{
    TempTree tree;
    ScopedEnvironment environment;
    environment.set("PATH", NativePath::encode(tree.folder("bin")));
    const QString program = recorder(tree, "bin/record", "argv");
    const QStringList names {
        "plain.txt",
        "with space.txt",
        "it's \"quoted\".txt",
        "$(touch pwned).txt",
        "`touch pwned2`.txt",
        "line\nbreak.txt",
        "semi;colon&amp|pipe>out.txt",
        "-starts-with-dash",
        "%f %U %%.txt",
        NativePath::decode("caf\xE9.txt"),
    };
    QStringList files;
    for (const QString &name : names)
        files.append(tree.file("work/" + name, "x"));
    // The program is quoted so that a blank in its path wouldn't split it. Path= makes “work” the
    // working folder, so a `touch` run by mistake would leave its file there, where the checks
    // below look.
    const AppEntry app = application("Exec=\"" + NativePath::encode(program)
                                     + "\" --open %F\nPath=" + NativePath::encode(tree.path("work")) + "\n");
    ASSERT_TRUE(ItemOpener::launch(app, files));
    ASSERT_TRUE(waitFor(tree, "argv"));
    QList<QByteArray> expected { "--open" };
    for (const QString &file : files)
        expected.append(NativePath::encode(file));
    // Eleven words are expected, --open and ten paths, in the order given. Bytes are compared, so
    // the name that isn't valid UTF-8 has to arrive unchanged too.
    EXPECT_EQ(words(tree.read("argv")), expected);
    EXPECT_EQ(tree.read("argv.cwd").trimmed(), NativePath::encode(tree.path("work"))); // Path= is the folder
    EXPECT_FALSE(tree.exists("work/pwned"));
    EXPECT_FALSE(tree.exists("work/pwned2"));
    EXPECT_FALSE(tree.exists("work/out"));
}

TEST(Launch, WhatCannotStartIsRefusedBeforeAnythingRuns)
{
    TempTree tree;
    ScopedEnvironment environment;
    environment.set("PATH", NativePath::encode(tree.folder("bin")));
    // With TERMINAL unset and only bin/record on PATH, there is no terminal emulator to find,
    // which the Terminal=true row needs.
    environment.unset("TERMINAL");
    const QByteArray program = NativePath::encode(recorder(tree, "bin/record", "argv"));
    // The first row has a %F inside a quote that is never closed, and the field code is what gets
    // reported. In the second, the quote follows the program and one blank: a path of 20
    // characters puts it at character 22, which is size() + 2. size() counts bytes, so this holds
    // while the path is ASCII.
    const struct
    {
        QByteArray keys;
        QString error;
    } cases[] = {
        { "Exec=" + program + " \"unclosed %F\n",
          "“Recorder” can't be started: its command is malformed (the field code “%F” stands inside quotes)." },
        { "Exec=" + program + " \"unclosed\n",
          "“Recorder” can't be started: its command is malformed (the quote at character "
              + QString::number(program.size() + 2) + " is never closed)." },
        { "Exec=" + program + " %q\n",
          "“Recorder” can't be started: its command is malformed (the field code “%q” is unknown)." },
        { "NoExec=" + program + "\n", "“Recorder” can't be started: its desktop entry has no command." },
        { "Exec=" + program + "\nTryExec=vennadel-missing-program\n",
          "“Recorder” can't be started: “vennadel-missing-program” isn't installed." },
        { "Exec=" + program + "\nTerminal=true\n",
          "“Recorder” runs in a terminal, but no terminal emulator was found: install one (such as xterm), or name "
          "yours in the TERMINAL environment variable." },
        { "Exec=" + program + "\nPath=" + NativePath::encode(tree.path("missing folder")) + "\n",
          "“missing folder”: " + Error::systemText(ENOENT) + "." },
    };
    for (const auto &c : cases) {
        const Result<void> launched = ItemOpener::launch(application(c.keys), { tree.file("doc.txt") });
        ASSERT_FALSE(launched) << c.keys.constData();
        EXPECT_EQ(launched.error().text(), c.error) << c.keys.constData();
    }
    // A desktop entry file that is broken says so.
    const QString broken = tree.file("broken.desktop", "[Desktop Entry]\nExec=" + program + "\n[oops\n");
    // Lines count from 1 over the whole file: the header, the Exec key, then “[oops” without its
    // closing bracket.
    const Result<void> launched = ItemOpener::launchEntryFile(broken, {});
    ASSERT_FALSE(launched);
    EXPECT_EQ(launched.error().text(),
              "“" + broken + "” isn't a valid desktop entry: line 3 is not a valid group header.");
    EXPECT_FALSE(tree.exists("argv"));
}

TEST(Launch, TheTerminalEmulatorIsFoundInItsOrderAndGivenTheCommandInItsOwnWay)
{
    const QStringList command { "vim", "/home/u/a b.txt" };
    // What goes before the command depends on the emulator's name: “--” for gnome-terminal, “-x”
    // for xfce4-terminal, nothing for kitty, and “-e” for the others, the made-up my-own-term
    // included. The command stays a list of words, so the blank in the file name needs no quoting.
    const struct
    {
        const char *terminal;
        QStringList arguments;
    } styles[] = {
        { "/usr/bin/x-terminal-emulator", { "/usr/bin/x-terminal-emulator", "-e", "vim", "/home/u/a b.txt" } },
        { "/usr/bin/xterm", { "/usr/bin/xterm", "-e", "vim", "/home/u/a b.txt" } },
        { "konsole", { "konsole", "-e", "vim", "/home/u/a b.txt" } },
        { "/usr/bin/gnome-terminal", { "/usr/bin/gnome-terminal", "--", "vim", "/home/u/a b.txt" } },
        { "/usr/bin/xfce4-terminal", { "/usr/bin/xfce4-terminal", "-x", "vim", "/home/u/a b.txt" } },
        { "/usr/bin/kitty", { "/usr/bin/kitty", "vim", "/home/u/a b.txt" } },
        { "/opt/my-own-term", { "/opt/my-own-term", "-e", "vim", "/home/u/a b.txt" } },
    };
    for (const auto &c : styles)
        EXPECT_EQ(TerminalEmulator::wrap(c.terminal, command), c.arguments) << c.terminal;

    // The rows pin down the order: x-terminal-emulator wins even over the emulator TERMINAL names,
    // TERMINAL wins over xterm, and konsole comes before xterm. A TERMINAL that isn't installed is
    // passed over, so the fourth row ends at konsole.
    const struct
    {
        QStringList installed;
        QByteArray terminalVariable; // empty: unset
        QString found; // empty: none
    } orders[] = {
        { { "xterm", "x-terminal-emulator", "gnome-terminal" }, "xterm", "x-terminal-emulator" },
        { { "xterm", "kitty" }, "kitty", "kitty" },
        { { "xterm", "my-term" }, "my-term", "my-term" },
        { { "xterm", "konsole" }, "not-installed", "konsole" },
        { { "xterm", "konsole" }, "", "konsole" },
        { { "xterm" }, "", "xterm" },
        { {}, "", "" },
    };
    for (const auto &c : orders) {
        // A new tree for each row keeps the emulators of earlier rows out of the search.
        TempTree tree;
        ScopedEnvironment environment;
        environment.set("PATH", NativePath::encode(tree.folder("bin")));
        if (c.terminalVariable.isEmpty())
            environment.unset("TERMINAL");
        else
            environment.set("TERMINAL", c.terminalVariable);
        for (const QString &name : c.installed)
            ::chmod(NativePath::encode(tree.file("bin/" + name, "#!/bin/sh\n")).constData(), 0755);
        const Result<QString> found = TerminalEmulator::find("Vim");
        EXPECT_EQ(found ? *found : QString(), c.found.isEmpty() ? QString() : tree.path("bin/" + c.found))
            << c.installed.join(' ').toStdString();
    }
}

// A desktop entry with Terminal=true (vim's) opened with files: the terminal emulator gets "-e" and the command,
// each file one argument, and runs it.
TEST(Launch, ATerminalProgramStartsInsideTheTerminalEmulator)
{
    TempTree tree;
    ScopedEnvironment environment;
    environment.set("PATH", NativePath::encode(tree.folder("bin")));
    environment.unset("TERMINAL");
    // This emulator records its arguments first; then shift drops the “-e” and exec replaces the
    // script with the command that is left.
    recorder(tree, "bin/x-terminal-emulator", "terminal", "shift\nexec \"$@\"\n");
    const QString program = recorder(tree, "bin/editor", "argv");
    const QString file = tree.file("notes $(id) \"q\".txt", "x");
    ASSERT_TRUE(ItemOpener::launch(application("Exec=editor %F\nTerminal=true\nTryExec=editor\n"), { file }));
    ASSERT_TRUE(waitFor(tree, "terminal"));
    EXPECT_EQ(words(tree.read("terminal")), (QList<QByteArray> { "-e", "editor", NativePath::encode(file) }));
    // A second wait is needed, since the emulator's record is in place before it starts the
    // editor.
    ASSERT_TRUE(waitFor(tree, "argv"));
    EXPECT_EQ(words(tree.read("argv")), QList<QByteArray> { NativePath::encode(file) });
}

// The toolbar's Terminal tool names the terminal emulator itself: it starts in the folder, never with the folder
// as a command to run.
TEST(Launch, ATerminalEmulatorOpenedOnAFolderStartsInIt)
{
    TempTree tree;
    ScopedEnvironment environment;
    environment.set("PATH", NativePath::encode(tree.folder("bin")));
    const QString terminal = recorder(tree, "bin/x-terminal-emulator", "terminal");
    const QString folder = tree.folder("a folder");
    ASSERT_TRUE(ItemOpener::openWith(terminal, { folder }));
    ASSERT_TRUE(waitFor(tree, "terminal"));
    // No arguments at all: the folder shows up only as the working folder, checked next.
    EXPECT_EQ(words(tree.read("terminal")), QList<QByteArray>());
    EXPECT_EQ(tree.read("terminal.cwd").trimmed(), NativePath::encode(folder));
    // Any other program gets the items as its arguments.
    const QString other = recorder(tree, "bin/viewer", "viewer");
    ASSERT_TRUE(ItemOpener::openWith(other, { folder }));
    ASSERT_TRUE(waitFor(tree, "viewer"));
    EXPECT_EQ(words(tree.read("viewer")), QList<QByteArray> { NativePath::encode(folder) });
}

} // namespace
