// bench_space scan DIR: scans DIR as the space map does and prints the total allocated bytes and the file count.
// bench_space treemap N: lays out N sizes (largest first) and prints the best time of 20 layouts in milliseconds.
#include "Base/NativePath.h"
#include "Tools/SpaceUsage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_space scan DIR | treemap N\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    if (mode == "treemap") {
        const int count = std::max(1, std::atoi(argv[2]));
        std::mt19937_64 rng(7);
        QList<qint64> sizes;
        for (int i = 0; i < count; ++i)
            sizes.append(qint64(1 + rng() % 1000000));
        std::sort(sizes.begin(), sizes.end(), std::greater<qint64>());
        double best = 1e9;
        for (int run = 0; run < 20; ++run) {
            QElapsedTimer timer;
            timer.start();
            const auto rects = SpaceUsage::treemap(sizes, QRectF(0, 0, 1920, 1080));
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            if (rects.size() != sizes.size())
                return 1;
        }
        std::printf("%.3f\n", best);
        return 0;
    }
    const auto root =
        SpaceUsage::scan(NativePath::decode(argv[2]), 3, 0.002, 200, {}, [](const SpaceUsage::Progress &) {});
    if (!root)
        return 1;
    std::printf("%lld %lld\n", static_cast<long long>(root->size), static_cast<long long>(root->fileCount));
    return 0;
}
