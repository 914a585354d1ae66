#include "Base/ChildProcess.h"
#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// A script that writes each argument it gets, and its working folder, one per line into the file named first.
QString recorder(TempTree &tree)
{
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
    EXPECT_FALSE(tree.exists(QStringLiteral("caf") + QChar(0xDC80 + 0x69) + QStringLiteral("/pwned")));
}

TEST(ChildProcess, ExitStatusSignalsAndMissingProgramsAreTold)
{
    struct Case { QStringList arguments; int status; };
    const Case cases[] = {
        { { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exit 3") }, 3 },
        { { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("kill -TERM $$") }, 128 + SIGTERM },
    };
    for (const Case &c : cases) {
        const auto pid = ChildProcess::start(c.arguments);
        ASSERT_TRUE(pid);
        EXPECT_EQ(ChildProcess::wait(*pid).value(), c.status) << c.arguments.last().toStdString();
    }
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
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    EXPECT_EQ(ChildProcess::wait(*pid).value(), 0);
    EXPECT_EQ(QByteArray(buffer, int(got)), QByteArray("hello\n"));
}

} // namespace
