/*
 * Starts programs through posix_spawn and, in run(), follows one to its end. Each form of spawn()
 * and start() ends in the byte-list spawn(), which sets up the streams, folder, signals and
 * process group and hands back the pid with our pipe ends. The caller then has to reap the pid,
 * for which wait() serves; run() does its own reaping, feeding output to a callback while it
 * watches for a stop or the time limit.
 */
#include "ChildProcess.h"

#include "NativePath.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace ChildProcess {

namespace {

// The child's side of one standard stream: a descriptor to give it, or none for Inherited; for a Pipe, ours.
struct Stream
{
    int target;
    // A descriptor from 0 up is used as it stands; Pipe and NullDevice are special values told
    // apart from those.
    int given;
    FileDescriptor childEnd;
    FileDescriptor ourEnd;
};

Result<void> preparePipe(Stream &stream)
{
    if (stream.given != Pipe)
        return {};
    int ends[2];
    // Close-on-exec keeps both original ends out of the new program; the copy that dup2 puts on
    // the standard descriptor does not carry the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Error::fromErrno(QString());
    const bool input = stream.target == STDIN_FILENO;
    // ends[0] is the reading end: for standard input the child gets it and we keep ends[1], for
    // output and errors the other way round.
    stream.childEnd.reset(input ? ends[0] : ends[1]);
    stream.ourEnd.reset(input ? ends[1] : ends[0]);
    return {};
}

constexpr qsizetype keptErrors = 64 * 1024;

// Appends what can be read from `fd` without blocking; false once it reached its end (or failed).
bool drain(int fd, const std::function<void(QByteArrayView)> &take)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            take(QByteArrayView(buffer, qsizetype(got)));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN means nothing more for now, so the stream stays open; a read of 0 or another
        // error ends it. This relies on the descriptor being non-blocking, or read() would hang
        // here.
        return got < 0 && errno == EAGAIN;
    }
}

} // namespace

Result<Child> spawn(const QByteArrayList &arguments, const Options &options)
{
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return Error::system(ENOEXEC, QString());
    const QByteArray &program = arguments.first();
    std::vector<char *> argv;
    argv.reserve(size_t(arguments.size()) + 1);
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    // argv and envp must end with a null pointer. Their entries point into the caller's byte
    // arrays, which outlive the call.
    argv.push_back(nullptr);
    std::vector<char *> envp;
    if (options.environment) {
        for (const QByteArray &entry : *options.environment)
            envp.push_back(const_cast<char *>(entry.constData()));
        envp.push_back(nullptr);
    }

    Stream streams[] = { { STDIN_FILENO, options.input, {}, {} },
                         { STDOUT_FILENO, options.output, {}, {} },
                         { STDERR_FILENO, options.errors, {}, {} } };
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The child carries out file actions in the order they are added: streams first, then the
    // folder, and the closing of other descriptors last, because a descriptor closed earlier could
    // no longer be duplicated.
    for (Stream &stream : streams) {
        if (Result<void> made = preparePipe(stream); !made) {
            ::posix_spawn_file_actions_destroy(&actions);
            return made.error();
        }
        const int descriptor = stream.childEnd ? stream.childEnd.get() : stream.given;
        if (descriptor >= 0)
            ::posix_spawn_file_actions_adddup2(&actions, descriptor, stream.target);
        else if (descriptor == NullDevice)
            ::posix_spawn_file_actions_addopen(&actions, stream.target, "/dev/null",
                                               stream.target == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    const QByteArray folder = NativePath::encode(options.folder);
    if (!options.folder.isEmpty())
        ::posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    if (options.closeOthers)
        ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    // Blocked and ignored signals are inherited across exec; the child starts instead with none
    // blocked and all at their default action.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    // A new session already leads a process group of its own, so the group is set only without
    // one.
    if (options.newSession) {
        flags |= POSIX_SPAWN_SETSID;
    } else if (options.newProcessGroup) {
        ::posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    ::posix_spawnattr_setflags(&attributes, flags);

    // An environment that is given but empty yields just the null pointer, so the child gets no
    // variables; without one it inherits ours.
    char **environment = options.environment ? envp.data() : environ;
    pid_t pid = -1;
    const int failed = options.searchPath
        ? ::posix_spawnp(&pid, program.constData(), &actions, &attributes, argv.data(), environment)
        : ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environment);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself rather than setting errno.
    if (failed != 0)
        return Error::system(failed, NativePath::decode(program));
    if (options.niceness != 0) {
        // -1 is also a valid priority, so only errno, cleared beforehand, tells a failure. With
        // ours at 5 and a niceness of 10 the child gets 15; if either call fails it simply keeps
        // its priority.
        errno = 0;
        const int ours = ::getpriority(PRIO_PROCESS, 0);
        if (errno == 0)
            ::setpriority(PRIO_PROCESS, id_t(pid), ours + options.niceness);
    }
    Child child;
    child.pid = pid;
    child.input = std::move(streams[0].ourEnd);
    child.output = std::move(streams[1].ourEnd);
    child.errors = std::move(streams[2].ourEnd);
    return child;
}

Result<Child> spawn(const QStringList &arguments, const Options &options)
{
    QByteArrayList bytes;
    bytes.reserve(arguments.size());
    for (const QString &argument : arguments)
        bytes.append(NativePath::encode(argument));
    return spawn(bytes, options);
}

Result<pid_t> start(const QByteArrayList &arguments, const Options &options)
{
    Result<Child> started = spawn(arguments, options);
    if (!started)
        return started.error();
    // Only the pid is handed on; the Child, with any pipe ends in it, is dropped here.
    return started->pid;
}

Result<pid_t> start(const QStringList &arguments, const Options &options)
{
    Result<Child> started = spawn(arguments, options);
    if (!started)
        return started.error();
    return started->pid;
}

int exitStatus(int waitStatus)
{
    // An exit code of 3 stays 3; death by SIGKILL (9) gives 137, as shells report it.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

Result<int> wait(pid_t pid)
{
    int status = 0;
    // A signal handler may interrupt the wait, which is then repeated. A pid can be reaped only
    // once; a second wait fails.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Error::fromErrno(QString());
    }
    return exitStatus(status);
}

Result<Ending> run(const QStringList &arguments, const Options &given,
                   const std::function<bool(QByteArrayView)> &output, std::stop_token stop,
                   std::chrono::milliseconds limit)
{
    Options options = given;
    options.output = Pipe;
    options.errors = Pipe;
    Result<Child> started = spawn(arguments, options);
    if (!started)
        return started.error();
    Child &child = *started;
    for (const FileDescriptor *end : { &child.output, &child.errors })
        ::fcntl(end->get(), F_SETFL, ::fcntl(end->get(), F_GETFL) | O_NONBLOCK);

    using Clock = std::chrono::steady_clock;
    // The maximum stands for no limit and is kept out of the sum below, which would overflow.
    const bool timed = limit != std::chrono::milliseconds::max();
    const Clock::time_point deadline = timed ? Clock::now() + limit : Clock::time_point::max();
    Ending ending;
    bool wanted = true;
    bool outOpen = true, errOpen = true;
    const auto takeOutput = [&](QByteArrayView piece) {
        // Once the callback returns false, the rest of this drain is read but discarded, and the
        // next round of the loop ends the child as cancelled.
        if (wanted)
            wanted = output(piece);
    };
    const auto takeErrors = [&](QByteArrayView piece) {
        ending.errors.append(piece);
        // Keeps the tail, where the final message usually stands: at 65636 bytes the first 100 go.
        if (ending.errors.size() > keptErrors)
            ending.errors.remove(0, ending.errors.size() - keptErrors);
    };
    std::optional<Error> stopped;
    for (;;) {
        if (stop.stop_requested() || !wanted)
            stopped = Error::cancelled();
        else if (timed && Clock::now() > deadline)
            stopped = Error::system(ETIMEDOUT, arguments.value(0));
        if (stopped)
            break;
        if (outOpen || errOpen) {
            // poll() ignores a negative descriptor, so a stream that has ended no longer wakes the
            // loop.
            pollfd fds[2] = { { outOpen ? child.output.get() : -1, POLLIN, 0 },
                              { errOpen ? child.errors.get() : -1, POLLIN, 0 } };
            // Waits at most 100 ms, so a stop or the deadline is noticed even while the child is
            // silent.
            if (::poll(fds, 2, 100) < 0 && errno != EINTR)
                break;
            // Any event counts, not just POLLIN: a hang-up arrives without it, and drain() then
            // finds the end.
            if (outOpen && fds[0].revents)
                outOpen = drain(child.output.get(), takeOutput);
            if (errOpen && fds[1].revents)
                errOpen = drain(child.errors.get(), takeErrors);
            continue;
        }
        // Both streams closed: the child is ending (or closed them and runs on, which a stop still ends).
        int status = 0;
        // WNOHANG keeps the loop turning, so a child that closed its streams but runs on can still
        // be stopped or time out.
        const pid_t reaped = ::waitpid(child.pid, &status, WNOHANG);
        if (reaped == child.pid) {
            ending.status = exitStatus(status);
            return ending;
        }
        if (reaped < 0 && errno != EINTR)
            return Error::fromErrno(QString());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child.pid, SIGKILL);
    (void)wait(child.pid);
    if (stopped)
        return *stopped;
    return Error::fromErrno(QString());
}

} // namespace ChildProcess
