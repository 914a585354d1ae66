#include "Pty.h"

#include "Base/Background.h"
#include "Base/ChildReaper.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Output is taken in small reads until a few milliseconds are spent, so that a flood (a `cat` of a big file)
// leaves the event loop free to paint and take keys between its pieces.
constexpr qsizetype readChunk = 16 * 1024;
constexpr int readPause = 1; // ms between a drained terminal and the next look at it
constexpr qsizetype readBudget = 4 * 1024 * 1024;
constexpr qint64 readTime = 8; // ms

void writeAll(int fd, const char *text)
{
    qsizetype left = qsizetype(std::strlen(text));
    while (left > 0) {
        const ssize_t written = ::write(fd, text, size_t(left));
        if (written <= 0 && errno != EINTR)
            return;
        if (written > 0) {
            text += written;
            left -= written;
        }
    }
}

// The process groups of a session, read from /proc.
std::vector<pid_t> sessionMembers(pid_t session, bool groups)
{
    std::vector<pid_t> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%.255s/stat", entry->d_name);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char text[1024];
        const ssize_t length = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (length <= 0)
            continue;
        text[length] = 0;
        // "pid (name) state ppid pgrp session ...": the name may hold anything, so parse after the last ")".
        const char *end = std::strrchr(text, ')');
        if (!end)
            continue;
        char state = 0;
        int parent = 0, group = 0, sid = 0;
        if (std::sscanf(end + 1, " %c %d %d %d", &state, &parent, &group, &sid) != 4 || sid != session)
            continue;
        if (state == 'Z' || state == 'X')
            continue;
        found.push_back(groups ? pid_t(group) : pid_t(std::atoi(entry->d_name)));
    }
    ::closedir(proc);
    return found;
}

void signalSession(pid_t session, int signal)
{
    for (pid_t group : sessionMembers(session, true)) {
        ::kill(-group, signal);
        if (signal == SIGHUP)
            ::kill(-group, SIGCONT);
    }
}

} // namespace

Pty::Pty(QObject *parent)
    : QObject(parent)
{
}

Pty::~Pty()
{
    terminate();
}

bool Pty::start(const Launch &launch)
{
    if (m_pid > 0)
        return false;
    // Everything the child needs is made before the fork: after it, only async-signal-safe calls.
    std::vector<char *> argv;
    for (const QByteArray &argument : launch.arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    if (argv.empty())
        argv.push_back(const_cast<char *>(launch.program.constData()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    QByteArray home = "/";
    for (const QByteArray &entry : launch.environment) {
        envp.push_back(const_cast<char *>(entry.constData()));
        if (entry.startsWith("HOME="))
            home = entry.mid(5);
    }
    envp.push_back(nullptr);
    const QByteArray failure = "\r\nCannot run " + launch.program + ": ";
    const QByteArray directory = launch.directory.isEmpty() ? home : launch.directory;

    winsize size{};
    size.ws_row = (unsigned short)qMax(1, launch.rows);
    size.ws_col = (unsigned short)qMax(1, launch.columns);
    // Tells the parent whether the program could be run: closed by a successful exec, an errno otherwise.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (pid == 0) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal = 1; signal < NSIG; ++signal)
            ::signal(signal, SIG_DFL);
        ::close(report[0]);
        if (report[1] != 3) {
            ::dup3(report[1], 3, O_CLOEXEC);
            report[1] = 3;
        }
        ::close_range(4, ~0U, 0);
        // The folder may be on a mount that does not answer: the child waits on it, never the parent.
        if (::chdir(directory.constData()) != 0) {
            const Report entering{Report::Directory, errno};
            (void)!::write(report[1], &entering, sizeof entering);
            if (::chdir(home.constData()) != 0) {
                const Report fallback{Report::Home, errno};
                (void)!::write(report[1], &fallback, sizeof fallback);
                (void)::chdir("/");
            }
        }
        ::execve(launch.program.constData(), argv.data(), envp.data());
        const int error = errno;
        const Report running{Report::Program, error};
        (void)!::write(report[1], &running, sizeof running);
        writeAll(STDERR_FILENO, failure.constData());
        writeAll(STDERR_FILENO, ::strerror(error));
        writeAll(STDERR_FILENO, "\r\n");
        ::_exit(127);
    }
    ::close(report[1]);
    // The child's reports arrive as it gets on: read when they come, never waited for here.
    m_report = report[0];
    ::fcntl(m_report, F_SETFL, ::fcntl(m_report, F_GETFL) | O_NONBLOCK);
    m_reportNotifier = new QSocketNotifier(m_report, QSocketNotifier::Read, this);
    connect(m_reportNotifier, &QSocketNotifier::activated, this, &Pty::readReports);
    m_pid = pid;
    m_master = master;
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);

    m_readNotifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &Pty::readAvailable);
    m_resume = new QTimer(this);
    m_resume->setSingleShot(true);
    m_resume->setTimerType(Qt::PreciseTimer);
    m_resume->setInterval(readPause);
    connect(m_resume, &QTimer::timeout, this, [this] {
        if (m_readNotifier && !m_finished && !m_endOfFile)
            m_readNotifier->setEnabled(true);
    });
    m_writeNotifier = new QSocketNotifier(master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &Pty::flushWrites);

    // Reaped by the main thread once it has ended, never waited for.
    ChildReaper::watch(pid, this, [this](int status) { childExited(status); });
    return true;
}

void Pty::readReports()
{
    if (m_report < 0)
        return;
    for (;;) {
        Report report;
        const ssize_t got = ::read(m_report, &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        if (got == ssize_t(sizeof report)) {
            if (report.what == Report::Directory)
                m_directoryError = report.error;
            else if (report.what == Report::Home)
                m_homeError = report.error;
            else if (report.what == Report::Program)
                m_execFailed = true;
            continue;
        }
        // The end: the child ran its program (or could not, and says so on the terminal).
        m_reportNotifier->setEnabled(false);
        m_reportNotifier->deleteLater();
        m_reportNotifier = nullptr;
        ::close(m_report);
        m_report = -1;
        m_started = true;
        if (onStarted)
            onStarted();
        if (m_directoryError != 0 && onDirectoryFailed)
            onDirectoryFailed(m_directoryError, m_homeError == 0);
        return;
    }
}

void Pty::readAvailable()
{
    if (m_master < 0 || m_finished)
        return;
    char buffer[readChunk];
    qsizetype total = 0;
    QElapsedTimer spent;
    spent.start();
    while (total < readBudget && spent.elapsed() < readTime) {
        const ssize_t length = ::read(m_master, buffer, sizeof buffer);
        if (length > 0) {
            total += length;
            if (onOutput)
                onOutput(buffer, length);
            if (m_finished)
                return;
            continue;
        }
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0 && errno == EAGAIN) {
            // A program writing line by line would wake us for every line: let its output gather a moment.
            if (total > 0) {
                m_readNotifier->setEnabled(false);
                m_resume->start();
            }
            return;
        }
        // End of file or EIO: nothing holds the terminal open any more; the exit notice follows.
        m_endOfFile = true;
        m_readNotifier->setEnabled(false);
        return;
    }
}

void Pty::write(QByteArrayView bytes)
{
    if (m_master < 0 || m_finished || bytes.isEmpty())
        return;
    m_pending.append(bytes.data(), bytes.size());
    flushWrites();
}

void Pty::flushWrites()
{
    while (!m_pending.isEmpty() && m_master >= 0) {
        const ssize_t written = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (written > 0) {
            m_pending.remove(0, written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            m_pending.clear();
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

void Pty::resize(int rows, int columns)
{
    if (m_master < 0)
        return;
    winsize size{};
    size.ws_row = (unsigned short)qMax(1, rows);
    size.ws_col = (unsigned short)qMax(1, columns);
    ::ioctl(m_master, TIOCSWINSZ, &size);
}

pid_t Pty::foregroundProcessGroup() const
{
    return m_master >= 0 ? ::tcgetpgrp(m_master) : -1;
}

bool Pty::childIsInForeground() const
{
    if (!isRunning())
        return false;
    const pid_t group = foregroundProcessGroup();
    return group > 0 && group == m_pid;
}

void Pty::childExited(int status)
{
    if (m_exited || m_pid <= 0)
        return;
    m_exited = true;
    m_status = status;
    // The child is gone, so its reports are all there: taken before the notice of its end.
    readReports();
    // What the child wrote last is still in the terminal: deliver it before the notice.
    if (m_master >= 0 && !m_endOfFile) {
        char buffer[readChunk];
        for (int round = 0; round < 64; ++round) {
            const ssize_t length = ::read(m_master, buffer, sizeof buffer);
            if (length < 0 && errno == EINTR)
                continue;
            if (length <= 0)
                break;
            if (onOutput)
                onOutput(buffer, length);
            if (m_finished)
                return;
        }
    }
    finish();
}

void Pty::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_readNotifier)
        m_readNotifier->setEnabled(false);
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
    m_pending.clear();
    // Outside the notifier's own call: the receiver may end this object.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (onFinished)
                onFinished(m_status);
        },
        Qt::QueuedConnection);
}

void Pty::terminate()
{
    onOutput = nullptr;
    onFinished = nullptr;
    m_finished = true;
    if (m_resume)
        m_resume->stop();
    // Possibly called from inside one of the notifiers: they go once control is back in the event loop.
    for (QSocketNotifier **notifier : {&m_readNotifier, &m_writeNotifier, &m_reportNotifier}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
        }
        *notifier = nullptr;
    }
    if (m_report >= 0)
        ::close(m_report);
    m_report = -1;
    onStarted = nullptr;
    onDirectoryFailed = nullptr;
    m_pending.clear();
    if (m_pid <= 0)
        return;
    const pid_t shell = m_pid;
    const bool reaped = m_exited;
    m_exited = true;
    m_pid = -1;
    if (m_master >= 0) {
        const pid_t foreground = ::tcgetpgrp(m_master);
        if (foreground > 0 && foreground != shell) {
            ::kill(-foreground, SIGHUP);
            ::kill(-foreground, SIGCONT);
        }
    }
    if (!reaped) {
        ::kill(-shell, SIGHUP);
        ::kill(-shell, SIGCONT);
    }
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    // The rest of the session (jobs the shell put into groups of their own) gets the hangup too; what is still
    // there after the grace is killed. The shell is reaped by the reaper that watches it.
    Background::start([shell] {
        using namespace std::chrono;
        signalSession(shell, SIGHUP);
        const auto deadline = steady_clock::now() + milliseconds(1500);
        while (steady_clock::now() < deadline) {
            if (sessionMembers(shell, false).empty())
                return;
            std::this_thread::sleep_for(milliseconds(20));
        }
        for (pid_t process : sessionMembers(shell, false))
            ::kill(process, SIGKILL);
    });
}
