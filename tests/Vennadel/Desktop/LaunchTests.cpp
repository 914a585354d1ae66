#include "Base/NativePath.h"
#include "Desktop/AppEntry.h"
#include "Desktop/DesktopEntry.h"
#include "Desktop/ItemOpener.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempTree.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

using VennadelTest::ScopedEnvironment;
using VennadelTest::TempTree;

namespace {

QList<QByteArray> words(const QByteArray &recorded)
{
    QList<QByteArray> split = recorded.split('\0');
    if (!split.isEmpty() && split.last().isEmpty())
        split.removeLast();
    return split;
}

// A program that writes its arguments (each ended by a NUL) to `out` and its working folder to `out.cwd`, whole or
// not at all.
QString recorder(TempTree &tree, const QString &name, const QString &out, const QByteArray &then = {})
{
    const QByteArray target = NativePath::encode(tree.path(out));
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

AppEntry application(const QByteArray &keys)
{
    const Result<DesktopEntry> entry = DesktopEntry::parse("[Desktop Entry]\nType=Application\nName=Recorder\n" + keys);
    EXPECT_TRUE(entry) << keys.constData();
    return entry ? AppEntry::fromDesktopEntry(*entry, "/apps/recorder.desktop", "recorder.desktop", "C", {})
                 : AppEntry();
}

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
    const AppEntry app = application("Exec=\"" + NativePath::encode(program) + "\" --open %F\n");
    ASSERT_TRUE(ItemOpener::launch(app, files));
    ASSERT_TRUE(waitFor(tree, "argv"));
    QList<QByteArray> expected { "--open" };
    for (const QString &file : files)
        expected.append(NativePath::encode(file));
    EXPECT_EQ(words(tree.read("argv")), expected);
    const QString folder = QString::fromLocal8Bit(tree.read("argv.cwd").trimmed());
    for (const char *made : { "pwned", "pwned2", "out" })
        EXPECT_FALSE(QFile::exists(folder + '/' + made) || tree.exists(QStringLiteral("work/") + made)) << made;
}

TEST(Launch, WhatCannotStartIsRefusedBeforeAnythingRuns)
{
    TempTree tree;
    ScopedEnvironment environment;
    environment.set("PATH", NativePath::encode(tree.folder("bin")));
    const QByteArray program = NativePath::encode(recorder(tree, "bin/record", "argv"));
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
    };
    for (const auto &c : cases) {
        const Result<void> launched = ItemOpener::launch(application(c.keys), { tree.file("doc.txt") });
        ASSERT_FALSE(launched) << c.keys.constData();
        EXPECT_EQ(launched.error().text(), c.error) << c.keys.constData();
    }
    // A desktop entry file that is broken says so.
    const QString broken = tree.file("broken.desktop", "[Desktop Entry]\nExec=" + program + "\n[oops\n");
    const Result<void> launched = ItemOpener::launchEntryFile(broken, {});
    ASSERT_FALSE(launched);
    EXPECT_EQ(launched.error().text(),
              "“" + broken + "” isn't a valid desktop entry: line 3 is not a valid group header.");
    EXPECT_FALSE(tree.exists("argv"));
}

} // namespace
