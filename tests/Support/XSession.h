#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VennadelTest {

// A desktop session of the test's own, for starting the real binary end to end: an X server (Xvfb on a free
// display, found with -displayfd), a private session bus (dbus-daemon) and a private home with its own XDG
// folders. Everything is stopped and removed with the object. Tools run in the session (xdotool, gdbus, import)
// see the same display, bus and home.
class XSession
{
public:
    // How long a test with a session may run from the session's start: less than ctest gives it (120 s), leaving
    // time to say what it saw.
    static constexpr int testDeadlineSeconds = 95;

    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Whether the session is up; otherwise why not (a missing program, for a skip).
    bool isRunning() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    QString display() const { return m_display; }
    QString busAddress() const { return m_busAddress; }
    QString home() const { return m_home.path(); }
    // A path inside the home folder.
    QString path(const QString &relative) const { return home() + u'/' + relative; }
    // The support folder of the application in this home.
    QString supportPath(const QString &name) const { return path(QStringLiteral(".config/Vennadel/") + name); }
    QProcessEnvironment environment() const;
    // A variable of the session's environment, for every program started after (PATH with a test's tools first).
    void setVariable(const QString &name, const QString &value) { m_variables.insert(name, value); }

    // Starts a program in the session (not waited for).
    bool start(QProcess &process, const QString &program, const QStringList &arguments) const;
    // Runs a tool in the session to its end; its standard output, trimmed. `exitCode` gets its status (-1 when it
    // did not start or end in time).
    QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                int timeoutMs = 30000) const;

    // The X windows of a process once it has mapped at least `count` (xdotool search --sync --pid); empty when
    // none appeared within the time.
    QStringList waitForWindows(qint64 pid, int count = 1, int timeoutMs = 30000) const;
    // Starts a program with windows in the session (its output goes to the session's log), waits for its first
    // window and until the program has taken in the events of its start; the window, or empty when none appeared.
    QString startWindow(QProcess &process, const QString &program, const QStringList &arguments) const;
    // Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW); false when the request
    // could not be sent.
    bool closeWindow(const QString &window) const;
    // Gives a window the keyboard and types keys into it as a keyboard would (xdotool key names: "ctrl+n").
    bool key(const QString &window, const QString &keys) const;
    // Types each of `sequence` into the window in turn, waiting after each until the program has taken it in;
    // false at the first that could not be typed or was not taken in, which goes to `failed`.
    bool keys(const QString &window, const QStringList &sequence, QString *failed = nullptr) const;
    // Waits until the program that owns `window` has handled every X event sent to it before the call (keys
    // typed, clicks, the expose of its first map): a ping sent to the window comes back once the program's main
    // thread took it in, and the X server hands each program its events in order. True too when the window is
    // gone (its program closed it, having taken in what came before); false when no answer came.
    bool settle(const QString &window, int timeoutMs = 30000) const;
    // Waits until a process uses no processor time for `quietMs` in a row (a listing or copy in the background has
    // ended); false when it was still busy at the deadline.
    bool waitForIdle(qint64 pid, int quietMs = 300, int timeoutMs = 30000) const;
    // Waits until `condition` holds, asking it every 50 ms; false when it still did not at the deadline.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000) const;
    // Waits until a file exists and is not empty.
    bool waitForFile(const QString &path, int timeoutMs = 30000) const;
    // What a test that failed saw, to print with its failure: a screenshot of the screen (written into
    // `test-artifacts/` of the working folder; its path is named) and the end of the programs' log.
    std::string evidence(const QString &name) const;
    // Everything the programs started with `startWindow` printed so far.
    QString log() const;
    // A window's frame on the screen (xdotool getwindowgeometry); empty when it is unknown.
    QRect geometry(const QString &window) const;
    // Writes a PNG of the whole screen.
    bool screenshot(const QString &png) const;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_runtime; // XDG_RUNTIME_DIR, apart from the home the windows show
    QProcess m_server;
    QProcess m_bus;
    QString m_display;
    QString m_busAddress;
    QString m_problem;
    QProcessEnvironment m_variables;
    mutable int m_started = 0;
    // The programs with windows started in the session (as pidfds, which never reach a later process of the same
    // id), which the watchdog ends before it ends the test.
    mutable std::mutex m_programsMutex;
    mutable std::vector<int> m_programs;
    // Once the test process is gone, removes the home and the runtime folder from a process of its own: a test
    // that ran out of time must not leave what it made (up to gigabytes) on the disk.
    void removeFoldersAfterExit() const;
    // Ends a test that is still running shortly before ctest would kill it, with what it saw, so that no test
    // stops without a word.
    std::thread m_watchdog;
    std::mutex m_watchdogMutex;
    std::condition_variable m_watchdogStop;
    bool m_ended = false;
};

} // namespace VennadelTest
