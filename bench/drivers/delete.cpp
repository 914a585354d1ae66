// bench_delete ITEM...: deletes the items permanently with a deletion job (planning, then parallel removal).
// Prints the number of items removed; exits 1 on failure.
#include "Base/Error.h"
#include "Operations/TransferJob.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList items = app.arguments().mid(1);
    if (items.isEmpty()) {
        std::fprintf(stderr, "usage: bench_delete ITEM...\n");
        return 2;
    }
    auto job = TransferJob::deleting(items);
    if (const Result<void> done = job->run([](const Conflict &) { return ConflictResolution::stop(); }); !done) {
        std::fprintf(stderr, "bench_delete: %s\n", qPrintable(done.error().text()));
        return 1;
    }
    std::printf("%d items\n", job->snapshot().itemsDone);
    return 0;
}
