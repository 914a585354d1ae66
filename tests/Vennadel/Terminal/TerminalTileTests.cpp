/*
 * Drives terminal tiles with real shells and compares what the tile believes with what the kernel
 * and the shell say. The fixture opens a tile and waits for its prompt; tests then type commands,
 * change folders or close the tile, and read the answers from files, /proc or the recording host.
 * The tests of the command and launch functions need no tile and compare plain values. Shells work
 * on their own time, so effects are waited for with a time limit and not checked at once.
 */
#include "TerminalTestSupport.h"

#include "Base/FileUrl.h"
#include "Config/UserCommand.h"
#include "Support/StoppableMount.h"
#include "Support/TempTree.h"
#include "Terminal/TerminalTile.h"

#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>

using namespace TerminalTest;

namespace {

// Each test gets its own host, folder tree and tile. The host is declared before the tile that
// points to it, so it is also destroyed after it.
class TerminalTileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests count on bash, whatever shell the user has, so the variable is replaced for
        // the length of a test and put back in TearDown.
        m_shell = qgetenv("SHELL");
        qputenv("SHELL", "/bin/bash");
    }
    void TearDown() override
    {
        // Some tests have closed the tile already, so close() must bear a second call.
        if (tile)
            tile->close();
        tile.reset();
        qputenv("SHELL", m_shell);
    }

    // A tile on `folder` whose shell has printed its first prompt.
    void open(const QString &folder)
    {
        tile = std::make_unique<TerminalTile>(TileID::make(), folder, &host);
        tile->resize(700, 400);
        tile->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tile.get()));
        TerminalView *view = tile->terminal();
        // The prompt is the sign that the shell is ready: the wait ends when the cursor's row
        // holds some text.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view->pty() && !view->lineText(view->cursorPosition().y()).isEmpty(); }, 20000));
    }

    // Asks the kernel for the shell's working folder, independently of what the tile reports.
    // readlink writes no terminating zero, so the buffer is cut to the returned length; a failure
    // gives an empty array.
    QByteArray shellFolder() const
    {
        const QByteArray link = "/proc/" + QByteArray::number(tile->terminal()->pty()->pid()) + "/cwd";
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        return length > 0 ? target.left(length) : QByteArray();
    }

    // Types a command line and waits until the file it writes holds something.
    QByteArray runWritingTo(const QString &file, const QString &line)
    {
        tile->terminal()->sendText(line + QStringLiteral("\r"));
        // Existence would not be enough, because the shell creates the file for the redirection
        // before anything is written. The file must be missing or empty beforehand, or its old
        // content is returned at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile(file).isEmpty(); }, 20000)) << line.toStdString();
        return readFile(file);
    }

    FakeHost host;
    std::unique_ptr<TerminalTile> tile;
    VennadelTest::TempTree tree;

private:
    QByteArray m_shell;
};

// A zombie counts as gone: the process has ended and merely waits for its parent to collect it.
bool processGone(pid_t pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return true;
    // The state letter follows the command name, which stands in parentheses and may hold spaces
    // and parentheses itself. In "42 (a) b) Z 1" the last ')' is the right one, and two places on
    // stands the Z.
    const qsizetype end = stat.lastIndexOf(')');
    return end > 0 && end + 2 < stat.size() && (stat[end + 2] == 'Z' || stat[end + 2] == 'X');
}

} // namespace

TEST_F(TerminalTileTest, RunsTheUsersLoginShellInTheTilesFolderWithTheTerminalsEnvironment)
{
    const QString folder = tree.folder(QStringLiteral("start here"));
    open(folder);
    EXPECT_EQ(shellFolder(), NativePath::encode(folder));
    const QByteArray commandLine = readFile(QStringLiteral("/proc/%1/cmdline").arg(tile->terminal()->pty()->pid()));
    // The kernel ends each argument with a zero byte, so "-bash" takes six bytes and the length
    // has to be given. The leading dash is what tells a shell that it is a login shell.
    EXPECT_EQ(commandLine, QByteArray("-bash", 6));
    const QString out = tree.path(QStringLiteral("env"));
    EXPECT_EQ(runWritingTo(out, QStringLiteral("printf '%s|%s' \"$TERM\" \"$COLORTERM\" > %1").arg(UserCommand::quote(out))),
              QByteArray("xterm-256color|truecolor"));
    EXPECT_EQ(tile->state(), TileState::terminal(folder));
    EXPECT_EQ(tile->kind(), TileState::Kind::Terminal);
}

TEST_F(TerminalTileTest, ChangeOfFolderArrivesAsOneQuotedWordWhateverTheNameHolds)
{
    open(tree.root());
    const QString out = tree.path(QStringLiteral("pwd"));
    // Each name would break a different kind of quoting: both quote marks, command substitution
    // and a variable; a line break; a backslash before a quote, which fish reads differently; and
    // a byte that is not valid UTF-8.
    const QStringList names = {QStringLiteral("it's \"quoted\" $(touch pwned) `touch pwned2` $HOME;"),
                               QStringLiteral("two\nlines ' x"), QStringLiteral("fish\\'; touch pwned3 #"),
                               NativePath::decode("caf\xe9 bytes")};
    for (const QString &name : names) {
        SCOPED_TRACE(NativePath::displayText(name).toStdString());
        const QString folder = tree.folder(name);
        // Cleared for each name, so that the check below proves exactly one notice for each
        // change.
        host.changed.clear();
        ASSERT_TRUE(tile->changeDirectory(folder));
        EXPECT_EQ(tile->directory(), folder);
        EXPECT_EQ(host.changed, QList<TileID>{tile->id()});
        ::unlink(NativePath::encode(out).constData());
        // The answer of the round before has just been deleted; otherwise runWritingTo would take
        // it for this one. $PWD is the shell's own view of its folder, and the /proc link checked
        // next is the kernel's.
        EXPECT_EQ(runWritingTo(out, QStringLiteral(" printf '%s' \"$PWD\" > %1").arg(UserCommand::quote(out))),
                  NativePath::encode(folder));
        EXPECT_EQ(shellFolder(), NativePath::encode(folder));
    }
    // Had a name been run as a command, touch would have left one of these files in the folder the
    // shell was in then: the root or one of the named folders.
    for (const QString &bait : {QStringLiteral("pwned"), QStringLiteral("pwned2"), QStringLiteral("pwned3")}) {
        EXPECT_FALSE(fileExists(tree.path(bait)));
        for (const QString &name : names)
            EXPECT_FALSE(fileExists(tree.path(name + u'/' + bait)));
    }
}

TEST_F(TerminalTileTest, ChangeOfFolderIsRefusedForANameWithAControlCharacter)
{
    open(tree.root());
    // The literal is split because a hex escape takes in every hex digit that follows: "\x03b"
    // would be a single character.
    const QString folder = tree.folder(QStringLiteral("a\x03" "b"));
    // Typed into a terminal, ^C would be an interrupt and not part of a name. The refusal must
    // leave the folder as it was and send no notice.
    EXPECT_FALSE(tile->changeDirectory(folder));
    EXPECT_EQ(tile->directory(), tree.root());
    EXPECT_TRUE(host.changed.isEmpty());
}

TEST_F(TerminalTileTest, ChangeOfFolderToTheSameFolderTypesNothing)
{
    const QString folder = tree.folder(QStringLiteral("x"));
    open(folder);
    // The path is compared in its cleaned form: x/../x/ is x again. That counts as success, but
    // there is no change to announce.
    EXPECT_TRUE(tile->changeDirectory(folder + QStringLiteral("/../x/")));
    EXPECT_TRUE(host.changed.isEmpty());
    EXPECT_EQ(tile->directory(), folder);
}

TEST_F(TerminalTileTest, ProgramInTheForegroundGetsNoChangeOfFolder)
{
    open(tree.root());
    const QString other = tree.folder(QStringLiteral("other"));
    const QString typed = tree.path(QStringLiteral("typed"));
    Pty *pty = tile->terminal()->pty();
    tile->terminal()->sendText(QStringLiteral("cat > %1\r").arg(UserCommand::quote(typed)));
    // Both conditions are needed: cat has to own the terminal, and its redirection must have made
    // the file. Before that the shell itself could still take the command.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pty->childIsInForeground() && fileExists(typed); }, 20000));
    EXPECT_FALSE(tile->changeDirectory(other));
    EXPECT_EQ(tile->directory(), tree.root());
    tile->terminal()->sendText(QStringLiteral("\x04")); // end of input: cat ends
    ASSERT_TRUE(QTest::qWaitFor([&] { return pty->childIsInForeground(); }, 20000));
    // cat would have copied a typed cd into this file, so an empty file proves that nothing was
    // sent to it.
    EXPECT_EQ(readFile(typed), QByteArray());
    EXPECT_TRUE(tile->changeDirectory(other));
    // changeDirectory returns once the command is typed; the shell runs it later, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shellFolder() == NativePath::encode(other); }, 20000));
}

TEST_F(TerminalTileTest, FollowsTheShellsFolder)
{
    open(tree.root());
    const QString folder = tree.folder(QStringLiteral("went here"));
    // Typed as a user would, without changeDirectory, so the tile has to find out about the move
    // by itself.
    tile->terminal()->sendText(QStringLiteral("cd %1\r").arg(UserCommand::quote(folder)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile->directory() == folder; }, 20000));
    EXPECT_TRUE(host.changed.contains(tile->id()));

    // A shell that reports its folder itself is believed; a folder of another machine or scheme is not.
    const QString reported = tree.folder(QStringLiteral("reported"));
    // Only the escape sequence names this folder and the shell does not move, so the tile can have
    // it from nowhere else.
    tile->terminal()->sendText(
        QStringLiteral("printf '\\033]7;file://localhost%s\\007' %1\r").arg(UserCommand::quote(reported)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile->directory() == reported; }, 20000));
    // The word is written as do\156e, which printf prints as "done", so the echoed command line
    // cannot be taken for the output. It follows the three reports, so once it shows they have
    // been handled.
    tile->terminal()->sendText(QStringLiteral("printf '\\033]7;file://elsewhere.invalid/tmp\\007"
                                              "\\033]7;http://x/tmp\\007\\033]7;not a url\\007do\\156e\\n'\r"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenHas(*tile->terminal(), QStringLiteral("done")); }, 20000));
    EXPECT_EQ(tile->directory(), reported);
}

TEST_F(TerminalTileTest, ClosingEndsTheShellAndWhatItStarted)
{
    open(tree.root());
    const QString pidFile = tree.path(QStringLiteral("pid"));
    const pid_t shell = tile->terminal()->pty()->pid();
    // An interactive shell gives a background job a process group of its own, so ending the
    // shell's group alone would not reach the sleep.
    runWritingTo(pidFile, QStringLiteral("sleep 1000 & echo $! > %1").arg(UserCommand::quote(pidFile)));
    // The number may arrive in part; the line break at its end shows that it is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(pidFile).endsWith('\n'); }, 20000));
    const pid_t background = pid_t(readFile(pidFile).trimmed().toInt());
    ASSERT_GT(background, 0);
    // Without this check a sleep that never ran would pass as one that was ended.
    ASSERT_FALSE(processGone(background));
    tile->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(background); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(shell); }, 20000));
    // The window is not asked to close a tile that is closed from outside; that request belongs to
    // a shell that ends by itself, as in the next test.
    EXPECT_TRUE(host.closed.isEmpty());
    EXPECT_FALSE(tile->changeDirectory(tree.root()));
}

TEST_F(TerminalTileTest, ShellThatExitsClosesItsTileThroughTheWindow)
{
    open(tree.root());
    tile->terminal()->sendText(QStringLiteral("exit\r"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.closed.isEmpty(); }, 20000));
    // Exactly one request, for this tile. The tile does not close itself, and it takes no change
    // of folder once its shell is gone.
    EXPECT_EQ(host.closed, QList<TileID>{tile->id()});
    EXPECT_FALSE(tile->changeDirectory(tree.folder(QStringLiteral("later"))));
}

TEST(TerminalTileCommand, QuotesForTheShellItRunsIn)
{
    struct Case
    {
        QString path;
        QByteArray shell;
        // No value means that the path is refused. Carriage return, tab, escape and delete are
        // refused; a line break is not.
        std::optional<QByteArray> command;
    };
    // In bash, zsh and dash a single quote closes the quoting, is escaped and opens it again: it's
    // becomes 'it'\''s'. fish knows escapes inside single quotes, so \' becomes \\\'. The byte
    // 0xff becomes \377 inside $'...' for bash, and fish gets \xe9 between two quoted pieces. dash
    // has neither form and receives the raw byte, and it gets "command" where the others get
    // "builtin".
    const QList<Case> cases = {
        {QStringLiteral("/tmp/it's"), "/bin/bash", QByteArray(" builtin cd -- '/tmp/it'\\''s'")},
        {QStringLiteral("/tmp/a b"), "/usr/bin/zsh", QByteArray(" builtin cd -- '/tmp/a b'")},
        {QStringLiteral("/tmp/it's"), "/bin/dash", QByteArray(" command cd -- '/tmp/it'\\''s'")},
        {QStringLiteral("/tmp/a\\'b"), "/usr/local/bin/fish", QByteArray(" builtin cd -- '/tmp/a\\\\\\'b'")},
        {QStringLiteral("/tmp/two\nlines"), "/bin/bash", QByteArray(" builtin cd -- '/tmp/two\nlines'")},
        {QStringLiteral("/tmp/a\rb"), "/bin/bash", std::nullopt},
        {QStringLiteral("/tmp/a\tb"), "/bin/bash", std::nullopt},
        {QStringLiteral("/tmp/a\x1b[201~b"), "/bin/bash", std::nullopt},
        {QStringLiteral("/tmp/a\x7f"), "/bin/bash", std::nullopt},
        // Bytes that are not UTF-8 go as escapes where the shell has them, the rest as it is.
        {NativePath::decode("/tmp/\xff"), "/bin/bash", QByteArray(" builtin cd -- $'/tmp/\\377'")},
        {NativePath::decode("/tmp/caf\xe9 it's \xc3\xa9\n1"), "/usr/bin/zsh",
         QByteArray(" builtin cd -- $'/tmp/caf\\351 it\\'s \xc3\xa9\\n1'")},
        {NativePath::decode("/tmp/a\xe9\\b"), "/usr/bin/fish", QByteArray(" builtin cd -- '/tmp/a'\\xe9'\\\\b'")},
        {NativePath::decode("/tmp/\xff"), "/bin/dash", QByteArray(" command cd -- '/tmp/\xff'")},
    };
    for (const Case &test : cases)
        EXPECT_EQ(TerminalTile::changeDirectoryCommand(test.path, test.shell), test.command)
            << NativePath::displayText(test.path).toStdString() << " in " << test.shell.toStdString();
}

TEST(TerminalTileLaunch, LoginShellWithTheTerminalsVariablesAndNotPath)
{
    const Pty::Launch launch = TerminalTile::launch("/usr/local/bin/fish", QStringLiteral("/tmp"));
    EXPECT_EQ(launch.program, QByteArray("/usr/local/bin/fish"));
    // The argument is a dash and the last part of the program's path, while program keeps the full
    // path.
    EXPECT_EQ(launch.arguments, QList<QByteArray>{"-fish"});
    EXPECT_EQ(launch.directory, QByteArray("/tmp"));
    EXPECT_TRUE(launch.environment.contains("TERM=xterm-256color"));
    EXPECT_TRUE(launch.environment.contains("COLORTERM=truecolor"));
    EXPECT_TRUE(launch.environment.contains("HOME=" + qgetenv("HOME")));
    for (const QByteArray &entry : launch.environment) {
        // Neither may be handed on, although the process running the test will usually have both.
        // A login shell sets up its own PATH from its start-up files.
        EXPECT_FALSE(entry.startsWith("PATH=")) << entry.toStdString();
        EXPECT_FALSE(entry.startsWith("SHELL=")) << entry.toStdString();
    }
    bool hasLang = false;
    for (const QByteArray &entry : launch.environment)
        hasLang = hasLang || entry.startsWith("LANG=");
    EXPECT_TRUE(hasLang);
}

// LC_ALL outranks LC_CTYPE, which outranks LANG. In the third case LC_ALL=C would hide any UTF-8
// setting, so it goes, and its value moves to LANG to keep the other categories at C. In the
// second case LANG=C stays, so the UTF-8 character type has to come from an entry that outranks
// it.
TEST(TerminalTileLaunch, TheShellAlwaysGetsAUtf8CharacterTypeAndKeepsTheOtherCategories)
{
    struct Case
    {
        QList<QByteArray> given;
        QList<QByteArray> lcCtypeOrLangOrAll; // the entries that must be there afterwards
        QList<QByteArray> gone;
    };
    const Case cases[] = {
        { { "LANG=de_DE.UTF-8" }, { "LANG=de_DE.UTF-8" }, {} },
        { { "LANG=C" }, { "LANG=C" }, {} },
        { { "LC_ALL=C", "LANG=de_DE.UTF-8" }, { "LANG=C" }, { "LC_ALL=C", "LANG=de_DE.UTF-8" } },
        { { "LANG=en_US.UTF-8", "LC_CTYPE=POSIX" }, { "LANG=en_US.UTF-8" }, { "LC_CTYPE=POSIX" } },
        { { "LC_ALL=ru_RU.utf8" }, { "LC_ALL=ru_RU.utf8" }, {} },
    };
    for (const Case &c : cases) {
        QList<QByteArray> environment = c.given;
        TerminalTile::ensureUtf8CharacterType(environment);
        for (const QByteArray &kept : c.lcCtypeOrLangOrAll)
            EXPECT_TRUE(environment.contains(kept)) << kept.toStdString();
        for (const QByteArray &dropped : c.gone)
            EXPECT_FALSE(environment.contains(dropped)) << dropped.toStdString();
        // What the shell resolves as its character type is UTF-8.
        QByteArray type;
        // The names go from the weakest to the strongest, and each match replaces the one before,
        // so what remains is the value a program would resolve.
        for (const char *name : { "LANG", "LC_CTYPE", "LC_ALL" })
            for (const QByteArray &entry : environment)
                if (entry.startsWith(QByteArray(name) + '='))
                    type = entry.mid(qsizetype(strlen(name)) + 1);
        EXPECT_TRUE(type.toLower().contains("utf")) << c.given.join(' ').toStdString();
    }
}

TEST_F(TerminalTileTest, ShellThatCannotRunSaysWhyAndTheTileStays)
{
    qputenv("SHELL", "/nonexistent/shell");
    // The tile is made here and not with open(), which waits for a prompt that this shell can
    // never print.
    tile = std::make_unique<TerminalTile>(TileID::make(), tree.root(), &host);
    tile->show();
    TerminalView *view = tile->terminal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->lineText(1).startsWith(u"Cannot run /nonexistent/shell: No"); }, 20000))
        << view->lineText(1).toStdString();
    // The child that could not run the shell ends just after its message; then no folder is typed anywhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->pty()->isRunning(); }, 20000));
    EXPECT_FALSE(tile->changeDirectory(tree.folder(QStringLiteral("x"))));
    QCoreApplication::processEvents(); // the end notice
    EXPECT_TRUE(host.closed.isEmpty()) << "the tile stays with its message";
}

TEST_F(TerminalTileTest, LinkToAProgramOpensItInTheViewerAndNeverRunsIt)
{
    open(tree.root());
    const QString marker = tree.path(QStringLiteral("ran"));
    // The name holds a space and a quote, and the script is made executable below. If it were run,
    // it would leave the marker file.
    const QString script = tree.file(QStringLiteral("it's a tool.sh"), QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    ::chmod(NativePath::encode(script).constData(), 0755);
    tile->openLink(FileUrl::fromPath(script));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.viewed.isEmpty(); }, 20000));
    EXPECT_EQ(host.viewed, QStringList{script});
    // That something does not happen cannot be waited for, so a wrongly started script gets a
    // moment to leave its mark.
    QTest::qWait(200);
    EXPECT_FALSE(fileExists(marker));

    // A link of another machine is not a file of this one.
    QUrl remote = FileUrl::fromPath(script);
    remote.setHost(QStringLiteral("another-machine"));
    tile->openLink(remote);
    QTest::qWait(200);
    // Same path, different host: the count stays at the one viewing from before.
    EXPECT_EQ(host.viewed.size(), 1);
}

TEST_F(TerminalTileTest, AFolderThatCannotBeEnteredLeavesTheShellInTheHomeFolderAndTheTileSaysWhy)
{
    const QString home = QDir::homePath();
    const struct
    {
        const char *what;
        QString folder;
    } cases[] = {
        {"a folder that is gone", tree.path(QStringLiteral("gone"))},
        {"a file", tree.file(QStringLiteral("plain.txt"), "text")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        // Each round replaces the tile of the round before, which was closed at the end of its
        // loop.
        open(test.folder);
        EXPECT_EQ(shellFolder(), NativePath::encode(home));
        EXPECT_EQ(tile->directory(), home);
        // The reason in the middle differs between a missing folder and a plain file, so only the
        // start and the end of the text are compared.
        EXPECT_TRUE(tile->notice().startsWith(QStringLiteral("Couldn't open “%1”: ").arg(test.folder)))
            << tile->notice().toStdString();
        EXPECT_TRUE(tile->notice().endsWith(u"The shell started in your home folder.")) << tile->notice().toStdString();
        // Any notice about the start is gone once the user types into the terminal.
        QTest::keyClick(tile->terminal(), Qt::Key_A);
        EXPECT_EQ(tile->notice(), QString());
        tile->close();
    }
}

// A folder on a mount that stops answering: the tile is made and the window goes on at once; the shell waits
// on the folder alone, the tile says so, and once the mount answers the shell starts there.
TEST_F(TerminalTileTest, AFolderThatDoesNotAnswerHoldsTheShellNotTheWindow)
{
    if (const QString missing = VennadelTest::StoppableMount::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    tree.folder(QStringLiteral("source/waits"));
    tree.folder(QStringLiteral("source/given up"));
    // The mount shows the source tree at another path, so source/waits is reached as mount/waits.
    VennadelTest::StoppableMount mount(tree.path(QStringLiteral("source")), tree.folder(QStringLiteral("mount")));
    const QString problem = mount.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QString folder = tree.path(QStringLiteral("mount/waits"));
    // The stop ends by itself after 30 seconds. A tile that blocks on the mount therefore fails
    // the check below instead of hanging the test run.
    mount.stop(std::chrono::seconds(30));

    tile = std::make_unique<TerminalTile>(TileID::make(), folder, &host);
    tile->resize(700, 400);
    tile->show();
    ASSERT_FALSE(mount.resumedByDeadline()) << "making the tile waited for the mount";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile->notice().isEmpty(); }, 10000));
    EXPECT_EQ(tile->notice(),
              QStringLiteral("“%1” does not answer. The shell starts there once it does; close the tile to give up.").arg(folder));
    // The child process exists already, as its pid is used below for the other tile, but it has
    // not become the shell yet.
    EXPECT_FALSE(tile->terminal()->pty()->hasStarted());

    // Another tile on the mount is closed while its shell still waits: it goes at once, and so does its child.
    auto given = std::make_unique<TerminalTile>(TileID::make(), tree.path(QStringLiteral("mount/given up")), &host);
    // The pid is read before the close, because the tile is gone by the time it is needed.
    const pid_t waiting = given->terminal()->pty()->pid();
    given->close();
    given.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(waiting); }, 20000)) << "the waiting child was not ended";
    ASSERT_FALSE(mount.resumedByDeadline()) << "closing the tile waited for the mount";

    mount.resume();
    TerminalView *view = tile->terminal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->pty()->hasStarted() && !view->lineText(view->cursorPosition().y()).isEmpty(); },
                                20000));
    EXPECT_EQ(tile->notice(), QString());
    EXPECT_EQ(shellFolder(), NativePath::encode(folder));
    EXPECT_EQ(tile->directory(), folder);
    // Closed here and not left to TearDown: the mount is a local object and goes first, and a
    // shell whose working folder lies on it would keep it busy.
    tile->close();
}
