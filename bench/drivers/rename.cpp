// bench_rename FOLDER COUNT   creates COUNT files in FOLDER, then times the preview of a batch rename (new names
// and their problems for every item) for a sequence of typed pattern edits; prints "keystrokes K worst_ms W mean_ms M"
#include "Tools/BatchRename.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString folder = QFile::decodeName(argv[1]);
    const int count = std::atoi(argv[2]);
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return 1;
        ::close(fd);
        paths << path;
    }
    QList<BatchRename::Item> items;
    for (const QString &path : paths)
        items.append(BatchRename::Item::fromPath(path));
    // What a user types: a pattern built up letter by letter, then a regular-expression replacement.
    QList<BatchRename> states;
    const QString typed = QStringLiteral("Holiday_[C1:5]_[N].[E]");
    for (int i = 1; i <= typed.size(); ++i) {
        BatchRename r;
        r.pattern = typed.left(i);
        states.append(r);
    }
    BatchRename regex;
    regex.pattern = typed;
    regex.isRegularExpression = true;
    regex.search = QStringLiteral("IMG_(\\d+)");
    regex.replacement = QStringLiteral("photo-$1");
    states.append(regex);
    // The sheet prepares the batch once (paths, folders and the names in them), off the main thread.
    QElapsedTimer prepare;
    prepare.start();
    const BatchRename::Batch batch(paths, true);
    const double prepareMs = double(prepare.nsecsElapsed()) / 1e6;
    double worst = 0, total = 0;
    for (const BatchRename &state : states) {
        QElapsedTimer clock;
        clock.start();
        const QStringList names = state.newNames(items).names;
        const double namesMs = double(clock.nsecsElapsed()) / 1e6;
        const auto problems = BatchRename::problems(batch, names);
        if (std::getenv("BENCH_VERBOSE"))
            std::fprintf(stderr, "names %.1f ms, ", namesMs);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (std::getenv("BENCH_VERBOSE"))
            std::fprintf(stderr, "%s: %.1f ms\n", qPrintable(state.pattern), ms);
        worst = std::max(worst, ms);
        total += ms;
        (void)problems;
    }
    std::printf("keystrokes %lld worst_ms %.2f mean_ms %.2f prepare_ms %.2f\n", static_cast<long long>(states.size()),
                worst, total / double(states.size()), prepareMs);
    return 0;
}
