// bench_window ROUNDS FOLDER: key-to-paint times of a workspace window of 16 file panels (a 4 x 4 grid) on FOLDER,
// in each of two workspaces, under a real
// X server. Each key is the action's bound stroke sent through the window's own key path; the time runs from the
// key press until the window has painted what it changed. Prints one line per case:
//   <case> <median ms> <p99 ms>      ("-" for both when no key of the case was painted)
#include "Config/Storage.h"
#include "Config/VennadelConfig.h"
#include "Config/TileAction.h"
#include "Sessions/Session.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Counts paints of the window and its children.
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

std::optional<std::pair<int, Qt::KeyboardModifiers>> qtKey(const KeyStroke &stroke)
{
    Qt::KeyboardModifiers modifiers;
    if (stroke.modifiers.contains(Modifiers::Command))
        modifiers |= Qt::ControlModifier;
    if (stroke.modifiers.contains(Modifiers::Option))
        modifiers |= Qt::AltModifier;
    if (stroke.modifiers.contains(Modifiers::Control))
        modifiers |= Qt::MetaModifier;
    if (stroke.modifiers.contains(Modifiers::Shift))
        modifiers |= Qt::ShiftModifier;
    switch (stroke.key.kind()) {
    case Key::Left: return std::pair{ int(Qt::Key_Left), modifiers };
    case Key::Right: return std::pair{ int(Qt::Key_Right), modifiers };
    case Key::Up: return std::pair{ int(Qt::Key_Up), modifiers };
    case Key::Down: return std::pair{ int(Qt::Key_Down), modifiers };
    case Key::ReturnKey: return std::pair{ int(Qt::Key_Return), modifiers };
    case Key::Character: {
        const QChar c = stroke.key.text().at(0).toUpper();
        return std::pair{ int(c.unicode()), modifiers };
    }
    default: return std::nullopt;
    }
}

struct Sender
{
    QMainWindow *window;
    PaintWatch *watch;
    QHash<TileAction, KeyStroke> strokes;

    // Milliseconds from the key press until the window painted; -1 when the action has no key or painted nothing.
    double send(TileAction action)
    {
        const auto key = qtKey(strokes.value(action));
        if (!key)
            return -1;
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        const QString text = key->first < 0x80 ? QString(QChar(key->first)).toLower() : QString();
        watch->paints = 0;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, key->first, key->second, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key->first, key->second, text);
        QApplication::sendEvent(target, &release);
        while (watch->paints == 0 && clock.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (watch->paints == 0)
            return -1; // nothing was painted within a second: the key did nothing
        return clock.nsecsElapsed() / 1e6;
    }
};

void report(const char *name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        std::printf("%s - -\n", name);
        return;
    }
    const double median = times[times.size() / 2];
    const double p99 = times[std::min(times.size() - 1, size_t(times.size() * 0.99))];
    std::printf("%s %.3f %.3f\n", name, median, p99);
}

// A 4 x 4 grid of file panels on `folder`: splits alternate between side by side and one above the other.
LayoutNode grid(int count, Axis axis, const QString &folder, QMap<TileID, TileState> &tiles)
{
    if (count == 1) {
        const TileID id = TileID::make();
        tiles.insert(id, TileState::filePanel(folder));
        return LayoutNode::tile(id);
    }
    const Axis next = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    return LayoutNode::split(axis, 0.5, grid(count / 2, next, folder, tiles), grid(count - count / 2, next, folder, tiles));
}

WorkspaceState gridWorkspace(const QString &folder)
{
    WorkspaceState workspace;
    workspace.layout.root = grid(16, Axis::Horizontal, folder, workspace.tiles);
    workspace.layout.focused = workspace.layout.tiles().value(5);
    return workspace;
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_window ROUNDS FOLDER\n");
        return 2;
    }
    const int rounds = std::max(1, atoi(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);

    const VennadelConfig config = Storage::loadConfig().config;
    // Two workspaces of 16 panels each, the first one shown.
    const WorkspaceState first = gridWorkspace(folder);
    Session session;
    session.layout = first.layout;
    session.tiles = first.tiles;
    session.workspace = 1;
    session.otherWorkspaces = QMap<int, WorkspaceState>{ { 2, gridWorkspace(folder) } };
    WorkspaceWindowController controller(config, session);
    QMainWindow *window = controller.window();
    window->resize(1600, 1000);
    window->show();
    settle(1000);

    PaintWatch watch;
    const auto installWatch = [&] {
        window->installEventFilter(&watch);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(&watch);
    };
    Sender sender{ window, &watch, {} };
    const auto [keymap, problems] = config.keymap();
    for (auto it = keymap.begin(); it != keymap.end(); ++it)
        if (!sender.strokes.contains(it.value()))
            sender.strokes.insert(it.value(), it.key());

    installWatch();

    std::vector<double> focus, resize, split;
    const TileAction focusMoves[] = { TileAction::FocusRight, TileAction::FocusDown, TileAction::FocusLeft,
                                      TileAction::FocusUp };
    const TileAction resizes[] = { TileAction::ResizeRight, TileAction::ResizeLeft, TileAction::ResizeDown,
                                   TileAction::ResizeUp };
    for (int i = 0; i < rounds; ++i) {
        if (double t = sender.send(focusMoves[i % 4]); t >= 0)
            focus.push_back(t);
        if (double t = sender.send(resizes[i % 4]); t >= 0)
            resize.push_back(t);
        settle(20);
    }
    // Splitting: open a panel and close it again, so that the window stays at 16 tiles.
    for (int i = 0; i < rounds; ++i) {
        if (double t = sender.send(TileAction::NewPanel); t >= 0)
            split.push_back(t);
        installWatch();
        settle(30);
        sender.send(TileAction::CloseTile);
        settle(30);
    }
    report("split", split);
    report("focus-move", focus);
    report("resize", resize);

    // Switching between the two workspaces (the second is built on its first showing).
    controller.perform(TileAction::Workspace2);
    settle(800);
    installWatch();
    std::vector<double> switching;
    for (int i = 0; i < rounds; ++i) {
        if (double t = sender.send(i % 2 ? TileAction::Workspace2 : TileAction::Workspace1); t >= 0)
            switching.push_back(t);
        installWatch();
        settle(20);
    }
    report("workspace-switch", switching);
    return 0;
}
