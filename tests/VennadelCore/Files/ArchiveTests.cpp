/*
 * Exercises Archive's listing, extraction, scanning, adding and updating on real files, most of
 * them archives that libarchive writes on the spot in a temporary tree. makeArchive stores entries
 * as they are given, so a test can plant climbing paths, hostile links or stray bytes, then call
 * Archive and read the tree or list the archive again. Results are judged by error code and text,
 * by the lists of skipped or refused paths, and by what is left on disk, hidden leftovers
 * included. Each test builds its own tree and shares only constant tables with the others, so the
 * order of tests doesn't matter. Two parameterized suites repeat the rewriting checks for several
 * formats.
 */
#include "Files/Archive.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>

using VennadelTest::TempTree;

namespace {

// One entry for makeArchive to write. The constructor is implicit and its later arguments have
// defaults, so { "top.txt", "top level" } is a regular file and { "ln", {}, Planned::Link, "t.txt"
// } a link without data.
struct Planned
{
    enum Type { File, Folder, Link, HardLink, Fifo };
    Planned(QByteArray p, QByteArray d = {}, Type t = File, QByteArray l = {})
        : path(std::move(p))
        , data(std::move(d))
        , type(t)
        , link(std::move(l))
    {
    }
    QByteArray path;
    // Written for File entries; the other types ignore it.
    QByteArray data;
    Type type;
    // Target text for Link and HardLink, stored unchecked so that it may point outside the
    // extraction folder.
    QByteArray link;
};

// TarGz is a gzipped pax tar and Ustar a plain tar without pax extensions, which limits how long a
// name it can hold.
enum class Format { Zip, TarGz, Ustar, SevenZip, Cpio, EncryptedZip };

// Writes an archive with exactly the given raw entries (paths are not cleaned).
void makeArchive(const QString &path, Format format, const std::vector<Planned> &entries)
{
    // The function returns void because the ASSERT macros leave it with a plain return. Such a
    // failure ends this helper, not the test that called it.
    struct archive *a = archive_write_new();
    switch (format) {
    case Format::Zip:
        archive_write_set_format_zip(a);
        break;
    case Format::EncryptedZip:
        archive_write_set_format_zip(a);
        // The option is addressed to the zip writer, so the zip format has to be chosen first.
        ASSERT_EQ(archive_write_set_options(a, "zip:encryption=zipcrypt"), ARCHIVE_OK);
        archive_write_set_passphrase(a, "secret");
        break;
    case Format::TarGz:
        // Restricted pax writes extended headers just for entries that a plain ustar header can't
        // describe, such as those with very long names.
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
        break;
    case Format::Ustar:
        archive_write_set_format_ustar(a);
        break;
    case Format::SevenZip:
        archive_write_set_format_7zip(a);
        break;
    case Format::Cpio:
        archive_write_set_format_cpio_newc(a);
        break;
    }
    // Format, filter and options must be settled before the file is opened, as libarchive starts
    // the output here.
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const Planned &planned : entries) {
        // The test below decodes and encodes the path again. Bytes that aren't UTF-8 decode to
        // U+FFFD and come back different, so "caf\xE9" takes the raw setter. The bytes EF BF BD
        // are U+FFFD itself, survive the round trip and take the UTF-8 setter.
        struct archive_entry *e = archive_entry_new();
        // A path that is not UTF-8 is stored as its bytes.
        if (QString::fromUtf8(planned.path).toUtf8() == planned.path)
            archive_entry_set_pathname_utf8(e, planned.path.constData());
        else
            archive_entry_set_pathname(e, planned.path.constData());
        // A fixed time lets the listing and extraction tests compare modification times exactly.
        archive_entry_set_mtime(e, 1600000000, 0);
        switch (planned.type) {
        case Planned::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            // The size has to be known before the header is written, since tar and cpio store it
            // ahead of the data.
            archive_entry_set_size(e, planned.data.size());
            break;
        case Planned::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case Planned::Link:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_perm(e, 0777);
            archive_entry_set_symlink_utf8(e, planned.link.constData());
            break;
        // A hard link is a regular entry that names an earlier path. Its size is 0 because no data
        // follows it.
        case Planned::HardLink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink_utf8(e, planned.link.constData());
            archive_entry_set_size(e, 0);
            break;
        case Planned::Fifo:
            archive_entry_set_filetype(e, AE_IFIFO);
            archive_entry_set_perm(e, 0644);
            break;
        }
        archive_write_header(a, e);
        // An empty file is complete with its header alone.
        if (planned.type == Planned::File && !planned.data.isEmpty())
            archive_write_data(a, planned.data.constData(), size_t(planned.data.size()));
        archive_entry_free(e);
    }
    // Closing writes what the format keeps at the end, such as the central directory of a zip, so
    // the archive can't be read before this.
    archive_write_close(a);
    archive_write_free(a);
}

// A file that can't be opened gives the same empty result as an empty file, so tests that care
// about the difference also ask whether the path exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Folders get a trailing slash, so one comparison of string lists checks the order, the paths and
// which entries are folders.
QStringList paths(const ArchiveEntries &entries)
{
    QStringList out;
    for (const ArchiveEntry &e : entries)
        out << e.path + (e.isDirectory ? "/" : "");
    return out;
}

// The folder "docs/" has an entry of its own, while "docs/deep" and "ok" are only implied by the
// files below them. The two files under "docs" hold 5 bytes each, which is the 10 that the
// extraction test counts.
const std::vector<Planned> sampleEntries {
    { "docs/", {}, Planned::Folder }, { "docs/readme.txt", "hello" }, { "docs/deep/notes.md", "notes" },
    { "top.txt", "top level" },       { "ok/é-ü.txt", "unicode" },
};

} // namespace

TEST(Archive, NamesDecideWhatIsAnArchiveAndWhatCanBeUpdated)
{
    // None of these files exists, so the answer has to come from the name. Case doesn't matter,
    // and a double ending such as .tar.gz counts as a whole: "a.gz" is one compressed file, not an
    // archive, and "zip" has no ending at all.
    for (const char *name : { "a.zip", "B.ZIP", "x.tar.gz", "x.TGZ", "y.7z", "z.rar", "i.iso", "c.tar.Z", "d.cpio" })
        EXPECT_TRUE(Archive::isArchive(name)) << name;
    for (const char *name : { "a.gz", "zip", "notes.txt", "x.tar.zst" })
        EXPECT_FALSE(Archive::isArchive(name)) << name;
    EXPECT_TRUE(Archive::canUpdate("a.zip"));
    EXPECT_TRUE(Archive::canUpdate("a.tar.bz2"));
    // All of these but "a.txt" are kinds that can be read at most: being listable doesn't make an
    // archive writable.
    for (const char *name : { "a.rar", "a.cbr", "a.iso", "a.xar", "a.txt" })
        EXPECT_FALSE(Archive::canUpdate(name)) << name;
}

TEST(Archive, ListAddsImpliedFoldersAndCleansPaths)
{
    TempTree tree;
    const QString zip = tree.path("a.zip");
    // The file comes before the entry of its own folder, and its path needs cleaning. "docs/" must
    // still show up once, ahead of "docs/readme.txt", and the later entry for it must not add a
    // second row.
    makeArchive(zip, Format::Zip,
                { { "./docs//readme.txt", "hello" },
                  { "/abs/file", "x" },
                  { "../evil.txt", "x" },
                  { "docs/", {}, Planned::Folder },
                  { "ok/é-ü.txt", "unicode" } });
    const auto listing = Archive::list(zip);
    ASSERT_TRUE(listing.ok()) << listing.error().text().toStdString();
    const ArchiveEntries *entries = &listing->entries;
    EXPECT_EQ(paths(*entries), (QStringList { "docs/", "docs/readme.txt", "abs/", "abs/file", "ok/", "ok/é-ü.txt" }));
    // A path that climbs out is left out of the entries and reported as it was written in the
    // archive, whereas "/abs/file" merely loses its leading slash.
    EXPECT_EQ(listing->skipped, QStringList { "../evil.txt" });
    EXPECT_EQ(entries->at(1).size, 5);
    EXPECT_EQ(entries->at(1).name(), "readme.txt");
    ASSERT_TRUE(entries->at(1).modified.has_value());
    EXPECT_EQ(entries->at(1).modified->toSecsSinceEpoch(), 1600000000);
    // Children are the direct ones: the empty path stands for the top of the archive, and files
    // further down are not included.
    EXPECT_EQ(paths(Archive::children("", *entries)), (QStringList { "docs/", "abs/", "ok/" }));
    EXPECT_EQ(paths(Archive::children("docs", *entries)), (QStringList { "docs/readme.txt" }));
    EXPECT_EQ(Archive::size("docs", *entries), 5);
    // "do" is a prefix of "docs" as text but not as a path, so it must match nothing. A plain
    // startsWith would give 5 here.
    EXPECT_EQ(Archive::size("do", *entries), 0);
}

TEST(Archive, ACancelledListingGivesNothingAndStopsReading)
{
    TempTree tree;
    const QString tgz = tree.path("many.tar.gz");
    std::vector<Planned> entries;
    for (int i = 0; i < 50; ++i)
        entries.emplace_back(QByteArray("f") + QByteArray::number(i), "x");
    makeArchive(tgz, Format::TarGz, entries);
    std::stop_source stop;
    // The stop is requested before the call, so the result doesn't depend on timing.
    stop.request_stop();
    const auto stopped = Archive::list(tgz, stop.get_token());
    ASSERT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.error().isCancelled());
    // The same archive with a token that nobody stops gives its 50 files, which shows that the
    // failure above came from the token and not from the archive.
    EXPECT_EQ(Archive::list(tgz, std::stop_source().get_token())->entries.size(), 50);
}

TEST(Archive, UnreadableAndEncryptedArchivesGiveClearErrors)
{
    TempTree tree;
    // The name says zip but the content is no archive at all, so this passes the check by name and
    // has to fail on reading.
    const QString junk = tree.file("junk.zip", QByteArray(4096, 'j'));
    const auto damaged = Archive::list(junk);
    ASSERT_FALSE(damaged.ok());
    EXPECT_EQ(damaged.error().code(), Error::Unreadable);
    EXPECT_TRUE(damaged.error().text().startsWith("“junk.zip” can't be read: "))
        << damaged.error().text().toStdString();

    // An archive that cannot be opened is one that cannot be read, with the system's reason.
    const auto gone = Archive::list(tree.path("gone.zip"));
    ASSERT_FALSE(gone.ok());
    // For failures of the system the code is the errno value itself; other failures use the named
    // codes of Error.
    EXPECT_EQ(gone.error().code(), ENOENT);
    EXPECT_EQ(gone.error().text(), "“gone.zip” can't be read: " + QString::fromLocal8Bit(std::strerror(ENOENT)));

    const QString locked = tree.path("locked.zip");
    makeArchive(locked, Format::EncryptedZip, { { "secret.txt", "top secret" } });
    // The file is refused as encrypted already on listing, with the same code that extraction
    // gives below.
    const auto encrypted = Archive::list(locked);
    ASSERT_FALSE(encrypted.ok());
    EXPECT_EQ(encrypted.error(), ArchiveError::encrypted("locked.zip"));
    EXPECT_EQ(encrypted.error().code(), Error::Encrypted);
    EXPECT_EQ(encrypted.error().text(), "“locked.zip” is protected by a password, which Vennadel doesn't support yet.");
    const auto extracted = Archive::extract("secret.txt", locked, tree.path("out.txt"));
    ASSERT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.error().code(), Error::Encrypted);
    // An empty file at the destination is tolerated; what must not happen is that any content ends
    // up there.
    EXPECT_FALSE(tree.exists("out.txt") && !readAll(tree.path("out.txt")).isEmpty());
}

TEST(Archive, APipeNamedLikeAnArchiveIsRefusedWithoutWaiting)
{
    TempTree tree;
    const QString pipe = tree.path("pipe.zip");
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a careless
    // open would hang the whole test run.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Each call runs on its own thread; one stuck in opening the pipe is released by a writer and then fails.
    auto finishes = [&](const std::function<std::optional<Error>()> &call, const char *what) {
        // The async policy forces a thread of its own. With the default policy the call could be
        // deferred, and wait_for would return at once without running it.
        auto done = std::async(std::launch::async, call);
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // With O_NONBLOCK this open fails instead of waiting when no reader is there, so the
            // rescue can't hang as well. If a reader is waiting, the open releases it and the
            // close gives it an end of file.
            const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            // The call holds references to locals of the test, so its thread has to end before the
            // test may go on.
            done.wait();
            ADD_FAILURE() << what << " waited for a writer of the pipe";
            return;
        }
        const std::optional<Error> error = done.get();
        ASSERT_TRUE(error.has_value()) << what;
        EXPECT_EQ(error->code(), Error::Unreadable) << what;
        EXPECT_EQ(error->path(), "pipe.zip") << what;
    };
    // The three calls return different result types; this generic lambda reduces each to its
    // error, or to nothing on success, so that one helper can check them.
    const auto failure = [](const auto &result) { return result ? std::nullopt : std::optional(result.error()); };
    finishes([&] { return failure(Archive::list(pipe)); }, "list");
    finishes([&] { return failure(Archive::extract("", pipe, tree.path("out"))); }, "extract");
    // The empty arguments will do, because the pipe must be refused before there is an entry to
    // pass on.
    finishes([&] { return failure(Archive::scanFiles(pipe, {}, {}, {})); }, "scanFiles");

    // A folder with an archive's name is turned down too, but with the system's own reason,
    // EISDIR, rather than the general code used for the pipe.
    const auto folder = Archive::list(tree.folder("folder.zip"));
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), ArchiveError::unreadable("folder.zip", EISDIR));
    EXPECT_EQ(folder.error().text(), "“folder.zip” can't be read: " + QString::fromLocal8Bit(std::strerror(EISDIR)));
}

TEST(Archive, ExtractsAFileOrAFolderAtTheDestination)
{
    TempTree tree;
    const QString tgz = tree.path("a.tar.gz");
    makeArchive(tgz, Format::TarGz, sampleEntries);
    qint64 bytes = 0;
    // The content of "docs" lands directly in "out", without a "docs" level in between. The
    // callback is given the size of each piece rather than a running total, hence the sum.
    const auto docs = Archive::extract("docs", tgz, tree.path("out"), [&](qint64 n) { bytes += n; });
    ASSERT_TRUE(docs.ok()) << docs.error().text().toStdString();
    EXPECT_EQ(tree.read("out/readme.txt"), "hello");
    EXPECT_EQ(tree.read("out/deep/notes.md"), "notes");
    // 5 bytes of "hello" and 5 of "notes"; files outside "docs" must not be counted.
    EXPECT_EQ(bytes, 10);
    EXPECT_EQ(QFileInfo(tree.path("out/readme.txt")).lastModified().toSecsSinceEpoch(), 1600000000);

    // For a single file the destination is the path of the file itself, not a folder to put it in.
    ASSERT_TRUE(Archive::extract("ok/é-ü.txt", tgz, tree.path("single.txt")).ok());
    EXPECT_EQ(tree.read("single.txt"), "unicode");

    // The empty path means the whole archive.
    ASSERT_TRUE(Archive::extract("", tgz, tree.path("all")).ok());
    EXPECT_EQ(tree.read("all/top.txt"), "top level");

    const auto gone = Archive::extract("gone.txt", tgz, tree.path("x"));
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error(), ArchiveError::notFound("gone.txt"));
    EXPECT_EQ(gone.error().code(), Error::NotInArchive);
    EXPECT_EQ(gone.error().text(), "“gone.txt” isn't in the archive any more.");
}

TEST(Archive, StoppingRemovesThePartlyWrittenFile)
{
    TempTree tree;
    const QString zip = tree.path("big.zip");
    // At 1 MiB per chunk this takes four chunks, the last of 5 bytes, so a stop during the second
    // leaves work that must not be done.
    makeArchive(zip, Format::Zip, { { "big.bin", QByteArray(3 * 1024 * 1024 + 5, 'b') } });
    std::vector<qint64> chunks;
    std::stop_source stop;
    int paused = 0;
    const auto stopped = Archive::extract(
        "big.bin", zip, tree.path("big.bin"),
        [&](qint64 n) {
            chunks.push_back(n);
            // The request is made from within the callback, on the path of the extraction itself,
            // so it falls after exactly two chunks on every run.
            if (chunks.size() == 2)
                stop.request_stop();
        },
        stop.get_token(), [&] { ++paused; });
    ASSERT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.error().isCancelled());
    EXPECT_EQ(paused, 3); // before the first chunk and after each
    // The destination didn't exist before, so nothing may remain there, neither the full name nor
    // a part of the data.
    EXPECT_FALSE(tree.exists("big.bin"));
    EXPECT_EQ(chunks, (std::vector<qint64> { 1024 * 1024, 1024 * 1024 }));
}

TEST(Archive, AStoppedExtractionWritesNoLaterEntry)
{
    TempTree tree;
    const QString tgz = tree.path("three.tar.gz");
    // Each file fits into one piece, so the stop requested on the first piece falls between
    // entries rather than inside one.
    makeArchive(tgz, Format::TarGz, { { "one.bin", "1" }, { "two.bin", "2" }, { "three.bin", "3" } });
    std::stop_source stop;
    const auto stopped = Archive::extract(
        "", tgz, tree.path("out"), [&](qint64) { stop.request_stop(); }, stop.get_token());
    ASSERT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.error().isCancelled());
    EXPECT_FALSE(tree.exists("out/two.bin"));
    EXPECT_FALSE(tree.exists("out/three.bin"));
}

// Used to show that no temporary file with a leading dot is left behind. System entries are
// included so that pipes and dangling links would be seen too. A folder that doesn't exist gives
// an empty list, so callers also check for the files they expect.
QStringList hiddenNames(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression("^\\."));
}

TEST(Archive, NamesAtTheLengthLimitAreExtracted)
{
    TempTree tree;
    const QString tgz = tree.path("long.tar.gz");
    // 255 bytes is the usual limit for one file name on Linux file systems. A temporary name
    // formed by adding anything to such a name would be too long to create.
    const QByteArray plain(255, 'n');
    // The last character takes two bytes, so shortening the name by one byte would cut it in half.
    const QByteArray accented = QByteArray(253, 'a') + "\xC3\xA9"; // 255 bytes ending in "é"
    // 254 + 1 bytes, ending in a byte that isn't UTF-8, so the limit is met in bytes rather than
    // in characters.
    const QByteArray stray = QByteArray(254, 'b') + "\xE9";
    makeArchive(tgz, Format::TarGz, { { plain, "plain" }, { accented, "accented" }, { stray, "stray" } });
    const auto extracted = Archive::extract("", tgz, tree.path("out"));
    ASSERT_TRUE(extracted.ok()) << extracted.error().text().toStdString();
    EXPECT_EQ(tree.read("out/" + NativePath::decode(plain)), "plain");
    EXPECT_EQ(tree.read("out/" + NativePath::decode(accented)), "accented");
    EXPECT_EQ(tree.read("out/" + NativePath::decode(stray)), "stray");
    EXPECT_EQ(hiddenNames(tree.path("out")), QStringList());
}

TEST(Archive, ExtractingOverAFileLeavesItsOtherHardLinksAlone)
{
    TempTree tree;
    const QString tgz = tree.path("a.tar.gz");
    makeArchive(tgz, Format::TarGz, sampleEntries);
    // The file being replaced has a second name outside what is extracted; that name must keep the old content.
    const struct
    {
        const char *entry;
        const char *destination;
        // The existing file that the extraction is to replace. It has to be where the entry lands:
        // "docs" to "docs-out" puts docs/deep/notes.md at docs-out/deep/notes.md.
        const char *replaced;
        // The folder of the replaced file, searched afterwards for hidden leftovers.
        const char *folder;
    } cases[] = {
        { "", "all", "all/top.txt", "all" },
        { "docs", "docs-out", "docs-out/deep/notes.md", "docs-out/deep" },
        { "top.txt", "single.txt", "single.txt", "" },
    };
    for (const auto &c : cases) {
        const QString outside = tree.file(QString("outside/%1").arg(c.destination), "old content");
        // link() doesn't create folders, so the parent of the second name has to be there first.
        tree.folder(QFileInfo(c.replaced).path());
        // Both names now refer to one inode. Truncating and rewriting the file in place would
        // change the content under both, so the replacement has to be a new file that takes over
        // the name.
        ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(tree.path(c.replaced)).constData()),
                  0);
        const auto extracted = Archive::extract(c.entry, tgz, tree.path(c.destination));
        ASSERT_TRUE(extracted.ok()) << c.entry << ": " << extracted.error().text().toStdString();
        EXPECT_EQ(tree.read(QString("outside/%1").arg(c.destination)), "old content") << c.entry;
        // Without this check an extraction that skipped the existing file would pass as well.
        EXPECT_NE(tree.read(c.replaced), "old content") << c.entry;
        EXPECT_EQ(hiddenNames(tree.path(c.folder)), QStringList()) << c.entry;
    }
    EXPECT_EQ(tree.read("all/top.txt"), "top level");
    EXPECT_EQ(tree.read("docs-out/deep/notes.md"), "notes");
    EXPECT_EQ(tree.read("single.txt"), "top level");
}

TEST(Archive, AFailedOrStoppedExtractionLeavesTheOldFileByteForByte)
{
    TempTree tree;
    // A tar whose one file's data is cut short: its header and first chunk read, then its data fails.
    const QByteArray data(3 * 1024 * 1024 / 2, 'n');
    // The tar is not compressed, so cutting the file at a byte offset cuts the entry's data at a
    // known place.
    const QString whole = tree.path("whole.tar");
    {
        struct archive *a = archive_write_new();
        archive_write_set_format_pax_restricted(a);
        ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(whole).constData()), ARCHIVE_OK);
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, "data.bin");
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The header promises the full 1.5 MiB, so the missing rest shows up as an error and not
        // as a shorter file.
        archive_entry_set_size(e, data.size());
        archive_write_header(a, e);
        archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(e);
        archive_write_close(a);
        archive_write_free(a);
    }
    // 1.25 MiB of the tar remain: enough for the header and a first chunk of 1 MiB, but not for
    // the remaining half MiB of data.
    const QString damaged = tree.file("damaged.tar", readAll(whole).left(5 * 1024 * 1024 / 4));
    // The length is given because the text contains a zero byte, at which a plain conversion would
    // stop. Repeated, it makes 10,000 bytes, less than the first chunk, so writing in place would
    // wipe out all of it.
    const QByteArray old = QByteArray("old\0bytes\n", 10).repeated(1000);

    const struct
    {
        const char *name;
        QString archive;
        bool stops;
        int code;
    } cases[] = {
        { "damaged", damaged, false, Error::Unreadable },
        { "stopped", whole, true, Error::Cancelled },
    };
    for (const auto &c : cases) {
        for (const bool single : { true, false }) {
            // Each combination of case and mode has its own folder, so no run can be helped or
            // spoiled by what another left.
            const QString folder = QString("%1-%2").arg(c.name, single ? "single" : "all");
            const QString existing = tree.file(folder + "/data.bin", old);
            // A single entry is extracted onto the file itself; the whole archive goes to the
            // folder, where its data.bin meets the old one.
            const QString destination = single ? existing : tree.path(folder);
            std::stop_source stop;
            qint64 written = 0;
            const auto extracted = Archive::extract(
                single ? "data.bin" : "", c.archive, destination,
                [&](qint64 n) {
                    written += n;
                    // Stops after the first chunk, so this case ends at the same 1 MiB as the
                    // damaged one.
                    if (c.stops)
                        stop.request_stop();
                },
                stop.get_token());
            ASSERT_FALSE(extracted.ok()) << folder.toStdString();
            EXPECT_EQ(extracted.error().code(), c.code)
                << folder.toStdString() << ": " << extracted.error().text().toStdString();
            EXPECT_EQ(written, 1024 * 1024) << folder.toStdString(); // a part was written before it ended
            // Compared inside EXPECT_TRUE, so a failure doesn't print thousands of bytes.
            EXPECT_TRUE(readAll(existing) == old) << folder.toStdString(); // the old bytes, every one
            EXPECT_EQ(hiddenNames(tree.path(folder)), QStringList()) << folder.toStdString();
        }
    }
}

TEST(Archive, ACraftedArchiveWritesNothingOutsideTheTarget)
{
    TempTree tree;
    // Stands beside "target", so "../victim" leads to it from there. It begins empty, and a single
    // file in it would mean that something got out.
    tree.folder("victim");
    const QString victim = tree.path("victim");
    const QString tarball = tree.path("crafted.tar.gz");
    // The entries try different ways out. "a/../../escape2.txt" goes down one level and up two.
    // "out" is an absolute link and "up" a relative one, each followed by a file to be written
    // through it. "inner" hides its climb behind a leading "sub/". The link "fine" and the files
    // "abs.txt" and "ok.txt" must still come through.
    makeArchive(tarball, Format::TarGz,
                {
                    { "../escape.txt", "dotdot" },
                    { "a/../../escape2.txt", "dotdot" },
                    { "/abs.txt", "absolute made relative" },
                    { "out", {}, Planned::Link, victim.toUtf8() },
                    { "out/planted.txt", "through the link" },
                    { "up", {}, Planned::Link, "../victim" },
                    { "up/planted2.txt", "through the link" },
                    { "inner", {}, Planned::Link, "sub/../../victim" },
                    { "fine", {}, Planned::Link, "abs.txt" },
                    { "pipe", {}, Planned::Fifo },
                    { "hard", {}, Planned::HardLink, "../victim/x" },
                    { "ok.txt", "fine" },
                });
    const auto extracted = Archive::extract("", tarball, tree.path("target"));
    // Refused entries don't make the extraction fail. They are returned as its result, and the
    // entries around them are still written.
    ASSERT_TRUE(extracted.ok()) << extracted.error().text().toStdString();
    const QStringList refused = extracted->paths();
    EXPECT_TRUE(QDir(victim).isEmpty());
    EXPECT_FALSE(tree.exists("escape.txt"));
    EXPECT_FALSE(tree.exists("escape2.txt"));
    EXPECT_EQ(tree.read("target/abs.txt"), "absolute made relative");
    EXPECT_EQ(tree.read("target/ok.txt"), "fine");
    // symLinkTarget gives an absolute path, so the stored text "abs.txt" is compared as its full
    // path inside the target.
    EXPECT_EQ(QFileInfo(tree.path("target/fine")).symLinkTarget(), tree.path("target/abs.txt"));
    // The refused link is not made, so the file below it lands in a real folder inside the target.
    EXPECT_FALSE(QFileInfo(tree.path("target/out")).isSymLink());
    EXPECT_EQ(tree.read("target/out/planted.txt"), "through the link");
    EXPECT_FALSE(QFileInfo::exists(tree.path("target/pipe")));
    // Refused entries are reported by the path the archive gives, so "a/../../escape2.txt" appears
    // uncleaned.
    for (const char *path : { "../escape.txt", "a/../../escape2.txt", "out", "up", "inner", "pipe", "hard" })
        EXPECT_TRUE(refused.contains(path)) << path << " in " << refused.join(", ").toStdString();
}

TEST(Archive, ExtractedFilesKeepTheirPermissionsWithoutSetIdBits)
{
    TempTree tree;
    const QString tarball = tree.path("modes.tar");
    // Written by hand because makeArchive gives each regular file the mode 0644.
    struct archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(tarball).constData()), ARCHIVE_OK);
    // 06755 is 0755 plus the set-user-ID and set-group-ID bits, which must not survive. 0750 shows
    // that ordinary modes are kept and not replaced by a default.
    for (const auto &[name, mode] : { std::pair { "tool", 06755 }, std::pair { "script", 0750 } }) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name);
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, mode_t(mode));
        archive_entry_set_size(e, 1);
        archive_write_header(a, e);
        archive_write_data(a, "x", 1);
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);

    ASSERT_TRUE(Archive::extract("", tarball, tree.path("out")).ok());
    // umask can be read only by setting it, so it is set to 0 and put back at once. Files created
    // in between would get the wrong mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(tree.path("out/tool")).constData(), &info), 0);
    // The mask 07777 keeps the set-ID bits in the comparison. With a umask of 022 "tool" ends up
    // as 0755; with 027 it would be 0750.
    EXPECT_EQ(info.st_mode & 07777, 0755u & ~mask);
    ASSERT_EQ(::stat(QFile::encodeName(tree.path("out/script")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u & ~mask);
}

TEST(Archive, AFileEntryIsNeverWrittenThroughAnEarlierLinkEntry)
{
    TempTree tree;
    tree.file("secret.txt", "original");
    const QString tarball = tree.path("swap.tar.gz");
    // The link stays inside by its text, but a later file of the same name must not write through it.
    makeArchive(tarball, Format::TarGz,
                { { "t.txt", "inside" }, { "ln", {}, Planned::Link, "t.txt" }, { "ln", "replaced" } });
    const auto extracted = Archive::extract("", tarball, tree.path("target"));
    ASSERT_TRUE(extracted.ok());
    // Had the second "ln" been opened through the link, t.txt would now contain "replaced".
    EXPECT_EQ(tree.read("target/t.txt"), "inside");
    EXPECT_EQ(extracted->paths(), QStringList { "ln" });
}

// The parameter pairs the format to write with a file name of the matching ending.
class ArchiveRewrite : public ::testing::TestWithParam<std::pair<Format, const char *>>
{
};

TEST_P(ArchiveRewrite, UpdateAndAddKeepFormatAndEveryOtherEntry)
{
    TempTree tree;
    const QString archive = tree.path(GetParam().second);
    makeArchive(archive, GetParam().first, sampleEntries);
    ::chmod(QFile::encodeName(archive).constData(), 0600);
    const QByteArray before = readAll(archive);
    const QString edited = tree.file("edited.txt", "changed text");

    const auto updated = Archive::update(archive, "docs/readme.txt", edited);
    ASSERT_TRUE(updated.ok()) << updated.error().text().toStdString();
    // Shows that the archive really was rewritten, so that the checks below don't pass on the old
    // file.
    EXPECT_NE(readAll(archive), before);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    // The archive was narrowed to 0600 above. A rewrite that goes through a new file gets the
    // default mode, such as 0644, unless it carries the old one over.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(Archive::extract("docs/readme.txt", archive, tree.path("check.txt")).ok());
    EXPECT_EQ(tree.read("check.txt"), "changed text");

    tree.file("add/new.txt", "new");
    tree.file("add/folder/inner.txt", "inner");
    // The arguments are the sources on disk, the folder inside the archive, the archive, and new
    // names for some of the sources. The folder "add/folder" goes in as "docs/deep", a name that
    // the archive already uses, while new.txt keeps its own.
    const auto added = Archive::add({ tree.path("add/new.txt"), tree.path("add/folder") }, "docs", archive,
                                    { { tree.path("add/folder"), "deep" } });
    ASSERT_TRUE(added.ok()) << added.error().text().toStdString();
    const auto listing = Archive::list(archive);
    ASSERT_TRUE(listing.ok());
    const QStringList listed = paths(listing->entries);
    EXPECT_TRUE(listed.contains("docs/new.txt"));
    EXPECT_TRUE(listed.contains("docs/deep/inner.txt"));
    EXPECT_FALSE(listed.contains("docs/deep/notes.md")); // replaced by the added folder
    EXPECT_TRUE(listed.contains("ok/é-ü.txt"));
    EXPECT_TRUE(listed.contains("top.txt"));
    // Reads data back as well, since a listing alone wouldn't show that the content of untouched
    // entries was copied intact.
    ASSERT_TRUE(Archive::extract("top.txt", archive, tree.path("top.txt")).ok());
    EXPECT_EQ(tree.read("top.txt"), "top level");
    // No temporary sibling is left behind.
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")).size(), 0);
}

// Each pair runs the test once; plain ustar has a test of its own further down.
INSTANTIATE_TEST_SUITE_P(Formats, ArchiveRewrite,
                         ::testing::Values(std::pair { Format::Zip, "a.zip" }, std::pair { Format::TarGz, "a.tar.gz" },
                                           std::pair { Format::SevenZip, "a.7z" },
                                           std::pair { Format::Cpio, "a.cpio" }));

TEST(Archive, AFailedUpdateLeavesTheArchiveByteForByte)
{
    TempTree tree;
    const QString zip = tree.path("a.zip");
    makeArchive(zip, Format::Zip, sampleEntries);
    // One snapshot serves for the three failing calls below: it is compared after the last of
    // them, so none may have changed a byte.
    const QByteArray before = readAll(zip);
    const auto missingEntry = Archive::update(zip, "missing.txt", tree.file("x.txt", "x"));
    ASSERT_FALSE(missingEntry.ok());
    EXPECT_EQ(missingEntry.error(), ArchiveError::notFound("missing.txt"));
    // A replacement or an added file that cannot be read is a read failure, not a write failure.
    const Error missing = ArchiveError::unreadable("no-such-file", ENOENT);
    // The entry exists and only the replacement is missing, so the error has to name the file on
    // disk, not the entry.
    const auto unreadable = Archive::update(zip, "top.txt", tree.path("no-such-file"));
    ASSERT_FALSE(unreadable.ok());
    EXPECT_EQ(unreadable.error(), missing);
    EXPECT_EQ(unreadable.error().text(),
              "“no-such-file” can't be read: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    const auto unreadableAddition = Archive::add({ tree.path("no-such-file") }, "", zip);
    ASSERT_FALSE(unreadableAddition.ok());
    EXPECT_EQ(unreadableAddition.error(), missing);
    EXPECT_EQ(readAll(zip), before);

    // The content is a valid zip and x.txt was created above, so the name ending in .rar is what
    // gets the update refused.
    const QString rar = tree.file("a.rar", before);
    const auto notWritable = Archive::update(rar, "top.txt", tree.path("x.txt"));
    ASSERT_FALSE(notWritable.ok());
    EXPECT_EQ(notWritable.error().code(), Error::NotUpdatable);
    EXPECT_TRUE(notWritable.error().text().endsWith("only zip, 7z, tar and cpio."));
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")).size(), 0);
}

TEST(Archive, ScanFilesHandsOverTheDataOfWantedFiles)
{
    TempTree tree;
    const QString zip = tree.path("a.zip");
    makeArchive(zip, Format::Zip, sampleEntries);
    // QMap sorts its keys, so the comparison below doesn't depend on the order in which the
    // archive stores its files.
    QMap<QString, QByteArray> seen;
    ASSERT_TRUE(Archive::scanFiles(
                    zip, [](const ArchiveEntry &e) { return e.path.startsWith("docs"); }, {},
                    [&](const ArchiveEntry &e, const QByteArray &piece) {
                        // Appends, because the data of one file may arrive in several pieces.
                        seen[e.path] += piece;
                        return true;
                    })
                    .ok());
    // The filter also accepts the folder entry "docs", yet it has no key here: folders hand over
    // no data.
    EXPECT_EQ(seen.keys(), (QStringList { "docs/deep/notes.md", "docs/readme.txt" }));
    EXPECT_EQ(seen.value("docs/readme.txt"), "hello");
}

TEST(Archive, AHardLinkToALinkIsMadeOnlyWhereItsTextStaysInside)
{
    TempTree tree;
    const QString tarball = tree.path("relink.tar.gz");
    // "a/b/up" leads to "t.txt" from two folders down; the same text from the root or one folder down leads out.
    makeArchive(tarball, Format::TarGz,
                { { "t.txt", "inside" },
                  { "a/b/up", {}, Planned::Link, "../../t.txt" },
                  { "top", {}, Planned::HardLink, "a/b/up" },
                  { "a/mid", {}, Planned::HardLink, "a/b/up" },
                  { "a/b/same", {}, Planned::HardLink, "a/b/up" },
                  { "c/d/e/deeper", {}, Planned::HardLink, "a/b/up" } });
    // A hard link to a symbolic link becomes a link with the same text, read from its own folder.
    // From all/a/b, "../../t.txt" is all/t.txt. From all/a it is t.txt beside "all", and from
    // "all" itself it lies higher still, so those two are refused. From all/c/d/e it is
    // all/c/t.txt, which is inside, though no entry supplies that file.
    const auto extracted = Archive::extract("", tarball, tree.path("all"));
    ASSERT_TRUE(extracted.ok()) << extracted.error().text().toStdString();
    const struct
    {
        const char *path;
        bool made;
    } cases[] = {
        { "a/b/up", true }, { "top", false }, { "a/mid", false }, { "a/b/same", true }, { "c/d/e/deeper", true },
    };
    for (const auto &c : cases) {
        const QString path = tree.path(QString("all/") + c.path);
        EXPECT_EQ(tree.exists(QString("all/") + c.path), c.made) << c.path;
        // What is made and what is reported have to complement each other: a path is either on
        // disk or among the refused ones.
        EXPECT_EQ(extracted->contains(c.path), !c.made) << c.path << " in " << extracted->paths().join(", ").toStdString();
        if (c.made) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), QDir::cleanPath(QFileInfo(path).absolutePath() + "/../../t.txt"))
                << c.path;
        }
    }
    // Reading through the new link reaches all/t.txt, so it leads to the right file and doesn't
    // merely exist.
    EXPECT_EQ(tree.read("all/a/b/same"), "inside");
}

TEST(Archive, EachPathIsListedOnceAndNeverAsAFolderAndALink)
{
    TempTree tree;
    const QString tarball = tree.path("shadows.tar.gz");
    // Three conflicts in one archive: a file below a path that is already a link, a link at a path
    // already implied to be a folder, and two files with the same path.
    makeArchive(tarball, Format::TarGz,
                { { "t", "target" },
                  { "a", {}, Planned::Link, "t" },
                  { "a/b", "below the link" },
                  { "d/x", "in a folder" },
                  { "d", {}, Planned::Link, "t" },
                  { "f", "1" },
                  { "f", "22" } });
    const auto listing = Archive::list(tarball);
    ASSERT_TRUE(listing.ok()) << listing.error().text().toStdString();
    // For "a" and "d" the first use of the path decides what it is. "f" keeps the place of its
    // first entry.
    EXPECT_EQ(paths(listing->entries), (QStringList { "t", "a", "d/", "d/x", "f" }));
    EXPECT_TRUE(listing->entries.at(1).isSymbolicLink);
    EXPECT_EQ(listing->entries.at(4).size, 2); // the later entry of a path
    // Entries that contradict an earlier one are reported here, while the repeated "f" is not: it
    // replaces the first one instead.
    EXPECT_EQ(listing->skipped, (QStringList { "a/b", "d" }));
}

TEST(Archive, AddingALongNameToAUstarArchiveWritesItAsPax)
{
    TempTree tree;
    const QString tarball = tree.path("old.tar");
    makeArchive(tarball, Format::Ustar, sampleEntries);
    // 154 characters without a slash. Ustar can divide a path between its name and prefix fields
    // only at a slash, and the name field holds 100 bytes, so this can't be written as ustar.
    const QString longName = QString(150, 'n') + ".txt";
    const auto added =
        Archive::add({ tree.file("long.txt", "long") }, "docs", tarball, { { tree.path("long.txt"), longName } });
    ASSERT_TRUE(added.ok()) << added.error().text().toStdString();
    const auto listing = Archive::list(tarball);
    ASSERT_TRUE(listing.ok());
    EXPECT_TRUE(paths(listing->entries).contains("docs/" + longName));
    EXPECT_TRUE(paths(listing->entries).contains("ok/é-ü.txt"));
    // Extracting by the full name shows that it was stored whole and not cut to fit.
    ASSERT_TRUE(Archive::extract("docs/" + longName, tarball, tree.path("back.txt")).ok());
    EXPECT_EQ(tree.read("back.txt"), "long");
}

// Names that are not UTF-8 keep their bytes in and out of archives; two that differ only in such a byte stay two,
// and neither is confused with the real name "caf\uFFFD".
TEST(Archive, NamesThatAreNotUtf8KeepTheirBytes)
{
    // The third name holds the character that a lossy decoding would put in place of the stray
    // byte in the first two. If bytes were lost anywhere, these three names would become one.
    const struct
    {
        QByteArray name;
        QByteArray data;
    } names[] = {
        { "caf\xE9", "latin-1 e acute" },
        { "caf\xE8", "latin-1 e grave" },
        { "caf\xEF\xBF\xBD", "a real replacement character" },
        { "\xFF\xFE", "two stray bytes" },
    };
    TempTree tree;
    const QString tarball = tree.path("bytes.tar");
    std::vector<Planned> planned;
    for (const auto &n : names)
        planned.emplace_back("dir/" + n.name, n.data);
    // A ustar header holds the path as plain bytes, so these names go in without conversion.
    makeArchive(tarball, Format::Ustar, planned);

    const auto listing = Archive::list(tarball);
    ASSERT_TRUE(listing.ok()) << listing.error().text().toStdString();
    // The additional entry is the folder "dir/", which the archive implies but doesn't store.
    ASSERT_EQ(listing->entries.size(), qsizetype(std::size(names)) + 1);
    for (const auto &n : names) {
        const QString path = "dir/" + NativePath::decode(n.name);
        EXPECT_TRUE(paths(listing->entries).contains(path)) << n.name.toHex().constData();
        // The whole archive, and each entry on its own to a destination that is not UTF-8 either.
        const QString single = NativePath::decode("single-" + n.name.toHex() + "\xE9");
        ASSERT_TRUE(Archive::extract(path, tarball, tree.path(single)).ok()) << n.name.toHex().constData();
        EXPECT_EQ(tree.read(single), n.data);
    }
    ASSERT_TRUE(Archive::extract("", tarball, tree.path(NativePath::decode("all\xE9"))).ok());
    for (const auto &n : names)
        EXPECT_EQ(tree.read(NativePath::decode("all\xE9/dir/" + n.name)), n.data) << n.name.toHex().constData();

    // Added from disk and updated in an archive whose own name is not UTF-8.
    const QString copy = tree.file(NativePath::decode("copy\xE9.tar"), readAll(tarball));
    // The same names now come from disk with different data, so the added files can be told from
    // those already under "dir/".
    for (const auto &n : names)
        tree.file(NativePath::decode("disk/" + n.name), "added " + n.data);
    ASSERT_TRUE(Archive::add({ tree.path(NativePath::decode("disk")) }, "", copy).ok());
    const QString edited = tree.file(NativePath::decode("edit\xE9"), "edited");
    // Aims at one of two names that differ in a single stray byte. The loop below shows that just
    // this one changed and that its neighbour ending in \xE9 kept its data.
    ASSERT_TRUE(Archive::update(copy, NativePath::decode("dir/caf\xE8"), edited).ok());
    ASSERT_TRUE(Archive::extract("", copy, tree.path("back")).ok());
    for (const auto &n : names) {
        EXPECT_EQ(tree.read(NativePath::decode("back/disk/" + n.name)), "added " + n.data)
            << n.name.toHex().constData();
        EXPECT_EQ(tree.read(NativePath::decode("back/dir/" + n.name)), n.name == "caf\xE8" ? "edited" : n.data)
            << n.name.toHex().constData();
    }
}

namespace {

// Names of entries as their bytes, and what other programs make of an archive.
const QList<QByteArray> byteNames = { "caf\xE9", "caf\xE8", "\xFF\xFE", "caf\xC3\xA9", "plain", "caf\xEF\xBF\xBD" };

// Whether bsdtar, under a UTF-8 locale as a user's shell runs it, extracts the archive into `folder` without
// an error; nothing when it is not installed.
std::optional<bool> bsdtarExtracts(const QString &archive, const QString &folder)
{
    // Having no bsdtar is reported as an empty result and not as false, so the test can leave this
    // check out instead of failing.
    if (::access("/usr/bin/bsdtar", X_OK) != 0)
        return std::nullopt;
    // bsdtar's -C option changes into the folder and doesn't create it.
    QDir().mkpath(folder);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the result doesn't depend on the locale in
    // which the tests are run.
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start("/usr/bin/bsdtar", { "-xf", archive, "-C", folder });
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// Parameters are built as for ArchiveRewrite. The format also decides which outcome the test
// expects.
class ArchiveByteNames : public ::testing::TestWithParam<std::pair<Format, const char *>>
{
};

TEST_P(ArchiveByteNames, AddedAndUpdatedNamesThatAreNotUtf8AreWrittenAsTheFormatHoldsThemOrRefused)
{
    TempTree tree;
    const QString archive = tree.path(GetParam().second);
    makeArchive(archive, GetParam().first, { { "kept.txt", "kept" } });
    for (const QByteArray &name : byteNames)
        tree.file(NativePath::decode("disk/" + name), "data " + name);
    // Taken before adding, for the format whose refusal must leave the file untouched.
    const QByteArray before = readAll(archive);

    const Result<void> added = Archive::add({ tree.path("disk") }, "", archive);
    if (GetParam().first == Format::SevenZip) {
        // 7z holds names as UTF-16: refused with the name, and the archive is as it was.
        ASSERT_FALSE(added);
        EXPECT_EQ(added.error().code(), Error::InvalidName);
        EXPECT_TRUE(added.error().text().contains("is not UTF-8 text")) << added.error().text().toStdString();
        // The stray byte is shown as an escape in the text. The pattern stops after "E" because
        // \xE8 and \xE9 are both on disk, and either may be the one that is reported.
        EXPECT_TRUE(added.error().text().contains("caf\\xE")) << added.error().text().toStdString();
        EXPECT_EQ(readAll(archive), before);
        return;
    }
    ASSERT_TRUE(added) << added.error().text().toStdString();
    // Updated too: the rewrite copies every entry, those with such names included.
    const QString edited = tree.file("edited", "edited");
    // The entry to replace has a stray byte itself, so it has to be found by its bytes and must
    // not be taken for "caf\xE9".
    const Result<void> updated = Archive::update(archive, NativePath::decode("disk/caf\xE8"), edited);
    ASSERT_TRUE(updated) << updated.error().text().toStdString();

    const auto listing = Archive::list(archive);
    ASSERT_TRUE(listing) << listing.error().text().toStdString();
    EXPECT_EQ(listing->entries.size(), byteNames.size() + 2); // kept.txt, disk/ and the names
    ASSERT_TRUE(Archive::extract("", archive, tree.path("out")).ok());
    EXPECT_EQ(tree.read("out/kept.txt"), "kept");
    for (const QByteArray &name : byteNames) {
        const QString path = NativePath::decode("disk/" + name);
        EXPECT_TRUE(paths(listing->entries).contains(path)) << name.toHex().constData();
        EXPECT_EQ(tree.read("out/" + path), name == "caf\xE8" ? QByteArray("edited") : "data " + name)
            << name.toHex().constData();
    }
    // Other programs read every entry by its bytes.
    if (const auto extracted = bsdtarExtracts(archive, tree.path("bsdtar"))) {
        // The condition tests whether bsdtar was there to run; the value inside tells whether it
        // succeeded.
        EXPECT_TRUE(*extracted);
        for (const QByteArray &name : byteNames)
            EXPECT_EQ(tree.read(NativePath::decode("bsdtar/disk/" + name)), name == "caf\xE8" ? "edited" : "data " + name)
                << name.toHex().constData();
    }
}

// The pair for 7z takes the branch where adding is refused; the other four formats have to store
// every name.
INSTANTIATE_TEST_SUITE_P(Formats, ArchiveByteNames,
                         ::testing::Values(std::pair { Format::Zip, "a.zip" }, std::pair { Format::TarGz, "a.tar.gz" },
                                           std::pair { Format::Ustar, "a.tar" }, std::pair { Format::Cpio, "a.cpio" },
                                           std::pair { Format::SevenZip, "a.7z" }));

TEST(Archive, AZipThatFlagsBytesAsUtf8IsNeitherCrashedOnNorRewrittenWithoutItsEntries)
{
    // What earlier versions wrote (and some programs still write): names that are not UTF-8, flagged as UTF-8.
    // The library gives no name for those entries: they are listed as skipped, and the zip is not rewritten.
    TempTree tree;
    const QString zip = tree.path("flagged.zip");
    // The one ordinary name is the entry to update below, so the refusal can't be blamed on the
    // entry that was asked for.
    std::vector<Planned> entries { { "fine.txt", "fine" } };
    for (const QByteArray &name : byteNames)
        entries.emplace_back(name, "data " + name);
    makeArchive(zip, Format::Zip, entries);
    const QByteArray before = readAll(zip);

    const auto listing = Archive::list(zip);
    ASSERT_TRUE(listing) << listing.error().text().toStdString();
    // Starts at 1 for fine.txt. Three of the six names are valid UTF-8, which makes 4 entries, and
    // 6 + 1 - 4 = 3 are skipped.
    int readable = 1;
    for (const QByteArray &name : byteNames) {
        const bool utf8 = !NativePath::hasUndecodedBytes(NativePath::decode(name));
        readable += utf8;
        EXPECT_EQ(paths(listing->entries).contains(NativePath::decode(name)), utf8) << name.toHex().constData();
    }
    EXPECT_EQ(listing->entries.size(), readable);
    EXPECT_EQ(listing->skipped.size(), byteNames.size() + 1 - readable);

    const QString edited = tree.file("edited", "edited");
    // Both ways of changing an archive are tried, wrapped as functions so that one loop makes the
    // same checks on each.
    for (const auto &change : std::initializer_list<std::function<Result<void>()>> {
             [&] { return Archive::update(zip, "fine.txt", edited); },
             [&] { return Archive::add({ edited }, "", zip); },
         }) {
        const Result<void> changed = change();
        ASSERT_FALSE(changed);
        EXPECT_TRUE(changed.error().text().contains("whose name can't be read")) << changed.error().text().toStdString();
        // A rewrite copies the entries it doesn't change, and one without a name can't be copied.
        // Refusing the change keeps such entries from being lost silently.
        EXPECT_EQ(readAll(zip), before);
    }
}
