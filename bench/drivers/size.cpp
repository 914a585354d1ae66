// bench_size DIR: prints the logical size of the folder tree in bytes.
#include "Base/NativePath.h"
#include "Tools/FolderSize.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_size DIR\n");
        return 2;
    }
    const auto total = FolderSize::calculate(NativePath::decode(argv[1]));
    if (!total)
        return 1;
    std::printf("%lld\n", static_cast<long long>(*total));
    return 0;
}
