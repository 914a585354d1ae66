#pragma once

#include "ArchiveEntry.h"
#include "ArchiveError.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

// Archives through libarchive: every format it reads can be listed and extracted; zip, 7z, tar and cpio (with the
// source's compression filters) can be updated in place. All calls block: run them off the main thread. The
// process needs a UTF-8 LC_CTYPE for entry names to decode.
//
// Failures are reported through `error` (may be null); the return value tells success.
class Archive
{
public:
    using Progress = std::function<void(qint64 bytes)>;
    using ShouldContinue = std::function<bool()>;
    using IsCancelled = std::function<bool()>;
    // Gets an entry and a piece of its data (at most 1 MiB); answers false to skip the rest of that entry.
    using Consume = std::function<bool(const ArchiveEntry &entry, const QByteArray &piece)>;

    // Decided by the file name alone: zip, jar, cbz, 7z, rar, cbr, tar, tgz, tbz, tbz2, txz, iso, xar, cpio and the
    // double extensions ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.lz", ".tar.z".
    static bool isArchive(const QString &path);
    // isArchive and none of "rar", "cbr", "iso", "xar".
    static bool canUpdate(const QString &path);

    // Every entry in archive order, with the parent folders that the archive does not store added as folder
    // entries. Entries whose path is unsafe ("..", device files) are left out and named in `skipped`.
    // `isCancelled` is asked before each entry; once it answers true the listing gives nothing (with
    // `ArchiveError::Kind::Cancelled`).
    static std::optional<ArchiveEntries> list(const QString &archivePath, ArchiveError *error = nullptr,
                                              QStringList *skipped = nullptr, const IsCancelled &isCancelled = {});

    // The entries whose parent folder is `folderPath` ("" for the root), in their order.
    static ArchiveEntries children(const QString &folderPath, const ArchiveEntries &entries);
    // The sum of `size` over the entry at `path` and everything below it (folders count 0).
    static qint64 size(const QString &path, const ArchiveEntries &entries);

    // Writes the entry at `entryPath` (and, for a folder, everything below it at their relative paths) to
    // `destination` itself; an empty `entryPath` extracts the whole archive into the folder `destination`. The
    // destination's parent folder must exist. Nothing is ever written outside `destination`: entries with "..",
    // links that would lead out of it, and anything reached through such a link are refused and named in
    // `refused` (the rest is still written and the call succeeds). Files get the entry's permission bits without
    // set-id bits; devices and pipes are refused. A link is made only when its text stays inside the destination.
    // Each file or link is made under a hidden name in its folder and renamed over its own name only when
    // complete: an existing file there is replaced as a whole (its other hard links keep the old content), and a
    // failure or a stop leaves it as it was, with nothing hidden left behind.
    // Returns false with `error` set on failure, or with `ArchiveError::Kind::Cancelled` when `shouldContinue`
    // said stop (the partly written file is removed; what was written before stays). Progress gets the bytes of
    // each 1 MiB chunk; `shouldContinue` is asked before the first chunk of each file and after every chunk.
    static bool extract(const QString &entryPath, const QString &archivePath, const QString &destination,
                        const Progress &progress = {}, const ShouldContinue &shouldContinue = {},
                        ArchiveError *error = nullptr, QStringList *refused = nullptr);

    // Replaces the contents of the entry at `entryPath` by the file `replacement`. The archive is rewritten in its
    // own format and filters into a hidden temporary sibling, read back, and renamed over the original only when
    // complete; on any failure the original stays byte for byte.
    static bool update(const QString &archivePath, const QString &entryPath, const QString &replacement,
                       ArchiveError *error = nullptr);

    // Adds `files` (folders with their contents) under `folderPath` ("" for the root), each under its name in
    // `names` or else its file name. Entries already at those paths, and everything below them, are dropped
    // first. Rewrites the archive as `update` does.
    static bool add(const QStringList &files, const QString &folderPath, const QString &archivePath,
                    const QHash<QString, QString> &names = {}, ArchiveError *error = nullptr);

    // Reads the archive once and hands the data of each wanted file entry to `consume` in pieces of at most
    // 1 MiB. Folders and links are skipped. Stops when `isCancelled` answers true (returning true). Fails on an
    // unreadable archive or an encrypted file entry (earlier entries having been handed over).
    static bool scanFiles(const QString &archivePath, const std::function<bool(const ArchiveEntry &)> &wanted,
                          const IsCancelled &isCancelled, const Consume &consume, ArchiveError *error = nullptr);

    // The entry path in a normalised, safe form ("" when it must be refused): no leading "/", no empty or "."
    // components, no "..".
    static std::optional<QString> normalisedPath(const QString &raw);
};
