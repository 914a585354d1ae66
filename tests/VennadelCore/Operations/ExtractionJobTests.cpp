/*
 * Runs extraction jobs on small tar archives written on the spot with libarchive. Each test lists
 * the archive first and hands those entries to `TransferJob::extracting`, so the job works from a
 * listing that may be out of date by the time it runs. `run` blocks until the end and asks its
 * callback about taken names, and `snapshot` then tells the state, the placements, the byte counts
 * and the refused entries. A cancelled job or one with refused entries still returns success from
 * `run`, while a failed job returns its error.
 */
#include "OperationsSupport.h"

#include "Files/Archive.h"
#include "Operations/TransferJob.h"

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

using namespace OperationsTest;
using VennadelTest::TempTree;
using State = TransferJob::State;

namespace {

// A tar archive of the given files (no folder entries: folders exist only through the paths below them).
// Entries with a data of "->target" are symbolic links to that target, one of "|fifo" a named pipe.
void makeTar(const QString &path, const QList<QPair<QString, QByteArray>> &files)
{
    // The function returns `void` because the `ASSERT_EQ` below leaves it with a plain `return`.
    // That ends only this helper: the calling test continues.
    struct archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const auto &[name, data] : files) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.toUtf8().constData());
        if (data.startsWith("->")) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_perm(entry, 0777);
            // The two characters of the `->` marker are cut off, so `->file.txt` becomes a link to
            // `file.txt`.
            archive_entry_set_symlink(entry, data.mid(2).constData());
            archive_write_header(a, entry);
        } else if (data == "|fifo") {
            archive_entry_set_filetype(entry, AE_IFIFO);
            archive_entry_set_perm(entry, 0644);
            archive_write_header(a, entry);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The size has to be set before the header is written, since a tar header states how
            // many bytes of data follow it.
            archive_entry_set_size(entry, data.size());
            archive_write_header(a, entry);
            archive_write_data(a, data.constData(), size_t(data.size()));
        }
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive and whatever is still buffered, so the file can be
    // listed only after this.
    archive_write_close(a);
    archive_write_free(a);
}

} // namespace

TEST(ExtractionJob, ExtractsImplicitFoldersAndAsksAboutTakenNames)
{
    TempTree tree;
    const QString archive = tree.path("docs.tar");
    makeTar(archive, { { "docs/a.txt", "aaa" }, { "docs/sub/b.txt", "bb" }, { "other.txt", "o" } });
    const auto listing = Archive::list(archive);
    ASSERT_TRUE(listing.ok());
    // `docs` is taken in the destination, so the job has to ask about it, while `other.txt` is
    // free and goes through unasked.
    tree.folder("dst/docs");

    auto job = TransferJob::extracting({ "docs", "other.txt" }, archive, listing->entries, tree.path("dst"));
    // The archive and the destination lie in the same temporary tree and count as one volume.
    EXPECT_EQ(job->volumes().size(), 1);
    Conflict asked;
    EXPECT_TRUE(job->run([&](const Conflict &conflict) {
                       asked = conflict;
                       // The answer given for the top folder holds for all below it: both files
                       // land under `docs 2`, and the `docs` that was there stays.
                       return ConflictResolution::keepBoth();
                   })
                    .ok());
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.state, State::Finished);
    // An incoming item from an archive carries a name but no location of its own. It is known to
    // be a folder although the tar has no entry for `docs`, only paths below it.
    EXPECT_TRUE(asked.incoming.url.isEmpty());
    EXPECT_EQ(asked.incoming.name, "docs");
    EXPECT_TRUE(asked.incoming.isDirectory);
    EXPECT_EQ(tree.read("dst/docs 2/a.txt"), "aaa");
    EXPECT_EQ(tree.read("dst/docs 2/sub/b.txt"), "bb");
    EXPECT_EQ(tree.read("dst/other.txt"), "o");
    // The contents add up to 3 + 2 + 1 bytes, and folders add nothing.
    EXPECT_EQ(done.bytesTotal, 6);
    EXPECT_EQ(done.bytesDone, 6);
    // Placements are kept per requested item, not per file: two here, although three files were
    // written. The source is written as the archive's path followed by the path inside it.
    ASSERT_EQ(done.placements.size(), 2);
    EXPECT_EQ(done.placements[0], ItemPlacement(archive + "/docs", tree.path("dst/docs 2")));
    EXPECT_EQ(namesIn(tree.path("dst")), QStringList({ "docs", "docs 2", "other.txt" }));
}

TEST(ExtractionJob, CancelInTheMiddleOfAnEntryLeavesNothing)
{
    TempTree tree;
    const QString archive = tree.path("big.tar");
    // 5 MiB, large enough for the data to be copied by calls that the fault handler below can see.
    makeTar(archive, { { "big.bin", randomBytes(5 << 20) } });
    const ArchiveEntries entries = Archive::list(archive)->entries;
    tree.folder("dst");
    auto job = TransferJob::extracting({ "big.bin" }, archive, entries, tree.path("dst"));
    Faults faults([&](IoFaults::Call call, const QByteArray &) {
        // The cancel comes from within the copy itself, when the entry has been started but not
        // finished. Returning 0 lets the current call go on, so the job has to notice the request
        // by itself.
        if (call == IoFaults::Call::CopyData)
            job->cancel();
        return 0;
    });
    // Cancelling is not an error: `run` succeeds and only the state tells it apart from a finished
    // job.
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    EXPECT_EQ(job->snapshot().state, State::Cancelled);
    EXPECT_TRUE(job->snapshot().placements.isEmpty());
    // The partly written file must be gone as well, whatever name it had while it was being
    // written.
    EXPECT_EQ(namesIn(tree.path("dst")), QStringList());
}

TEST(ExtractionJob, AnEntryThatLeftTheArchiveFailsTheJob)
{
    TempTree tree;
    const QString archive = tree.path("a.tar");
    makeTar(archive, { { "gone.txt", "g" }, { "kept.txt", "k" } });
    const ArchiveEntries entries = Archive::list(archive)->entries;
    makeTar(archive, { { "kept.txt", "k" } }); // rewritten after it was listed
    tree.folder("dst");
    // The stale listing still has `gone.txt`, so the job can be created and the lack shows only
    // when the archive is read again.
    auto job = TransferJob::extracting({ "gone.txt" }, archive, entries, tree.path("dst"));
    const Result<void> failed = job->run([](const Conflict &) { return ConflictResolution::stop(); });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code(), Error::NotInArchive);
    EXPECT_EQ(job->snapshot().state, State::Failed);
    // The snapshot carries the same text as the error, so a view that sees only snapshots can show
    // it.
    EXPECT_EQ(job->snapshot().failureMessage, ArchiveError::notFound("gone.txt").text());
    EXPECT_EQ(namesIn(tree.path("dst")), QStringList());
}

TEST(ExtractionJob, TheSnapshotNamesWhatTheArchiveLayerRefused)
{
    TempTree tree;
    const QString archive = tree.path("links.tar");
    // From `dst/pkg`, `../../elsewhere` climbs above `dst` and is refused. `file.txt` stays inside
    // the folder and is accepted, even though the link comes before its target in the archive.
    makeTar(archive, { { "pkg/out", "->../../elsewhere" }, { "pkg/in", "->file.txt" }, { "pkg/file.txt", "f" } });
    const auto listing = Archive::list(archive);
    ASSERT_TRUE(listing.ok());
    tree.folder("dst");
    auto job = TransferJob::extracting({ "pkg" }, archive, listing->entries, tree.path("dst"));
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.state, State::Finished);
    ASSERT_EQ(done.refused.size(), 1);
    // A refused entry is named by its path inside the archive, not by where it would have been
    // placed.
    EXPECT_EQ(done.refused.first().url, "pkg/out");
    EXPECT_EQ(done.refused.first().message, "it is a link that leads out of the folder it is copied to");
    EXPECT_EQ(tree.read("dst/pkg/file.txt"), "f");
    EXPECT_FALSE(tree.exists("dst/pkg/out"));
}

TEST(ExtractionJob, RefusedEntriesAreLeftOutWithWhyAndEveryOtherItemIsCopied)
{
    TempTree tree;
    const QString archive = tree.path("mixed.tar");
    // The refusals cover a relative link at the top, an absolute link, a pipe, and a link inside a
    // folder that also holds a good file.
    makeTar(archive, { { "a.txt", "a" },
                       { "out", "->../../elsewhere" },
                       { "abs", "->/etc/passwd" },
                       { "pkg/fifo", "|fifo" },
                       { "pkg/ok.txt", "ok" },
                       { "pkg/up", "->../../../x" },
                       { "z.txt", "z" } });
    const auto listing = Archive::list(archive);
    ASSERT_TRUE(listing.ok());
    tree.folder("dst");
    // The refused items stand first and between the others: none stops the copy.
    auto job = TransferJob::extracting({ "out", "a.txt", "abs", "pkg", "z.txt" }, archive, listing->entries,
                                       tree.path("dst"));
    // The destination starts empty, so no name is taken and no question is expected.
    const Result<void> run = job->run([](const Conflict &) { return ConflictResolution::stop(); });
    ASSERT_TRUE(run.ok()) << run.error().text().toStdString();
    const TransferJob::Snapshot done = job->snapshot();
    EXPECT_EQ(done.state, State::Finished);
    EXPECT_EQ(tree.read("dst/a.txt"), "a");
    EXPECT_EQ(tree.read("dst/z.txt"), "z");
    EXPECT_EQ(tree.read("dst/pkg/ok.txt"), "ok");
    const struct
    {
        const char *path;
        const char *why;
    } expected[] = {
        { "out", "it is a link that leads out of the folder it is copied to" },
        { "abs", "it is a link that leads out of the folder it is copied to" },
        { "pkg/fifo", "it is a device, a pipe or a socket" },
        { "pkg/up", "it is a link that leads out of the folder it is copied to" },
    };
    // The size together with the four distinct entries below pins the exact set, without depending
    // on the order in which the refusals were recorded.
    ASSERT_EQ(done.refused.size(), qsizetype(std::size(expected)));
    for (const auto &e : expected) {
        EXPECT_TRUE(done.refused.contains(ItemFailure { e.path, e.why })) << e.path;
        EXPECT_FALSE(tree.exists(QStringLiteral("dst/") + QLatin1String(e.path))) << e.path;
    }
    // Nothing hidden is left behind by the refused items.
    EXPECT_EQ(namesIn(tree.path("dst")), (QStringList { "a.txt", "pkg", "z.txt" }));
}
