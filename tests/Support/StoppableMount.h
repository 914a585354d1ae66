#pragma once

#include <QString>

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace VennadelTest {

// A FUSE mount of a local folder that can be made to stop answering, as a network mount whose server is gone:
// sshfs talks SFTP with a local sftp-server over a socket pair (no network, no ssh). While stopped, the sshfs
// process is held with SIGSTOP, so every request that reaches the mount waits (and stays killable). `stop` takes
// the longest time the test may need it stopped: should the test hang on it, the mount answers again after that
// time, the test goes on and `resumedByDeadline()` tells it. Everything is stopped and unmounted with the object.
class StoppableMount
{
public:
    StoppableMount(const QString &source, const QString &mountPoint);
    ~StoppableMount();
    StoppableMount(const StoppableMount &) = delete;
    StoppableMount &operator=(const StoppableMount &) = delete;

    // Why such a mount cannot be made here (no FUSE device, no sshfs, fusermount3 or sftp-server); empty when it can.
    static QString missingTools();

    // Mounts; empty when that worked, else what went wrong.
    QString start();
    void stop(std::chrono::seconds longest);
    void resume();
    bool resumedByDeadline() const { return m_byDeadline; }

private:
    void endDeadline();

    QString m_source;
    QString m_mountPoint;
    pid_t m_server = -1;
    pid_t m_sshfs = -1;
    bool m_mounted = false;
    std::atomic<bool> m_byDeadline = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::thread m_deadline;
};

} // namespace VennadelTest
