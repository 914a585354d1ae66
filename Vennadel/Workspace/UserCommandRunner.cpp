#include "UserCommandRunner.h"

#include "Base/ChildProcess.h"
#include "Base/Error.h"
#include "Base/NativePath.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>


namespace {

int openPidfd(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

struct Spawned
{
    pid_t pid = -1;
    int errorFd = -1;
    int error = 0;
};

// Starts `argv[0]` with `argv` in `folder`: standard input and output on the null device, standard error into a
// pipe whose reading end is returned, the application's environment, default signal dispositions and a process
// group of its own (so a Ctrl-C in the terminal that started the application does not reach it), no other
// descriptors.
Spawned spawn(const QList<QByteArray> &argv, const QByteArray &folder)
{
    Spawned result;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = errno;
        return result;
    }
    ChildProcess::Options options;
    options.folder = NativePath::decode(folder);
    options.errors = pipeFds[1];
    options.newProcessGroup = true;
    options.closeOthers = true;
    const Result<pid_t> started = ChildProcess::start(argv, options);
    ::close(pipeFds[1]);
    if (!started) {
        ::close(pipeFds[0]);
        result.error = started.error().code();
        return result;
    }
    result.pid = *started;
    ::fcntl(pipeFds[0], F_SETFL, ::fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);
    result.errorFd = pipeFds[0];
    return result;
}

// One running background command. It belongs to the application, not to a window, so that the command keeps
// running and is reaped when its window closed first; it deletes itself after the end.
class BackgroundCommand : public QObject
{
public:
    BackgroundCommand(const Spawned &spawned, QPointer<UserCommandRunner> runner, std::function<void()> onEnded,
                      std::function<void(const UserCommandRunner::Ending &)> report)
        : QObject(QCoreApplication::instance())
        , m_pid(spawned.pid)
        , m_errorFd(spawned.errorFd)
        , m_runner(std::move(runner))
        , m_onEnded(std::move(onEnded))
        , m_report(std::move(report))
    {
        m_errorNotifier = new QSocketNotifier(m_errorFd, QSocketNotifier::Read, this);
        connect(m_errorNotifier, &QSocketNotifier::activated, this, [this] { drain(); });
        m_pidfd = openPidfd(m_pid);
        if (m_pidfd >= 0) {
            m_exitNotifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
            connect(m_exitNotifier, &QSocketNotifier::activated, this, [this] { reap(); });
        }
    }

    ~BackgroundCommand() override
    {
        closeErrorPipe();
        if (m_pidfd >= 0)
            ::close(m_pidfd);
    }

    // Without pidfds the end is seen when standard error closes (then waited for).
    bool watchesExit() const { return m_pidfd >= 0; }

private:
    void drain()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(m_errorFd, buffer, sizeof buffer);
            if (count > 0) {
                m_tail.append(QByteArrayView(buffer, count));
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count == 0) {
                closeErrorPipe();
                if (!watchesExit())
                    reap(true);
            }
            return;
        }
    }

    void closeErrorPipe()
    {
        if (m_errorFd < 0)
            return;
        delete m_errorNotifier;
        m_errorNotifier = nullptr;
        ::close(m_errorFd);
        m_errorFd = -1;
    }

    void reap(bool blocking = false)
    {
        int status = 0;
        pid_t done;
        do
            done = ::waitpid(m_pid, &status, blocking ? 0 : WNOHANG);
        while (done < 0 && errno == EINTR);
        if (done == 0)
            return;
        if (m_exitNotifier)
            m_exitNotifier->setEnabled(false);
        // What the command wrote before it ended is in the pipe; a process it left behind may keep the pipe
        // open, so only what is there now is read.
        if (m_errorFd >= 0)
            drain();
        closeErrorPipe();

        UserCommandRunner::Ending ending;
        if (done > 0 && WIFSIGNALED(status)) {
            ending.signalled = true;
            ending.status = WTERMSIG(status);
        } else if (done > 0) {
            ending.status = WEXITSTATUS(status);
        } else {
            ending.status = 255;
        }
        ending.errorTail = m_tail.lines();
        if (m_runner) {
            m_report(ending);
            if (m_onEnded)
                m_onEnded();
        }
        deleteLater();
    }

    pid_t m_pid;
    int m_errorFd;
    int m_pidfd = -1;
    QSocketNotifier *m_errorNotifier = nullptr;
    QSocketNotifier *m_exitNotifier = nullptr;
    QPointer<UserCommandRunner> m_runner;
    std::function<void()> m_onEnded;
    std::function<void(const UserCommandRunner::Ending &)> m_report;
    UserCommandRunner::Tail m_tail;
};

} // namespace

UserCommandRunner::UserCommandRunner(QObject *parent)
    : QObject(parent)
{
}

UserCommandRunner::~UserCommandRunner() = default;

void UserCommandRunner::message(const QString &text, const QString &detail)
{
    if (onMessage)
        onMessage(text, detail);
}

void UserCommandRunner::run(const UserCommand &command, const std::optional<UserCommand::Context> &context,
                            std::function<void()> onEnded)
{
    if (!context) {
        message(tr("Commands work on files, not on items of archives."));
        return;
    }
    const Result<QString> expanded = command.expand(*context);
    if (!expanded) {
        message(tr("“%1” wasn't run.").arg(command.name), expanded.error().text());
        return;
    }
    const QString &line = *expanded;

    if (command.runsIn == UserCommand::Place::Terminal) {
        if (!UserCommand::canBeTyped(line)) {
            message(tr("“%1” can't be typed into a terminal.").arg(command.name),
                    tr("A name in it holds a control character, which the terminal would act on."));
            return;
        }
        if (onRunInTerminal)
            onRunInTerminal(line, context->folder);
        else
            QApplication::beep();
        return;
    }

    message(tr("Running “%1”…").arg(command.name));
    const Spawned spawned = spawn({NativePath::encode(loginShell()), QByteArrayLiteral("-l"),
                                   QByteArrayLiteral("-c"), NativePath::encode(line)},
                                  NativePath::encode(context->folder));
    if (spawned.pid < 0) {
        message(tr("“%1” couldn't be started.").arg(command.name), Error::systemText(spawned.error));
        return;
    }
    const QPointer<UserCommandRunner> self(this);
    const QString name = command.name;
    new BackgroundCommand(spawned, self, std::move(onEnded), [self, name](const Ending &ending) {
        if (!self)
            return;
        const auto [text, detail] = endingMessage(name, ending);
        self->message(text, detail);
    });
}

std::pair<QString, QString> UserCommandRunner::endingMessage(const QString &name, const Ending &ending)
{
    const QString detail = ending.errorTail.join(u'\n');
    if (ending.signalled)
        return {tr("“%1” was stopped by signal %2.").arg(name).arg(ending.status), detail};
    if (ending.status != 0)
        return {tr("“%1” ended with error %2.").arg(name).arg(ending.status), detail};
    return {tr("“%1” is done.").arg(name), QString()};
}

QString UserCommandRunner::loginShell()
{
    const QByteArray shell = qgetenv("SHELL");
    if (!shell.isEmpty())
        return NativePath::decode(shell);
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_shell && *entry->pw_shell)
        return NativePath::decode(entry->pw_shell);
    return QStringLiteral("/bin/sh");
}

void UserCommandRunner::Tail::append(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        const qsizetype room = maximumLineLength - m_partial.size();
        if (room > 0)
            m_partial.append(piece.first(std::min(room, piece.size())));
        if (end < 0)
            return;
        endLine();
        bytes = bytes.sliced(end + 1);
    }
}

void UserCommandRunner::Tail::endLine()
{
    if (m_partial.isEmpty())
        return;
    m_lines.append(m_partial);
    m_partial.clear();
    if (m_lines.size() > lineCount)
        m_lines.removeFirst();
}

QStringList UserCommandRunner::Tail::lines() const
{
    QList<QByteArray> kept = m_lines;
    if (!m_partial.isEmpty())
        kept.append(m_partial);
    while (kept.size() > lineCount)
        kept.removeFirst();
    QStringList result;
    for (const QByteArray &line : kept)
        result.append(QString::fromUtf8(line));
    return result;
}
