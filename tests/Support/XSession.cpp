#include "XSession.h"

#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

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

// A program of the session ends with the test process, even when that is killed (a test over its time).
void endWithTheTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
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
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_watchdogMutex);
        if (m_watchdogStop.wait_for(lock, std::chrono::seconds(testDeadlineSeconds), [this] { return m_ended; }))
            return;
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "\n%s.%s is still running after %d s; it ends here.\n",
                     test ? test->test_suite_name() : "", test ? test->name() : "a test", testDeadlineSeconds);
        std::fflush(stderr);
        std::fprintf(stderr, "%s\n", evidence(QStringLiteral("out-of-time")).c_str());
        std::fflush(stderr);
        {
            std::lock_guard programs(m_programsMutex);
            for (const int pidfd : m_programs)
                ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
        }
        if (m_server.processId() > 0)
            ::kill(pid_t(m_server.processId()), SIGKILL);
        if (m_bus.processId() > 0)
            ::kill(pid_t(m_bus.processId()), SIGKILL);
        removeFoldersAfterExit();
        std::_Exit(1);
    });
    for (const char *tool : { "Xvfb", "dbus-daemon", "xdotool" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_problem = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    for (const char *folder : { ".config", ".local/share", ".cache", ".local/state" })
        QDir().mkpath(path(QString::fromLatin1(folder)));
    // A returning user: the welcome tour does not open over the window the test drives (a test of the tour
    // removes this).
    QDir().mkpath(supportPath(QString()));
    QSettings(supportPath(QStringLiteral("Vennadel.conf")), QSettings::IniFormat).setValue("TourVersionSeen", 2);

    // -displayfd 1: the server picks a free display and writes its number to its standard output.
    endWithTheTest(m_server);
    endWithTheTest(m_bus);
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
    {
        std::lock_guard programs(m_programsMutex);
        for (const int pidfd : m_programs)
            ::close(pidfd);
        m_programs.clear();
    }
    stop(m_bus);
    stop(m_server);
    // The home may hold what a test made (a hundred thousand files, gigabytes of copies): removing it on a busy disk
    // takes its time, which counts against the test's too.
    m_home.remove();
    {
        std::lock_guard lock(m_watchdogMutex);
        m_ended = true;
    }
    m_watchdogStop.notify_all();
    m_watchdog.join();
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
    endWithTheTest(process);
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    return process.waitForStarted();
}

void XSession::removeFoldersAfterExit() const
{
    // Everything the child needs is made before the fork: after it, only calls that are safe in the child of a
    // process with threads.
    const QByteArray home = QFile::encodeName(m_home.path());
    const QByteArray runtime = QFile::encodeName(m_runtime.path());
    const QByteArray sandbox = QFile::encodeName(sandboxRoot()); // the test process's own home and temporary files
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0)
        return;
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd)
        ::dup2(null, fd);
    // The test process writes into the home until it is gone.
    const timespec pause { 0, 20 * 1000 * 1000 };
    while (::getppid() == parent)
        ::nanosleep(&pause, nullptr);
    ::execlp("rm", "rm", "-rf", "--one-file-system", home.constData(), runtime.constData(),
             sandbox.isEmpty() ? static_cast<char *>(nullptr) : sandbox.constData(), static_cast<char *>(nullptr));
    ::_exit(127);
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

QString XSession::startWindow(QProcess &process, const QString &program, const QStringList &arguments) const
{
    // The output goes to a file: a pipe nobody reads fills up and blocks the program in the middle of a test.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(m_runtime.filePath(QStringLiteral("program-%1.log").arg(++m_started)));
    if (!start(process, program, arguments))
        return {};
    if (const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(process.processId()), 0)); pidfd >= 0) {
        std::lock_guard programs(m_programsMutex);
        m_programs.push_back(pidfd);
    }
    const QStringList windows = waitForWindows(process.processId());
    if (windows.isEmpty() || !settle(windows.first()))
        return {};
    return windows.first();
}

bool XSession::closeWindow(const QString &window) const
{
    Display *display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        return false;
    bool numeric = false;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window.toULong(&numeric));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = numeric && XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

bool XSession::keys(const QString &window, const QStringList &sequence, QString *failed) const
{
    for (const QString &each : sequence) {
        if (!key(window, each) || !settle(window)) {
            if (failed)
                *failed = each;
            return false;
        }
    }
    return true;
}

namespace {

// Set when a request of `settle` named a window that no longer exists; Xlib's own handler would end the process.
std::atomic<bool> windowGone = false;

int noteMissingWindow(Display *, XErrorEvent *error)
{
    if (error->error_code == BadWindow)
        windowGone = true;
    return 0;
}

} // namespace

bool XSession::settle(const QString &window, int timeoutMs) const
{
    Display *display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        return false;
    windowGone = false;
    const auto previousHandler = XSetErrorHandler(noteMissingWindow);
    const Window root = DefaultRootWindow(display);
    const Window target = window.toULong();
    // A program answers the ping by sending it on to the root window, to those who listen for the root's
    // structure (Qt) or its children's (other toolkits).
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    // A program that is ending answers no more; its window's destruction says it took in what came before.
    XSelectInput(display, target, StructureNotifyMask);
    static std::atomic<long> pings = 0;
    const long stamp = 0x7e570000 + ++pings;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = target;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = long(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = stamp;
    ping.xclient.data.l[2] = long(target);
    XSendEvent(display, target, False, NoEventMask, &ping);
    XSync(display, False);
    bool answered = false;
    QDeadlineTimer deadline(timeoutMs);
    // A window that is gone was closed by its program, which took in what came before.
    answered = windowGone;
    while (!answered && !deadline.hasExpired()) {
        while (!answered && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            answered = (event.type == ClientMessage && event.xclient.window == root && event.xclient.data.l[1] == stamp)
                       || (event.type == DestroyNotify && event.xdestroywindow.window == target);
        }
        if (!answered) {
            pollfd connection{ ConnectionNumber(display), POLLIN, 0 };
            ::poll(&connection, 1, int(qBound<qint64>(qint64(1), deadline.remainingTime(), qint64(100))));
        }
    }
    XCloseDisplay(display);
    XSetErrorHandler(previousHandler);
    return answered;
}

bool XSession::waitForIdle(qint64 pid, int quietMs, int timeoutMs) const
{
    // utime and stime of /proc/PID/stat (fields 14 and 15, counted after the command name's closing parenthesis),
    // in clock ticks of 10 ms, of all the program's threads.
    const auto ticks = [pid]() -> qint64 {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
    };
    // Idle is less than a tenth of a processor over `quietMs`: a blinking cursor or a timer of the window may
    // still tick now and then, a listing, sort or copy takes whole processors.
    const qint64 allowed = qMax(1, quietMs / 100);
    QDeadlineTimer deadline(timeoutMs);
    qint64 start = ticks();
    QElapsedTimer quiet;
    quiet.start();
    while (!deadline.hasExpired()) {
        QThread::msleep(50);
        const qint64 now = ticks();
        if (now < 0 || start < 0)
            return false;
        if (now - start > allowed) {
            start = now;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            return true;
        }
    }
    return false;
}

bool XSession::waitUntil(const std::function<bool()> &condition, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

bool XSession::waitForFile(const QString &file, int timeoutMs) const
{
    return waitUntil([&file] { return QFileInfo(file).size() > 0; }, timeoutMs);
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

QString XSession::log() const
{
    QString text;
    for (int i = 1; i <= m_started; ++i) {
        QFile file(m_runtime.filePath(QStringLiteral("program-%1.log").arg(i)));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

std::string XSession::evidence(const QString &name) const
{
    QDir().mkpath(QStringLiteral("test-artifacts"));
    const QString png = QDir::current().absoluteFilePath(QStringLiteral("test-artifacts/%1.png").arg(name));
    const QString shot = screenshot(png) ? QStringLiteral("screenshot: ") + png : QStringLiteral("no screenshot");
    const QString log = this->log();
    return QStringLiteral("\n%1\nthe program's log (its end):\n%2").arg(shot, log.right(4000)).toStdString();
}

} // namespace VennadelTest
