// bench_ranking PATHS_FILE QUERY...: loads one folder path per line and prints, per query, the best time of
// several rankings by FuzzyMatch (all paths, best 1000) and by FolderJump (all paths as visits), as
// "QUERY fuzzy_ms F jump_ms J matches M".
#include "Layout/FolderJump.h"
#include "Layout/FuzzyMatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_ranking PATHS_FILE QUERY...\n");
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QStringList paths = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<FolderHistory::Visit> visits;
    visits.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i)
        visits.append({ paths.at(i), int(1 + i % 17), now.addSecs(-(i % 1000) * 600) });

    const int repeats = 7;
    for (qsizetype q = 2; q < args.size(); ++q) {
        const QString query = args.at(q);
        qint64 bestFuzzy = -1, bestJump = -1;
        qsizetype matches = 0;
        for (int r = 0; r < repeats; ++r) {
            QElapsedTimer timer;
            timer.start();
            const QList<qsizetype> ranked = FuzzyMatch::rank(query, paths, 1000);
            const qint64 fuzzy = timer.nsecsElapsed();
            timer.restart();
            const QList<FolderHistory::Visit> jumped = FolderJump::rank(query, visits, now, 1000);
            const qint64 jump = timer.nsecsElapsed();
            if (bestFuzzy < 0 || fuzzy < bestFuzzy)
                bestFuzzy = fuzzy;
            if (bestJump < 0 || jump < bestJump)
                bestJump = jump;
            matches = ranked.size() + jumped.size();
        }
        std::printf("%s fuzzy_ms %.3f jump_ms %.3f matches %lld\n", qPrintable(query), bestFuzzy / 1e6, bestJump / 1e6,
                    static_cast<long long>(matches));
    }
    return 0;
}
