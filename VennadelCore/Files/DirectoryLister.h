#pragma once

#include "FileItem.h"
#include "FileSort.h"

#include "Base/Result.h"

#include <QStringList>

#include <functional>
#include <stop_token>

// Lists folders on directory-fd calls: names and kinds first (getdents64 with d_type), then the metadata of every
// entry (statx relative to the folder's fd) in parallel. All calls block and call back on the calling thread:
// run them on a worker thread.
class DirectoryLister
{
public:
    // Gets the whole sorted list so far, once per batch, in order.
    using Partial = std::function<void(const FileItems &items)>;

    // Lists `folder` (symbolic links in its path resolved first) without descending, skipping hidden items (names
    // starting with ".") unless `showHidden`. A batch is delivered to `partial` when an item is read at or after
    // the deadline (start + `firstAfter` seconds, then the previous delivery + `interval`) while names are still
    // being read; once every name is read none is, as the whole list follows. Returns the whole sorted list; Error::cancelled() once `stop` is requested (nothing more is delivered then); when the folder
    // cannot be read, the errno value (ENOENT for a missing folder, EACCES or EPERM for one that may not be read)
    // with the system's message as its text. An entry that vanishes while it is read is left out; one whose
    // metadata cannot be read is listed with what its directory entry tells; a name that is not UTF-8 keeps its
    // bytes (the lossless path form); a symbolic link to nowhere is a file with the link's own size and date.
    static Result<FileItems> stream(const QString &folder, bool showHidden, const FileSort &sort, double interval,
                                    double firstAfter, std::stop_token stop, const Partial &partial);

    // A FileItem for each path whose file exists (others are left out), sorted and batched like `stream`. Fails
    // only when cancelled.
    static Result<FileItems> items(const QStringList &paths, const FileSort &sort, double interval, double firstAfter,
                                   std::stop_token stop, const Partial &partial);

    // The item at `path` from one read of its metadata. Never fails: what cannot be read leaves `isDirectory`
    // false and `size` and `modified` empty.
    static FileItem item(const QString &path);

    // The folder's direct children in the default order (name ascending, folders first).
    static Result<FileItems> list(const QString &folder, bool showHidden);

    // Sorted by the default sort.
    static FileItems sorted(const FileItems &items);
};
