/*
 * Starts a second copy of the running program and lets that copy hold back until the first is
 * over. `start()` passes our pid through `arguments()`, `takeWaitArgument()` reads the same two
 * arguments back, and `waitFor()` polls the pid with `hasEnded()`.
 */
#include "Relaunch.h"

#include "Base/ChildProcess.h"
#include "Base/ChildReaper.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace Relaunch {

namespace {

const QString waitOption = QStringLiteral("--wait-for");

// Whether the process has ended: gone, or a zombie its parent has not reaped yet.
bool hasEnded(qint64 pid)
{
    // Signal 0 delivers nothing and only tests the pid. EPERM means that the process exists, so
    // only ESRCH counts as gone.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.read(4096);
    // The name in parentheses may itself hold a ')', hence the last one: in "42 (a) b) Z 1" it is
    // at index 8, and the state letter is at 10.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z';
}

} // namespace

QStringList arguments(qint64 pid)
{
    return { waitOption, QString::number(pid) };
}

bool start()
{
    // A session of its own: it outlives us, and our terminal's signals are not its.
    ChildProcess::Options options;
    options.output = ChildProcess::Inherited;
    options.errors = ChildProcess::Inherited;
    options.newSession = true;
    options.closeOthers = true;
    options.searchPath = false;
    const Result<pid_t> started =
        ChildProcess::start(QStringList { QCoreApplication::applicationFilePath() } + arguments(::getpid()), options);
    if (started)
        ChildReaper::watch(*started);
    return bool(started);
}

std::optional<qint64> takeWaitArgument(QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.first() != waitOption)
        return std::nullopt;
    bool ok = false;
    const qint64 pid = arguments.at(1).toLongLong(&ok);
    arguments.remove(0, 2);
    if (!ok || pid <= 0)
        return std::nullopt;
    return pid;
}

void waitFor(qint64 pid, std::chrono::milliseconds limit)
{
    // The steady clock keeps the limit right when the system time is changed. A zero limit returns
    // without a check.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (hasEnded(pid))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace Relaunch
