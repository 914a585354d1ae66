#include "MountProcess.h"

#include <QProcess>

#include <csignal>
#include <unistd.h>

MountProcess::MountProcess(const QString &program, const QStringList &arguments, double timeLimit, QObject *parent)
    : QObject(parent)
    , m_process(new QProcess(this))
{
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    m_limit.setSingleShot(true);
    m_limit.setInterval(int(timeLimit * 1000));
    connect(&m_limit, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        endGroup();
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        const QString text = QString::fromUtf8(m_process->readAllStandardOutput());
        m_output += text;
        if (onOutput)
            onOutput(text);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Outcome outcome;
            outcome.failedToStart = true;
            outcome.errorText = m_process->errorString();
            finish(outcome);
        }
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Outcome outcome;
        outcome.exitCode = status == QProcess::NormalExit ? code : -1;
        outcome.timedOut = m_timedOut;
        outcome.errorText = QString::fromUtf8(m_process->readAllStandardError()).trimmed();
        m_output += QString::fromUtf8(m_process->readAllStandardOutput());
        outcome.output = m_output;
        finish(outcome);
    });
}

MountProcess::~MountProcess()
{
    if (m_process->state() != QProcess::NotRunning) {
        endGroup();
        m_process->waitForFinished(1000);
    }
}

void MountProcess::setEnvironment(const QProcessEnvironment &environment)
{
    m_process->setProcessEnvironment(environment);
}

void MountProcess::start()
{
    m_process->start(QIODevice::ReadWrite);
    m_limit.start();
}

void MountProcess::write(QByteArray bytes)
{
    m_process->write(bytes);
    bytes.fill('\0');
}

void MountProcess::closeInput()
{
    m_process->closeWriteChannel();
}

void MountProcess::pauseClock()
{
    m_limit.stop();
}

void MountProcess::resumeClock()
{
    if (!m_done)
        m_limit.start();
}

void MountProcess::kill()
{
    endGroup();
}

void MountProcess::endGroup()
{
    const qint64 pid = m_process->processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    m_process->kill();
}

void MountProcess::finish(Outcome outcome)
{
    if (m_done)
        return;
    m_done = true;
    m_limit.stop();
    if (onFinished)
        onFinished(outcome);
}
