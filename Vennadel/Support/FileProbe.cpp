/*
 * Sorts paths by the mount that holds them: an ordinary one is checked in place, one on a slow
 * mount on its own thread with a time limit. One shared State keeps the mount table and the mounts
 * that recently ran out of time. Its mutex guards both, but is released while a check runs, so a
 * slow mount does not hold up probes of other paths.
 */
#include "FileProbe.h"

#include "Base/Background.h"
#include "Base/NativePath.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace FileProbe {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto unresponsiveMemory = std::chrono::seconds(30);
constexpr auto mountTableAge = std::chrono::seconds(2);

Answer check(const QString &path)
{
    // stat() follows symbolic links, so a link to a folder counts as a folder; each failure,
    // denied access included, reads as "does not exist".
    struct stat status
    {
    };
    if (::stat(NativePath::encode(path).constData(), &status) != 0)
        return Answer {};
    return Answer { true, S_ISDIR(status.st_mode) };
}

struct State
{
    std::mutex mutex;
    QHash<QString, Clock::time_point> unresponsive; // mount point → when a probe of it last ran out of time
    QList<Volumes::Mount> mounts;
    Clock::time_point mountsRead;
    bool mountsReplaced = false;
    std::function<Answer(const QString &)> check;
    std::function<Clock::time_point()> clock;
    int threadedChecks = 0;
};

State &state()
{
    static State instance;
    return instance;
}

// Reads `clock`, so the caller holds the mutex.
Clock::time_point now(State &s)
{
    return s.clock ? s.clock() : Clock::now();
}

// The mount table, read again when older than two seconds (reading it touches no mounted file system).
QList<Volumes::Mount> currentMounts(State &s)
{
    // The table's age is measured on the real clock, even when a test has replaced `clock`. Call
    // with the mutex held.
    const Clock::time_point time = Clock::now();
    if (!s.mountsReplaced && (s.mounts.isEmpty() || time - s.mountsRead > mountTableAge)) {
        s.mounts = Volumes::mounts();
        s.mountsRead = time;
    }
    return s.mounts;
}

} // namespace

std::optional<QString> slowVolume(const QString &path, const QList<Volumes::Mount> &mounts)
{
    // Splitting and joining turns "//mnt//nas/" into "/mnt/nas", and an empty path into "/".
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    const QString clean = u'/' + parts.join(u'/');
    const Volumes::Mount mount = Volumes::containing(clean, mounts);
    if (!mount.isNetwork && !Volumes::isNetworkType(mount.fileSystemType))
        return std::nullopt;
    return mount.mountPoint;
}

std::optional<Answer> probe(const QString &path, double timeout)
{
    State &s = state();
    std::optional<QString> volume;
    std::function<Answer(const QString &)> checker;
    {
        std::lock_guard lock(s.mutex);
        volume = slowVolume(path, currentMounts(s));
        // Copied under the lock, so setCheck() can replace the function while this probe runs. It
        // serves slow mounts only; other paths go to the built-in check.
        checker = s.check ? s.check : check;
        if (volume) {
            const auto marked = s.unresponsive.constFind(*volume);
            if (marked != s.unresponsive.cend() && now(s) - *marked < unresponsiveMemory)
                return std::nullopt;
            ++s.threadedChecks;
        }
    }
    if (!volume)
        return check(path);

    // A dedicated thread, never a pool's: a check of a dead hard mount may never return, and it then keeps only
    // its own thread.
    // Written by the check's thread, read here only once the task has ended in time.
    auto answer = std::make_shared<Answer>();
    const BackgroundTask task = Background::start([answer, checker, path] { *answer = checker(path); });
    // Rounded up, so that a tiny positive limit such as 0.0001 s still waits 1 ms instead of 0;
    // 0.25 s gives 250 ms.
    const auto limit = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(timeout));
    std::optional<Answer> result;
    if (task.wait(limit))
        result = *answer;
    // An answer in time clears the mount's mark, while a timeout sets it anew, counted from the
    // end of the wait.
    std::lock_guard lock(s.mutex);
    if (result)
        s.unresponsive.remove(*volume);
    else
        s.unresponsive.insert(*volume, now(s));
    return result;
}

QString nearestFolder(const QString &path, double timeout)
{
    QString current = path;
    while (!current.isEmpty()) {
        const auto answer = probe(current, timeout);
        // No answer ends the climb too, since the parents may lie on the same unresponsive mount.
        // A plain file or a missing path moves on to its parent.
        if (!answer || (answer->exists && answer->isFolder))
            return current;
        if (current == QLatin1String("/"))
            break;
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        // "/a/b" becomes "/a", and "/a" (slash at 0) becomes "/"; a name without a slash (-1) also
        // goes to "/".
        current = slash <= 0 ? QStringLiteral("/") : current.left(slash);
    }
    return QStringLiteral("/");
}

namespace Testing {

void setMounts(const QList<Volumes::Mount> &mounts)
{
    std::lock_guard lock(state().mutex);
    state().mounts = mounts;
    // Stops the rereading, even when the given list is empty.
    state().mountsReplaced = true;
}

void setCheck(std::function<Answer(const QString &path)> check)
{
    std::lock_guard lock(state().mutex);
    state().check = std::move(check);
}

void setClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    std::lock_guard lock(state().mutex);
    state().clock = std::move(clock);
}

int threadedChecks()
{
    std::lock_guard lock(state().mutex);
    return state().threadedChecks;
}

void reset()
{
    std::lock_guard lock(state().mutex);
    State &s = state();
    s.unresponsive.clear();
    s.mounts.clear();
    s.mountsReplaced = false;
    s.check = {};
    s.clock = {};
    s.threadedChecks = 0;
}

} // namespace Testing

} // namespace FileProbe
