/*
 * Checks how an Exec value becomes argument vectors: it is parsed once, then expanded with a list
 * of files and a shared context into a list of command lines. A table drives the first test
 * through expanded(), which folds a refusal into the same shape as a success, so both kinds of row
 * are compared alike. The second test feeds the parser file names full of shell syntax and
 * compares the arguments that come out with the names that went in. No process is started here.
 */
#include "Base/NativePath.h"
#include "Desktop/DesktopEntry.h"
#include "Desktop/ExecLine.h"

#include <gtest/gtest.h>

namespace {

using Lines = QList<QStringList>;

// The values behind %c, %i and %k, in that order; the rows of the table spell them out, so a
// change here has to be made there too.
const ExecLine::Context context { "Tool Name", "tool-icon", "/usr/share/applications/tool.desktop" };

// The argument vectors of an Exec value as it stands in the file (its string escapes are undone first).
Lines expanded(const QString &raw, const QStringList &files)
{
    // Two layers of escaping come off in turn. The file has \\$HOME with two backslashes; unescape
    // leaves \$HOME, and the quoting rules in parse then leave a literal $HOME.
    const Result<ExecLine> line = ExecLine::parse(DesktopEntry::unescape(raw));
    return line ? line->commandLines(files, context) : Lines { { "refused: " + line.error().text() } };
}

TEST(ExecLine, FieldCodesBecomeWholeArgumentsAndTheQuotingRulesHold)
{
    const QStringList one { "/home/u/a b.txt" };
    const QStringList two { "/home/u/a b.txt", "/home/u/c.txt" };
    const struct
    {
        const char *exec;
        QStringList files;
        // One entry per command to start, each holding its arguments; a refused row is a single
        // entry with a single string. Positions in refusals count from 1: in run "open the quote
        // is the fifth character.
        Lines lines;
    } cases[] = {
        { "edit %f", one, { { "edit", "/home/u/a b.txt" } } },
        { "edit %f", two, { { "edit", "/home/u/a b.txt" }, { "edit", "/home/u/c.txt" } } }, // once per file
        { "edit %F", two, { { "edit", "/home/u/a b.txt", "/home/u/c.txt" } } },
        { "view %u", one, { { "view", "file:///home/u/a%20b.txt" } } },
        { "view %U", two, { { "view", "file:///home/u/a%20b.txt", "file:///home/u/c.txt" } } },
        { "edit --file=%f", one, { { "edit", "--file=/home/u/a b.txt" } } },
        { "edit %f", {}, { { "edit" } } }, // no file: the code goes
        { "edit --file=%f", {}, { { "edit", "--file=" } } },
        { "edit %F --new", {}, { { "edit", "--new" } } },
        { "run", two, { { "run" } } }, // a command that takes no files gets none
        { "run %i %c %k",
          {},
          { { "run", "--icon", "tool-icon", "Tool Name", "/usr/share/applications/tool.desktop" } } },
        { "run --title=%c", {}, { { "run", "--title=Tool Name" } } },
        { "run %d %D %n %N %v %m x%dy", {}, { { "run", "xy" } } }, // deprecated codes are dropped
        { "run 100%% %%f", {}, { { "run", "100%", "%f" } } },
        { R"("/opt/my tool/bin" --x)", {}, { { "/opt/my tool/bin", "--x" } } },
        { R"(sh -c "echo \\"quoted\\" \\$HOME \\`id\\` \\\\ end" %f)",
          one,
          { { "sh", "-c", R"(echo "quoted" $HOME `id` \ end)", "/home/u/a b.txt" } } },
        { R"(say "a\"b")", {}, { { "say", R"(a"b)" } } }, // the common single backslash
        { R"(say "" x)", {}, { { "say", "", "x" } } },
        { R"(say a"b c"d)", {}, { { "say", "ab cd" } } },
        { R"(say a\sb   c\td)", {}, { { "say", "a", "b", "c", "d" } } }, // \s and \t are blanks between words
        { R"(say "a\sb")", {}, { { "say", "a b" } } },
        { R"(say a\\ b)", {}, { { "say", "a b" } } }, // a backslash outside quotes takes the next character
        { "say 'single quotes' are;plain|text", {}, { { "say", "'single", "quotes'", "are;plain|text" } } },
        { "  edit   %F  ", one, { { "edit", "/home/u/a b.txt" } } },
        // Malformed lines are refused whole.
        { "", {}, { { "refused: it names no program" } } },
        { "   ", {}, { { "refused: it names no program" } } },
        { R"("" %f)", {}, { { "refused: it names no program" } } },
        { R"(run "open)", {}, { { "refused: the quote at character 5 is never closed" } } },
        { "%f --x", one, { { "refused: it begins with a field code instead of a program" } } },
        { "FOO=1 run", {}, { { "refused: the program name “FOO=1” holds “=”" } } },
        { "run %x", {}, { { "refused: the field code “%x” is unknown" } } },
        { "run 50%", {}, { { "refused: the field code “%” is unknown" } } },
        { R"(sh -c "cat %f")", one, { { "refused: the field code “%f” stands inside quotes" } } },
        { "run --all=%F", two, { { "refused: “%F” must stand alone as an argument" } } },
        { R"(run "%U")", two, { { "refused: the field code “%U” stands inside quotes" } } },
        { "run x%i", {}, { { "refused: “%i” must stand alone as an argument" } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(expanded(c.exec, c.files), c.lines) << c.exec;
}

TEST(ExecLine, HostileFileNamesStayOneLiteralArgumentEach)
{
    const QStringList files {
        "/tmp/a b",           "/tmp/it's \"quoted\"", "/tmp/$(touch pwned)",
        "/tmp/`touch pwned`", "/tmp/line\nbreak",     "/tmp/semi;colon|pipe&amp>out",
        "/tmp/%f %U %%",      "/tmp/--option",        NativePath::decode("/tmp/caf\xE9"),
    };
    // Covers both ways of passing files: %F gives one command line with nine file arguments,
    // --file=%f gives nine command lines with one each.
    for (const char *exec : { "run %F", "run -- %F", "run --file=%f" }) {
        const Result<ExecLine> line = ExecLine::parse(exec);
        ASSERT_TRUE(line) << exec;
        const Lines lines = line->commandLines(files, context);
        QStringList passed;
        for (const QStringList &arguments : lines) {
            EXPECT_EQ(arguments.first(), "run");
            for (const QString &argument : arguments.mid(1)) {
                // Strips what the command itself added, so that both shapes reduce to the plain
                // list of names. The prefix --file= is seven characters long, hence mid(7).
                if (argument != "--")
                    passed.append(argument.startsWith("--file=") ? argument.mid(7) : argument);
            }
        }
        // Comparing whole lists catches a name that was split, dropped, reordered or expanded
        // again, such as the one containing %f.
        EXPECT_EQ(passed, files) << exec;
    }
    // As URLs: each one argument, its bytes percent-encoded as they are.
    const Result<ExecLine> urls = ExecLine::parse("view %U");
    ASSERT_TRUE(urls);
    const QStringList arguments = urls->commandLines(files, context).first();
    ASSERT_EQ(arguments.size(), files.size() + 1);
    // Index 0 is the program, so files[4] lands at arguments[5] and files[8] at arguments[9]. The
    // lone byte E9 comes out as %E9, not as the two-byte UTF-8 form %C3%A9.
    EXPECT_EQ(arguments[5], "file:///tmp/line%0Abreak");
    EXPECT_EQ(arguments[9], "file:///tmp/caf%E9");
}

} // namespace
