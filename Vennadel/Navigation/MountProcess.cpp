/*
 * Runs the tool as a child process and reports its output and end through the event loop. start()
 * spawns it, makes its two output pipes non-blocking and hangs notifiers, a reaper callback and a
 * time limit on it. Time-out, kill() and destruction only send the signal; the reaper's ended()
 * then drains the pipes and builds the outcome. Every outcome goes through finish(), which lets
 * one through. The callbacks should be set before start().
 */
#include "MountProcess.h"

#include "Base/ChildProcess.h"
#include "Base/ChildReaper.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Everything that can be read from `fd` now; false once it reached its end.
bool readAll(int fd, QByteArray &into)
{
    // The descriptor must be non-blocking: the loop goes on until EAGAIN, which means empty but
    // still open. End of file and any other error both return false, with the bytes read before
    // them kept in `into`.
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, qsizetype(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN;
    }
}

} // namespace

MountProcess::MountProcess(const QString &program, const QStringList &arguments, double timeLimit, QObject *parent)
    : QObject(parent)
    , m_program(program)
    , m_arguments(arguments)
{
    m_limit.setSingleShot(true);
    // The limit is given in seconds: 2.5 becomes 2500 ms.
    m_limit.setInterval(int(timeLimit * 1000));
    connect(&m_limit, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        endGroup();
    });
}

MountProcess::~MountProcess()
{
    if (m_running)
        endGroup();
}

void MountProcess::setEnvironment(const QByteArrayList &environment)
{
    m_environment = environment;
}

void MountProcess::start()
{
    // A tool that goes before it read what it was given must not end us with SIGPIPE as we write it.
    std::signal(SIGPIPE, SIG_IGN);
    ChildProcess::Options options;
    options.input = ChildProcess::Pipe;
    options.output = ChildProcess::Pipe;
    options.errors = ChildProcess::Pipe;
    options.environment = m_environment;
    options.newProcessGroup = true;
    options.closeOthers = true;
    Result<ChildProcess::Child> started = ChildProcess::spawn(QStringList { m_program } + m_arguments, options);
    if (!started) {
        Outcome outcome;
        outcome.failedToStart = true;
        outcome.errorText = started.error().text();
        // Queued so that onFinished runs after start() has returned, as it does for a tool that
        // did start.
        QMetaObject::invokeMethod(
            this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
        return;
    }
    m_pid = started->pid;
    m_running = true;
    m_input = std::move(started->input);
    m_outputPipe = std::move(started->output);
    m_errorPipe = std::move(started->errors);
    // On a blocking pipe, readAll() would halt the event loop at the read after the last available
    // byte.
    for (const FileDescriptor *end : { &m_outputPipe, &m_errorPipe })
        ::fcntl(end->get(), F_SETFL, ::fcntl(end->get(), F_GETFL) | O_NONBLOCK);
    m_outputNotifier = new QSocketNotifier(m_outputPipe.get(), QSocketNotifier::Read, this);
    connect(m_outputNotifier, &QSocketNotifier::activated, this, &MountProcess::readOutput);
    m_errorNotifier = new QSocketNotifier(m_errorPipe.get(), QSocketNotifier::Read, this);
    connect(m_errorNotifier, &QSocketNotifier::activated, this, &MountProcess::readErrors);
    ChildReaper::watch(m_pid, this, [this](int status) { ended(status); });
    m_limit.start();
}

void MountProcess::readOutput()
{
    if (!m_outputPipe)
        return;
    QByteArray bytes;
    const bool open = readAll(m_outputPipe.get(), bytes);
    if (!open) {
        // At end of file a pipe stays readable, so the notifier would fire endlessly. It goes
        // before the descriptor closes, so it never watches a closed or reused number.
        delete m_outputNotifier;
        m_outputNotifier = nullptr;
        m_outputPipe.reset();
    }
    if (bytes.isEmpty())
        return;
    const QString text = QString::fromUtf8(bytes);
    m_output += text;
    if (onOutput)
        onOutput(text);
}

void MountProcess::readErrors()
{
    if (!m_errorPipe)
        return;
    // Errors are gathered as raw bytes and decoded once in ended(), as nobody listens to them
    // piece by piece.
    if (!readAll(m_errorPipe.get(), m_errors)) {
        delete m_errorNotifier;
        m_errorNotifier = nullptr;
        m_errorPipe.reset();
    }
}

void MountProcess::ended(int waitStatus)
{
    // Cleared first: the child has been reaped and its number may be reused, so endGroup() must
    // not signal it any more.
    m_running = false;
    // What it wrote before it ended; a process it left behind may hold the pipes, so only what is there now.
    readOutput();
    readErrors();
    Outcome outcome;
    // A normal exit with code 1 gives 1; death by a signal, as after endGroup(), gives -1.
    outcome.exitCode = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    outcome.timedOut = m_timedOut;
    outcome.errorText = QString::fromUtf8(m_errors).trimmed();
    outcome.output = m_output;
    finish(outcome);
}

void MountProcess::write(QByteArray bytes)
{
    qsizetype done = 0;
    // A pipe may take only part of the bytes, so the loop continues from `done` and retries when
    // interrupted. Any other error, such as a tool that has closed its input, drops the rest
    // without a report. After closeInput() nothing is written.
    while (m_input && done < bytes.size()) {
        const ssize_t written = ::write(m_input.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written < 0 && errno != EINTR)
            break;
    }
    bytes.fill('\0');
}

void MountProcess::closeInput()
{
    m_input.reset();
}

void MountProcess::pauseClock()
{
    m_limit.stop();
}

void MountProcess::resumeClock()
{
    // The clock restarts with the whole limit, not the remainder: after 20 of 30 seconds it again
    // allows 30. A finished run must not start it.
    if (!m_done)
        m_limit.start();
}

void MountProcess::kill()
{
    endGroup();
}

// The negative number addresses the whole group, including helpers the tool started; the second
// signal reaches the tool itself even if that group does not exist.
void MountProcess::endGroup()
{
    if (!m_running)
        return;
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL);
}

void MountProcess::finish(Outcome outcome)
{
    if (m_done)
        return;
    // Set before the callback, so that a call back into this object cannot report a second end.
    m_done = true;
    m_limit.stop();
    if (onFinished)
        onFinished(outcome);
}
