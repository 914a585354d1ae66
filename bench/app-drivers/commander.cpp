// bench_commander: the commander's file work started from a workspace window by its keys, under a real X server,
// with the transfers indicator in the toolbar. The window has two panels: the left one on the item's folder with
// the cursor on the item, the right one on the destination.
//   bench_commander copy ITEM DEST        F5; prints the seconds from the key until the job ended and sync(2) returned
//   bench_commander delete ITEM           the permanent-deletion key, "Delete" chosen in its question; prints the
//                                         seconds from the choice until the job ended
//   bench_commander cursor ROUNDS ITEM DEST   F5, then while the copy runs (started again when it ends) Down and Up
//                                         in the left panel; prints "<median ms> <p99 ms>" of key to paint
#include "Base/NativePath.h"
#include "Config/Storage.h"
#include "Config/VennadelConfig.h"
#include "Operations/TransferQueue.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Panel/FileTableView.h"
#include "Sessions/Session.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

// Runs the event loop for the whole time and does not sleep, so timers, listings and paints go on
// meanwhile.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Checks the condition before the time limit, so one that already holds succeeds without handling
// any event. The default limit is ten minutes.
bool waitFor(const std::function<bool()> &done, int ms = 600000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The events go straight to the focused widget and are handled before `sendEvent` returns.
    // Callers may therefore look at the effects of the key at once, and the X server's own key
    // delivery is not part of any timing.
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        std::fprintf(stderr, "bench_commander: nothing has the keyboard\n");
        return;
    }
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
}

// Counts paint events and lets them through: returning false leaves the event to the watched
// widget.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QString parentOf(const QString &path)
{
    // Both "/file" and a path without a slash give "/", while "/home/x/f" gives "/home/x".
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The controller is owned here and the panels are only borrowed from it. An empty controller tells
// the callers that opening failed.
struct Window
{
    std::unique_ptr<WorkspaceWindowController> controller;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;
};

Window open(const QString &item, const QString &destination)
{
    Session session;
    const TileID a = TileID::make(), b = TileID::make();
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(parentOf(item)) }, { b, TileState::filePanel(destination) } };
    Window window;
    window.controller = std::make_unique<WorkspaceWindowController>(Storage::loadConfig().config, session);
    QMainWindow *main = window.controller->window();
    main->resize(1600, 1000);
    main->show();
    // No window manager activates it under a bare X server.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    window.left = qobject_cast<FilePanelTile *>(window.controller->tile(a));
    window.right = qobject_cast<FilePanelTile *>(window.controller->tile(b));
    const QString name = nameOf(item);
    // The cursor can be placed only once the item has a row, so this waits up to a minute for the
    // listing to finish and contain it.
    if (!window.left || !waitFor([&] { return !window.left->isLoading() && window.left->model()->rowOfName(name) >= 0; }, 60000)) {
        std::fprintf(stderr, "bench_commander: the panel did not list %s\n", qPrintable(item));
        return {};
    }
    // Work still queued from opening the window runs here and stays out of the timed part.
    settle(500);
    // The focus must be on the left panel before any `press`, which sends its keys to whichever
    // widget has it.
    window.left->focus();
    window.left->setCursorRow(window.left->model()->rowOfName(name));
    settle(200);
    return window;
}

int copy(const QString &item, const QString &destination)
{
    Window window = open(item, destination);
    if (!window.controller)
        return 1;
    TransferQueue *queue = window.controller->transfers();
    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_F5);
    // The job must be in the queue by the time the key has been handled. An empty queue here means
    // that nothing started; without this test the wait would succeed at once and a meaningless
    // time would be printed.
    if (queue->isEmpty() || !waitFor([&] { return queue->isEmpty(); }))
        return 1;
    ::sync();
    std::printf("%.4f\n", clock.nsecsElapsed() / 1e9);
    return 0;
}

int remove(const QString &item)
{
    // Deletion has no destination, so both panels show the item's folder.
    Window window = open(item, parentOf(item));
    if (!window.controller)
        return 1;
    press(Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
    QMessageBox *box = nullptr;
    // The question is looked up by object name while events run, for at most ten seconds. This
    // needs the key's handler to return while the question is still open.
    if (!waitFor([&] {
            box = window.controller->window()->findChild<QMessageBox *>(QStringLiteral("deletionQuestion"));
            return box && box->isVisible();
        }, 10000))
        return 1;
    QAbstractButton *confirm = nullptr;
    // The button is chosen by its role and not by its label, so the language of the interface does
    // not matter.
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
            confirm = button;
    }
    if (!confirm)
        return 1;
    TransferQueue *queue = window.controller->transfers();
    QElapsedTimer clock;
    // The clock starts only now, so the time taken to show the question is left out.
    clock.start();
    confirm->click();
    if (queue->isEmpty() || !waitFor([&] { return queue->isEmpty(); }))
        return 1;
    std::printf("%.4f\n", clock.nsecsElapsed() / 1e9);
    return 0;
}

int cursor(int rounds, const QString &item, const QString &destination)
{
    Window window = open(item, destination);
    if (!window.controller)
        return 1;
    TransferQueue *queue = window.controller->transfers();
    FileTableView *table = window.left->tableView();
    PaintWatch watch;
    // A table view paints its rows on the viewport, so the filter has to sit there and not on the
    // table itself.
    table->viewport()->installEventFilter(&watch);
    const QString copied = destination + u'/' + nameOf(item);
    const QString name = nameOf(item);
    int copies = 0;
    std::vector<double> times;
    // Turns that start a copy or see no paint give no sample, so the number of turns is capped at
    // 20 per round wanted: 100 rounds end after 2000 turns at the latest.
    for (int i = 0; int(times.size()) < rounds && i < rounds * 20; ++i) {
        // The finished copy gets the number of copies so far added to its name, "big" becoming
        // "big1", which frees the name for the next F5.
        if (queue->isEmpty()) {
            // The copy ended: put it aside and copy again from the item.
            if (copies > 0)
                ::rename(NativePath::encode(copied).constData(),
                         NativePath::encode(copied + QString::number(copies)).constData());
            // The samples have moved the cursor, so it must go back to the item or F5 would copy
            // another row.
            window.left->focus();
            window.left->setCursorRow(window.left->model()->rowOfName(name));
            press(Qt::Key_F5);
            ++copies;
            settle(50);
            continue;
        }
        // Reset right before the key, so paints from earlier turns are not taken for its answer.
        watch.paints = 0;
        QElapsedTimer clock;
        clock.start();
        // Even turns go down and odd ones up, so the cursor moves between nearby rows and does not
        // run through the list.
        press(i % 2 ? Qt::Key_Up : Qt::Key_Down);
        while (watch.paints == 0 && clock.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 2);
        // A sample counts only if the copy is still running after the paint, which keeps times of
        // an idle program out of the figures.
        const bool running = !queue->isEmpty();
        if (watch.paints > 0 && running)
            times.push_back(clock.nsecsElapsed() / 1e6);
        settle(20);
    }
    // The last copy may still be running; it gets time to end before the window is destroyed.
    waitFor([&] { return queue->isEmpty(); });
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        std::printf("- -\n");
        return 1;
    }
    // With 150 sorted samples these are the ones at index 75 and 148. The third figure is the
    // number of copies started.
    std::printf("%.3f %.3f %d\n", times[times.size() / 2],
                times[std::min(times.size() - 1, size_t(double(times.size()) * 0.99))], copies);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("copy") && argc == 4)
        return copy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (mode == QLatin1String("delete") && argc == 3)
        return remove(QString::fromLocal8Bit(argv[2]));
    // A round count that is zero, negative or not a number becomes 1.
    if (mode == QLatin1String("cursor") && argc == 5)
        return cursor(std::max(1, std::atoi(argv[2])), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    // Exit status 2 marks wrong arguments, while a run that fails returns 1.
    std::fprintf(stderr, "usage: bench_commander copy ITEM DEST | delete ITEM | cursor ROUNDS ITEM DEST\n");
    return 2;
}
