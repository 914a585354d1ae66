// bench_config: loading and saving a large configuration file and a large saved-windows file.
//
//   bench_config generate FOLDER WINDOWS COMMANDS   writes FOLDER/Vennadel/config.json (COMMANDS user commands)
//                                                   and FOLDER/Vennadel/windows.json (WINDOWS windows of nine
//                                                   workspaces with 16 tiles each)
//   bench_config CASE FOLDER REPEAT                 runs CASE REPEAT times on those files and prints the best time
//                                                   of one run in seconds; CASE is load-config, save-config,
//                                                   load-windows or save-windows
#include "Config/Storage.h"
#include "Sessions/WindowStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <cstdio>
#include <functional>
#include <limits>

namespace {

// Halves the range [from, to) until one tile is left, turning the split direction at each level.
// Sixteen tiles give four levels of splits, the outermost horizontal. The range must hold at least
// one tile, since an empty one would never reach the end of the recursion.
LayoutNode balancedTree(const QList<TileID> &ids, qsizetype from, qsizetype to, int depth)
{
    if (to - from == 1)
        return LayoutNode::tile(ids.at(from));
    const qsizetype middle = (from + to) / 2;
    return LayoutNode::split(depth % 2 ? Axis::Vertical : Axis::Horizontal, 0.5,
                             balancedTree(ids, from, middle, depth + 1), balancedTree(ids, middle, to, depth + 1));
}

// Builds one workspace of 16 tiles. Each id goes into both the layout tree and the tile map, so
// the two describe the same set of tiles.
WorkspaceState workspace(int window, int number)
{
    WorkspaceState state;
    state.name = QStringLiteral("Workspace %1 of window %2").arg(number).arg(window);
    QList<TileID> ids;
    for (int i = 0; i < 16; ++i)
        ids.append(TileID::make());
    state.layout.root = balancedTree(ids, 0, ids.size(), 0);
    state.layout.focused = ids.first();
    for (int i = 0; i < ids.size(); ++i) {
        const QString folder =
            QStringLiteral("/home/user/projects/window-%1/workspace-%2/folder-%3").arg(window).arg(number).arg(i);
        // Cycles through four kinds of tile, so each kind appears four times and the saved file
        // exercises different sets of tile fields.
        switch (i % 4) {
        case 0:
            state.tiles.insert(
                ids.at(i),
                TileState::filePanel(folder, FileSort { FileSort::Key::Modified, false }, PanelView::Detailed));
            break;
        case 1:
            state.tiles.insert(ids.at(i), TileState::filePanel(folder));
            break;
        case 2:
            state.tiles.insert(ids.at(i), TileState::terminal(folder));
            break;
        default:
            // The viewer flag is true for tiles 3 and 11 and false for 7 and 15, so both values
            // are written.
            state.tiles.insert(ids.at(i), TileState::viewer(folder + QStringLiteral("/notes.txt"), i % 8 == 3));
            break;
        }
    }
    return state;
}

// Workspace 1 is stored as the shown one, directly in the session, and workspaces 2 to 9 go into
// otherWorkspaces. That makes 9 x 16 = 144 tiles per window.
QList<WindowSession> windows(int count)
{
    QList<WindowSession> list;
    for (int w = 0; w < count; ++w) {
        WindowSession record;
        const WorkspaceState shown = workspace(w, 1);
        record.session.layout = shown.layout;
        record.session.tiles = shown.tiles;
        record.session.workspace = 1;
        record.session.workspaceName = shown.name;
        QMap<int, WorkspaceState> others;
        for (int n = 2; n <= 9; ++n)
            others.insert(n, workspace(w, n));
        record.session.otherWorkspaces = others;
        // Staggers the windows and starts over after ten: window 12 is placed at (80, 60), the
        // same as window 2.
        record.frame = WindowSession::frameText(QRectF(40 * (w % 10), 30 * (w % 10), 1280, 800));
        record.isMain = w == 0;
        list.append(record);
    }
    return list;
}

// Fills the sections of the configuration that grow with use; only the number of user commands
// varies, while the tools and bindings stay the same size.
VennadelConfig configuration(int commands)
{
    VennadelConfig config;
    config.theme = QStringLiteral("nord");
    config.columns = allPanelColumns();
    for (int i = 0; i < commands; ++i) {
        UserCommand command;
        command.name = QStringLiteral("Command %1").arg(i);
        // Only %1 is a numbered place marker for arg(), so %d, %n, %s and %F stay in the command
        // text as written.
        command.command = QStringLiteral("tar czf %d/archive-%1.tgz %n && printf '%s\\n' \"done: %F\"").arg(i);
        // Just the first 20 commands get a key, f1 to f20, so no two of them share one.
        if (i < 20)
            command.key = QStringLiteral("ctrl+shift+f%1").arg(i % 20 + 1);
        command.runsIn = i % 2 ? UserCommand::Place::Terminal : UserCommand::Place::Background;
        config.userCommands.append(command);
    }
    for (int i = 0; i < 100; ++i)
        config.toolbarTools.append(
            ToolbarTool { QStringLiteral("Tool %1").arg(i), QStringLiteral("org.example.App%1").arg(i),
                          QStringLiteral("applications-other"), ToolbarTool::Target::Selection });
    // Writes the default bindings out as overrides, which makes the bindings section full-sized
    // without changing any key.
    for (TileAction action : TileAction::allCases())
        config.bindingOverrides.insert(action.rawValue(), action.defaultBindings());
    for (Command command : Command::allCases())
        config.bindingOverrides.insert(command.rawValue(), command.defaultBindings());
    return config;
}

// Takes the fastest run, as the one least disturbed by other load on the machine. With a repeat of
// 0 it would return the largest double, so the caller passes at least 1.
double best(int repeat, const std::function<void()> &work)
{
    double fastest = std::numeric_limits<double>::max();
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_config generate FOLDER WINDOWS COMMANDS | CASE FOLDER REPEAT\n");
        return 2;
    }
    // The support folder is FOLDER/Vennadel.
    qputenv("XDG_CONFIG_HOME", argv[2]);
    QCoreApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);

    if (mode == QLatin1String("generate")) {
        if (argc < 5)
            return 2;
        // The configuration is written only if the windows were saved, so the error printed below
        // is the first one met. A count that is not a number reads as 0.
        Result<void> written = WindowStore::save(windows(QByteArray(argv[3]).toInt()));
        if (written)
            written = Storage::writeConfig(configuration(QByteArray(argv[4]).toInt()).toBytes());
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error().text()));
            return 1;
        }
        return 0;
    }

    // Zero, negative or unreadable counts become one run.
    const int repeat = std::max(1, QByteArray(argv[3]).toInt());
    double seconds = 0;
    bool ok = true;
    if (mode == QLatin1String("load-config")) {
        seconds = best(repeat, [&] {
            const auto load = Storage::loadConfig();
            // A result counts only if it holds user commands, so files generated with COMMANDS 0
            // fail this case. One bad run keeps ok false for the rest.
            ok = ok && load.problems.isEmpty() && !load.config.userCommands.isEmpty();
        });
    } else if (mode == QLatin1String("save-config")) {
        seconds = best(repeat, [&] {
            const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::configPath());
            // Times the whole change: reading the file, replacing the theme in its bytes and
            // writing it back. A failed read is passed on as the error in place of changed bytes.
            const Result<QByteArray> changed = bytes
                ? VennadelConfig::changing({ { QStringLiteral("theme"), QStringLiteral("dracula") } }, {}, *bytes)
                : bytes;
            ok = ok && changed && Storage::writeConfig(*changed).ok();
        });
    } else if (mode == QLatin1String("load-windows")) {
        seconds = best(repeat, [&] { ok = ok && !WindowStore::load().isEmpty(); });
    } else if (mode == QLatin1String("save-windows")) {
        // Loading happens outside the timer, so only saving is measured. With no records ok starts
        // false and no save runs, which leaves the file on disk untouched.
        const QList<WindowSession> records = WindowStore::load();
        ok = !records.isEmpty();
        seconds = best(repeat, [&] { ok = ok && WindowStore::save(records).ok(); });
    } else {
        std::fprintf(stderr, "bench_config: unknown case %s\n", argv[1]);
        return 2;
    }
    // After a failure the later runs may have skipped their work, so the measured time is dropped
    // instead of printed.
    if (!ok) {
        std::fprintf(stderr, "bench_config: %s did not do its work\n", argv[1]);
        return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
}
