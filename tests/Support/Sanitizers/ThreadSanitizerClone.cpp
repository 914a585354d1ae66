// Linked into every executable of a ThreadSanitizer build only (VENNADEL_SANITIZE=thread).
//
// QProcess starts a program with clone(CLONE_VM | CLONE_VFORK): the child runs in the parent's memory, on the
// parent thread's thread-local state, until it executes the program. The ThreadSanitizer runtime of GCC 12 does not
// know that call, so what the child does through the runtime's hooks lands in the state of the parent's thread:
// after the first program started, that thread's locks are no longer seen, and every later hand-over under a lock
// is reported as a race. Here such a clone becomes a fork(), which the runtime follows, with the same result for
// the caller: the child runs `function`, and a pidfd is given back when one was asked for.

#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

extern "C" int clone(int (*function)(void *), void *stack, int flags, void *argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    pid_t *parentTid = va_arg(rest, pid_t *);
    void *tls = va_arg(rest, void *);
    pid_t *childTid = va_arg(rest, pid_t *);
    va_end(rest);

    const int vforkLike = CLONE_VM | CLONE_VFORK;
    const bool plainChild = (flags & ~(vforkLike | CLONE_PIDFD | CSIGNAL)) == 0 && (flags & CSIGNAL) == SIGCHLD;
    if ((flags & vforkLike) == vforkLike && plainChild) {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(function(argument));
        if (pid > 0 && (flags & CLONE_PIDFD)) {
            const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
            if (pidfd < 0) {
                const int error = errno;
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                errno = error;
                return -1;
            }
            *reinterpret_cast<int *>(parentTid) = pidfd;
        }
        return pid;
    }

    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return next(function, stack, flags, argument, parentTid, tls, childTid);
}
