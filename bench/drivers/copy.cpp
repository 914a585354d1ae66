// bench_copy SOURCE... DESTINATION: copies the items into the folder with a transfer job, as the queue runs one,
// with its progress read four times a second. Prints the bytes copied; exits 1 on failure.
#include "Base/Error.h"
#include "Operations/TransferJob.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_copy SOURCE... DESTINATION\n");
        return 2;
    }
    const QString destination = arguments.takeLast();
    TransferJob job(TransferJob::Kind::Copy, arguments, destination);
    if (qEnvironmentVariableIsSet("BENCH_COPY_WORKERS"))
        job.copyWorkers = qEnvironmentVariableIntValue("BENCH_COPY_WORKERS");

    std::mutex lock;
    std::condition_variable wake;
    bool running = true;
    std::thread progress([&] {
        std::unique_lock guard(lock);
        while (running) {
            const TransferJob::Snapshot snapshot = job.snapshot();
            (void)snapshot.fraction();
            wake.wait_for(guard, std::chrono::milliseconds(250));
        }
    });
    int status = 0;
    if (const Result<void> done = job.run([](const Conflict &) { return ConflictResolution::keepBoth(); }); !done) {
        std::fprintf(stderr, "bench_copy: %s\n", qPrintable(done.error().text()));
        status = 1;
    }
    {
        std::lock_guard guard(lock);
        running = false;
    }
    wake.notify_all();
    progress.join();
    std::printf("%lld bytes\n", static_cast<long long>(job.snapshot().bytesDone));
    return status;
}
