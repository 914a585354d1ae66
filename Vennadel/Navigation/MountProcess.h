#pragma once

#include "Base/FileDescriptor.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include <sys/types.h>

class QSocketNotifier;

// One run of a mount tool (sshfs, gio, fusermount3) by its argument vector, never through a shell, in a process
// group of its own so that a run that hangs past its time limit is ended whole. Standard input is a pipe that
// the caller may answer prompts on; it is the only way a secret reaches the tool. Nothing here waits for the
// tool: its output is read as it comes and its end is heard of when it has happened.
class MountProcess : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        int exitCode = -1;
        QString errorText; // standard error, trimmed
        QString output; // standard output
        bool timedOut = false;
        bool failedToStart = false;
    };

    MountProcess(const QString &program, const QStringList &arguments, double timeLimit, QObject *parent = nullptr);
    // A run still going is ended (its whole group is killed); it is reaped once it has gone.
    ~MountProcess() override;

    // The tool's whole environment, "NAME=value" entries (by default ours).
    void setEnvironment(const QByteArrayList &environment);
    // Called with each piece of standard output as it arrives (prompts end without a line feed).
    std::function<void(const QString &text)> onOutput;
    // Called once, when the process ended or was ended, or could not be started (then after start() returned).
    std::function<void(const Outcome &outcome)> onFinished;

    void start();
    // Writes to the tool's standard input. The bytes are not kept.
    void write(QByteArray bytes);
    void closeInput();
    // Stops the time limit's clock while the user answers a prompt, and starts it afresh.
    void pauseClock();
    void resumeClock();
    // Ends the run now (the user cancelled); onFinished follows.
    void kill();

private:
    void readOutput();
    void readErrors();
    void ended(int waitStatus);
    void finish(Outcome outcome);
    void endGroup();

    QString m_program;
    QStringList m_arguments;
    std::optional<QByteArrayList> m_environment;
    pid_t m_pid = -1;
    bool m_running = false;
    FileDescriptor m_input;
    FileDescriptor m_outputPipe;
    FileDescriptor m_errorPipe;
    QSocketNotifier *m_outputNotifier = nullptr;
    QSocketNotifier *m_errorNotifier = nullptr;
    QTimer m_limit;
    bool m_done = false;
    bool m_timedOut = false;
    QString m_output;
    QByteArray m_errors;
};
