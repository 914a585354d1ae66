#pragma once

#include "ArchiveEntry.h"
#include "ArchiveError.h"
#include "Base/Result.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

// Archives through libarchive: every format it reads can be listed and extracted; zip, 7z, tar and cpio (with the
// source's compression filters) can be updated in place. All calls block: run them off the main thread. The
// process needs a UTF-8 LC_CTYPE for entry names to decode; an entry name that is not UTF-8 keeps its bytes (the
// core's lossless path form), and so do the paths on disk that are extracted to or added from.
//
// Failures come back as an Error made by ArchiveError (or Error::cancelled() once `stop` is requested).
class Archive
{
public:
    using Progress = std::function<void(qint64 bytes)>;
    // Blocks while the work is paused; returns at once otherwise (request the stop to end a pause for good).
    using PauseGate = std::function<void()>;
    // Gets an entry and a piece of its data (at most 1 MiB); answers false to skip the rest of that entry.
    using Consume = std::function<bool(const ArchiveEntry &entry, const QByteArray &piece)>;

    struct Listing
    {
        ArchiveEntries entries;
        // The raw paths of entries left out: unsafe ones ("..", devices), and those that a link or a file of the
        // same archive stands in the way of.
        QStringList skipped;
    };

    // Decided by the file name alone: zip, jar, cbz, 7z, rar, cbr, tar, tgz, tbz, tbz2, txz, iso, xar, cpio and the
    // double extensions ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.lz", ".tar.z".
    static bool isArchive(const QString &path);
    // isArchive and none of "rar", "cbr", "iso", "xar".
    static bool canUpdate(const QString &path);

    // Every entry in archive order, each path once, with the parent folders that the archive does not store added
    // as folder entries. A later entry at the path of an earlier file or link takes its place; an entry below a
    // file or link, or a file or link at the path of a folder, is skipped (extraction would refuse it). The stop
    // is looked at before each entry.
    static Result<Listing> list(const QString &archivePath, std::stop_token stop = {});

    // The entries whose parent folder is `folderPath` ("" for the root), in their order.
    static ArchiveEntries children(const QString &folderPath, const ArchiveEntries &entries);
    // The sum of `size` over the entry at `path` and everything below it (folders count 0).
    static qint64 size(const QString &path, const ArchiveEntries &entries);

    // Writes the entry at `entryPath` (and, for a folder, everything below it at their relative paths) to
    // `destination` itself; an empty `entryPath` extracts the whole archive into the folder `destination`. The
    // destination's parent folder must exist. Nothing is ever written outside `destination`: entries with "..",
    // links that would lead out of it from where they stand (symbolic links, and hard links to a link that the
    // archive made), and anything reached through such a link are refused; the call still succeeds and gives the
    // refused entries with why. Files get the entry's permission bits without set-id bits; devices and pipes are
    // refused. Each file or link is made under a hidden name in its folder and renamed over its own name only when
    // complete: an existing file there is replaced as a whole (its other hard links keep the old content), and a
    // failure or a stop leaves it as it was, with nothing hidden left behind.
    // Progress gets the bytes of each 1 MiB chunk; `pause` is called and then the stop is looked at before the
    // first chunk of each file and after every chunk; a stop removes the partly written file (what was written
    // before stays) and gives Error::cancelled().
    // An entry that an extraction did not write, and why (translated, to follow “path”: ).
    struct Refused
    {
        QString path;
        QString reason;
        friend bool operator==(const Refused &, const Refused &) = default;
    };
    class Refusals : public QList<Refused>
    {
    public:
        bool contains(const QString &path) const;
        QStringList paths() const;
    };
    static Result<Refusals> extract(const QString &entryPath, const QString &archivePath, const QString &destination,
                                       const Progress &progress = {}, std::stop_token stop = {},
                                       const PauseGate &pause = {});

    // Replaces the contents of the entry at `entryPath` by the file `replacement`. The archive is rewritten in its
    // own format and filters into a hidden temporary sibling, read back, and renamed over the original only when
    // complete; on any failure the original stays byte for byte. A ustar archive is written on as pax (its
    // entries keep their ustar headers) so that names longer than ustar allows fit.
    static Result<void> update(const QString &archivePath, const QString &entryPath, const QString &replacement);

    // Writes a new zip archive at `archivePath` (which must not exist) of the items `names` of `folder`, folders with
    // their contents and links as links, each entry under its path below `folder`. Names that are UTF-8 are
    // flagged as such; others are stored as their bytes. On failure the partly written file is removed.
    static Result<void> createZip(const QString &archivePath, const QString &folder, const QStringList &names);

    // Adds `files` (folders with their contents) under `folderPath` ("" for the root), each under its name in
    // `names` or else its file name. Entries already at those paths, and everything below them, are dropped
    // first. Rewrites the archive as `update` does.
    static Result<void> add(const QStringList &files, const QString &folderPath, const QString &archivePath,
                            const QHash<QString, QString> &names = {});

    // Reads the archive once and hands the data of each wanted file entry to `consume` in pieces of at most
    // 1 MiB. Folders and links are skipped. Gives Error::cancelled() once `stop` is requested (looked at before each
    // entry and piece). Fails on an unreadable archive or an encrypted file entry (earlier entries having been
    // handed over).
    static Result<void> scanFiles(const QString &archivePath, const std::function<bool(const ArchiveEntry &)> &wanted,
                                  std::stop_token stop, const Consume &consume);

    // The entry path in a normalised, safe form ("" when it must be refused): no leading "/", no empty or "."
    // components, no "..".
    static std::optional<QString> normalisedPath(const QString &raw);
};
