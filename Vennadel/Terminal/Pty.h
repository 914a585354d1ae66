#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <sys/types.h>

#include <functional>

class QSocketNotifier;
class QTimer;

// A child process on a pseudo-terminal: started with forkpty in a folder given as bytes, read without blocking
// when the master has data, written without blocking (what the terminal cannot take yet waits in a buffer), sized
// with TIOCSWINSZ. The child is a session leader; `terminate()` hangs up its whole session, and ChildReaper reaps
// the shell. It is forked here rather than spawned: a spawn returns only once the child has entered its folder.
// Nothing waits on the child: it enters its folder itself (which may take long on a mount that does not answer)
// and reports through a pipe whether it could, and whether its program ran.
class Pty : public QObject
{
    Q_OBJECT

public:
    struct Launch
    {
        QByteArray program; // the executable's path
        QList<QByteArray> arguments; // argv, argv[0] first
        QList<QByteArray> environment; // "NAME=value" entries, the child's whole environment
        QByteArray directory; // the child's working folder; the home folder (then "/") when it cannot be entered
        int rows = 24;
        int columns = 80;
    };

    explicit Pty(QObject *parent = nullptr);
    ~Pty() override;

    // Starts the child and returns at once. False when no pseudo-terminal could be made; a program that cannot be
    // run prints why on the terminal and ends with status 127.
    bool start(const Launch &launch);

    // Bytes the child wrote, as they come, in pieces of at most 16 KiB; a turn of the event loop reads for a
    // few milliseconds at most, so that it keeps turning during a flood.
    std::function<void(const char *bytes, qsizetype length)> onOutput;
    // The child ended (and was reaped), after its last output was delivered.
    std::function<void(int status)> onFinished;
    // The child is done with its folder and ran its program (or could not, see execFailed).
    std::function<void()> onStarted;
    // Right after onStarted: the child could not enter the folder (an errno value) and is in the home folder
    // (`inHome`), else in "/".
    std::function<void(int error, bool inHome)> onDirectoryFailed;

    void write(QByteArrayView bytes);
    void resize(int rows, int columns);

    bool isRunning() const { return m_pid > 0 && !m_exited; }
    pid_t pid() const { return m_pid; }
    // The child got past its folder to its program; until then it may still be waiting on the folder.
    bool hasStarted() const { return m_started; }
    // The program could not be run (the child said why on the terminal and ended); known once it has started.
    bool execFailed() const { return m_execFailed; }
    // The process group in the terminal's foreground (tcgetpgrp on the master), or -1.
    pid_t foregroundProcessGroup() const;
    // Whether the child itself, rather than a program it started, holds the terminal's foreground.
    bool childIsInForeground() const;

    // Stops reading, hangs up the child's session (SIGHUP and SIGCONT to each of its process groups, SIGKILL to
    // what is left after a short grace, off the calling thread); the child is reaped once it has ended, without
    // waiting for it. No output or finish notice comes after it.
    void terminate();

private:
    // What the child reports on its way to the program, each as written by one write(2).
    struct Report
    {
        enum What : int32_t { Directory = 1, Home = 2, Program = 3 };
        int32_t what;
        int32_t error;
    };

    void readReports();
    void readAvailable();
    void flushWrites();
    // The child ended with the wait status `status`.
    void childExited(int status);
    void finish();

    int m_master = -1;
    pid_t m_pid = -1;
    bool m_exited = false;
    bool m_finished = false;
    bool m_execFailed = false;
    bool m_started = false;
    int m_directoryError = 0;
    int m_homeError = 0;
    int m_report = -1;
    QSocketNotifier *m_reportNotifier = nullptr;
    bool m_endOfFile = false;
    QTimer *m_resume = nullptr;
    int m_status = 0;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_pending;
};
