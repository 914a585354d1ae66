/*
 * Tests running the user's own command lines, in the background through a shell or handed to a
 * terminal. File names are put in for placeholders such as %f and must arrive as plain arguments
 * whatever characters they hold. The runner answers through onMessage, which the fixture collects,
 * and calls a passed function when a started command has ended. A run gives a "Running" message
 * first and its result later, so the tests wait on the event loop for the result. The SHELL
 * variable decides which shell is used and is put back after each test.
 */
#include "Workspace/UserCommandRunner.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

struct Message
{
    QString text;
    QString detail;
};

// A runner whose messages are collected, with the shell chosen for the test.
class UserCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The environment belongs to the whole process, so the old value is kept for TearDown().
        m_savedShell = qgetenv("SHELL");
        qputenv("SHELL", "/bin/sh");
        runner = std::make_unique<UserCommandRunner>();
        runner->onMessage = [this](const QString &text, const QString &detail) { messages.append({text, detail}); };
    }
    void TearDown() override { qputenv("SHELL", m_savedShell); }

    bool waitForMessage(const QString &text)
    {
        return QTest::qWaitFor([&] {
            return std::any_of(messages.begin(), messages.end(), [&](const Message &m) { return m.text == text; });
        });
    }
    const Message *find(const QString &text) const
    {
        // The pointer leads into the list and holds only until messages changes.
        for (const Message &m : messages)
            if (m.text == text)
                return &m;
        return nullptr;
    }

    static UserCommand background(const QString &name, const QString &line)
    {
        UserCommand command;
        command.name = name;
        command.command = line;
        command.runsIn = UserCommand::Place::Background;
        return command;
    }

    TempTree tree;
    std::unique_ptr<UserCommandRunner> runner;
    QList<Message> messages;

private:
    QByteArray m_savedShell;
};

// A program that writes each of its arguments, followed by a NUL byte, into the file "argv" of its folder.
QString argvRecorder(TempTree &tree)
{
    // A path cannot contain a NUL byte, so this separator keeps arguments apart even when a name
    // has spaces or line breaks.
    const QString script = tree.file(QStringLiteral("bin/record"),
                                     "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$(dirname \"$0\")/argv\"\n");
    ::chmod(NativePath::encode(script).constData(), 0755);
    return script;
}

} // namespace

TEST_F(UserCommandTest, NamesReachTheProgramAsTheirBytesAndNeverAsShellCode)
{
    const QString recorder = argvRecorder(tree);
    const QString folder = tree.folder(QStringLiteral("work"));
    // Each name would do harm if the shell read it as code: quotes that end a string, two forms of
    // command substitution, and a line break with a second command. In the last, 0xDC80 + 0x69 is
    // 0xDCE9, a lone surrogate standing for the byte E9, which is not valid UTF-8 there.
    const QStringList names = {QStringLiteral("a'b \"c\""), QStringLiteral("$(touch PWNED)"),
                               QStringLiteral("`touch TICKED`"), QStringLiteral("two\nlines; touch SEMI"),
                               QStringLiteral("caf") + QChar(0xDC80 + (0xE9 - 0x80)) + QStringLiteral(".txt")};
    UserCommand::Context context;
    for (const QString &name : names)
        context.selected.append(folder + u'/' + name);
    context.folder = folder;

    // Built in the recorder's own format, so one comparison covers number, order and bytes of the
    // arguments.
    QByteArray expected;
    for (const QString &path : context.selected)
        expected += NativePath::encode(path) + '\0';

    // The placeholder bare, and inside the user's own single and double quotes.
    for (const QString &pattern : {QStringLiteral("%f"), QStringLiteral("'%f'"), QStringLiteral("\"%f\"")}) {
        SCOPED_TRACE(pattern.toStdString());
        messages.clear();
        // A record left by the previous pattern would otherwise pass for this one's.
        QFile::remove(tree.path(QStringLiteral("bin/argv")));
        int ended = 0;
        runner->run(background(QStringLiteral("Record"), UserCommand::quote(recorder) + u' ' + pattern), context,
                    [&] { ++ended; });
        ASSERT_TRUE(waitForMessage(QStringLiteral("“Record” is done.")));
        EXPECT_EQ(messages.first().text, QStringLiteral("Running “Record”…"));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(tree.read(QStringLiteral("bin/argv")), expected);
        // A substitution that ran would leave its file in the command's folder; the root of the
        // tree is looked at as well.
        for (const char *planted : {"PWNED", "TICKED", "SEMI"}) {
            EXPECT_FALSE(tree.exists(QStringLiteral("work/") + QLatin1String(planted))) << planted;
            EXPECT_FALSE(tree.exists(QLatin1String(planted))) << planted;
        }
    }
}

TEST_F(UserCommandTest, RunsInThePanelsFolderEvenWhenItsNameIsNotUtf8)
{
    const QString name = QStringLiteral("caf") + QChar(0xDC80 + (0xE9 - 0x80));
    const QString folder = tree.folder(name);
    UserCommand::Context context;
    context.folder = folder;
    // The shell itself writes down where it is, so the comparison is with the folder's raw bytes.
    runner->run(background(QStringLiteral("Mark"), QStringLiteral("pwd -P > here")), context);
    ASSERT_TRUE(waitForMessage(QStringLiteral("“Mark” is done.")));
    EXPECT_EQ(tree.read(name + QStringLiteral("/here")), NativePath::encode(folder) + '\n');
}

TEST_F(UserCommandTest, ACommandThatCannotStartSaysSo)
{
    UserCommand::Context context;
    context.folder = tree.folder(QStringLiteral("here"));
    int ended = 0;

    qputenv("SHELL", "/nonexistent/shell");
    runner->run(background(QStringLiteral("Pack"), QStringLiteral("true")), context, [&] { ++ended; });
    // No waiting here: the failure to start is reported before run() returns, right after the
    // first message.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text, QStringLiteral("“Pack” couldn't be started."));
    EXPECT_EQ(messages[1].detail, QStringLiteral("No such file or directory"));

    qputenv("SHELL", "/bin/sh");
    // Now the shell exists but the folder does not, which has to count as a failed start too.
    context.folder = tree.path(QStringLiteral("gone"));
    messages.clear();
    runner->run(background(QStringLiteral("Pack"), QStringLiteral("true")), context, [&] { ++ended; });
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text, QStringLiteral("“Pack” couldn't be started.")) << "the folder is gone";
    // Neither command ever started, so the function for an ended one is not called.
    EXPECT_EQ(ended, 0);
}

TEST_F(UserCommandTest, AFailureReportsItsStatusAndTheLastSixLinesOfStandardError)
{
    UserCommand::Context context;
    context.folder = tree.root();
    int ended = 0;
    // Ten lines go to standard error, each followed by an empty one. Empty lines do not count, so
    // the last six are line5 to line10, and what went to standard output stays out of the detail.
    runner->run(background(QStringLiteral("Tail"),
                           QStringLiteral("for i in 1 2 3 4 5 6 7 8 9 10; do echo line$i >&2; echo >&2; done; "
                                          "echo to-stdout; exit 3")),
                context, [&] { ++ended; });
    ASSERT_TRUE(waitForMessage(QStringLiteral("“Tail” ended with error 3.")));
    EXPECT_EQ(find(QStringLiteral("“Tail” ended with error 3."))->detail,
              QStringLiteral("line5\nline6\nline7\nline8\nline9\nline10"));
    EXPECT_EQ(ended, 1) << "the panel reloads after a failure too";

    // The shell ends itself with SIGTERM, number 15. There is no exit status then, and the message
    // names the signal instead.
    runner->run(background(QStringLiteral("Killed"), QStringLiteral("echo dying >&2; kill -TERM $$")), context);
    ASSERT_TRUE(waitForMessage(QStringLiteral("“Killed” was stopped by signal 15.")));
    EXPECT_EQ(find(QStringLiteral("“Killed” was stopped by signal 15."))->detail, QStringLiteral("dying"));
}

TEST_F(UserCommandTest, AChattyCommandIsDrainedWhileItRuns)
{
    UserCommand::Context context;
    context.folder = tree.root();
    // Far more than a pipe holds: a command that is not drained would never end.
    runner->run(background(QStringLiteral("Chatty"),
                           QStringLiteral("i=0; while [ $i -lt 20000 ]; do echo \"noise $i\" >&2; i=$((i+1)); done; "
                                          "echo last >&2; exit 1")),
                context);
    // The loop writes about 229,000 bytes, while a pipe on Linux holds 65,536 by default. A slow
    // machine may need long for 20,000 rounds, hence the longer limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("“Chatty” ended with error 1.")) != nullptr; },
                                60000));
    EXPECT_TRUE(find(QStringLiteral("“Chatty” ended with error 1."))->detail.endsWith(QStringLiteral("noise 19999\nlast")));
}

TEST_F(UserCommandTest, TheCommandOutlivesItsWindow)
{
    UserCommand::Context context;
    context.folder = tree.root();
    int ended = 0;
    runner->run(background(QStringLiteral("Slow"), QStringLiteral("sleep 0.3; touch finished")), context,
                [&] { ++ended; });
    // The command is still in its sleep when the runner goes. It must neither be killed nor call
    // back into the destroyed runner.
    runner.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.exists(QStringLiteral("finished")); }));
    // Leaves time for a late callback to show up before the counts are checked.
    QTest::qWait(100);
    // The one message is the "Running" one from the start.
    EXPECT_EQ(messages.size(), 1) << "no toast for a window that is gone";
    EXPECT_EQ(ended, 0) << "no reload for a window that is gone";
}

TEST_F(UserCommandTest, ArchivesAreRefusedAndTerminalLinesAreHandedOn)
{
    // Without a context there are no real paths to put into the line, so it is refused before
    // anything starts.
    runner->run(background(QStringLiteral("Any"), QStringLiteral("true")), std::nullopt);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Commands work on files, not on items of archives."));

    QString typed, typedIn;
    runner->onRunInTerminal = [&](const QString &line, const QString &folder) {
        typed = line;
        typedIn = folder;
    };
    UserCommand terminal = background(QStringLiteral("Look"), QStringLiteral("ls -l %f"));
    terminal.runsIn = UserCommand::Place::Terminal;
    UserCommand::Context context;
    context.folder = QStringLiteral("/srv/data");
    context.selected = {QStringLiteral("/srv/data/it's")};
    runner->run(terminal, context);
    // Inside single quotes a quote cannot be escaped: the string is closed, an escaped quote
    // follows, and the string opens again.
    EXPECT_EQ(typed, QStringLiteral("ls -l '/srv/data/it'\\''s'"));
    EXPECT_EQ(typedIn, QStringLiteral("/srv/data"));

    // A name with a control character would be acted on by the terminal: it is not typed.
    typed.clear();
    messages.clear();
    // The first control character is Ctrl+C and the last is Return: typed into a terminal they
    // would drop the line and run the rest as a new command.
    context.selected = {QStringLiteral("/srv/data/x\u0003rm -rf ~\r")};
    runner->run(terminal, context);
    EXPECT_TRUE(typed.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("“Look” can't be typed into a terminal."));
}

TEST_F(UserCommandTest, APlaceholderWhereTheShellEvaluatesIsRefusedAndNothingRuns)
{
    // bash runs the command substitution in an array subscript of arithmetic, quoted or not.
    qputenv("SHELL", "/bin/bash");
    // The test relies on bash's arithmetic, so it is skipped where bash is absent; TearDown()
    // still restores SHELL.
    if (::access("/bin/bash", X_OK) != 0)
        GTEST_SKIP() << "bash is not installed";
    const QString folder = tree.folder(QStringLiteral("work"));
    UserCommand::Context context;
    context.selected = {folder + QStringLiteral("/a[$(touch PWNED)]")};
    context.folder = folder;
    int handedOn = 0;
    runner->onRunInTerminal = [&](const QString &, const QString &) { ++handedOn; };
    for (const auto place : {UserCommand::Place::Background, UserCommand::Place::Terminal}) {
        messages.clear();
        // The harmless first part must not run either: the line is refused as a whole, not up to
        // the bad placeholder.
        UserCommand command = background(QStringLiteral("Count"), QStringLiteral("touch RAN; echo $(( %n + 1 ))"));
        command.runsIn = place;
        runner->run(command, context, [] {});
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QStringLiteral("“Count” wasn't run."));
        // The detail names the construct the placeholder stands in, so the user can find it in the
        // line.
        EXPECT_TRUE(messages[0].detail.contains(QStringLiteral("“$(( ))”"))) << messages[0].detail.toStdString();
    }
    // Had anything started, a command that follows would have run after it.
    runner->run(background(QStringLiteral("Mark"), QStringLiteral("touch MARK")), context);
    ASSERT_TRUE(waitForMessage(QStringLiteral("“Mark” is done.")));
    // The same refusal holds for the terminal, where the line must not be handed on.
    EXPECT_EQ(handedOn, 0);
    for (const char *planted : {"PWNED", "RAN"})
        EXPECT_FALSE(tree.exists(QStringLiteral("work/") + QLatin1String(planted))) << planted;
    EXPECT_TRUE(tree.exists(QStringLiteral("work/MARK")));
}

TEST(UserCommandTail, KeepsTheLastSixNonEmptyLinesAcrossPieces)
{
    struct Case
    {
        QList<QByteArray> pieces;
        QStringList lines;
    };
    // Pieces are cut anywhere, as reads from a pipe are. "on", "e…tw" and "o" join into "one" and
    // "two", a last line without its line break still counts, eight lines leave 3 to 8, and a byte
    // that is not UTF-8 becomes U+FFFD.
    const QList<Case> cases = {
        {{}, {}},
        {{"one"}, {"one"}},
        {{"on", "e\n\n\ntw", "o\n"}, {"one", "two"}},
        {{"1\n2\n3\n4\n5\n6\n7\n8"}, {"3", "4", "5", "6", "7", "8"}},
        {{"1\n2\n3\n4\n5\n6\n7\n8\n\n\n"}, {"3", "4", "5", "6", "7", "8"}},
        {{"bad \xff byte\n"}, {QStringLiteral("bad \uFFFD byte")}},
    };
    for (const Case &c : cases) {
        UserCommandRunner::Tail tail;
        for (const QByteArray &piece : c.pieces)
            tail.append(piece);
        EXPECT_EQ(tail.lines(), c.lines) << c.pieces.join('|').toStdString();
    }

    UserCommandRunner::Tail tail;
    // Output without a line break must not grow the memory without limit. The overlong line is cut
    // but still counts as one, and the next line is read normally.
    tail.append(QByteArray(100000, 'x'));
    tail.append("\nend\n");
    ASSERT_EQ(tail.lines().size(), 2);
    EXPECT_EQ(tail.lines()[0].size(), UserCommandRunner::Tail::maximumLineLength) << "a long line is cut";
}

TEST_F(UserCommandTest, TheShellIsTheUsersOwn)
{
    // Only the variable's value is read here; fish need not be installed.
    qputenv("SHELL", "/usr/bin/fish");
    EXPECT_EQ(UserCommandRunner::loginShell(), QStringLiteral("/usr/bin/fish"));
    qunsetenv("SHELL");
    // The entry can be null and its shell field empty; both cases fall back to /bin/sh.
    const passwd *entry = ::getpwuid(::getuid());
    const QString expected = entry && entry->pw_shell && *entry->pw_shell ? QString::fromLocal8Bit(entry->pw_shell)
                                                                          : QStringLiteral("/bin/sh");
    EXPECT_EQ(UserCommandRunner::loginShell(), expected) << "without SHELL, the password database's, never zsh";
}
