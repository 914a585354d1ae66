#include "ChildProcess.h"

#include "NativePath.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace ChildProcess {

Result<pid_t> start(const QByteArrayList &arguments, const Options &options)
{
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return Error::system(ENOEXEC, QString());
    std::vector<char *> argv;
    argv.reserve(size_t(arguments.size()) + 1);
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (const auto &[descriptor, target] : { std::pair { options.output, STDOUT_FILENO },
                                             std::pair { options.errors, STDERR_FILENO } }) {
        if (descriptor >= 0)
            ::posix_spawn_file_actions_adddup2(&actions, descriptor, target);
        else if (descriptor == NullDevice)
            ::posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
    const QByteArray folder = NativePath::encode(options.folder);
    if (!options.folder.isEmpty())
        ::posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    if (options.closeOthers)
        ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (options.newSession) {
        flags |= POSIX_SPAWN_SETSID;
    } else if (options.newProcessGroup) {
        ::posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    ::posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = -1;
    const int failed = options.searchPath
        ? ::posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ)
        : ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return Error::system(failed, NativePath::decode(arguments.first()));
    return pid;
}

Result<pid_t> start(const QStringList &arguments, const Options &options)
{
    QByteArrayList bytes;
    bytes.reserve(arguments.size());
    for (const QString &argument : arguments)
        bytes.append(NativePath::encode(argument));
    return start(bytes, options);
}

Result<int> wait(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Error::fromErrno(QString());
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace ChildProcess
