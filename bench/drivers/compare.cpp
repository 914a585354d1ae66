// bench_compare LEFT RIGHT: compares two folder trees (subfolders, contents, hidden items) and prints one line per
// entry that is not the same: "STATUS relative/path".
#include "Base/NativePath.h"
#include "Tools/FolderComparison.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_compare LEFT RIGHT\n");
        return 2;
    }
    static const char *names[] = { "leftOnly", "rightOnly", "leftNewer", "rightNewer", "different", "same" };
    const auto entries =
        FolderComparison::compare(NativePath::decode(argv[1]), NativePath::decode(argv[2]), true, true, true);
    for (const auto &entry : entries) {
        if (entry.status != FolderComparison::Status::Same)
            std::printf("%s %s\n", names[int(entry.status)], NativePath::encode(entry.path).constData());
    }
    return 0;
}
