#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace VennadelTest {

// A desktop session of the test's own, for starting the real binary end to end: an X server (Xvfb on a free
// display, found with -displayfd), a private session bus (dbus-daemon) and a private home with its own XDG
// folders. Everything is stopped and removed with the object. Tools run in the session (xdotool, gdbus, import)
// see the same display, bus and home.
class XSession
{
public:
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
    // Starts `program` in the session and waits for its first window, then `settleMs` more for its first paint;
    // the window, or empty when none appeared.
    QString startWindow(QProcess &process, const QString &program, const QStringList &arguments,
                        int settleMs = 700) const;
    // Gives a window the keyboard and types keys into it as a keyboard would (xdotool key names: "ctrl+n").
    bool key(const QString &window, const QString &keys) const;
    // Types each of `sequence` into the window in turn, pausing `pauseMs` after each so that the program takes each
    // in before the next; false at the first that could not be typed, which goes to `failed`.
    bool keys(const QString &window, const QStringList &sequence, QString *failed = nullptr, int pauseMs = 150) const;
    // Waits until a file exists and is not empty.
    bool waitForFile(const QString &path, int timeoutMs = 30000) const;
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
};

} // namespace VennadelTest
