/*
 * Mounts a local folder through sshfs and freezes or thaws that mount on request. start() connects
 * sftp-server and sshfs by a socket pair and waits for the mount to show up. stop() then suspends
 * sshfs and starts a thread that wakes it when the time is up, unless resume() comes first; both
 * sides share m_stopped under m_mutex. stop() needs a start() that succeeded, because it signals
 * the pid in m_sshfs.
 */
#include "StoppableMount.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace VennadelTest {

namespace {

const char *const sftpServer = "/usr/lib/openssh/sftp-server";
const char *const sshfs = "/usr/bin/sshfs";
const char *const fusermount = "/usr/bin/fusermount3";

// A program with both its standard input and output on `fd`.
pid_t spawnOn(int fd, const QList<QByteArray> &arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool isMounted(const QString &mountPoint)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The spaces on both sides make the whole field match, so /tmp/a is not found in a line for
    // /tmp/ab.
    const QByteArray wanted = ' ' + QFile::encodeName(mountPoint) + ' ';
    return table.readAll().contains(wanted);
}

void end(pid_t &pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGCONT);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
}

} // namespace

StoppableMount::StoppableMount(const QString &source, const QString &mountPoint)
    : m_source(source)
    , m_mountPoint(mountPoint)
{
}

StoppableMount::~StoppableMount()
{
    // A suspended sshfs could hold up the unmount, so it runs again first; the processes are
    // killed last.
    resume();
    if (m_mounted)
        QProcess::execute(QString::fromLatin1(fusermount), {QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("--"), m_mountPoint});
    end(m_sshfs);
    end(m_server);
}

QString StoppableMount::missingTools()
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("FUSE is not usable here (/dev/fuse)");
    for (const char *tool : {sftpServer, sshfs, fusermount})
        if (::access(tool, X_OK) != 0)
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    return {};
}

QString StoppableMount::start()
{
    int pair[2];
    // Close-on-exec leaves each child only its duplicated standard input and output, so it sees
    // end of file once the other side is gone.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return QStringLiteral("no socket pair");
    m_server = spawnOn(pair[0], {sftpServer});
    m_sshfs = spawnOn(pair[1], {sshfs, "-f", "-o", "passive", "-o", "dir_cache=no", ":" + QFile::encodeName(m_source),
                                QFile::encodeName(m_mountPoint)});
    ::close(pair[0]);
    ::close(pair[1]);
    if (m_server < 0 || m_sshfs < 0)
        return QStringLiteral("sftp-server or sshfs did not start");
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        if (isMounted(m_mountPoint)) {
            m_mounted = true;
            return {};
        }
        int status = 0;
        if (::waitpid(m_sshfs, &status, WNOHANG) == m_sshfs) {
            // The process is reaped and its pid may be reused, so end() must not signal it. The
            // number reported is the raw wait status: exit code 1 reads 256.
            m_sshfs = -1;
            return QStringLiteral("sshfs ended with status %1").arg(status);
        }
    }
    return QStringLiteral("the mount did not appear within 10 s");
}

void StoppableMount::stop(std::chrono::seconds longest)
{
    // Joins an earlier thread, since assigning to a std::thread that is still joinable terminates
    // the program.
    endDeadline();
    ::kill(m_sshfs, SIGSTOP);
    m_stopped = true;
    m_byDeadline = false;
    m_deadline = std::thread([this, longest] {
        std::unique_lock lock(m_mutex);
        // False only when `longest` passed with m_stopped still true. The flag is set before
        // SIGCONT so that a test released by it already sees resumedByDeadline() true.
        if (!m_wake.wait_for(lock, longest, [this] { return !m_stopped; })) {
            m_byDeadline = true;
            ::kill(m_sshfs, SIGCONT);
        }
    });
}

void StoppableMount::resume()
{
    endDeadline();
    if (m_sshfs > 0)
        ::kill(m_sshfs, SIGCONT);
}

void StoppableMount::endDeadline()
{
    {
        // Under the lock, so that the thread cannot miss the change between checking m_stopped and
        // going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopped = false;
    }
    m_wake.notify_all();
    if (m_deadline.joinable())
        m_deadline.join();
}

} // namespace VennadelTest
