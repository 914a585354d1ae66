// bench_search: the file search engine on the command line.
//   bench_search names DIR PATTERN     every item whose name contains PATTERN (any case), hidden items included
//   bench_search content DIR TEXT      every file whose bytes contain TEXT (ASCII case ignored), hidden included
// Prints one path per line.
#include "Base/NativePath.h"
#include "Tools/FileSearch.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_search names|content DIR TEXT\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SearchCriteria criteria;
    criteria.includeHidden = true;
    if (mode == QLatin1String("names")) {
        criteria.masks = QString::fromLocal8Bit(argv[3]);
    } else {
        criteria.kind = SearchCriteria::Kind::Files;
        criteria.containingText = QString::fromLocal8Bit(argv[3]);
    }
    FileSearch::run(NativePath::decode(argv[2]), criteria, {}, [](const SearchResult &hit) {
        const QByteArray path = NativePath::encode(hit.path);
        std::fwrite(path.constData(), 1, size_t(path.size()), stdout);
        std::fputc('\n', stdout);
    });
    return 0;
}
