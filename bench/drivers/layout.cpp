// bench_layout [OPERATIONS] [TILES]: builds a layout of TILES tiles (64), then runs OPERATIONS (1000) random
// inserts, removes, moves and resizes (an insert is followed by a remove and the reverse, so the tree keeps its
// size), recomputing all frames after each. Prints "us_per_op X" (the best of five runs).
#include "Layout/TileLayout.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char **argv)
{
    const int operations = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tileCount = argc > 2 ? std::atoi(argv[2]) : 64;
    const QRectF bounds(0, 0, 2560, 1440);
    const Gaps gaps;
    double best = -1;
    qsizetype checksum = 0;
    for (int run = 0; run < 5; ++run) {
        std::mt19937 random(42 + run);
        TileLayout layout;
        for (int i = 0; i < tileCount; ++i) {
            const QList<TileID> tiles = layout.tiles();
            if (!tiles.isEmpty())
                layout.focused = tiles[std::uniform_int_distribution<qsizetype>(0, tiles.size() - 1)(random)];
            layout.insert(TileID::make(), bounds, gaps);
        }
        QElapsedTimer timer;
        timer.start();
        for (int op = 0; op < operations; ++op) {
            const QList<TileID> tiles = layout.tiles();
            const TileID some = tiles[std::uniform_int_distribution<qsizetype>(0, tiles.size() - 1)(random)];
            const auto direction = static_cast<Direction>(std::uniform_int_distribution<>(0, 3)(random));
            switch (std::uniform_int_distribution<>(0, 3)(random)) {
            case 0:
                layout.focused = some;
                layout.insert(TileID::make(), bounds, gaps);
                checksum += layout.frames(bounds, gaps).size();
                layout.remove(tiles[std::uniform_int_distribution<qsizetype>(0, tiles.size() - 1)(random)]);
                break;
            case 1:
                layout.remove(some);
                checksum += layout.frames(bounds, gaps).size();
                layout.insert(TileID::make(), bounds, gaps);
                break;
            case 2:
                layout.move(some, direction, bounds, gaps);
                break;
            default:
                layout.resize(some, direction, 0.05);
                break;
            }
            checksum += layout.frames(bounds, gaps).size();
        }
        const double us = timer.nsecsElapsed() / 1e3 / operations;
        if (best < 0 || us < best)
            best = us;
    }
    std::printf("us_per_op %.2f checksum %lld\n", best, static_cast<long long>(checksum));
    return 0;
}
