/*
 * Requests wait in a queue that the main thread fills and pool workers empty; each worker runs
 * make() and posts the outcome back to finish(), which chooses between a signal, the memory cache
 * and the service. The queue, the worker count and the stop flag are shared under one mutex, while
 * the pending, memory and delegated tables belong to the main thread and need no lock. A file of a
 * type not recognised here may go through delegate() to the service and comes back as a job marked
 * `fromService`, so that it makes that trip once.
 */
#include "ThumbnailLoader.h"

#include "Base/Background.h"
#include "Base/BackgroundLane.h"
#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "MediaReading.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImageReader>
#include <QMimeDatabase>
#include <QThread>

#include <deque>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Shared by every loader and never destroyed: a worker blocked on a dead mount must not hold up closing a panel.
BackgroundLane &thumbnailLane()
{
    // Half the cores, but from 2 to 6 threads: 1 core gives 2, 8 give 4 and 32 give 6.
    static BackgroundLane *const lane = new BackgroundLane(std::clamp(QThread::idealThreadCount() / 2, 2, 6));
    return *lane;
}

// Shrinks but never enlarges, keeping the proportions: 1024 × 512 fitted to 256 becomes 256 × 128,
// while 100 × 80 keeps its size.
QImage fitted(const QImage &image, int size)
{
    // In full colour before scaling: a picture of one bit per pixel (or of a palette) would be scaled without
    // smoothing, dithered.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.width() > size || result.height() > size)
        result = result.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return result;
}

} // namespace

struct ThumbnailLoader::Job
{
    QString path;
    int size = 0;
    bool fromService = false; // the service has made it: read it from the cache, never ask the service again
};

// Held by shared_ptr from the loader and from each worker, so a worker that outlives the loader
// still has a valid mutex to lock and can see `stopped`.
struct ThumbnailLoader::State
{
    std::mutex mutex;
    std::deque<Job> queue;
    int running = 0;
    bool stopped = false;
};

ThumbnailLoader::ThumbnailLoader(QObject *parent, ThumbnailCache cache, int memoryLimit)
    : QObject(parent)
    , m_cache(std::move(cache))
    , m_state(std::make_shared<State>())
    , m_memory(memoryLimit)
{
    setService(ThumbnailService::session());
}

void ThumbnailLoader::setService(ThumbnailService *service)
{
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
    m_service = service;
    if (!service)
        return;
    connect(service, &ThumbnailService::ready, this, &ThumbnailLoader::serviceReady);
    connect(service, &ThumbnailService::failed, this, &ThumbnailLoader::serviceFailed);
}

// Does not wait for running workers: one in the middle of a file finishes it, then finds `stopped`
// and leaves.
ThumbnailLoader::~ThumbnailLoader()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->stopped = true;
    m_state->queue.clear();
}

QString ThumbnailLoader::key(const QString &path, int size)
{
    // The size comes first because digits cannot contain the line feed, so two different pairs
    // never give the same key, even if a path holds one.
    return QString::number(size) + u'\n' + path;
}

QImage ThumbnailLoader::cached(const QString &path, int size) const
{
    const QImage *image = m_memory.object(key(path, size));
    return image ? *image : QImage();
}

void ThumbnailLoader::request(const QStringList &paths, int size, quint64 generation)
{
    if (generation < m_generation || size <= 0)
        return;
    std::deque<Job> fresh;
    {
        const std::lock_guard lock(m_state->mutex);
        // Only waiting jobs lose their pending entry here. Those a worker has already taken keep
        // theirs with the old generation, so finish() still stores their image but announces
        // nothing unless they are asked for again.
        if (generation > m_generation) {
            m_generation = generation;
            for (const Job &job : m_state->queue)
                m_pending.remove(key(job.path, job.size));
            m_state->queue.clear();
        }
        QSet<QString> asked;
        for (const QString &path : paths) {
            const QString k = key(path, size);
            if (m_memory.contains(k) || asked.contains(k))
                continue;
            asked.insert(k);
            const auto pending = m_pending.find(k);
            if (pending != m_pending.end()) {
                // Being made or waiting: it now belongs to this generation, and waiting ones move to the front.
                pending.value() = generation;
                const auto waiting = std::find_if(m_state->queue.begin(), m_state->queue.end(),
                                                  [&](const Job &job) { return job.size == size && job.path == path; });
                // Pending but not queued means that a worker or the service has it: the new
                // generation is enough, and a second job would repeat the work.
                if (waiting == m_state->queue.end())
                    continue;
                m_state->queue.erase(waiting);
            }
            m_pending.insert(k, generation);
            fresh.push_back({ path, size, false });
        }
        m_state->queue.insert(m_state->queue.begin(), fresh.begin(), fresh.end());
    }
    // Outside the block above, because startWorkers() takes the same non-recursive mutex.
    startWorkers();
}

void ThumbnailLoader::startWorkers()
{
    const std::lock_guard lock(m_state->mutex);
    const int shared = thumbnailLane().threads();
    const int workers = m_maxWorkers > 0 ? std::min(m_maxWorkers, shared) : shared;
    // No more workers than jobs: with 4 allowed, none running and 3 queued, 3 start. A busy worker
    // takes further jobs itself when it is done.
    while (m_state->running < workers && m_state->running < int(m_state->queue.size())) {
        ++m_state->running;
        // What is made goes to this loader while it exists (`this` is used on the main thread only).
        Background::run(thumbnailLane(), this, [this, state = m_state, cache = m_cache](const BackgroundTask &task) {
            for (;;) {
                Job job;
                {
                    const std::lock_guard lock(state->mutex);
                    // The emptiness test and the decrement share one lock, so a job queued at this
                    // moment is either seen here or meets the lower count in startWorkers(); it
                    // cannot be left without a worker.
                    if (state->stopped || state->queue.empty()) {
                        --state->running;
                        return;
                    }
                    job = std::move(state->queue.front());
                    state->queue.pop_front();
                }
                const Made made = make(job.path, job.size, cache);
                task.post([this, job, made] { finish(job.path, job.size, made, job.fromService); });
            }
        });
    }
}

void ThumbnailLoader::finish(const QString &path, int size, const Made &made, bool fromService)
{
    // The pending entry stays while the service works, so repeated requests for the file do not
    // queue it again. `fromService` breaks the circle when the service's answer still yields
    // nothing.
    if (made.outcome == Made::Outcome::Unsupported && !fromService && m_service && m_service->supports(made.mimeType)) {
        delegate(path, size, made.mimeType);
        return;
    }
    const QString k = key(path, size);
    const auto pending = m_pending.find(k);
    const bool current = pending != m_pending.end() && pending.value() == m_generation;
    if (pending != m_pending.end())
        m_pending.erase(pending);
    if (!made.image.isNull())
        m_memory.insert(k, new QImage(made.image));
    if (!current)
        return;
    if (made.image.isNull())
        emit thumbnailUnavailable(path, size);
    else
        emit thumbnailReady(path, size, made.image);
}

void ThumbnailLoader::delegate(const QString &path, int size, const QString &mimeType)
{
    // Whether the service was already asked has to be read before this size is inserted; a path
    // already with it only gains a size and is not sent again.
    QSet<int> &sizes = m_delegated[path];
    const bool asked = !sizes.isEmpty();
    sizes.insert(size);
    if (asked)
        return;
    m_toDelegate[int(ThumbnailCache::flavorFor(size))].append({ path, mimeType });
    // The files that come back in one turn of the event loop go to the service in one request.
    if (!m_flushScheduled) {
        m_flushScheduled = true;
        QMetaObject::invokeMethod(this, &ThumbnailLoader::flushDelegated, Qt::QueuedConnection);
    }
}

void ThumbnailLoader::flushDelegated()
{
    m_flushScheduled = false;
    // Emptied before the loop, since a failure reported below reaches the views' slots, which may
    // ask for more.
    const auto batches = std::exchange(m_toDelegate, {});
    for (auto batch = batches.begin(); batch != batches.end(); ++batch) {
        QStringList paths;
        QStringList types;
        for (const auto &[path, type] : batch.value()) {
            paths.append(path);
            types.append(type);
        }
        if (m_service && m_service->isAvailable()) {
            m_service->queue(paths, types, ThumbnailCache::Flavor(batch.key()));
        } else {
            for (const QString &path : paths)
                serviceFailed(path);
        }
    }
}

void ThumbnailLoader::serviceReady(const QString &path)
{
    const QSet<int> sizes = m_delegated.take(path);
    if (sizes.isEmpty())
        return;
    {
        const std::lock_guard lock(m_state->mutex);
        for (int size : sizes)
            m_state->queue.push_front({ path, size, true });
    }
    startWorkers();
}

void ThumbnailLoader::serviceFailed(const QString &path)
{
    const QSet<int> sizes = m_delegated.take(path);
    // An empty Made has the outcome Unsupported and no image, and `fromService` keeps finish()
    // from delegating it again.
    for (int size : sizes)
        finish(path, size, {}, true);
}

bool ThumbnailLoader::canThumbnail(const QString &mimeName)
{
    // Built once, on first use, with names resolved through the MIME database, so that an alias
    // asked for below is matched by its canonical name.
    static const QSet<QString> readable = [] {
        QSet<QString> names { QStringLiteral("application/pdf") };
        const QMimeDatabase types;
        for (const QByteArray &name : QImageReader::supportedMimeTypes()) {
            const QMimeType type = types.mimeTypeForName(QString::fromLatin1(name));
            names.insert(type.isValid() ? type.name() : QString::fromLatin1(name));
        }
        return names;
    }();
    if (readable.contains(mimeName))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeName);
    return type.isValid() && readable.contains(type.name());
}

ThumbnailLoader::Made ThumbnailLoader::make(const QString &path, int size, const ThumbnailCache &cache,
                                            const std::function<void()> &betweenStats)
{
    using Outcome = Made::Outcome;
    if (size <= 0 || cache.contains(path))
        return { Outcome::Unsupported, {}, {} };
    const QByteArray native = NativePath::encode(path);
    struct stat before;
    if (::stat(native.constData(), &before) != 0)
        return { Outcome::Unreadable, {}, {} };
    if (!S_ISREG(before.st_mode))
        return { Outcome::Unsupported, {}, {} };
    const qint64 mtime = qint64(before.st_mtim.tv_sec);

    const ThumbnailCache::Flavor flavor = ThumbnailCache::flavorFor(size);
    // Larger entries serve too, as they can be scaled down: a size of 200 looks in large, then
    // x-large, then xx-large. Smaller ones are not tried.
    for (int f = int(flavor); f <= int(ThumbnailCache::Flavor::XXLarge); ++f) {
        if (std::optional<QImage> entry = cache.read(path, ThumbnailCache::Flavor(f), mtime))
            return { Outcome::FromCache, fitted(*entry, size), {} };
    }
    if (cache.hasFailed(path, mtime))
        return { Outcome::Failed, {}, {} };

    // O_NONBLOCK keeps open() from hanging if the path has become a FIFO since the stat above, and
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        return { Outcome::Unreadable, {}, {} };
    const FileVersion identity = FileVersion::of(before);
    struct stat opened;
    // The path may have been replaced between stat and open; the descriptor must be the very file
    // whose time and size are used below.
    if (::fstat(fd.get(), &opened) != 0 || FileVersion::of(opened) != identity)
        return { Outcome::Changed, {}, {} };

    const int side = ThumbnailCache::pixels(flavor);
    const MediaReading::Picture picture = MediaReading::readPicture(fd.get(), path, side);

    if (betweenStats)
        betweenStats();
    // Both looks are needed: the descriptor shows a write into the open file, the path shows
    // another file renamed over it. They come before the picture is used, so one read from a
    // changing file is neither shown nor recorded as a failure.
    struct stat afterOpen;
    struct stat afterPath;
    if (::fstat(fd.get(), &afterOpen) != 0 || ::stat(native.constData(), &afterPath) != 0
        || FileVersion::of(afterOpen) != identity || FileVersion::of(afterPath) != identity)
        return { Outcome::Changed, {}, {} };

    if (!picture.recognised)
        return { Outcome::Unsupported, {}, picture.mimeType };
    const ThumbnailCache::Source source { mtime, qint64(before.st_size), picture.mimeType };
    // A file changed again within the second of its modification time would keep the same recorded time: such
    // a young file is thumbnailed but not cached.
    const bool settled = QDateTime::currentSecsSinceEpoch() > mtime + 1;
    // With a modification time of 100 the outcome is stored from second 102 on; at 101 it is only
    // returned.
    if (picture.image.isNull()) {
        if (settled)
            (void)cache.recordFailure(path, source);
        return { Outcome::Failed, {}, {} };
    }
    if (settled)
        (void)cache.write(path, flavor, picture.image, source);
    return { Outcome::Made, fitted(picture.image, size), picture.mimeType };
}
