/*
 * Expands a user command and either hands the line to the terminal callback or spawns it in a
 * login shell. A BackgroundCommand then takes over the child's error pipe, feeds it into a Tail
 * and waits for the exit status; from both it builds an Ending, which endingMessage() turns into
 * the text of the toast. It holds the runner through a QPointer only, so the ending of a command
 * that outlives its runner is dropped without a message.
 */
#include "UserCommandRunner.h"

#include "Base/ChildProcess.h"
#include "Base/ChildReaper.h"
#include "Base/Error.h"
#include "Base/NativePath.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One running background command: standard input and output on the null device, standard error into a pipe that
// is read as it comes. It belongs to the application, not to a window, so that the command keeps running and is
// reaped when its window closed first; it deletes itself after the end.
class BackgroundCommand : public QObject
{
public:
    BackgroundCommand(ChildProcess::Child child, QPointer<UserCommandRunner> runner, std::function<void()> onEnded,
                      std::function<void(const UserCommandRunner::Ending &)> report)
        : QObject(QCoreApplication::instance())
        , m_errors(std::move(child.errors))
        , m_runner(std::move(runner))
        , m_onEnded(std::move(onEnded))
        , m_report(std::move(report))
    {
        ::fcntl(m_errors.get(), F_SETFL, ::fcntl(m_errors.get(), F_GETFL) | O_NONBLOCK);
        m_errorNotifier = new QSocketNotifier(m_errors.get(), QSocketNotifier::Read, this);
        connect(m_errorNotifier, &QSocketNotifier::activated, this, [this] { drain(); });
        ChildReaper::watch(child.pid, this, [this](int status) { ended(status); });
    }

private:
    // Reads until the pipe has nothing more for now. The descriptor is non-blocking, so read()
    // then fails instead of waiting, and the notifier calls again when more comes. At the end of
    // the file the pipe is closed, since a notifier left on it would keep firing.
    void drain()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(m_errors.get(), buffer, sizeof buffer);
            if (count > 0) {
                m_tail.append(QByteArrayView(buffer, count));
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count == 0)
                closeErrorPipe();
            return;
        }
    }

    void closeErrorPipe()
    {
        // The notifier goes before the descriptor is closed, or it would watch a number that the
        // system can give to another file. When drain() has closed the pipe already, the pointer
        // is null and the delete does nothing.
        delete m_errorNotifier;
        m_errorNotifier = nullptr;
        m_errors.reset();
    }

    void ended(int status)
    {
        // What the command wrote before it ended is in the pipe; a process it left behind may keep the pipe
        // open, so only what is there now is read.
        if (m_errors)
            drain();
        closeErrorPipe();
        UserCommandRunner::Ending ending;
        ending.signalled = WIFSIGNALED(status);
        // Each macro is meaningful only for its own kind of ending: exit 3 gives status 3, a kill
        // by SIGKILL gives 9 with `signalled` set.
        ending.status = ending.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
        ending.errorTail = m_tail.lines();
        if (m_runner) {
            m_report(ending);
            if (m_onEnded)
                m_onEnded();
        }
        // Not a plain delete, as this runs inside the callback that was registered for this very
        // object.
        deleteLater();
    }

    FileDescriptor m_errors;
    QSocketNotifier *m_errorNotifier = nullptr;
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

// `onEnded` is kept only for a background command that was started; a refusal, a failed start or a
// command for the terminal drops it uncalled.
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
        // Only the terminal needs this check: in the background the line reaches the shell as one
        // argument, not as keystrokes.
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
    // A process group of its own, so that a Ctrl-C in the terminal that started the application does not reach
    // it; no descriptor of ours.
    ChildProcess::Options options;
    options.folder = context->folder;
    // Standard error is piped because its last lines become the detail of a failure message.
    options.errors = ChildProcess::Pipe;
    options.newProcessGroup = true;
    options.closeOthers = true;
    // The line stays a single argument after -c, so the shell does the splitting and quoting; -l
    // makes it a login shell, which reads the user's profile.
    Result<ChildProcess::Child> spawned = ChildProcess::spawn(
        QByteArrayList { NativePath::encode(loginShell()), QByteArrayLiteral("-l"), QByteArrayLiteral("-c"),
                         NativePath::encode(line) },
        options);
    if (!spawned) {
        message(tr("“%1” couldn't be started.").arg(command.name), Error::systemText(spawned.error().code()));
        return;
    }
    const QPointer<UserCommandRunner> self(this);
    const QString name = command.name;
    // No pointer is kept, since the object deletes itself. The name is captured as a copy because
    // `command` is a reference that need not outlive this call.
    new BackgroundCommand(std::move(*spawned), self, std::move(onEnded), [self, name](const Ending &ending) {
        if (!self)
            return;
        const auto [text, detail] = endingMessage(name, ending);
        self->message(text, detail);
    });
}

// The error output is shown only for a failure; with status 0 it is left out, as programs also
// write warnings and progress there.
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
    // The entry is null for a user without a record, and its shell field may be empty; both fall
    // through to /bin/sh.
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_shell && *entry->pw_shell)
        return NativePath::decode(entry->pw_shell);
    return QStringLiteral("/bin/sh");
}

// Pieces may break a line anywhere: "ab" and then "c\nd" completes "abc" and leaves "d" as the
// partial line. Bytes past maximumLineLength are skipped up to the next newline, so memory stays
// bounded however much the command writes.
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
    // An empty line would otherwise push a useful one out of the few that are kept.
    if (m_partial.isEmpty())
        return;
    m_lines.append(m_partial);
    m_partial.clear();
    if (m_lines.size() > lineCount)
        m_lines.removeFirst();
}

// The unfinished last line counts too: with six complete lines kept, the oldest gives way to it.
// This works on a copy, so the tail can go on taking bytes.
QStringList UserCommandRunner::Tail::lines() const
{
    QList<QByteArray> kept = m_lines;
    if (!m_partial.isEmpty())
        kept.append(m_partial);
    while (kept.size() > lineCount)
        kept.removeFirst();
    QStringList result;
    // Decoded only here, so that a character split between two reads is joined again first.
    for (const QByteArray &line : kept)
        result.append(QString::fromUtf8(line));
    return result;
}
