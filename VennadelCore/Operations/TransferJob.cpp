/*
 * Carries out one file operation on a blocking worker thread while other threads watch and steer
 * it. `run` sends deletions and steps their own way; for the rest it measures the items, then
 * hands them one by one to `transfer`, which settles the target name and renames, copies or
 * extracts. Progress, results and the state live in `m_current`, read and written under `m_lock`
 * once the job is shared. Pausing holds the worker at `m_condition`; cancelling sets the state and
 * also requests `m_stop`, for code that knows only the token. Cancelled is never left again, so
 * later errors or successes cannot overwrite it.
 */
#include "Operations/TransferJob.h"

#include "Base/CoreText.h"
#include "Files/Archive.h"
#include "Operations/CopyEngine.h"
#include "Operations/CopyVerification.h"
#include "Operations/Deletion.h"
#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/IoFaults.h"
#include "Operations/ItemSize.h"
#include "Operations/PosixFs.h"
#include "Operations/TransferError.h"
#include "Operations/Trash.h"
#include "Operations/UnfinishedCopies.h"
#include "Operations/Volumes.h"

#include <QDir>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <numeric>

#include <sys/stat.h>

// Bytes decide when there are any, else items, whose total only a deletion sets. With neither, as
// in a copy of empty files, it stays 0 until the job has finished.
double TransferJob::Snapshot::fraction() const
{
    double ratio;
    if (bytesTotal > 0)
        ratio = double(bytesDone) / double(bytesTotal);
    else if (itemsTotal > 0)
        ratio = double(itemsDone) / double(itemsTotal);
    else
        return state == State::Finished ? 1.0 : 0.0;
    // The bytes done can pass the measured total, for instance when a file grows during the copy:
    // 120 of 100 gives 1.0, not 1.2.
    return std::min(1.0, std::max(0.0, ratio));
}

bool TransferJob::Snapshot::isMeasured() const
{
    // While a deletion is still counting, its total keeps rising, so a fraction of it would mean
    // nothing yet.
    return (bytesTotal > 0 || itemsTotal > 0) && phase != Phase::Counting;
}

TransferJob::TransferJob(Kind kind)
    : m_id(QUuid::createUuid())
    , m_kind(kind)
{
}

TransferJob::TransferJob(Kind kind, const QStringList &items, const QString &destination)
    : TransferJob(kind)
{
    m_destination = destination;
    // Both sides are cleaned before they are compared, so "/a/b/" and "/a/b" count as the same
    // folder. If every item drops out, the job has no sources and simply finishes.
    for (const QString &item : items) {
        if (kind == Kind::Move && QDir::cleanPath(PosixFs::parentPath(item)) == QDir::cleanPath(destination))
            continue; // already there
        m_sources.append(item);
    }
    m_current.currentName = m_sources.isEmpty() ? QString() : PosixFs::fileName(m_sources.first());
}

std::shared_ptr<TransferJob> TransferJob::extracting(const QStringList &paths, const QString &archive,
                                                     const ArchiveEntries &entries, const QString &destination)
{
    // Created with `new` because the constructor is private, out of reach of std::make_shared.
    std::shared_ptr<TransferJob> job(new TransferJob(Kind::Extract));
    job->m_destination = destination;
    job->m_archive = archive;
    job->m_archivePaths = paths;
    job->m_archiveEntries = entries;
    // Each source is the archive's path with the entry's path below it: "docs/a.txt" in "/x/b.zip"
    // becomes "/x/b.zip/docs/a.txt". No such file exists on disk; it serves for names and
    // placements. `m_sources` and `m_archivePaths` must keep the same order and length, as `run`
    // pairs them by index.
    for (const QString &path : paths)
        job->m_sources.append(PosixFs::join(archive, path));
    job->m_current.currentName = job->m_sources.isEmpty() ? QString() : PosixFs::fileName(job->m_sources.first());
    return job;
}

std::shared_ptr<TransferJob> TransferJob::deleting(const QStringList &items)
{
    std::shared_ptr<TransferJob> job(new TransferJob(Kind::Delete));
    job->m_sources = items;
    // Nothing is written to this folder: `run` leaves for `runDeletion` before it touches the
    // destination. It still counts in `volumes`.
    job->m_destination = items.isEmpty() ? QStringLiteral("/") : PosixFs::parentPath(items.first());
    job->m_current.currentName = items.isEmpty() ? QString() : PosixFs::fileName(items.first());
    return job;
}

std::shared_ptr<TransferJob> TransferJob::step(const QStringList &items, const QString &folder, Work work)
{
    std::shared_ptr<TransferJob> job(new TransferJob(Kind::Step));
    job->m_sources = items;
    job->m_destination = folder;
    job->m_work = std::move(work);
    return job;
}

TransferJob::Snapshot TransferJob::snapshot() const
{
    std::lock_guard guard(m_lock);
    return m_current;
}

void TransferJob::pause()
{
    std::lock_guard guard(m_lock);
    const State state = m_current.state;
    // A waiting job only keeps the request, and `run` starts it as Paused. A running one changes
    // state at once, but its thread stops only at its next `gate` or `waitWhilePaused`. Jobs that
    // have ended ignore the call.
    if (state == State::Waiting || state == State::Running || state == State::Paused) {
        m_current.isPauseRequested = true;
        if (state == State::Running)
            m_current.state = State::Paused;
    }
}

void TransferJob::resume()
{
    {
        std::lock_guard guard(m_lock);
        m_current.isPauseRequested = false;
        if (m_current.state == State::Paused)
            m_current.state = State::Running;
    }
    // Notified after the lock is released, so that the woken worker does not run straight into a
    // held mutex.
    m_condition.notify_all();
}

void TransferJob::cancel()
{
    {
        std::lock_guard guard(m_lock);
        const State state = m_current.state;
        if (state == State::Waiting || state == State::Running || state == State::Paused)
            m_current.state = State::Cancelled;
        else
            return;
    }
    // The state is set first, so whoever sees the stop request also finds the job Cancelled. The
    // lock must be free here: request_stop runs the registered stop callbacks on this thread, and
    // one that took `m_lock` would deadlock.
    m_stop.request_stop();
    m_condition.notify_all();
}

TransferJob::ConflictQuestion TransferJob::askingThrough(ConflictPoster post)
{
    return [post = std::move(post)](const Conflict &conflict, std::stop_token stop) {
        struct Pending
        {
            std::mutex lock;
            std::condition_variable_any answered;
            std::optional<ConflictResolution> answer;
        };
        // Shared with the reply function, which may be called long after this wait has ended and
        // must still find the mutex and the answer alive.
        const auto pending = std::make_shared<Pending>();
        post(conflict, [pending](const ConflictResolution &answer) {
            {
                std::lock_guard guard(pending->lock);
                // The first answer counts; a second reply is ignored and cannot change what the
                // waiting thread reads.
                if (pending->answer)
                    return;
                pending->answer = answer;
            }
            pending->answered.notify_all();
        });
        std::unique_lock guard(pending->lock);
        // Woken by the reply, or by the stop request through the token's own callback.
        if (!pending->answered.wait(guard, stop, [&] { return pending->answer.has_value(); }))
            return ConflictResolution::stop();
        return *pending->answer;
    };
}

bool TransferJob::gate()
{
    std::unique_lock guard(m_lock);
    // A cancelled job is no longer Paused, so `cancel` ends this wait as well as `resume` does.
    // The predicate also covers wakeups meant for other waits on the same condition.
    m_condition.wait(guard, [this] { return m_current.state != State::Paused; });
    return m_current.state != State::Cancelled;
}

void TransferJob::waitWhilePaused()
{
    std::unique_lock guard(m_lock);
    m_condition.wait(guard, [this] { return m_current.state != State::Paused; });
}

bool TransferJob::waitFor(double seconds)
{
    std::unique_lock guard(m_lock);
    // Only a cancel ends the wait early. A pause neither stops nor extends it, so the caller
    // passes through `gate` afterwards to honour one.
    m_condition.wait_for(guard, std::chrono::duration<double>(std::max(0.0, seconds)),
                         [this] { return m_current.state == State::Cancelled; });
    return m_current.state != State::Cancelled;
}

bool TransferJob::isCancelled() const
{
    std::lock_guard guard(m_lock);
    return m_current.state == State::Cancelled;
}

void TransferJob::setFinished()
{
    std::lock_guard guard(m_lock);
    const State state = m_current.state;
    // A cancel that came after the last `gate` has already set the state, and it stays Cancelled.
    if (state == State::Waiting || state == State::Running || state == State::Paused)
        m_current.state = State::Finished;
}

QSet<QString> TransferJob::volumes() const
{
    // The sources of an extraction are paths inside the archive, so the archive file itself stands
    // for the volume that is read.
    QStringList paths = m_archive.isEmpty() ? m_sources : QStringList { m_archive };
    paths.append(m_destination);
    return Volumes::keys(paths);
}

std::optional<UndoableOperation> TransferJob::undoableOperation() const
{
    // One copy of the snapshot keeps both lists consistent with each other. A failed or cancelled
    // job also gives an operation if it placed or replaced something before it ended.
    const Snapshot now = snapshot();
    if (m_kind == Kind::Delete || m_kind == Kind::Step || (now.placements.isEmpty() && now.replaced.isEmpty()))
        return std::nullopt;
    const UndoableOperation placed =
        m_kind == Kind::Move ? UndoableOperation::move(now.placements) : UndoableOperation::copy(now.placements);
    if (now.replaced.isEmpty())
        return placed;
    // Undone from the last member: first the placed items leave, then the replaced ones come back.
    return UndoableOperation::group({ UndoableOperation::trash(now.replaced), placed });
}

Result<void> TransferJob::run(const ConflictHandler &onConflict)
{
    // Capturing by reference is enough, since this call blocks until the job no longer asks.
    return run([&onConflict](const Conflict &conflict, std::stop_token) { return onConflict(conflict); });
}

Result<void> TransferJob::run(const ConflictQuestion &onConflict)
{
    {
        std::lock_guard guard(m_lock);
        if (m_current.state == State::Waiting)
            m_current.state = m_current.isPauseRequested ? State::Paused : State::Running;
        if (m_current.state == State::Cancelled)
            return {};
    }
    if (m_kind == Kind::Delete)
        return runDeletion();
    if (m_kind == Kind::Step) {
        if (const Result<void> done = m_work(m_stop.get_token()); !done)
            return failed(done.error());
        setFinished();
        return {};
    }
    (void)CopyEngine::removeAbandoned(m_destination); // what copies of killed processes left there
    // Noted while the copy writes there, so that a start after this process was killed cleans up after it.
    UnfinishedCopies::started(m_destination);
    // The deleter is a scope guard: it removes the note on every way out below. It needs a
    // non-null pointer to run at all, hence `this`, which it does not delete.
    const std::unique_ptr<void, std::function<void(void *)>> noted(this, [this](void *) {
        UnfinishedCopies::ended(m_destination);
    });
    measure();
    // The items are only read here (at(), never the detaching operator[]): the window copies them meanwhile.
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        // The state is already Cancelled, which the caller reads from the snapshot; `run` itself
        // reports success.
        if (!gate())
            return {};
        std::optional<QString> archivePath;
        // Copies and moves have no archive paths, so their items go on without one.
        if (i < m_archivePaths.size())
            archivePath = m_archivePaths.at(i);
        // The first item that fails (or a "stop" answer) ends the job.
        if (const Result<void> transferred = transfer(m_sources.at(i), archivePath, m_sizes.value(i), onConflict);
            !transferred)
            return failed(transferred.error());
        std::lock_guard guard(m_lock);
        // Skipped items count too, and so does one during which the job was cancelled; the next
        // `gate` or `setFinished` then respects the cancel.
        ++m_current.itemsDone;
    }
    setFinished();
    return {};
}

Result<void> TransferJob::failed(const Error &error)
{
    std::lock_guard guard(m_lock);
    // This is how a "stop" answer ends the job: the state becomes Cancelled although nobody called
    // `cancel`, and `run` succeeds.
    if (error.isCancelled()) {
        m_current.state = State::Cancelled;
        return {};
    }
    // An error that follows a cancel is dropped, so that stopping a job does not show up as a
    // failure.
    if (m_current.state == State::Cancelled)
        return {};
    m_current.state = State::Failed;
    m_current.failureMessage = error.text();
    return error;
}

void TransferJob::measure()
{
    // Each item is measured once: walking a large folder again before placing it would cost the copy as long as
    // the first walk did.
    m_sizes.clear();
    if (m_kind == Kind::Extract) {
        for (const QString &path : m_archivePaths)
            m_sizes.append(Archive::size(path, m_archiveEntries));
    } else {
        m_sizes = ItemSize::ofEach(m_sources, m_stop.get_token());
    }
    // The walk above runs without the lock, as it can take long and readers of the snapshot must
    // not wait for it.
    const qint64 total = std::accumulate(m_sizes.cbegin(), m_sizes.cend(), qint64(0));
    std::lock_guard guard(m_lock);
    m_current.bytesTotal = total;
}

Conflict::Item TransferJob::incoming(const QString &source, const std::optional<QString> &archivePath) const
{
    if (!archivePath)
        return Conflict::Item::at(source);
    Conflict::Item item;
    item.name = PosixFs::fileName(*archivePath);
    // The entry's own record is preferred, as it carries the size and date. Folders keep their
    // size unset.
    for (const ArchiveEntry &entry : m_archiveEntries) {
        if (entry.path == *archivePath) {
            item.isDirectory = entry.isDirectory;
            if (!entry.isDirectory)
                item.size = entry.size;
            item.modified = entry.modified;
            return item;
        }
    }
    // An archive may hold "a/b.txt" without an entry for "a", so a path below it shows that it is
    // a folder. The slash keeps "ab/c.txt" from counting as something inside "a".
    const QString prefix = *archivePath + '/';
    for (const ArchiveEntry &entry : m_archiveEntries) {
        if (entry.path.startsWith(prefix)) {
            item.isDirectory = true;
            break;
        }
    }
    return item;
}

namespace {

bool onSameVolume(const QString &source, const QString &destination)
{
    struct stat a, b;
    // The source's parent is looked at rather than the source, because stat would follow a link to
    // wherever it leads. If either call fails, the volumes count as different, and a move goes the
    // way of copying.
    if (::stat(PosixFs::native(PosixFs::parentPath(source)).constData(), &a) != 0
        || ::stat(PosixFs::native(destination).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev;
}

// Removes an item this job placed, only while it still is that item.
void removePlaced(const QString &target, const FileIdentity &placed)
{
    // Another program may have put something else at this path since; that has a different
    // identity and stays. Without a valid identity nothing is removed.
    if (placed.isValid() && FileIdentity::of(target) == placed)
        PosixFs::removeTree(target);
}

} // namespace

Result<void> TransferJob::transfer(const QString &source, const std::optional<QString> &archivePath, qint64 size,
                                   const ConflictQuestion &onConflict)
{
    const QString name = PosixFs::fileName(source);
    {
        std::lock_guard guard(m_lock);
        m_current.currentName = name;
    }
    // A folder copied into itself would keep finding its own copy. Extraction is exempt, as its
    // source is not a real path.
    if (m_kind != Kind::Extract && FileOperations::isAncestor(source, m_destination))
        return FileOperationError::intoItself(source);

    QString target = PosixFs::join(m_destination, name);
    if (FileOperations::exists(target)) {
        // Copying an item into its own folder makes a duplicate under a free name without asking;
        // offering to replace the original would make no sense.
        if (QDir::cleanPath(target) == QDir::cleanPath(source)) {
            target = FileOperations::uniqueURL(name, m_destination);
        } else {
            const ConflictResolution answer =
                onConflict({ Conflict::Item::at(target), incoming(source, archivePath) }, m_stop.get_token());
            // A cancel while the question was open outweighs the answer, so a late "replace" no
            // longer moves anything to the trash.
            if (m_stop.stop_requested())
                return FileOperationError::stopped();
            switch (answer.kind) {
            case ConflictResolution::Kind::Replace: {
                // Never the item being placed, nor a folder that holds it (or, for an entry, its archive).
                if (const Result<void> replaceable =
                        FileOperations::checkReplaceable(target, archivePath ? m_archive : source);
                    !replaceable)
                    return replaceable;
                // Taken before the item goes to the trash, as `target` names nothing afterwards.
                const FileIdentity existing = FileIdentity::of(target);
                const Result<QStringList> trashed = FileOperations::trash({ target });
                if (!trashed)
                    return trashed.error();
                std::lock_guard guard(m_lock);
                // Recorded at once and not after the copy: if the copy then fails, the snapshot
                // still tells where the old item went.
                m_current.replaced.append(ItemPlacement(target, trashed->constFirst(), existing));
                break;
            }
            case ConflictResolution::Kind::Skip: {
                std::lock_guard guard(m_lock);
                // Counted as done although nothing was copied, so that the fraction can still
                // reach 1 at the end.
                m_current.bytesDone += size;
                return {};
            }
            case ConflictResolution::Kind::KeepBoth:
                target = FileOperations::uniqueURL(name, m_destination);
                break;
            case ConflictResolution::Kind::Rename:
                if (const Result<void> valid = FileOperations::validate(answer.name); !valid)
                    return valid;
                // A new name can be taken as well; it then becomes a free variant of it instead of
                // raising another question.
                target = FileOperations::uniqueURL(answer.name, m_destination);
                break;
            case ConflictResolution::Kind::Stop:
                return FileOperationError::stopped();
            }
        }
    }

    qint64 bytesBefore;
    {
        std::lock_guard guard(m_lock);
        bytesBefore = m_current.bytesDone;
    }
    // Sets the bytes from the value before this item instead of adding to what was reported. With
    // 300 before and a size of 100, the result is 400 even if the copy reported 120, and a rename,
    // which reports nothing, moves on by the full size.
    auto place = [&](const QString &from, const FileIdentity &identity) {
        std::lock_guard guard(m_lock);
        m_current.bytesDone = bytesBefore + size;
        m_current.placements.append(ItemPlacement(from, target, identity));
    };

    if (m_kind == Kind::Extract && archivePath) {
        const Result<Placed> extracted = extract(*archivePath, target);
        if (!extracted)
            return extracted.error();
        // No identity means that the job was cancelled or the item itself was refused. Neither is
        // an error, and nothing is recorded as placed.
        if (*extracted)
            place(source, **extracted);
        return {};
    }
    const bool sameVolume = onSameVolume(source, m_destination);
    // Within a volume a move is a rename: no data is copied, so there is nothing to verify and no
    // original to remove.
    if (m_kind == Kind::Move && sameVolume) {
        if (PosixFs::renameNoReplace(source, target)) {
            place(source, FileIdentity::of(target));
            return {};
        }
        // The name was free at the check above, or was freed by the answer, but has been taken
        // since. The rename refuses to overwrite it.
        if (errno == EEXIST)
            return FileOperationError::alreadyExists(target);
        if (errno != EXDEV) // a bind mount or subvolume: copied like another volume
            return Error::fromErrno(source);
    }
    const bool crossMove = m_kind == Kind::Move;
    // Planned before the copy, so that only what the copy saw is removed from the original.
    std::optional<Deletion> original;
    if (crossMove) {
        Result<Deletion> planned = Deletion::plan({ source }, m_stop.get_token(), {}, deletionRetryDelays);
        if (!planned && planned.error().isCancelled())
            return {};
        if (!planned)
            return planned.error();
        original = std::move(*planned);
    }
    // For a move the last argument asks for a flush, since the original is deleted afterwards and
    // the copy must survive a power loss.
    const Result<Placed> copied = copyRetrying(source, target, bytesBefore, crossMove);
    if (!copied)
        return copied.error();
    if (!*copied)
        return {};
    const FileIdentity placed = **copied;
    // A cancel can arrive when the copy is just complete. The copy is taken away again, and the
    // original has not been touched at this point.
    if (isCancelled()) {
        removePlaced(target, placed);
        return {};
    }
    if (verifies) {
        {
            std::lock_guard guard(m_lock);
            m_current.phase = Snapshot::Phase::Verifying;
        }
        const std::optional<QString> difference = CopyVerification::firstDifference(source, target, m_stop.get_token());
        {
            std::lock_guard guard(m_lock);
            m_current.phase = Snapshot::Phase::Copying;
        }
        if (difference) {
            removePlaced(target, placed);
            // The difference starts with the item's own name, so it is joined to the source's
            // parent: for "/home/photos" and "photos/2024/a.jpg" that gives
            // "/home/photos/2024/a.jpg".
            return TransferError::verificationFailed(*difference,
                                                     PosixFs::join(PosixFs::parentPath(source), *difference));
        }
    }
    if (crossMove) { // the copy is complete and on the disk: only now does the original go
        if (const Result<void> removed = FileOperations::removeOriginal(*original, source, target); !removed)
            return removed;
    }
    place(source, placed);
    return {};
}

Result<TransferJob::Placed> TransferJob::copyRetrying(const QString &source, const QString &target, qint64 bytesBefore,
                                                      bool flush)
{
    CopyEngine::Options options;
    // Cloning shares data blocks within one file system, so it is tried only when both sides are
    // on the same volume.
    options.clone = onSameVolume(source, m_destination);
    options.flush = flush;
    options.workers = copyWorkers;
    options.skipUncopyable = m_kind == Kind::Copy; // a move never drops an item it cannot copy
    options.stop = m_stop.get_token();
    // The result of `gate` is dropped here; the engine learns of a cancel through `options.stop`.
    options.waitWhilePaused = [this] { gate(); };
    options.progress = [this](qint64 bytes) {
        std::lock_guard guard(m_lock);
        m_current.bytesDone += bytes;
    };
    options.fileStarted = [this](const QString &name) {
        std::lock_guard guard(m_lock);
        m_current.currentName = name;
    };
    // With delays of 2, 5 and 10 seconds there are up to four attempts: the first, then one after
    // each wait. The error of the fourth is returned, as no delay is left for attempt 3.
    for (qsizetype attempt = 0;; ++attempt) {
        const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
        if (copied) {
            std::lock_guard guard(m_lock);
            m_current.phase = Snapshot::Phase::Copying;
            m_current.retry = 0;
            // Added only for an attempt that succeeded, so items left out in failed attempts are
            // not listed twice.
            m_current.skipped.append(copied->skipped);
            if (copied->cancelled || !copied->identity.isValid())
                return Placed();
            return Placed(copied->identity);
        }
        if (isCancelled())
            return Placed();
        // Other errors, such as a full disk or missing permission, would not go away by waiting
        // and end the job at once.
        if (!copied.error().isNetwork() || attempt >= retryDelays.size())
            return copied.error();
        {
            std::lock_guard guard(m_lock);
            m_current.phase = Snapshot::Phase::Retrying;
            m_current.retry = int(attempt) + 1;
            m_current.bytesDone = bytesBefore; // the failed attempt's bytes are taken back
        }
        // After the wait `gate` holds a paused job, so that no new attempt starts until it is
        // resumed.
        if (!waitFor(retryDelays[attempt]) || !gate())
            return Placed();
    }
}

Result<TransferJob::Placed> TransferJob::extract(const QString &path, const QString &target)
{
    // Written under a hidden temporary sibling and given its name only when complete.
    const QString temporary =
        PosixFs::join(PosixFs::parentPath(target), CopyEngine::temporaryName(PosixFs::fileName(target)));
    // The gate blocks while the job is paused and says false once it is cancelled: then the extraction stops.
    std::stop_source stop;
    const Result<Archive::Refusals> extracted = Archive::extract(
        path, m_archive, temporary,
        [this, &path](qint64 bytes) {
            IoFaults::check(IoFaults::Call::CopyData, PosixFs::native(path));
            std::lock_guard guard(m_lock);
            m_current.bytesDone += bytes;
        },
        stop.get_token(),
        [this, &stop] {
            if (!gate())
                stop.request_stop();
        });
    // The partial tree goes in both cases, cancelled or failed; only a real failure is passed on.
    if (!extracted) {
        PosixFs::removeTree(temporary);
        if (extracted.error().isCancelled() || isCancelled())
            return Placed();
        return extracted.error();
    }
    if (!extracted->isEmpty()) {
        std::lock_guard guard(m_lock);
        for (const Archive::Refused &entry : *extracted) {
            const ItemFailure failure { entry.path, entry.reason };
            // The same entry refused for the same reason appears once in the list, however often
            // it is reported.
            if (!m_current.refused.contains(failure))
                m_current.refused.append(failure);
        }
    }
    if (isCancelled()) {
        PosixFs::removeTree(temporary);
        return Placed();
    }
    // The item itself was refused (a link leading out, a device): nothing to place, and the other items go on.
    struct stat written;
    // A refused path may still have something written for it; then the job goes on and places
    // that. lstat is used so that a link with a missing target counts as written.
    if (extracted->contains(path) && ::lstat(PosixFs::native(temporary).constData(), &written) != 0)
        return Placed();
    if (!PosixFs::renameNoReplace(temporary, target)) {
        // Saved before the cleanup, whose own system calls may change errno.
        const int code = errno;
        PosixFs::removeTree(temporary);
        if (code == EEXIST)
            return FileOperationError::alreadyExists(target);
        return Error::system(code, target);
    }
    return Placed(FileIdentity::of(target));
}

Result<void> TransferJob::runDeletion()
{
    {
        std::lock_guard guard(m_lock);
        // Keeps `isMeasured` false until the plan is complete and its count is final.
        m_current.phase = Snapshot::Phase::Counting;
    }
    Deletion::Hooks hooks;
    hooks.waitWhilePaused = [this] { waitWhilePaused(); };
    hooks.found = [this](int found) {
        std::lock_guard guard(m_lock);
        // The larger number is kept, so the shown total does not shrink while items are still
        // being found.
        m_current.itemsTotal = std::max(m_current.itemsTotal, found);
    };
    hooks.removed = [this] {
        std::lock_guard guard(m_lock);
        ++m_current.itemsDone;
    };
    const Result<Deletion> plan = Deletion::plan(m_sources, m_stop.get_token(), hooks, deletionRetryDelays);
    std::optional<Error> failure;
    if (plan) {
        {
            std::lock_guard guard(m_lock);
            // A cancel during the listing ends the job here, before anything is removed.
            if (m_current.state == State::Cancelled)
                return {};
            // The plan's count replaces the running one, so that the fraction is taken of what
            // will really be removed.
            m_current.itemsTotal = plan->count();
            m_current.phase = Snapshot::Phase::Copying;
        }
        if (const Result<void> done = plan->perform(m_stop.get_token(), hooks); !done)
            failure = done.error();
    } else {
        failure = plan.error();
    }
    // The outcome is settled under a single lock, so no cancel can slip in between the check and
    // the final state. `failed` and `setFinished` take the same non-recursive mutex and would
    // deadlock if called from here.
    std::lock_guard guard(m_lock);
    if (m_current.state == State::Cancelled)
        return {};
    if (failure) {
        m_current.state = State::Failed;
        m_current.failureMessage = failure->text();
        return *failure;
    }
    // Makes the fraction exactly 1 even if the removal reported fewer items than were planned.
    m_current.itemsDone = m_current.itemsTotal;
    if (m_current.state == State::Running || m_current.state == State::Paused || m_current.state == State::Waiting)
        m_current.state = State::Finished;
    return {};
}
