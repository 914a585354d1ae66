#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class QProcess;

// One run of a mount tool (sshfs, gio, fusermount3) by its argument vector, never through a shell, in a process
// group of its own so that a run that hangs past its time limit is ended whole. Standard input is a pipe that
// the caller may answer prompts on; it is the only way a secret reaches the tool.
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
    ~MountProcess() override;

    void setEnvironment(const QProcessEnvironment &environment);
    // Called with each piece of standard output as it arrives (prompts end without a line feed).
    std::function<void(const QString &text)> onOutput;
    // Called once, when the process ended or was ended.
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
    void finish(Outcome outcome);
    void endGroup();

    QProcess *m_process = nullptr;
    QTimer m_limit;
    bool m_done = false;
    bool m_timedOut = false;
    QString m_output;
};
