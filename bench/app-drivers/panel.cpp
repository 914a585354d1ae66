// bench_panel stalls FOLDER: how long the main thread is held while a workspace window's file panel, with every
// detail column on (Permissions, Created and Tags included), works through a large folder under a real X server.
// The stall is the gap of a 1 ms timer on the main thread less its millisecond. In turn the panel
//   open      lists FOLDER (from a small folder) until every item is shown
//   sort      sorts by size, then by name again
//   filter    has "12" typed (typing filters) and the filter cleared with Escape
//   end       goes to the last item (End) and waits until the visible rows show their permissions
//   refresh   reloads after 1,000 files changed outside: 600 rewritten, 200 created, 200 removed (FOLDER changes)
// (the created names are the run's own, so that the folder keeps its count for the next run) and prints one line
// each: "<phase> <longest stall ms> <p99 ms> <stalls over 16 ms> <seconds> <longest busy ms>
// <busy stretches over 16 ms>", where busy is the main thread's own CPU time within a stall (on a loaded machine a
// stall may be mostly waiting for a core).
#include "Base/NativePath.h"
#include "Config/Command.h"
#include "Config/PanelColumn.h"
#include "Config/Storage.h"
#include "Config/VennadelConfig.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Panel/FileTableView.h"
#include "Sessions/Session.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs the event loop until `done` (looked at every 5 ms), at most `ms`.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

void press(int key, const QString &text = {})
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        std::fprintf(stderr, "bench_panel: nothing has the keyboard\n");
        return;
    }
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The gaps of a 1 ms timer on the main thread: how long the thread was held between two turns of its loop, and how
// much of that it spent on the CPU.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    void start()
    {
        m_gaps.clear();
        m_busy.clear();
        m_clock.start();
        m_beat.start();
        m_cpu = threadCpuMs();
        m_timer.start();
    }
    // Prints the phase's line and stops.
    void report(const char *phase)
    {
        m_timer.stop();
        beat(); // the gap that is still open counts too
        std::vector<double> sorted = m_gaps;
        std::sort(sorted.begin(), sorted.end());
        const double worst = sorted.back();
        const double p99 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
        auto over = [](const std::vector<double> &gaps) {
            return static_cast<long long>(std::count_if(gaps.begin(), gaps.end(), [](double gap) { return gap > 16; }));
        };
        std::printf("%s %.1f %.1f %lld %.2f %.1f %lld\n", phase, worst, p99, over(sorted),
                    double(m_clock.nsecsElapsed()) / 1e9, *std::max_element(m_busy.begin(), m_busy.end()),
                    over(m_busy));
        std::fflush(stdout);
    }

private:
    void beat()
    {
        const double cpu = threadCpuMs();
        m_gaps.push_back(std::max(0.0, double(m_beat.nsecsElapsed()) / 1e6 - 1));
        m_busy.push_back(cpu - m_cpu);
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && m_gaps.back() > qEnvironmentVariableIntValue("BENCH_TRACE"))
            std::fprintf(stderr, "stall %.1f ms (busy %.1f ms) at %.3f s\n", m_gaps.back(), m_busy.back(),
                         double(m_clock.nsecsElapsed()) / 1e9);
        m_cpu = cpu;
        m_beat.restart();
    }

    QTimer m_timer;
    QElapsedTimer m_beat;
    QElapsedTimer m_clock;
    double m_cpu = 0;
    std::vector<double> m_gaps;
    std::vector<double> m_busy;
};

QString text(const FileListModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

// Whether every visible row of the table shows its permissions.
bool permissionsShown(FilePanelTile *panel)
{
    FileTableView *table = panel->tableView();
    const FileListModel *model = panel->model();
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        if (model->item(row) && text(model, row, FileListModel::Permissions).isEmpty())
            return false;
    }
    return true;
}

void touchFile(const QString &path, const QByteArray &content)
{
    const int fd = ::open(NativePath::encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (::write(fd, content.constData(), size_t(content.size())) < 0)
        std::fprintf(stderr, "bench_panel: cannot write %s\n", qPrintable(path));
    ::close(fd);
}

int stalls(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (names.size() < 2000) {
        std::fprintf(stderr, "bench_panel: %s needs at least 2,000 files\n", qPrintable(folder));
        return 1;
    }
    const QString start = QDir::homePath();
    VennadelConfig config = Storage::loadConfig().config;
    config.columns = allPanelColumns();
    config.showGitStatus = false;
    Session session;
    const TileID id = TileID::make();
    session.layout.root = LayoutNode::tile(id);
    session.layout.focused = id;
    session.tiles = { { id, TileState::filePanel(start) } };
    WorkspaceWindowController controller(config, session);
    QMainWindow *main = controller.window();
    main->resize(1600, 1000);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    auto *panel = qobject_cast<FilePanelTile *>(controller.tile(id));
    if (!panel || !waitFor([&] { return !panel->isLoading(); }, 60000))
        return 1;
    settle(500);
    panel->focus();
    const FileListModel *model = panel->model();
    const int expected = int(names.size());
    auto listed = [&] { return !panel->isLoading() && int(model->allItems().size()) == expected; };
    Heartbeat heartbeat;

    // BENCH_TRACE=MS also prints each stall over MS ms, and when rows change.
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        QObject::connect(model, &FileListModel::rowsSettled, [&] {
            std::fprintf(stderr, "%d rows at %.3f s%s\n", model->rowCount(), double(clock.nsecsElapsed()) / 1e9,
                         panel->isLoading() ? " (listing)" : "");
        });
    }
    heartbeat.start();
    panel->navigate(folder);
    if (!waitFor(listed, 600000))
        return 1;
    settle(1000);
    heartbeat.report("open");

    heartbeat.start();
    const QString firstByName = text(model, 1, FileListModel::Name);
    panel->perform(Command::SortBySize);
    waitFor([&] { return !panel->progressText(); }, 600000);
    settle(1000);
    panel->perform(Command::SortByName);
    waitFor([&] { return !panel->progressText() && text(model, 1, FileListModel::Name) == firstByName; }, 600000);
    settle(1000);
    heartbeat.report("sort");

    heartbeat.start();
    press(Qt::Key_1, QStringLiteral("1"));
    press(Qt::Key_2, QStringLiteral("2"));
    waitFor([&] { return model->rowCount() < expected; }, 600000);
    settle(1000);
    press(Qt::Key_Escape);
    waitFor([&] { return model->rowCount() >= expected; }, 600000);
    settle(1000);
    heartbeat.report("filter");

    heartbeat.start();
    press(Qt::Key_End);
    waitFor([&] { return permissionsShown(panel); }, 600000);
    settle(1000);
    heartbeat.report("end");

    // 1,000 changes spread over the folder: 600 files rewritten, 200 new ones, 200 removed.
    const QString created = QStringLiteral("bench-new-%1-").arg(QCoreApplication::applicationPid());
    for (int i = 0; i < 600; ++i)
        touchFile(folder + u'/' + names[qsizetype(i) * names.size() / 1000], QByteArray(64 + i, 'x'));
    for (int i = 0; i < 200; ++i) {
        touchFile(folder + u'/' + created + QString::number(i), QByteArray(10, 'y'));
        ::unlink(NativePath::encode(folder + u'/' + names[qsizetype(600 + i) * names.size() / 1000]).constData());
    }
    heartbeat.start();
    panel->perform(Command::Refresh);
    const QString lastCreated = created + QString::number(199);
    if (!waitFor([&] { return !panel->isLoading() && model->rowOfName(lastCreated) >= 0; }, 600000))
        return 1;
    settle(1000);
    heartbeat.report("refresh");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == u"stalls" && arguments.size() == 3)
        return stalls(arguments[2]);
    std::fprintf(stderr, "usage: bench_panel stalls FOLDER\n");
    return 2;
}
