// bench_terminal: the terminal view under a real X server.
//   bench_terminal run COMMAND   runs COMMAND with /bin/sh in a shown 150 x 50 terminal until it ends and the
//                                last of its output is painted (time it as a whole process, as xterm is timed)
//   bench_terminal idle SECONDS  a focused terminal with a blinking cursor and a shell that prints nothing;
//                                prints cpu_percent (this process, over SECONDS after a second to settle) and
//                                blinking (1 when the cursor blinked throughout)
#include "Terminal/TerminalView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace {

// Runs the event loop until `condition` holds (tested every `everyMs`) or the time is up.
bool waitFor(const std::function<bool()> &condition, int timeoutMs, int everyMs = 2)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    check.setInterval(everyMs);
    bool met = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start();
    loop.exec();
    return met;
}

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Pty::Launch shell(const QByteArray &command)
{
    Pty::Launch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"sh", "-c", command};
    launch.environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
    launch.directory = QFile::encodeName(QDir::currentPath());
    return launch;
}

std::unique_ptr<TerminalView> shownView()
{
    auto view = std::make_unique<TerminalView>();
    QFont font(QStringLiteral("monospace"));
    font.setPixelSize(14);
    view->setFont(font);
    const QSizeF cell = view->cellSize();
    view->resize(int(cell.width() * 150) + 20, int(cell.height() * 50) + 4);
    view->show();
    view->activateWindow();
    view->setFocus();
    QCoreApplication::processEvents();
    return view;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == u"run" && arguments.size() == 3) {
        auto view = shownView();
        bool finished = false;
        QObject::connect(view.get(), &TerminalView::finished, [&] { finished = true; });
        if (!view->start(shell(arguments[2].toUtf8())))
            return 1;
        if (!waitFor([&] { return finished; }, 600000))
            return 1;
        waitFor([] { return false; }, 40); // the last frame
        return 0;
    }
    if (arguments.value(1) == u"idle" && arguments.size() == 3) {
        auto view = shownView();
        QApplication::setActiveWindow(view.get());
        if (!view->start(shell("printf 'idle $ '; exec sleep 3600")))
            return 1;
        waitFor([] { return false; }, 1000);
        const double seconds = arguments[2].toDouble();
        bool blinking = view->isBlinkRunning();
        const double before = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        waitFor([&] {
            blinking = blinking && view->isBlinkRunning();
            return clock.elapsed() > seconds * 1000;
        }, int(seconds * 1000) + 1000, 250);
        const double used = cpuSeconds() - before;
        std::printf("cpu_percent %.2f\nblinking %d\n", used / (double(clock.nsecsElapsed()) / 1e9) * 100, blinking ? 1 : 0);
        view->terminate();
        return 0;
    }
    std::fprintf(stderr, "usage: bench_terminal run COMMAND | idle SECONDS\n");
    return 2;
}
