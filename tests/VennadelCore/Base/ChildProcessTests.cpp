/*
 * Starts real programs through ChildProcess and checks what the child gets and how its end is
 * told. start() gives a pid and spawn() a pid with the parent's pipe ends, both to be followed by
 * wait(); run() does it all in one call and hands the output to a callback. A start that fails
 * gives an error with an errno code instead of a pid, so the tests look at the result before they
 * use it.
 */
#include "Base/ChildProcess.h"
#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// A script that writes each argument it gets, and its working folder, one per line into the file named first.
QString recorder(TempTree &tree)
{
    // The first argument is shifted away and so is not recorded. The quoted "$@" keeps an argument
    // with spaces in one piece, and printf with a fixed format prints it without reading it as a
    // format.
    const QString script = tree.file(QStringLiteral("record.sh"),
                                     "#!/bin/sh\nout=$1; shift\npwd > \"$out\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n");
    ::chmod(NativePath::encode(script).constData(), 0755);
    return script;
}

TEST(ChildProcess, ArgumentsArriveAsTheirBytesAndNothingIsInterpreted)
{
    TempTree tree;
    const QString script = recorder(tree);
    const QString folder = tree.folder(QStringLiteral("caf") + QChar(0xDC80 + 0x69)); // "caf\xE9" in Latin-1
    const QString out = tree.path(QStringLiteral("out.txt"));
    // The last argument mixes both kinds of character: U+00E9 is text and goes out as the two
    // bytes C3 A9, while 0xDC80 + 0x7F stands for the single byte FF.
    const QStringList arguments { QStringLiteral("$(touch pwned)"), QStringLiteral("a b;c|d"), QStringLiteral("-x"),
                                  QStringLiteral("*"), QStringLiteral("\xE9") + QChar(0xDC80 + 0x7F) };
    ChildProcess::Options options;
    options.folder = folder;
    const auto pid = ChildProcess::start(QStringList { script, out } + arguments, options);
    ASSERT_TRUE(pid) << pid.error().text().toStdString();
    EXPECT_EQ(ChildProcess::wait(*pid).value(), 0);

    QByteArray expected = NativePath::encode(folder) + '\n';
    for (const QString &argument : arguments)
        expected += NativePath::encode(argument) + '\n';
    EXPECT_EQ(tree.read(QStringLiteral("out.txt")), expected);
    // The child runs in this folder, so a shell that expanded the first argument would have left
    // its file here.
    EXPECT_FALSE(tree.exists(QStringLiteral("caf") + QChar(0xDC80 + 0x69) + QStringLiteral("/pwned")));
}

TEST(ChildProcess, ExitStatusSignalsAndMissingProgramsAreTold)
{
    struct Case { QStringList arguments; int status; };
    // A child ended by a signal is told as 128 plus the signal's number, as shells do: 143 for
    // SIGTERM, which is 15.
    const Case cases[] = {
        { { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exit 3") }, 3 },
        { { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("kill -TERM $$") }, 128 + SIGTERM },
    };
    for (const Case &c : cases) {
        const auto pid = ChildProcess::start(c.arguments);
        ASSERT_TRUE(pid);
        EXPECT_EQ(ChildProcess::wait(*pid).value(), c.status) << c.arguments.last().toStdString();
    }
    // A program that is not there is an error of the start itself, not an exit status found later
    // by wait().
    const auto missing = ChildProcess::start(QStringList { QStringLiteral("/nonexistent/program") });
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
    EXPECT_FALSE(ChildProcess::start(QStringList {}));
}

TEST(ChildProcess, OutputGoesToTheGivenDescriptor)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    ChildProcess::Options options;
    options.output = pipeFds[1];
    const auto pid = ChildProcess::start(QStringList { QStringLiteral("echo"), QStringLiteral("hello") }, options);
    ::close(pipeFds[1]);
    ASSERT_TRUE(pid);
    char buffer[16] = {};
    // Blocks until echo writes. With the parent's own write end closed, a child that wrote nothing
    // would give end of file here and not a hang.
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    EXPECT_EQ(ChildProcess::wait(*pid).value(), 0);
    EXPECT_EQ(QByteArray(buffer, int(got)), QByteArray("hello\n"));
}

TEST(ChildProcess, PipesAndEnvironmentAreTheGivenOnes)
{
    // The environment is exactly the given one, and what goes into the input pipe comes out of the output pipe.
    ChildProcess::Options options;
    options.input = ChildProcess::Pipe;
    options.output = ChildProcess::Pipe;
    options.environment = QByteArrayList { "ONLY=this one" };
    // After "-c" and the script, sh takes the next word as $0, which is how "named" gets into the
    // output. The final cat copies the input pipe.
    auto child = ChildProcess::spawn(
        QByteArrayList { "/bin/sh", "-c", "printf '%s|%s|' \"$0\" \"$ONLY\"; env | wc -l; cat", "named" }, options);
    ASSERT_TRUE(child) << child.error().text().toStdString();
    ASSERT_EQ(::write(child->input.get(), "piped", 5), 5);
    // Gives cat its end of file; without it the child would not end and the loop below would wait
    // forever.
    child->input.reset();
    QByteArray out;
    char buffer[256];
    for (ssize_t got; (got = ::read(child->output.get(), buffer, sizeof buffer)) > 0;)
        out.append(buffer, got);
    EXPECT_EQ(ChildProcess::wait(child->pid).value(), 0);
    // sh itself adds PWD (and may add SHLVL and "_"), so only what is ours is looked at.
    EXPECT_TRUE(out.startsWith("named|this one|")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("piped")) << out.toStdString();
    EXPECT_FALSE(out.contains("HOME")) << out.toStdString();
}

TEST(ChildProcess, AFolderThatCannotBeEnteredStartsNothing)
{
    TempTree tree;
    ChildProcess::Options options;
    options.folder = tree.path(QStringLiteral("missing"));
    // Would exist if the program had been run from some other folder instead.
    const QString marker = tree.path(QStringLiteral("ran"));
    const auto started = ChildProcess::start(QStringList { QStringLiteral("touch"), marker }, options);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().code(), ENOENT);
    EXPECT_FALSE(tree.exists(QStringLiteral("ran")));
}

TEST(ChildProcess, RunGivesTheOutputAsItComesAndEndsAChildOnStopOrTimeLimit)
{
    QByteArray out;
    const auto collect = [&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    };
    const auto done = ChildProcess::run(
        QStringList { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; exit 4") },
        {}, collect);
    // A child that ends by itself with a non-zero status is still a completed run; its standard
    // error is kept apart from the pieces given to the callback.
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 4);
    EXPECT_EQ(out, QByteArray("out\n"));
    EXPECT_EQ(done->errors, QByteArray("err\n"));

    const QStringList sleeper { QStringLiteral("sleep"), QStringLiteral("100") };
    const auto timed = ChildProcess::run(sleeper, {}, collect, {}, std::chrono::milliseconds(100));
    ASSERT_FALSE(timed);
    EXPECT_EQ(timed.error().code(), ETIMEDOUT);

    // run() blocks its caller, so the stop has to come from another thread. No time limit is given
    // here, and the error is told apart from a timeout by isCancelled().
    std::stop_source stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.request_stop();
    });
    const auto stopped = ChildProcess::run(sleeper, {}, collect, stop.get_token());
    stopper.join();
    ASSERT_FALSE(stopped);
    EXPECT_TRUE(stopped.error().isCancelled());
}

} // namespace
