// bench_viewer: the viewer and quick-view tiles under a real X server.
//   bench_viewer open FILE NEEDLE    opens FILE in a viewer tile and prints, one "name value" pair a line:
//                                    first_paint_ms (tile made until a full screen of lines is painted),
//                                    index_s (until the whole file is indexed), lines, index_bytes,
//                                    rss_kib (resident memory after indexing less the memory before opening),
//                                    find_s and find_offset (the first match of NEEDLE searched from the start)
//   bench_viewer follow FILE SECONDS MBPS
//                                    a writer appends whole lines to FILE at MBPS MB/s while a viewer follows it;
//                                    prints latency_median_ms, latency_p99_ms, latency_max_ms and paints (time
//                                    from a line's write until a paint showed it as the last line on screen)
//   bench_viewer quickview FOLDER INTERVAL_MS
//                                    moves a quick-view tile through the files of FOLDER, one every INTERVAL_MS,
//                                    and prints items, stall_max_ms, stall_p99_ms and stalls_over_16ms (gaps of a
//                                    1 ms timer on the main thread, that is how long the main thread was busy)
#include "Layout/TileID.h"
#include "Preview/QuickViewTile.h"
#include "Viewer/TextViewerView.h"
#include "Viewer/ViewerDocument.h"
#include "Viewer/ViewerTile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryFile>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

long residentKib()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
            break;
    std::fclose(status);
    return kib;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// Runs the event loop until `condition` holds (tested every `everyMs`) or the time is up.
bool waitFor(const std::function<bool()> &condition, int timeoutMs, int everyMs = 2)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    check.setInterval(everyMs);
    bool met = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start();
    loop.exec();
    return met;
}

// A shown window to put tiles in, as the workspace window is when a file is opened.
std::unique_ptr<QWidget> shownWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(1200, 800);
    window->show();
    waitFor([&] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); }, 10000);
    waitFor([] { return false; }, 200);
    return window;
}

int open(const QString &path, const QString &needle)
{
    const auto window = shownWindow();
    // Fonts and the text machinery the viewer's paint uses, loaded once as a running program has them.
    {
        QTemporaryFile sample;
        if (!sample.open())
            return 1;
        sample.write("int main() { return 0; } // warm\n");
        sample.flush();
        ViewerTile warm(TileID::make(), sample.fileName(), false, {}, nullptr, window.get());
        warm.resize(window->size());
        warm.show();
        waitFor([] { return false; }, 200);
        warm.close();
    }
    const long before = residentKib();
    QElapsedTimer clock;
    clock.start();
    ViewerTile tile(TileID::make(), path, false, {}, nullptr, window.get());
    tile.resize(window->size());
    tile.show();
    TextViewerView *view = tile.textView();
    double firstPaint = -1;
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        std::fprintf(stderr, "made %.1f\n", double(clock.nsecsElapsed()) / 1e6);
        QObject::connect(tile.document(), &ViewerDocument::stateChanged, [&] { std::fprintf(stderr, "state %.1f\n", double(clock.nsecsElapsed()) / 1e6); });
        QObject::connect(tile.document(), &ViewerDocument::indexGrew, [&] { std::fprintf(stderr, "grew %.1f\n", double(clock.nsecsElapsed()) / 1e6); });
        QObject::connect(tile.document(), &ViewerDocument::linesArrived, [&] { std::fprintf(stderr, "lines %.1f\n", double(clock.nsecsElapsed()) / 1e6); });
        QObject::connect(view, &TextViewerView::painted, [&] { std::fprintf(stderr, "painted %.1f %lld\n", double(clock.nsecsElapsed()) / 1e6, (long long)view->paintedLines().size()); });
    }
    QObject::connect(view, &TextViewerView::painted, &tile, [&] {
        if (firstPaint < 0 && view->paintedLines().size() >= std::min<qsizetype>(view->visibleRows(), view->lineCount()))
            firstPaint = double(clock.nsecsElapsed()) / 1e6;
    });
    if (!waitFor([&] { return firstPaint >= 0; }, 60000))
        return 1;
    ViewerDocument *document = tile.document();
    if (!waitFor([&] { return document->state() == ViewerDocument::State::Open && !document->isIndexing(); }, 600000))
        return 1;
    const double indexed = double(clock.nsecsElapsed()) / 1e9;
    const long after = residentKib();
    std::printf("first_paint_ms %.1f\nindex_s %.3f\nlines %lld\nindex_bytes %zu\nrss_kib %ld\n", firstPaint, indexed,
                static_cast<long long>(document->lineCount()), document->indexBytes(), after - before);

    bool done = false;
    int64_t offset = -1;
    QObject::connect(document, &ViewerDocument::findFinished, &tile,
                     [&](std::optional<TextFile::ByteRange> match, bool) {
                         done = true;
                         offset = match ? match->begin : -1;
                     });
    clock.restart();
    document->find(needle, 0, false, true, false);
    if (!waitFor([&] { return done; }, 600000))
        return 1;
    std::printf("find_s %.3f\nfind_offset %lld\n", double(clock.nsecsElapsed()) / 1e9, static_cast<long long>(offset));
    tile.close();
    return 0;
}

int follow(const QString &path, double seconds, double megabytesPerSecond)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (fd < 0)
        return 1;
    ViewerTile tile(TileID::make(), path, true);
    tile.resize(1200, 800);
    tile.show();
    TextViewerView *view = tile.textView();
    const Clock::time_point start = Clock::now();
    constexpr size_t limit = 1 << 22;
    std::vector<std::atomic<int64_t>> written(limit); // ns since start of each numbered line's write
    std::atomic<bool> stop = false;
    std::atomic<size_t> count = 0;
    // Lines of about 100 bytes, written every 5 ms in one piece each.
    std::thread writer([&] {
        const double bytesPerTick = megabytesPerSecond * 1e6 * 0.005;
        Clock::time_point next = Clock::now();
        const QByteArray padding(70, 'x');
        while (!stop) {
            QByteArray chunk;
            std::vector<size_t> numbers;
            while (double(chunk.size()) < bytesPerTick && count < limit) {
                const size_t number = count++;
                numbers.push_back(number);
                chunk += "seq " + QByteArray::number(qulonglong(number)).rightJustified(9, '0') + ' ' + padding + '\n';
            }
            const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
            for (size_t number : numbers)
                written[number] = now;
            if (::write(fd, chunk.constData(), size_t(chunk.size())) != chunk.size())
                break;
            next += std::chrono::milliseconds(5);
            std::this_thread::sleep_until(next);
        }
    });
    std::vector<double> latencies;
    QObject::connect(view, &TextViewerView::painted, &tile, [&] {
        const QList<int64_t> lines = view->paintedLines();
        if (lines.isEmpty())
            return;
        const std::optional<QString> text = view->lineText(lines.last());
        if (!text || !text->startsWith(u"seq "))
            return;
        bool ok = false;
        const size_t number = text->mid(4, 9).toULongLong(&ok);
        if (!ok || number >= limit)
            return;
        const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        latencies.push_back(double(now - written[number]) / 1e6);
    });
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() > seconds * 1000; }, int(seconds * 1000) + 1000);
    stop = true;
    writer.join();
    ::close(fd);
    std::printf("latency_median_ms %.1f\nlatency_p99_ms %.1f\nlatency_max_ms %.1f\npaints %zu\nwritten_mb %.1f\n",
                percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0), latencies.size(),
                double(count) * 85 / 1e6);
    tile.close();
    return latencies.empty() ? 1 : 0;
}

int quickView(const QString &folder, int interval)
{
    QStringList items;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : names)
        items.append(folder + u'/' + entry);
    if (items.isEmpty())
        return 1;
    QuickViewTile tile(TileID::make());
    tile.resize(900, 700);
    tile.show();
    QCoreApplication::processEvents();

    int next = 0;
    std::vector<double> gaps;
    QElapsedTimer beat;
    beat.start();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    const bool trace = qEnvironmentVariableIsSet("BENCH_TRACE");
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        gaps.push_back(double(beat.nsecsElapsed()) / 1e6 - 1);
        if (trace && gaps.back() > qEnvironmentVariableIntValue("BENCH_TRACE"))
            std::fprintf(stderr, "stall %.1f ms after %s\n", gaps.back(), qPrintable(items.value(next - 1)));
        beat.restart();
    });
    QTimer stepper;
    stepper.setTimerType(Qt::PreciseTimer);
    stepper.setInterval(interval);
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (next < items.size())
            tile.showTarget(items[next++]);
    });
    heartbeat.start();
    stepper.start();
    waitFor([&] { return next >= items.size(); }, int(items.size()) * interval * 4 + 10000);
    waitFor([] { return false; }, 500); // the last item's load
    heartbeat.stop();
    const auto over = std::count_if(gaps.begin(), gaps.end(), [](double gap) { return gap > 16; });
    std::printf("items %d\nstall_max_ms %.1f\nstall_p99_ms %.1f\nstalls_over_16ms %lld\n", next,
                percentile(gaps, 1.0), percentile(gaps, 0.99), static_cast<long long>(over));
    tile.close();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == u"open" && arguments.size() == 4)
        return open(arguments[2], arguments[3]);
    if (mode == u"follow" && arguments.size() == 5)
        return follow(arguments[2], arguments[3].toDouble(), arguments[4].toDouble());
    if (mode == u"quickview" && arguments.size() == 4)
        return quickView(arguments[2], arguments[3].toInt());
    std::fprintf(stderr, "usage: bench_viewer open FILE NEEDLE | follow FILE SECONDS MBPS | quickview FOLDER MS\n");
    return 2;
}
