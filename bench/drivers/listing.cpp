// bench_listing: the folder listing, sorting and filtering engines on generated data.
//   bench_listing make DIR N       creates DIR with N entries: files (some with data), 1% folders, 1% links
//   bench_listing list DIR [FIRST] lists DIR as a panel does (first batch after FIRST s, default 0.15); prints
//                                  "first S", "total S", "count N" and "namebytes N"
//   bench_listing sort N           sorts N generated items by name in natural order; prints "ms X"
//   bench_listing filter N TEXT    one filter keystroke over N generated items with a built index; prints "ms X"
#include "Base/NativePath.h"
#include "Files/DirectoryLister.h"
#include "Files/FileFilter.h"
#include "Files/FileSort.h"
#include "Files/FilterIndex.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const char *const words[] = { "report", "Invoice", "photo", "IMG", "draft", "notes", "backup", "Übersicht",
                              "data",   "final",   "copy",  "log", "scan",  "Café",  "readme", "build" };
const char *const extensions[] = { ".txt", ".jpg", ".pdf", ".md", ".tar.gz", ".cpp", "", ".log" };

QString generatedName(std::mt19937 &random, long i)
{
    return QStringLiteral("%1_%2 %3%4")
        .arg(QString::fromUtf8(words[random() % 16]), QString::number(random() % 1000), QString::number(i),
             QString::fromUtf8(extensions[random() % 8]));
}

FileItems generatedItems(long n)
{
    std::mt19937 random(42);
    FileItems items;
    items.reserve(n);
    for (long i = 0; i < n; ++i) {
        FileItem item;
        item.name = generatedName(random, i);
        item.path = QStringLiteral("/data/") + item.name;
        item.isDirectory = random() % 100 == 0;
        if (!item.isDirectory)
            item.size = qint64(random() % 100000);
        items.append(item);
    }
    return items;
}

int make(const char *dir, long n)
{
    if (::mkdir(dir, 0755) != 0 && errno != EEXIST)
        return 1;
    const int dirFd = ::open(dir, O_RDONLY | O_DIRECTORY);
    std::mt19937 random(7);
    for (long i = 0; i < n; ++i) {
        const QByteArray name = generatedName(random, i).toUtf8();
        if (i % 100 == 1) {
            ::mkdirat(dirFd, name.constData(), 0755);
        } else if (i % 100 == 2) {
            ::symlinkat(i % 200 == 2 ? "missing-target" : "..", dirFd, name.constData());
        } else {
            const int fd = ::openat(dirFd, name.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            if (fd < 0)
                return 1;
            if (i % 10 == 0) [[maybe_unused]]
                auto written = ::write(fd, name.constData(), size_t(name.size()));
            ::close(fd);
        }
    }
    ::close(dirFd);
    return 0;
}

int list(const char *dir, double firstAfter)
{
    const auto start = Clock::now();
    double first = -1;
    auto items = DirectoryLister::stream(NativePath::decode(dir), true, FileSort {}, 0.5, firstAfter, {},
                                         [&](const FileItems &) {
                                             if (first < 0)
                                                 first = since(start);
                                         });
    const double total = since(start);
    if (!items) {
        std::fprintf(stderr, "listing failed: %s\n", qPrintable(items.error().text()));
        return 1;
    }
    qint64 nameBytes = 0;
    for (const FileItem &item : *items)
        nameBytes += item.name.size() * 2;
    std::printf("first %.4f\ntotal %.4f\ncount %lld\nnamebytes %lld\n", first < 0 ? total : first, total,
                static_cast<long long>(items->size()), static_cast<long long>(nameBytes));
    // Kept, as a panel keeps what it listed (a panel that lists again frees the old list on another thread): the
    // process ends without freeing the items one by one, as ls ends without freeing its own.
    new FileItems(std::move(*items));
    return 0;
}

int sort(long n)
{
    FileItems items = generatedItems(n);
    const qsizetype count = items.size();
    // As a panel re-sorts its own listing: the list is handed over and reordered in place.
    const auto start = Clock::now();
    const FileItems sorted = FileSort {}.apply(std::move(items));
    std::printf("ms %.1f\n", since(start) * 1000);
    return sorted.size() == count ? 0 : 1;
}

int filter(long n, const char *text)
{
    const FileItems items = generatedItems(n);
    QStringList names;
    names.reserve(items.size());
    for (const FileItem &item : items)
        names << item.name;
    const FilterIndex index(names);
    const auto start = Clock::now();
    const FileItems shown = FileFilter::apply(QString::fromUtf8(text), items, index);
    std::printf("ms %.1f\nmatches %lld\n", since(start) * 1000, static_cast<long long>(shown.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No QCoreApplication: the engines run without an event loop, and a panel lists inside a program whose
    // application object exists long before; its set-up would be timed as part of every small listing.
    if (argc >= 4 && !std::strcmp(argv[1], "make"))
        return make(argv[2], std::atol(argv[3]));
    if (argc >= 3 && !std::strcmp(argv[1], "list"))
        return list(argv[2], argc >= 4 ? std::atof(argv[3]) : 0.15);
    if (argc >= 3 && !std::strcmp(argv[1], "sort"))
        return sort(std::atol(argv[2]));
    if (argc >= 4 && !std::strcmp(argv[1], "filter"))
        return filter(std::atol(argv[2]), argv[3]);
    std::fprintf(stderr, "usage: bench_listing make DIR N | list DIR | sort N | filter N TEXT\n");
    return 2;
}
