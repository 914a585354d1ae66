/*
 * Checks that file names put into a user's command line reach the command as plain data, by
 * running the expanded line in a real shell and comparing what it prints with the names. A
 * template and a Context go through expandedLine, then run or runBytes, and come back as words
 * separated by NUL bytes. The fixture gives the names a folder that is itself awkward to quote,
 * and fails a test if a file called PWNED has appeared. Fixed and generated templates cover places
 * where a placeholder is allowed, and a long table covers those where expand has to refuse. The
 * remaining tests cover quoting, lines meant for typing and the JSON form.
 */
#include "Config/UserCommand.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so that the shell runs with the test's own environment.
extern char **environ;

namespace {

// Runs `line` (in the lossless form) as its bytes through `program -c` in `folder` and gives what it printed.
QByteArray runBytes(const char *program, const QString &line, const QString &folder)
{
    // Kept in named variables because the argument list and the spawn actions point into these
    // buffers until the child has started.
    const QByteArray bytes = NativePath::encode(line);
    const QByteArray where = NativePath::encode(folder);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe ends are close-on-exec, but the copy on descriptor 1 is not, so the shell keeps its
    // output and loses the originals.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    // Changes the folder in the child alone. A stray "touch PWNED" therefore creates its file in
    // the given folder, where the fixture looks for it.
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    char dashC[] = "-c";
    char *argv[] = { const_cast<char *>(program), dashC, const_cast<char *>(bytes.constData()), nullptr };
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    QByteArray printed;
    char buffer[4096];
    // Reading ends at 0, which comes once no write end is open; that is why the parent closed its
    // own first. Output is drained before waitpid, since a child with more output than the pipe
    // holds would otherwise block while the parent waits for it.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        printed.append(buffer, n);
    }
    ::close(pipeEnds[0]);
    // Without a successful spawn there is no child to reap, and pid does not name one.
    if (spawned == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    EXPECT_EQ(spawned, 0) << program;
    return printed;
}

// Runs `line` through /bin/sh in `folder` and returns the NUL-separated words the command printed, decoded
// losslessly. When bash is installed the line runs through it too (the user's shell often is bash), and both
// must print the same.
QStringList run(const QString &line, const QString &folder)
{
    QStringList result;
    bool first = true;
    for (const char *program : { "/bin/sh", "/bin/bash" }) {
        if (!first && ::access(program, X_OK) != 0)
            continue;
        QStringList words;
        for (const QByteArray &word : runBytes(program, line, folder).split('\0'))
            words.append(NativePath::decode(word));
        // Every printed word ends in NUL, so "a\0b\0" splits into "a", "b" and an empty rest,
        // which is dropped. No output gives an empty list, while a single NUL gives one empty
        // word; the expected lists rely on that difference.
        if (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        if (first)
            result = words;
        else
            EXPECT_EQ(words, result) << program << " read the line differently: " << line.toStdString();
        first = false;
    }
    return result;
}

UserCommand commandOf(const QString &line)
{
    UserCommand command;
    command.name = QStringLiteral("test");
    command.command = line;
    return command;
}

// The expanded line, or "<refused>".
QString expandedLine(const QString &line, const UserCommand::Context &context)
{
    // A refusal that reaches a shell as this text is a syntax error there and prints nothing, so a
    // test that expects words fails and shows it.
    return commandOf(line).expand(context).valueOr(QStringLiteral("<refused>"));
}

// File names that would change a naively built command line.
const QStringList hostileNames = {
    QStringLiteral("plain"),
    QStringLiteral("two words"),
    QStringLiteral("it's"),
    QStringLiteral("$(touch PWNED)"),
    QStringLiteral("`touch PWNED`"),
    QStringLiteral("'$(touch PWNED)'"),
    QStringLiteral("\"$(touch PWNED)\""),
    QStringLiteral("x'\\''y"),
    QStringLiteral("quote\"double"),
    QStringLiteral("back\\slash\\"),
    QStringLiteral("line\nbreak;touch PWNED"),
    QStringLiteral("-rf"),
    QStringLiteral("semi;touch PWNED&&touch PWNED|cat"),
    QStringLiteral("$HOME ${HOME} $((1+1))"),
    QStringLiteral("*"),
    QStringLiteral("~"),
    QStringLiteral("100% %f %%"),
    QStringLiteral("#hash"),
    QStringLiteral("EOF"),
    QStringLiteral("esac"),
    QStringLiteral(";;"),
    QStringLiteral("x) touch PWNED;; esac; (touch PWNED"),
    NativePath::decode("caf\xE9 \xFF\xFE"),
    NativePath::decode("\xC3' $(touch PWNED)"),
    QStringLiteral("a[$(touch PWNED)]"),
};

// Commands run in the root of the tree, one level above the folder that holds the names. That
// folder's own name contains quotes, a backquote and a command substitution, so a full path is a
// hard case even for the name "plain".
class UserCommandShell : public testing::Test
{
protected:
    void SetUp() override { m_folder = m_tree.folder(QStringLiteral("it's a $(touch PWNED) `x` \"dir\"")); }
    // Runs after each test of the fixture, so a test that makes a command run on purpose has to
    // delete PWNED itself.
    void TearDown() override { EXPECT_FALSE(m_tree.exists(QStringLiteral("PWNED"))) << "a file name ran a command"; }

    QString pathOf(const QString &name) const { return m_folder + u'/' + name; }

    // Leaves cursor and otherFolder unset, so %F stands for the first selected path and %o for the
    // same folder as %d. The paths are text and no files are created for them.
    UserCommand::Context context(const QStringList &names) const
    {
        UserCommand::Context context;
        for (const QString &name : names)
            context.selected.append(pathOf(name));
        context.folder = m_folder;
        return context;
    }

    QStringList runExpanded(const QString &line, const UserCommand::Context &context) const
    {
        return run(expandedLine(line, context), m_tree.root());
    }

    VennadelTest::TempTree m_tree;
    QString m_folder;
};

} // namespace

TEST(UserCommand, QuoteWritesOneSingleQuotedWord)
{
    EXPECT_EQ(UserCommand::quote(QStringLiteral("a b")), QStringLiteral("'a b'"));
    // A single quote cannot be escaped inside single quotes, so the word is closed, an escaped
    // quote is added and the word is opened again.
    EXPECT_EQ(UserCommand::quote(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
    // An empty string still has to be a word, or the command would get one argument fewer.
    EXPECT_EQ(UserCommand::quote(QString()), QStringLiteral("''"));
}

TEST(UserCommand, PlaceholdersAndPercentSigns)
{
    UserCommand::Context context;
    context.selected = { QStringLiteral("/d/a"), QStringLiteral("/d/b c") };
    context.folder = QStringLiteral("/d");
    struct Case
    {
        const char *line;
        const char *expanded;
    };
    // With neither cursor nor other folder set, %F falls back to the first selected path and %o to
    // the folder. "%%" becomes one percent sign and is consumed as a pair, so "%%f" gives a
    // literal "%f". An unknown "%q" and a lone "%" at the end stay as written.
    const Case cases[] = {
        { "x %f", "x '/d/a' '/d/b c'" },
        { "x %n", "x 'a' 'b c'" },
        { "x %F", "x '/d/a'" },
        { "x %d", "x '/d'" },
        { "x %o", "x '/d'" },
        { "100%% %q %", "100% %q %" },
        { "%%f", "%f" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(expandedLine(QString::fromUtf8(c.line), context), QString::fromUtf8(c.expanded)) << c.line;

    // Once set, the cursor wins over the selection for %F, and the other folder wins over the
    // current one for %o.
    context.cursor = QStringLiteral("/d/cur");
    context.otherFolder = QStringLiteral("/e");
    EXPECT_EQ(expandedLine(QStringLiteral("%F %o"), context), QStringLiteral("'/d/cur' '/e'"));
    context.cursor.reset();
    context.selected.clear();
    // With nothing chosen both placeholders vanish, but the spaces around them stay: three remain
    // between x and y.
    EXPECT_EQ(expandedLine(QStringLiteral("x %F %f y"), context), QStringLiteral("x   y"));
}

TEST_F(UserCommandShell, EveryNameArrivesAsItselfInEveryQuotingContext)
{
    struct Case
    {
        const char *line;
        // What the command prints for one selected path p.
        std::function<QStringList(const QString &)> expected;
    };
    const auto same = [](const QString &p) { return QStringList { p }; };
    // The quoting around the placeholder decides the outcome. A backslash before it disappears
    // outside quotes but is printed inside double quotes, a lone dollar sign is printed, and a
    // comment swallows the value. In a here-document a line break in the name arrives as a space,
    // which keeps the value on one line; the '\n' at the end of the expected word is the body's
    // own, printed by cat before printf adds the NUL.
    const Case cases[] = {
        { "printf '%s\\0' %F", same },
        { "printf '%s\\0' '%F'", same },
        { "printf '%s\\0' \"%F\"", same },
        { "printf '%s\\0' \"<%F>\" '<%F>'",
          [](const QString &p) {
              return QStringList { '<' + p + '>', '<' + p + '>' };
          } },
        { "printf '%s\\0' \"$(printf '%s' %F)\"", same },
        { "printf '%s\\0' \"$(printf '%s' \"%F\")\"", same },
        { "printf '%s\\0' \"`printf '%s' %F`\"", same },
        { "printf '%s\\0' \"`printf '%s' '%F'`\"", same },
        { "printf '%s\\0' \"${UNSET_FOR_TEST:-%F}\"", same },
        { "printf '%s\\0' \\%F", same },
        { "printf '%s\\0' \"\\%F\"", [](const QString &p) { return QStringList { '\\' + p }; } },
        { "printf '%s\\0' $%F", [](const QString &p) { return QStringList { '$' + p }; } },
        { "printf '%s\\0' x # %F", [](const QString &) { return QStringList { QStringLiteral("x") }; } },
        { "cat <<EOF\n%F\nEOF\nprintf '\\0'",
          [](const QString &p) { return QStringList { QString(p).replace('\n', ' ') + '\n' }; } },
        { "cat <<'EOF'\n%F\nEOF\nprintf '\\0'",
          [](const QString &p) { return QStringList { QString(p).replace('\n', ' ') + '\n' }; } },
    };
    for (const QString &name : hostileNames) {
        const QString path = pathOf(name);
        for (const Case &c : cases) {
            const QString line = QString::fromUtf8(c.line);
            // Run through run(), so sh and, where installed, bash both have to agree with the
            // expected words.
            EXPECT_EQ(runExpanded(line, context({ name })), c.expected(path))
                << "line: " << c.line << "\nname: " << name.toStdString()
                << "\nexpanded: " << expandedLine(line, context({ name })).toStdString();
        }
    }
}

TEST_F(UserCommandShell, SeveralItemsGiveOneWordEachAndNamesCannotBeOptions)
{
    const UserCommand::Context all = context(hostileNames);
    QStringList paths;
    QStringList names;
    for (const QString &name : hostileNames) {
        paths.append(pathOf(name));
        // %n gives a bare name, so "-rf" becomes "./-rf" and a command cannot take it for an
        // option. Full paths start with the folder and need no such prefix.
        names.append(name.startsWith('-') ? "./" + name : name);
    }
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %f"), all), paths);
    // Quotes around %f do not merge the items: the result is still one word for each path, as
    // without quotes.
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' \"%f\""), all), paths);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' '%f'"), all), paths);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %n"), all), names);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %d %o"), all), (QStringList { m_folder, m_folder }));
}

TEST_F(UserCommandShell, RandomNamesInRandomContextsStayData)
{
    // Names made of the characters that mean something to the shell, in templates that nest its quoting forms.
    const QString alphabet = QStringLiteral("ab '\"\\$`;|&()<>{}\n*?#~%-=");
    const QStringList templates = {
        QStringLiteral("printf '%s\\0' %F"),
        QStringLiteral("printf '%s\\0' 'a%Fb'"),
        QStringLiteral("printf '%s\\0' \"a%Fb\""),
        QStringLiteral("printf '%s\\0' \"$(printf '%s' 'x'%F\"y\")\""),
        QStringLiteral("printf '%s\\0' \"`printf '%s' \"%F\"`\""),
        QStringLiteral("printf '%s\\0' \"${UNSET_FOR_TEST:-%F}\""),
    };
    // The index is the position in "templates", so the two lists have to change together.
    // Templates 0, 4 and 5 print the path unchanged.
    const auto expected = [](int index, const QString &p) {
        switch (index) {
        case 1:
        case 2:
            return 'a' + p + 'b';
        case 3:
            return 'x' + p + 'y';
        default:
            return p;
        }
    };
    // A fixed seed gives the same names and templates on every run, so a failure can be repeated.
    QRandomGenerator random(20261226);
    for (int round = 0; round < 60; ++round) {
        QString name;
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        const int index = random.bounded(int(templates.size()));
        QString path = pathOf(name);
        // Command substitution drops trailing line breaks; keep them out of the comparison.
        if (index >= 3)
            path = path + 'z';
        // The path goes in as the cursor, which %F prefers, because context() would build it from
        // a name and miss the added "z". For the name "a\n" the path then ends in "a\nz", and the
        // line break survives the substitution.
        const UserCommand::Context single = [&] {
            UserCommand::Context c = context({});
            c.cursor = path;
            return c;
        }();
        EXPECT_EQ(runExpanded(templates.at(index), single), QStringList { expected(index, path) })
            << "template: " << templates.at(index).toStdString() << "\nname: " << name.toStdString();
    }
}

TEST_F(UserCommandShell, CasePatternsAndHereDocumentsCannotEndTheirContextEarly)
{
    // A case pattern's ")" inside "$( )" does not close the substitution, and a name equal to a here-document's
    // delimiter does not end the document (the rest of it would be read as commands).
    struct Case
    {
        const char *line;
        std::function<QStringList(const QString &)> expected;
    };
    const auto same = [](const QString &n) { return QStringList { n }; };
    // The body line as cat prints it: a name equal to the delimiter is left out and gives an empty
    // line, and line breaks in other names become spaces.
    const auto bodyLine = [](const QString &n) {
        return QStringList { (n == "EOF" ? QString() : QString(n).replace('\n', ' ')) + '\n' };
    };
    // In the here-document lines the '\0' that opens the last printf ends cat's output as a word
    // of its own, so the name "it's" gives "it's\n" and then "it's". Where a backslash ends the
    // body line of an unquoted document, the shell joins it with the empty line after it, and the
    // output is still one line.
    const Case cases[] = {
        { "printf '%s\\0' \"$(case x in x) printf '%s' %n;; esac)\"", same },
        { "printf '%s\\0' \"$(case x in (x) printf '%s' \"%n\";; (y) :;; esac)\"", same },
        { "printf '%s\\0' \"$( (case x in x|y) printf '%s' %n;; esac) )\"", same },
        { "printf '%s\\0' `echo a # b` %n", [](const QString &n) { return QStringList { "a", n }; } },
        { "cat <<EOF\n%n\nEOF\nprintf '\\0%s\\0' %n",
          [&](const QString &n) { return bodyLine(n) + QStringList { n }; } },
        { "cat <<'EOF'\n%n\nEOF\nprintf '\\0%s\\0' %n",
          [&](const QString &n) { return bodyLine(n) + QStringList { n }; } },
        { "cat <<EOF\n%n\\\n\nEOF\nprintf '\\0%s\\0' %n",
          [&](const QString &n) { return bodyLine(n) + QStringList { n }; } },
        { "cat <<EOF\n$(printf '%s' %n)\nEOF\nprintf '\\0%s\\0' %n",
          [&](const QString &n) {
              return QStringList { QString(n).replace('\n', ' ') + '\n', n };
          } },
    };
    for (const QString &name : hostileNames) {
        // The form in which %n delivers the name, as the command will print it.
        const QString expectedName = name.startsWith('-') ? "./" + name : name;
        for (const Case &c : cases) {
            const QString line = QString::fromUtf8(c.line);
            QStringList expected = c.expected(expectedName);
            // Command substitution drops trailing line breaks.
            if (QByteArray(c.line).contains("\"$(")) {
                // The condition looks for a substitution inside double quotes, so the
                // here-document lines keep the '\n' that really ends their body.
                while (expected.first().endsWith('\n'))
                    expected.first().chop(1);
            }
            EXPECT_EQ(runExpanded(line, context({ name })), expected)
                << "line: " << c.line << "\nname: " << name.toStdString()
                << "\nexpanded: " << expandedLine(line, context({ name })).toStdString();
        }
    }
}

TEST_F(UserCommandShell, BashQuotesWithEscapesKeepNamesAsData)
{
    if (::access("/bin/bash", X_OK) != 0)
        GTEST_SKIP() << "bash is not installed";
    // $'…' is bash's (and zsh's) quote in which a backslash escapes, also a single quote; @( ) its extended
    // pattern.
    struct Case
    {
        const char *line;
        const char *before;
        const char *after;
    };
    // Inside $'…' the pair "\\" prints one backslash. A single backslash directly before the
    // placeholder is printed as well, so $'x\%F' gives "x\" followed by the path, and the first
    // character of the value is not taken as an escape.
    const Case cases[] = {
        { "printf '%s\\0' $'a\\'b%Fc'", "a'b", "c" },
        { "printf '%s\\0' $'\\\\%F'", "\\", "" },
        { "printf '%s\\0' $'x\\%F'", "x\\", "" },
        // An extended pattern's parentheses inside $( ) are the pattern's.
        { "shopt -s extglob\nprintf '%s\\0' \"$(case k in @(j|k)) printf '%s' %F;; esac)\"", "", "" },
    };
    for (const QString &name : hostileNames) {
        const QString path = pathOf(name);
        for (const Case &c : cases) {
            // Goes to bash directly and not through run(), because a plain sh need not know this
            // quote or extglob.
            const QString line = expandedLine(QString::fromUtf8(c.line), context({ name }));
            QStringList words;
            for (const QByteArray &word : runBytes("/bin/bash", line, m_tree.root()).split('\0'))
                words.append(NativePath::decode(word));
            // The NUL after the printed word leaves an empty piece behind it in the split.
            words.removeLast();
            EXPECT_EQ(words, QStringList { QString::fromUtf8(c.before) + path + QString::fromUtf8(c.after) })
                << "line: " << c.line << "\nexpanded: " << line.toStdString();
        }
    }
}

namespace {

// A generated piece of a command line and what the shell prints for it: printf '%s\0' with words that hold a
// placeholder in one of the shell's contexts, a here-document, or a comment.
struct Piece
{
    QString text;
    QStringList printed;
    bool endsLine = false; // a here-document or comment: the next piece starts on a new line
};

// What a command substitution does to its output: it drops the whole run of line breaks at the
// end, and those inside stay.
QString withoutTrailingLineBreaks(QString text)
{
    while (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// The words of `values` placed between `before` and `after` inside a quote: the first and last glued to them.
QStringList glued(const QString &before, const QStringList &values, const QString &after)
{
    // The placeholder vanishes but the quotes still make a word: "a%fb" with nothing selected
    // gives "ab".
    if (values.isEmpty())
        return { before + after };
    // Values x and y between a and b give "ax" and "yb". A single value is both first and last and
    // gets both: "axb".
    QStringList words = values;
    words.first().prepend(before);
    words.last().append(after);
    return words;
}

// Builds a template and the output it should give side by side from the same random draws, so the
// expectation never comes from the code under test. It keeps a reference to the caller's
// generator, which has to outlive it and moves on with every draw.
class PieceMaker
{
public:
    PieceMaker(QRandomGenerator &random, const QString &placeholder, const QStringList &values)
        : random(random)
        , p(placeholder)
        , values(values)
    {
    }

    // One word of printf's arguments, and the arguments it gives.
    std::pair<QString, QStringList> word(int depth = 0)
    {
        const QString joined = values.join(QString());
        // From depth 2 on, the draw is limited to cases 0 to 3, which do not nest, so word() calls
        // itself at most twice in a row.
        switch (random.bounded(depth > 1 ? 4 : 10)) {
        case 0:
            return { p, values };
        case 1:
            return { "'a" + p + "b'", glued("a", values, "b") };
        case 2:
            return { "\"a" + p + "b\"", glued("a", values, "b") };
        case 3:
            // A default value inside double quotes stays one word, so several values are joined
            // with spaces: x and y give "x y".
            return { "\"${UNSET_FOR_TEST:-" + p + "}\"", { values.join(' ') } };
        case 4: {
            // The inner printf repeats '%s' without a separator, so its words run together: x and
            // y come out as "xy". The double quotes outside keep the result one word, even when it
            // is empty.
            const auto inner = word(depth + 1);
            return { "\"$(printf '%s' " + inner.first + ")\"", { withoutTrailingLineBreaks(inner.second.join(QString())) } };
        }
        case 5: {
            const auto inner = word(depth + 1);
            // The pattern's ")" has no opening partner, so expansion must not take it for the end
            // of the substitution.
            return { "\"$(case k in k) printf '%s' " + inner.first + ";; esac)\"",
                     { withoutTrailingLineBreaks(inner.second.join(QString())) } };
        }
        case 6: {
            const auto inner = word(depth + 1);
            // The same in a subshell with opened patterns. The word k matches the first branch, so
            // "no" is never printed.
            return { "\"$( (case k in (j|k) printf '%s' " + inner.first + ";; (*) echo no;; esac) )\"",
                     { withoutTrailingLineBreaks(inner.second.join(QString())) } };
        }
        case 7:
            return { "\"`printf '%s' " + p + "`\"", { withoutTrailingLineBreaks(joined) } };
        case 8:
            return { "\"$(printf '%s' \"${UNSET_FOR_TEST-" + p + "}\")\"", { withoutTrailingLineBreaks(values.join(' ')) } };
        default:
            // Quotes inside the substitution are separate from those outside. Values x and y
            // become "<x" and "y>", which print as "<xy>".
            return { "\"$(printf '%s' \"<" + p + ">\")\"",
                     { withoutTrailingLineBreaks(glued("<", values, ">").join(QString())) } };
        }
    }

    Piece piece()
    {
        // Of the eight kinds, 0 and 1 make a here-document with a plain or a quoted delimiter, 2 a
        // comment, and 3 wraps a printf in a case statement. The other four leave the printf bare,
        // which makes it the most frequent piece.
        const int kind = random.bounded(8);
        if (kind == 0 || kind == 1) {
            // Both delimiters are also in hostileNames, so a selected name can equal the line that
            // ends the document.
            const QString delimiter = random.bounded(2) ? QStringLiteral("EOF") : QStringLiteral("esac");
            const bool quoted = kind == 1;
            QStringList flat;
            for (const QString &value : values)
                flat.append(QString(value).replace('\n', ' '));
            // The document holds the values on one line. "EOF" alone would match the delimiter,
            // but "EOF" and "plain" together give "EOF plain", which does not and is kept.
            QString body = flat.join(' ');
            if (body == delimiter)
                body.clear(); // a value never ends the document: it is left out instead
            const QString opener = quoted ? "'" + delimiter + "'" : delimiter;
            // The closing printf ends cat's output with a NUL, so the whole body arrives as one
            // word with its line break.
            return { "cat <<" + opener + "\n" + p + "\n" + delimiter + "\nprintf '\\0'", { body + '\n' }, false };
        }
        // The stray ")" and quote belong to the comment. Expansion that counted them would misread
        // the quoting of the pieces after it.
        if (kind == 2)
            return { ": x # " + p + " ) '", {}, true };
        QString text = QStringLiteral("printf '%s\\0'");
        QStringList printed;
        const int words = 1 + random.bounded(2);
        for (int w = 0; w < words; ++w) {
            const auto made = word();
            text += ' ' + made.first;
            printed += made.second;
        }
        if (printed.isEmpty())
            printed.append(QString()); // printf runs its format once when it has no arguments
        if (kind == 3)
            text = "case k in k) " + text + ";; esac";
        return { text, printed, false };
    }

private:
    QRandomGenerator &random;
    QString p;
    QStringList values;
};

} // namespace

// Joins up to four pieces into one line, so a mistake about where one context ends shows in the
// words of the pieces behind it.
TEST_F(UserCommandShell, GeneratedTemplatesOverHostileNamesPassEveryNameAsItsBytes)
{
    QRandomGenerator random(20261229);
    for (int round = 0; round < 150; ++round) {
        QStringList names;
        // Zero to three names, drawn with repetition, so an empty selection and duplicates both
        // occur.
        const int count = random.bounded(4);
        for (int k = 0; k < count; ++k)
            names.append(hostileNames.at(random.bounded(int(hostileNames.size()))));
        const UserCommand::Context chosen = context(names);
        const bool byName = random.bounded(2);
        QStringList values;
        // Puts the names in the form that the chosen placeholder delivers, because PieceMaker
        // works with final values.
        for (const QString &name : names)
            values.append(byName ? (name.startsWith('-') ? "./" + name : name) : pathOf(name));
        PieceMaker maker(random, byName ? QStringLiteral("%n") : QStringLiteral("%f"), values);

        QString line;
        QStringList expected;
        const int pieces = 1 + random.bounded(4);
        for (int k = 0; k < pieces; ++k) {
            const Piece piece = maker.piece();
            // The "||" is evaluated before the "?", so a line break is used after a piece that
            // ended its line, and otherwise a random draw picks between line break and semicolon.
            if (!line.isEmpty())
                line += line.endsWith('\n') || random.bounded(2) ? "\n" : "; ";
            line += piece.text;
            // Without this line break the next piece would become part of the comment and print
            // nothing.
            if (piece.endsLine)
                line += '\n';
            expected += piece.printed;
        }
        EXPECT_EQ(runExpanded(line, chosen), expected)
            << "template: " << line.toStdString() << "\nexpanded: " << expandedLine(line, chosen).toStdString();
    }
}

TEST_F(UserCommandShell, PlaceholdersWhereTheShellEvaluatesTheValueAreRefused)
{
    // Each of these places evaluates the text it is given: arithmetic, whose array subscripts run command
    // substitutions, a variable's name (with a subscript), or commands. `bashRuns`: shown here by running the line
    // with the name pasted in as one single-quoted word; the others evaluate in zsh or ksh.
    struct Case
    {
        const char *line;
        const char *named; // the construct the refusal names
        bool bashRuns;
    };
    const Case cases[] = {
        { "printf '%s' $(( %n ))", "$(( ))", true },
        { "printf '%s' \"$(( 1 + %n ))\"", "$(( ))", true },
        { "(( %n ))", "(( ))", true },
        { "for (( i = %n; i < 0; )); do :; done", "(( ))", true },
        { "echo $[ %n ]", "$[ ]", true },
        { "a=(1); echo \"${a[%n]}\"", "${name[…]}", true },
        { "a=(1); echo ${#a[%n]}", "${name[…]}", true },
        { "x=abc; echo \"${x:%n}\"", "${name:offset:length}", true },
        { "x=abc; echo ${x:0:%n}", "${name:offset:length}", true },
        { "echo ${%n}", "${name}", false },
        { "a[%n]=1", "name[…]=value", true },
        { "a=([%n]=1)", "name=([…]=value)", true },
        { "declare -a a=([\"%n\"]=1)", "name=([…]=value)", true },
        { "[[ %n -eq 0 ]]", "[[ … ]] (-eq)", true },
        { "[[ -n x && 0 -lt \"%n\" ]]", "[[ … ]] (-lt)", true },
        { "[[ -v %n ]]", "[[ … ]] (-v)", true },
        { "test -v %n", "test (-v)", true },
        { "[ %n -eq 0 ]", "[ … ] (-eq)", false },
        { "let %n", "let", true },
        { "let \"x = %n\"", "let", true },
        { "declare -i x=%n", "declare -i", true },
        { "typeset -i x=%n", "typeset -i", true },
        { "f() { local -i x=%n; }; f", "local -i", true },
        { "declare -i x; x=%n", "integer variable x", true },
        { "declare -n r=%n; echo $r", "declare -n", true },
        { "declare %n=1", "name given to declare", true },
        { "read %n <<< x", "read", true },
        { "a=(1); unset %n", "unset", true },
        { "printf -v %n x", "printf -v", true },
        { "eval %n", "eval", true },
        { "builtin eval \"echo %n\"", "eval", true },
        { "trap %n EXIT", "trap", true },
        { "bash -c %n", "bash -c", true },
        { "env /bin/sh -ec \"echo %n\"", "sh -c", true },
        { "echo \"$(( $(printf '%s' %n) ))\"", "$(( ))", true },
        { "[[ \"$(printf '%s' %n)\" -eq 1 ]]", "[[ … ]] (-eq)", true },
        { "echo `(( %n ))`", "(( ))", true },
        { "printf '%s\\n' %n | sh", "… | sh", true },
        { "echo %n | grep a | env bash -s", "… | bash", true },
        { "bash -o pipefail <<EOF\necho %n\nEOF", "here-document", true },
        // A variable given a placeholder's value carries it into the places that evaluate it.
        { "x=%n; (( x ))", "(( ))", true },
        { "x=%n; echo $(( $x + 1 ))", "$(( ))", true },
        { "x=%n; y=\"$x\"; [[ $y -eq 0 ]]", "[[ … ]] (-eq)", true },
        { "x=%n; [[ x -lt 1 ]]", "[[ … ]] (-lt)", true },
        { "for f in %n; do [[ \"$f\" -eq 0 ]]; done", "[[ … ]] (-eq)", true },
        { "for f in %n; do [[ f -eq 0 ]]; done", "[[ … ]] (-eq)", true },
        { "set -- %n; echo $(( $1 ))", "$(( ))", true },
        { "a=(%n); echo $(( a ))", "$(( ))", true },
        { "x=%n; a=(1); echo \"${a[x]}\"", "${name[…]}", true },
        { "x=%n; let y=x", "let", true },
        { "x=%n; eval \"$x\"", "eval", true },
        { "x=%n; bash -c \"$x\"", "bash -c", true },
        // Values given as arguments to a function of the line, or to the commands of a shell's -c, are its $1, …
        { "f(){ (( $1 )); }; f %n", "(( ))", true },
        { "f() { [[ $1 -eq 0 ]]; }; f %n", "[[ … ]] (-eq)", true },
        { "function g { echo $(( ${2} )); }; g x %n", "$(( ))", true },
        { "g() { let \"y = $1\"; }; f() { g \"$@\"; }; f %n", "let", true },
        { "f() { for x; do (( x )); done; }; f %n", "(( ))", true },
        { "f() { eval \"$*\"; }\nf %n", "eval", true },
        { "bash -c '(( $1 ))' bash %n", "(( ))", true },
        { "bash -c 'echo $(( $1 ))' bash %n", "$(( ))", true },
        { "sh -c 'eval \"$1\"' sh %n", "eval", true },
        { "bash -c 'x=$1; [[ $x -eq 0 ]]' bash %n", "[[ … ]] (-eq)", true },
        { "bash -c 'for f; do (( f )); done' bash %n", "(( ))", true },
        { "bash -c 'f() { (( $1 )); }; f \"$@\"' bash %n", "(( ))", true },
        { "bash -c 'bash -c \"(( \\$1 ))\" bash \"$1\"' bash %n", "(( ))", true },
        { "printf '%s\\0' %n | xargs -0 bash -c '(( $1 ))' bash", "(( ))", true },
    };
    // Works in each kind of place in the table: arithmetic and variable names evaluate the
    // subscript and run the substitution in it, and so does text executed as a command.
    const QString name = QStringLiteral("a[$(touch PWNED)]");
    for (const Case &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // Refused whatever the names are, and with none.
        QList<QStringList> selections { QStringList {} };
        for (const QString &hostile : hostileNames)
            selections.append(QStringList { hostile });
        for (const QStringList &selected : std::as_const(selections)) {
            const Result<QString> expanded = commandOf(line).expand(context(selected));
            // Fatal, since the checks after it read the error, which exists only when expand has
            // failed.
            ASSERT_FALSE(expanded) << c.line << " expanded to " << expanded->toStdString();
            EXPECT_EQ(expanded.error().code(), Error::Refused);
            EXPECT_TRUE(expanded.error().text().contains(QString::fromUtf8(c.named)))
                << c.line << ": " << expanded.error().text().toStdString();
        }
        if (c.bashRuns && ::access("/bin/bash", X_OK) == 0) {
            // Goes around expand and builds the line that it refuses, to show that the refusal is
            // needed. The copy keeps "line" itself unchanged.
            const QString pasted = QString(line).replace(QStringLiteral("%n"), UserCommand::quote(name));
            runBytes("/bin/bash", pasted, m_tree.root());
            // Here PWNED is the wanted result. It is deleted right after, so the next line has to
            // create it anew and TearDown finds nothing.
            EXPECT_TRUE(m_tree.exists(QStringLiteral("PWNED"))) << "bash does not evaluate the value in " << c.line;
            ::unlink(NativePath::encode(m_tree.root() + QStringLiteral("/PWNED")).constData());
        }
    }
}

// The counterpart of the refusals: the same constructs appear, but the value is compared as a
// string, stored, or passed on and printed, so expand must not refuse the line.
TEST_F(UserCommandShell, PlaceholdersBesideEvaluatingPlacesStillArriveAsData)
{
    struct Case
    {
        const char *line;
        const char *before; // printed before the path
        bool bashOnly;
    };
    // Lines with [[ ]], (( )), arrays, declare or <<< are marked for bash, as a plain sh may lack
    // them. The path names no existing file, so "cat < %f" prints nothing and its message is
    // discarded, and the "sh" behind "||" is not reached because the printf before it succeeds.
    const Case cases[] = {
        { "[[ %f == x ]] || printf '%s\\0' %f", "", true },
        { "[[ -n %f && %f != x || -e %f ]] && printf '%s\\0' %f", "", true },
        { "test -n %f && [ %f != -eq ] && printf '%s\\0' %f", "", false },
        { "x=%f; printf '%s\\0' \"$x\"", "", false },
        { "x=%f; y=$x; n=${#x}; (( n >= 0 )) && printf '%s\\0' \"$y\"", "", true },
        { "declare x=%f; export y=%f; printf '%s\\0' \"$x\"", "", true },
        { "a=(%f); printf '%s\\0' \"${a[@]}\"", "", true },
        { "printf '%s\\0' \"${UNSET_FOR_TEST-%f}\"", "", false },
        { "(( 1 )) && printf '%s\\0' %f", "", true },
        { "( (printf '%s\\0' %f) )", "", false },
        { "printf '%s\\0' \"$(( 2 ))\" %f", "2", false },
        { "sh -c 'printf \"%s\\0\" \"$1\"' sh %f", "", false },
        { "printf -- '%s\\0' %f 2>&1 | cat", "", false },
        { "read -r x <<< %f; printf '%s\\0' \"$x\"", "", true },
        { "for f in %f; do printf '%s\\0' \"$f\"; done", "", false },
        { "case %f in *) printf '%s\\0' %f;; esac", "", false },
        { "exec 2>/dev/null; cat < %f; printf '%s\\0' %f >&1", "", false },
        { "printf '%s\\0' %f | sh -c 'cat'", "", false },
        { "printf '%s\\0' %f || sh < /dev/null", "", false },
        { "cat <<EOF | tr -d '\\n'\n%f\nEOF\nprintf '\\0'", "", false },
        { "f() { (( 1 )); printf '%s\\0' \"$1\"; }; f %f", "", true },
        { "f() { for x; do printf '%s\\0' \"$x\"; done; }; f %f", "", false },
        { "sh -c 'for f; do printf \"%s\\0\" \"$f\"; done' sh %f", "", false },
        { "bash -c '(( $# == 1 )) && printf \"%s\\0\" \"$1\"' bash %f", "", true },
    };
    const bool hasBash = ::access("/bin/bash", X_OK) == 0;
    for (const QString &name : hostileNames) {
        if (name.contains(u'\n'))
            continue; // read and the here-string stop at a line break
        const QString path = pathOf(name);
        for (const Case &c : cases) {
            if (c.bashOnly && !hasBash)
                continue;
            const QString line = QString::fromUtf8(c.line);
            QStringList expected { path };
            // The text before the path is a word of its own: "$(( 2 ))" gives "2" and then the
            // path.
            if (*c.before)
                expected.prepend(QString::fromUtf8(c.before));
            const QString expanded = expandedLine(line, context({ name }));
            QStringList printed;
            // Bash-only lines go straight to bash; the others go through run(), which also
            // compares the two shells.
            if (c.bashOnly) {
                for (const QByteArray &word : runBytes("/bin/bash", expanded, m_tree.root()).split('\0'))
                    printed.append(NativePath::decode(word));
                printed.removeLast();
            } else {
                printed = run(expanded, m_tree.root());
            }
            EXPECT_EQ(printed, expected) << "line: " << c.line << "\nname: " << name.toStdString()
                                         << "\nexpanded: " << expanded.toStdString();
        }
    }
}

TEST(UserCommand, LinesWithControlCharactersAreNotTyped)
{
    UserCommand::Context context;
    context.folder = QStringLiteral("/d");
    context.selected = { QStringLiteral("/d/plain name") };
    EXPECT_TRUE(UserCommand::canBeTyped(expandedLine(QStringLiteral("ls -l %f"), context)));
    // The template is the one that passed above, so the control character in the name alone makes
    // the difference. A line break typed into a terminal would submit the first half and leave "rm
    // -rf ~" as a command of its own.
    for (const char16_t control : { u'\n', u'\r', u'\t', u'\x03', u'\x1b', u'\x7f' }) {
        context.selected = { QStringLiteral("/d/x") + QChar(control) + QStringLiteral("rm -rf ~") };
        EXPECT_FALSE(UserCommand::canBeTyped(expandedLine(QStringLiteral("ls -l %f"), context))) << int(control);
    }
}

TEST(UserCommand, JsonRoundTripAndBadEntries)
{
    UserCommand command;
    command.name = QStringLiteral("Pack");
    command.command = QStringLiteral("tar czf x.tgz %n");
    command.key = QStringLiteral("ctrl+p");
    command.runsIn = UserCommand::Place::Terminal;
    // A failed parse falls back to a default command, which differs from this one and fails the
    // comparison.
    EXPECT_EQ(UserCommand::fromJson(command.toJson()).valueOr({}), command);

    // Name and command are enough: a missing place means Background, and a missing key stays
    // unset.
    const auto lenient = UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", "b" } });
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->runsIn, UserCommand::Place::Background);
    EXPECT_FALSE(lenient->key);

    // A value of the wrong type is an error that names its field, not a silent default.
    const auto badCommand = UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", 3 } });
    ASSERT_FALSE(badCommand);
    EXPECT_TRUE(badCommand.error().text().contains("command"));
    // An unknown place is refused as well, unlike a missing one, which has a default.
    const auto badPlace =
        UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", "b" }, { "runsIn", "window" } });
    ASSERT_FALSE(badPlace);
    EXPECT_TRUE(badPlace.error().text().contains("runsIn"));
}
