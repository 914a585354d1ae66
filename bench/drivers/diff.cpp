// bench_diff LEFT RIGHT   prints "identical", "binary OFFSET" (0-based) or "text removed R added A changes C"
#include "Tools/FileDiff.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const auto result = FileDiff::compare(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]), {});
    switch (result.kind) {
    case FileDiff::Comparison::Kind::Identical:
        std::printf("identical\n");
        return 0;
    case FileDiff::Comparison::Kind::Binary:
        std::printf("binary %lld\n", static_cast<long long>(result.firstDifference));
        return 0;
    case FileDiff::Comparison::Kind::Text: {
        long long removed = 0, added = 0;
        for (const auto &row : result.rows) {
            removed += row.kind == FileDiff::Row::Kind::Removed;
            added += row.kind == FileDiff::Row::Kind::Added;
        }
        std::printf("text removed %lld added %lld changes %lld\n", removed, added,
                    static_cast<long long>(result.changes));
        return 0;
    }
    default:
        return 1;
    }
}
