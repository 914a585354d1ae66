// bench_searchwindow FOLDER: the search window searching FOLDER by name from its form, and its table. Prints:
//   hits <n>              hits shown when the search ended
//   name-search <ms>      from Search until the last hit is shown in the table
//   longest-stall <ms>    the longest the main thread did not answer while hits streamed in (a 1 ms timer's gaps)
//   sort-100000 <ms>      sorting 100,000 hits by their name column
#include "Search/SearchDialog.h"
#include "Search/SearchResultsModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_searchwindow FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SearchDialog dialog(folder, SearchTarget {});
    dialog.show();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    dialog.maskField()->setText(QStringLiteral("f*1*.dat"));

    double longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    ticker.start();
    dialog.startSearch();
    while (dialog.isSearching())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const double search = timer.nsecsElapsed() / 1e6;
    ticker.stop();
    const int hits = dialog.model()->rowCount();

    SearchResultsModel model;
    QList<SearchResult> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        const QString name = QStringLiteral("file-%1.txt").arg((i * 7919) % 100000);
        many.append(SearchResult("/data/" + name, std::nullopt, name, false, i, std::nullopt, std::nullopt));
    }
    model.append(many);
    timer.restart();
    model.sort(1);
    const double sort = timer.nsecsElapsed() / 1e6;
    std::printf("hits %d\nname-search %.1f\nlongest-stall %.1f\nsort-100000 %.1f\n", hits, search, longest, sort);
    return 0;
}
