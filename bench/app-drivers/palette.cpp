// bench_palette ROUNDS: main-thread times of the command palette with 500 remembered folders and 150 menu
// commands, the rows ranked by PaletteRanking as the window does. Prints:
//   open <median ms>       from the request until the opened palette has been painted
//   keystroke <median ms>  from a typed character until the re-ranked list has been painted (worst of a word)
//   same-ranking <0|1>     whether the rows shown are exactly PaletteRanking's for the query
#include "Layout/PaletteUsage.h"
#include "Palette/CommandPalette.h"
#include "Palette/PaletteRanking.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Counts the paints of a widget.
class PaintCounter : public QObject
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

// Waits until `counter` saw a paint after `before`; the time since `timer` started.
double untilPainted(const PaintCounter &counter, int before, const QElapsedTimer &timer)
{
    QElapsedTimer limit;
    limit.start();
    while (counter.paints == before && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication app(argc, argv);
    QWidget host;
    host.resize(1200, 800);
    host.show();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QList<PaletteItem> items;
    const QStringList menus = { "File", "Edit", "View", "Go", "Commands", "Tile", "Window", "Help" };
    for (int i = 0; i < 150; ++i) {
        const QString menu = menus[i % menus.size()];
        items.append({ "Commands", QStringLiteral("Command number %1").arg(i), menu, i % 3 ? "" : "Ctrl+K",
                       QStringLiteral("command|%1|Command number %2").arg(menu).arg(i), true, [] {} });
    }
    PaletteUsage usage;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 500; ++i) {
        const QString folder = QStringLiteral("/home/user/projects/area-%1/folder-%2").arg(i % 23).arg(i);
        const QString key = "folder|" + folder + "|folder-" + QString::number(i);
        items.append({ "Folders", "folder-" + QString::number(i), folder, {}, key, true, [] {} });
        usage.record(key, now.addSecs(-i * 3600));
    }
    const auto source = [&](const QString &query) {
        return PaletteRanking::rank(query, items, usage, QDateTime::currentDateTimeUtc(), "Recent");
    };

    std::vector<double> opens, keystrokes;
    bool same = true;
    for (int r = 0; r < rounds; ++r) {
        PaintCounter counter;
        QElapsedTimer timer;
        timer.start();
        auto *palette = new CommandPalette(&host, "Run a command or open a folder", source);
        palette->list()->viewport()->installEventFilter(&counter);
        palette->open();
        opens.push_back(untilPainted(counter, 0, timer));
        double worst = 0;
        for (const QChar c : QStringLiteral("fold12")) {
            const int before = counter.paints;
            timer.restart();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(palette->field(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(palette->field(), &release);
            worst = std::max(worst, untilPainted(counter, before, timer));
        }
        keystrokes.push_back(worst);
        const QList<PaletteItem> expected = source(palette->field()->text());
        same = same && !palette->rows().isEmpty() && palette->rows().size() <= expected.size();
        for (qsizetype i = 0; i < palette->rows().size() && i < expected.size(); ++i)
            same = same && palette->rows()[i].key == expected[i].key;
        palette->deleteLater();
        QCoreApplication::processEvents();
    }
    std::printf("open %.2f\nkeystroke %.2f\nsame-ranking %d\n", median(opens), median(keystrokes), same ? 1 : 0);
    return 0;
}
