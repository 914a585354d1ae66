#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QThread>

namespace VennadelTest {

namespace {

QString readLine(QProcess &process, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && !deadline.hasExpired()) {
        if (!process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

XSession::XSession()
{
    for (const char *tool : { "Xvfb", "dbus-daemon", "xdotool" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_problem = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    for (const char *folder : { ".config", ".local/share", ".cache", ".local/state" })
        QDir().mkpath(path(QString::fromLatin1(folder)));

    // -displayfd 1: the server picks a free display and writes its number to its standard output.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"),
                   { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    const QString number = m_server.waitForStarted() ? readLine(m_server, 30000) : QString();
    if (number.isEmpty()) {
        m_problem = QStringLiteral("Xvfb did not start");
        return;
    }
    m_display = u':' + number;

    m_bus.start(QStringLiteral("dbus-daemon"),
                { QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork"),
                  QStringLiteral("--nopidfile") });
    m_busAddress = m_bus.waitForStarted() ? readLine(m_bus, 30000) : QString();
    if (m_busAddress.isEmpty())
        m_problem = QStringLiteral("dbus-daemon did not start");
}

XSession::~XSession()
{
    stop(m_bus);
    stop(m_server);
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral(".local/state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.insert(m_variables);
    return env;
}

bool XSession::start(QProcess &process, const QString &program, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    return process.waitForStarted();
}

QString XSession::run(const QString &program, const QStringList &arguments, int *exitCode, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    const bool ended = process.waitForStarted() && process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList XSession::waitForWindows(qint64 pid, int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString found = run(QStringLiteral("xdotool"),
                                  { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(pid) },
                                  nullptr, 5000);
        const QStringList windows = found.split(u'\n', Qt::SkipEmptyParts);
        if (windows.size() >= count)
            return windows;
        QThread::msleep(100);
    }
    return {};
}

bool XSession::key(const QString &window, const QString &keys) const
{
    int code = -1;
    run(QStringLiteral("xdotool"), { QStringLiteral("windowfocus"), QStringLiteral("--sync"), window }, &code, 10000);
    if (code != 0)
        return false;
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys }, &code, 10000);
    return code == 0;
}

QString XSession::startWindow(QProcess &process, const QString &program, const QStringList &arguments,
                              int settleMs) const
{
    if (!start(process, program, arguments))
        return {};
    const QStringList windows = waitForWindows(process.processId());
    if (windows.isEmpty())
        return {};
    QThread::msleep(settleMs);
    return windows.first();
}

bool XSession::keys(const QString &window, const QStringList &sequence, QString *failed, int pauseMs) const
{
    for (const QString &each : sequence) {
        if (!key(window, each)) {
            if (failed)
                *failed = each;
            return false;
        }
        QThread::msleep(pauseMs);
    }
    return true;
}

bool XSession::waitForFile(const QString &file, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QFileInfo(file).size() > 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

QRect XSession::geometry(const QString &window) const
{
    const QString shell =
        run(QStringLiteral("xdotool"), { QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
    QHash<QString, int> values;
    for (const QString &line : shell.split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

bool XSession::screenshot(const QString &png) const
{
    int code = -1;
    run(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), png }, &code);
    return code == 0;
}

} // namespace VennadelTest
