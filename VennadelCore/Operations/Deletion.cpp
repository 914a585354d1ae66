/*
 * Deletes files and folder trees in two phases: a plan that lists what is there, then a removal of
 * what the plan holds. Planning goes down level by level and notes the device and inode of
 * folders, and the inode of files where it can be used; the removal opens each containing folder
 * again and refuses what no longer matches. Files go first, then folders from the deepest level
 * up, since a folder can be removed only when empty. Workers share the steps, and the first error
 * or a stop keeps further items from being started; items already removed are not brought back.
 */
#include "Operations/Deletion.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"
#include "Base/CoreText.h"
#include "Operations/IoFaults.h"
#include "Operations/PosixFs.h"
#include "Operations/Volumes.h"

#include <QDir>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int chunkSize = 512;

// Waits before a retry; false when `stop` was requested meanwhile.
bool pause(double seconds, std::stop_token stop)
{
    if (seconds <= 0)
        return !stop.stop_requested();
    // The predicate below is never true, so the wait ends by time or by the stop request, which
    // wakes it at once. The mutex is local because it guards nothing; the wait merely needs one.
    std::mutex lock;
    std::condition_variable_any woken;
    std::unique_lock guard(lock);
    woken.wait_for(guard, stop, std::chrono::duration<double>(seconds), [] { return false; });
    return !stop.stop_requested();
}

// Opens a planned folder and makes sure it still is the folder that was planned: -1 with errno, which is
// Error::Changed when another folder (or a link) has taken its place.
int openPlanned(const Deletion::Folder &folder)
{
    FileDescriptor fd(
        ::open(PosixFs::native(folder.path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return -1;
    // Checked on the open descriptor rather than by path, so the folder compared is the very one
    // the caller goes on to work in, even if the path is renamed afterwards.
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || st.st_dev != folder.identity.device || st.st_ino != folder.identity.inode) {
        errno = Error::Changed;
        return -1;
    }
    return fd.release();
}

// Turns an errno from opening, checking or removing an item into the error shown for it. POSIX
// lets the removal of a folder with entries fail with either ENOTEMPTY or EEXIST, and a mount
// point gives EBUSY. ELOOP, ENOTDIR and EISDIR mean that the name now has another type than
// planned, such as a link where a folder was; `perform` sets ESTALE itself for a file with another
// inode.
Error changedError(int code, const QString &path)
{
    const QString name = NativePath::displayText(PosixFs::fileName(path));
    if (code == ENOTEMPTY || code == EEXIST || code == EBUSY)
        return Error(code, path,
                     CoreText::format(CoreText::tr("“%@” wasn't deleted: it holds items that were added after "
                                                     "the deletion began, or another volume is mounted in it."),
                                      { name }));
    if (code == Error::Changed || code == ESTALE || code == ELOOP || code == ENOTDIR || code == EISDIR)
        return Error(code, path,
                     CoreText::format(CoreText::tr("“%@” changed after the deletion began and was left alone."),
                                      { name }));
    return Error::system(code, path);
}

// The outcome shared by the workers of `perform`, guarded by `lock`. The first error is kept and
// later ones are dropped; once there is an error or a stop, `blocked` makes the workers skip what
// is left. An error wins over a stop in `settled`, so a failure is not hidden by a cancel that
// came with it.
struct FirstError
{
    std::mutex lock;
    std::optional<Error> first;
    bool stopped = false;

    bool blocked()
    {
        std::lock_guard guard(lock);
        return first.has_value() || stopped;
    }
    void stop()
    {
        std::lock_guard guard(lock);
        stopped = true;
    }
    void record(const Error &error)
    {
        std::lock_guard guard(lock);
        if (!first)
            first = error;
    }
    // After a step: the first error, or Cancelled when the deletion was stopped.
    std::optional<Error> settled()
    {
        std::lock_guard guard(lock);
        if (first)
            return first;
        if (stopped)
            return Error::cancelled();
        return std::nullopt;
    }
};

} // namespace

// Counts what is to be removed. `folders` is not used for this, as it also holds the parents of
// the given items, which stay.
int Deletion::count() const
{
    size_t total = files.size();
    for (const auto &level : folderLevels)
        total += level.size();
    return int(total);
}

QString Deletion::path(const Item &item) const
{
    return PosixFs::join(folders[size_t(item.folder)].path, PosixFs::fromNative(item.name));
}

QStringList Deletion::filePaths() const
{
    QStringList result;
    for (const Item &item : files)
        result.append(path(item));
    return result;
}

QList<QStringList> Deletion::folderLevelPaths() const
{
    QList<QStringList> result;
    for (const auto &level : folderLevels) {
        QStringList paths;
        for (const Item &item : level)
            paths.append(path(item));
        result.append(paths);
    }
    return result;
}

// Runs `work` once for each index below `count`. Workers draw the next index from a shared
// counter, so one slow item does not hold up the others; with a single item or a width of one, the
// caller's thread does the work in order. `work` must bear running in parallel with itself.
void Deletion::concurrently(int count, int width, const std::function<void(int)> &work)
{
    if (count < 2 || width < 2) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<int> next { 0 };
    WorkerGroup::run(std::min(count, width), [&](int) {
        for (int i = next++; i < count; i = next++)
            work(i);
    });
}

// Builds the plan without removing anything. Items point into `folders` by index: `folder` is
// where the item lies, `self` is its own entry, or -1 for a file. Indices stay valid while the
// list grows, which references might not. A stop or a swapped folder gives an error, not a partial
// plan.
Result<Deletion> Deletion::plan(const QStringList &items, std::stop_token stop, const Hooks &hooks,
                                const QList<double> &retryDelays)
{
    Deletion deletion;
    deletion.retryDelays = retryDelays;
    const Volumes::Mount volume = items.isEmpty() ? Volumes::Mount() : Volumes::ofExisting(items.first());
    if (volume.isNetwork)
        deletion.width = 32;
    // Overlay file systems may list other inode numbers than they report for the files: no check by inode there.
    const bool byInode = volume.fileSystemType != QLatin1String("overlay");

    std::mutex lock; // guards the plan while workers add to it
    std::atomic<int> foundCount { 0 };
    std::atomic<bool> stopped { false };
    std::optional<Error> changed; // a folder that is not the one found; guarded by `lock`

    // The given items: their parents become folders of the plan (not removed), folders form the first level.
    std::vector<Item> level;
    QHash<QString, int> parents;
    std::vector<Item> givenFiles;
    std::vector<Item> mountPoints;
    for (const QString &given : items) {
        const QString clean = QDir::cleanPath(given);
        // A given item that is not there is an error: nothing was deleted. (One that goes away between the plan
        // and its removal is gone as asked.)
        struct stat givenStat;
        // Other failures let the item through: it is taken as a file with inode 0, which is not
        // checked, and its removal decides what happens.
        if (::lstat(PosixFs::native(clean).constData(), &givenStat) != 0 && (errno == ENOENT || errno == ENOTDIR))
            return Error::fromErrno(clean);
        const QString parentPath = PosixFs::parentPath(clean);
        int parent = parents.value(parentPath, -1);
        if (parent < 0) {
            struct stat pst;
            if (::stat(PosixFs::native(parentPath).constData(), &pst) != 0)
                return Error::fromErrno(clean);
            deletion.folders.push_back({ parentPath, { pst.st_dev, pst.st_ino } });
            parent = int(deletion.folders.size()) - 1;
            parents.insert(parentPath, parent);
        }
        struct stat st;
        const QByteArray name = PosixFs::native(PosixFs::fileName(clean));
        if (::lstat(PosixFs::native(clean).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            deletion.folders.push_back({ clean, { st.st_dev, st.st_ino } });
            const Item folder { parent, name, int(deletion.folders.size()) - 1 };
            if (st.st_dev == deletion.folders[size_t(parent)].identity.device) {
                level.push_back(folder);
            } else {
                // A mount point, given itself: never entered; its removal then reports the volume in it.
                deletion.folders.back().listingError = EXDEV;
                mountPoints.push_back(folder);
            }
        } else {
            givenFiles.push_back(
                { parent, name, -1, ::lstat(PosixFs::native(clean).constData(), &st) == 0 ? st.st_ino : 0 });
        }
    }
    std::vector<std::vector<Item>> foundFiles;
    if (!givenFiles.empty())
        foundFiles.push_back(givenFiles);
    foundCount += int(givenFiles.size());

    std::vector<std::vector<Item>> levels;
    // One round lists one level of folders. `level` is not changed while the workers read it, and
    // the next level is put together only after they are done, so `levels` runs from the top down.
    while (!level.empty() && !stopped) {
        levels.push_back(level);
        // Deeper folders were counted when their parent was listed, so only the given ones are
        // added here.
        if (levels.size() == 1)
            foundCount += int(level.size());
        std::vector<std::vector<Item>> nextLevels;
        concurrently(int(level.size()), deletion.width, [&](int index) {
            if (stopped)
                return;
            if (hooks.waitWhilePaused)
                hooks.waitWhilePaused();
            if (stop.stop_requested()) {
                stopped = true;
                return;
            }
            Folder folder;
            {
                // Copied under the lock, since another worker may append to `folders` at the same
                // time and move its elements.
                std::lock_guard guard(lock);
                folder = deletion.folders[size_t(level[size_t(index)].self)];
            }
            const int self = level[size_t(index)].self;
            std::vector<Item> filesHere;
            std::vector<std::pair<QByteArray, FileIdentity>> foldersHere;
            const QByteArray native = PosixFs::native(folder.path);
            // One try more than there are delays: two delays allow three tries. The lists are
            // emptied before each try, or the entries of a listing that broke off would be planned
            // twice.
            for (qsizetype attempt = 0; attempt <= retryDelays.size(); ++attempt) {
                filesHere.clear();
                foldersHere.clear();
                int error = IoFaults::check(IoFaults::Call::ListFolder, native);
                if (!error) {
                    const int fd = openPlanned(folder);
                    if (fd < 0) {
                        error = errno;
                    } else {
                        const bool listed =
                            PosixFs::listWithInodes(fd, [&](const char *name, unsigned char type, ino_t inode) {
                                // Some file systems give no type in the listing, so DT_UNKNOWN
                                // needs a stat as well. An entry whose stat fails is planned as a
                                // file with the listed inode.
                                if (type == DT_DIR || type == DT_UNKNOWN) {
                                    struct stat st;
                                    if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                                        if (S_ISDIR(st.st_mode)) {
                                            // Another volume mounted here is never entered; it stays, and so does
                                            // its parent, which then reports it.
                                            if (st.st_dev == folder.identity.device)
                                                foldersHere.emplace_back(name, FileIdentity { st.st_dev, st.st_ino });
                                            return;
                                        }
                                        inode = st.st_ino;
                                    }
                                }
                                // Inode 0 turns off the check in `perform`.
                                filesHere.push_back({ self, name, -1, byInode ? inode : 0 });
                            });
                        if (!listed)
                            error = errno;
                        ::close(fd);
                    }
                }
                if (!error)
                    break;
                if (error == Error::Changed) {
                    // Swapped since it was found: nothing of the plan can be trusted to be what was confirmed.
                    std::lock_guard guard(lock);
                    if (!changed)
                        changed = changedError(error, folder.path);
                    stopped = true;
                    return;
                }
                if (!Error::isNetworkError(error) || attempt == retryDelays.size()) {
                    // Unreadable: not descended into; its removal decides what happens.
                    filesHere.clear();
                    foldersHere.clear();
                    std::lock_guard guard(lock);
                    // Kept for `perform`: a folder that cannot be listed can still be removed if
                    // it is empty, and if it is not, this is the error to report.
                    deletion.folders[size_t(self)].listingError = error;
                    break;
                }
                if (!pause(retryDelays[attempt], stop)) {
                    stopped = true;
                    return;
                }
            }
            {
                std::lock_guard guard(lock);
                foundCount += int(filesHere.size() + foldersHere.size());
                if (!filesHere.empty())
                    foundFiles.push_back(std::move(filesHere));
                std::vector<Item> subfolders;
                for (const auto &[name, identity] : foldersHere) {
                    deletion.folders.push_back({ PosixFs::join(folder.path, PosixFs::fromNative(name)), identity });
                    subfolders.push_back({ self, name, int(deletion.folders.size()) - 1 });
                }
                if (!subfolders.empty())
                    nextLevels.push_back(std::move(subfolders));
            }
            // Called outside the lock and from several workers, so the hook must bear parallel
            // calls, and a lower count may arrive after a higher one.
            if (hooks.found)
                hooks.found(foundCount.load());
        });
        if (stopped)
            break;
        level = interleaved(nextLevels);
    }
    // A swapped folder and a cancel both set `stopped`; the swap is looked at first so that it is
    // reported as such.
    if (changed)
        return *changed;
    if (stopped || stop.stop_requested())
        return Error::cancelled();
    foundCount += int(mountPoints.size());
    // Mount points join the top level only after the loop, so they were never listed. `levels` is
    // still empty when no other folder was given.
    if (!mountPoints.empty()) {
        if (levels.empty())
            levels.emplace_back();
        levels.front().insert(levels.front().end(), mountPoints.begin(), mountPoints.end());
    }
    deletion.files = interleaved(foundFiles);
    // Reversed, so that the deepest level comes first: levels found as top, sub, subsub are
    // removed as subsub, sub, top.
    deletion.folderLevels.assign(levels.rbegin(), levels.rend());
    return deletion;
}

// Removes the planned files, then the folder levels in order. The shared outcome is looked at
// between these steps, so a file that could not be removed leaves all the planned folders in
// place.
Result<void> Deletion::perform(std::stop_token stop, const Hooks &hooks) const
{
    FirstError outcome;
    // True when the item is gone, whether removed here or by someone else; `removed` is called in
    // both cases, so that after a full success its calls add up to `count`. `dirFd` must be the
    // item's containing folder, opened and checked: the bare name is resolved in it, so a path
    // renamed meanwhile cannot lead elsewhere.
    auto removeOne = [&](int dirFd, const Item &item, bool isFolder) {
        if (outcome.blocked())
            return false;
        if (hooks.waitWhilePaused)
            hooks.waitWhilePaused();
        if (stop.stop_requested()) {
            outcome.stop();
            return false;
        }
        const QString itemPath = path(item);
        if (!isFolder && item.inode) {
            // A file put under a planned name after the plan (a new version written aside and renamed over it) is
            // not the one the user confirmed.
            struct stat st;
            int code = 0;
            if (::fstatat(dirFd, item.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                code = errno;
            else if (st.st_ino != item.inode)
                code = ESTALE;
            if (code == ENOENT) {
                if (hooks.removed)
                    hooks.removed();
                return true;
            }
            if (code) {
                outcome.record(changedError(code, itemPath));
                return false;
            }
        }
        for (qsizetype attempt = 0;; ++attempt) {
            int error = IoFaults::check(IoFaults::Call::Remove, item.name);
            if (!error) {
                // ENOENT counts as done: a removal over the network may have taken effect though
                // its answer was lost, and the retry then finds nothing.
                if (::unlinkat(dirFd, item.name.constData(), isFolder ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT) {
                    if (hooks.removed)
                        hooks.removed();
                    return true;
                }
                error = errno;
            }
            if (Error::isNetworkError(error) && attempt < retryDelays.size()) {
                if (!pause(retryDelays[attempt], stop)) {
                    outcome.stop();
                    return false;
                }
                continue;
            }
            outcome.record(changedError(error, itemPath));
            return false;
        }
    };

    // Opens a folder of the plan, recording why when it is not the planned folder any more.
    auto openFolder = [&](int folder) {
        const int fd = openPlanned(folders[size_t(folder)]);
        if (fd < 0)
            outcome.record(changedError(errno, folders[size_t(folder)].path));
        return fd;
    };

    // Files: the work items are runs of files of one folder, spread over the folders so that workers running at
    // the same time work in different folders; each opens its folder once.
    struct Run
    {
        int folder;
        size_t begin;
        size_t end;
    };
    std::vector<Run> runs;
    {
        QHash<int, std::vector<size_t>> byFolder;
        // QHash has no order to rely on, so the folders are kept here in the order in which they
        // first appear.
        std::vector<int> order;
        for (size_t i = 0; i < files.size(); ++i) {
            auto it = byFolder.find(files[i].folder);
            if (it == byFolder.end()) {
                order.push_back(files[i].folder);
                it = byFolder.insert(files[i].folder, {});
            }
            it->push_back(i);
        }
        std::vector<std::vector<Run>> perFolder;
        // File indices grouped by folder; a run is a range in this list, not in `files`. With 512
        // files to a run, a folder of 1200 files whose group begins at 300 gives the runs 300 to
        // 812, 812 to 1324 and 1324 to 1500, the end left out.
        std::vector<size_t> sorted;
        sorted.reserve(files.size());
        for (int folder : order) {
            std::vector<Run> list;
            const std::vector<size_t> &indices = byFolder[folder];
            const size_t base = sorted.size();
            sorted.insert(sorted.end(), indices.begin(), indices.end());
            for (size_t b = 0; b < indices.size(); b += chunkSize)
                list.push_back({ folder, base + b, base + std::min(indices.size(), b + chunkSize) });
            perFolder.push_back(std::move(list));
        }
        runs = interleaved(perFolder);
        concurrently(int(runs.size()), width, [&](int index) {
            const Run &run = runs[size_t(index)];
            if (outcome.blocked())
                return;
            const int fd = openFolder(run.folder);
            if (fd < 0)
                return;
            for (size_t i = run.begin; i < run.end; ++i) {
                if (!removeOne(fd, files[sorted[i]], false))
                    break;
            }
            ::close(fd);
        });
    }
    if (std::optional<Error> ended = outcome.settled())
        return *ended;
    // A level must be finished before the next one starts, as the next may hold the parents of its
    // folders.
    for (const auto &level : folderLevels) {
        concurrently(int(level.size()), width, [&](int index) {
            const Item &item = level[size_t(index)];
            if (outcome.blocked())
                return;
            const int fd = openFolder(item.folder);
            if (fd < 0)
                return;
            // The folder must still be the planned one: a link or another folder swapped in is left alone.
            struct stat st;
            const Folder &self = folders[size_t(item.self)];
            // A name that is gone passes this test, and `removeOne` then counts it as removed.
            if (::fstatat(fd, item.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                && (st.st_dev != self.identity.device || st.st_ino != self.identity.inode)) {
                if (stop.stop_requested())
                    outcome.stop();
                else
                    outcome.record(changedError(Error::Changed, path(item)));
                ::close(fd);
                return;
            }
            if (!removeOne(fd, item, true) && self.listingError) {
                // A folder that could not be read is not empty to us: say why rather than guess.
                std::lock_guard guard(outcome.lock);
                // Replaced only if this folder's own failure is the first error. A folder that
                // could not be listed for EACCES and is not empty would otherwise be said to hold
                // items added later; EBUSY from a mount point keeps its own text.
                if (outcome.first && outcome.first->path() == path(item)
                    && (outcome.first->code() == ENOTEMPTY || outcome.first->code() == EEXIST))
                    outcome.first = Error::system(self.listingError, path(item));
            }
            ::close(fd);
        });
        if (std::optional<Error> ended = outcome.settled())
            return *ended;
    }
    return {};
}
