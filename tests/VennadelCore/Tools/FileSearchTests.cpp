/*
 * Tests the file search in layers: masks on names, needles in streams of bytes and in files, then
 * whole walks through a temporary tree. The walk tests adjust a SearchCriteria, collect the hits
 * of FileSearch::run and mostly reduce them to a set of relative paths, so that the order of hits
 * does not matter. Archives are written on the spot with libarchive. Pipes, links, stop tokens and
 * names that are not UTF-8 cover the cases where a walk could hang, go on too long or reach the
 * wrong file.
 */
#include "Tools/FileMask.h"
#include "Tools/FileSearch.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"
#include "WalkTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <random>

using VennadelTest::TempTree;

namespace {

// A starting point without limits on contents, size or date and with hidden names left out. Tests
// set further fields on the returned value.
SearchCriteria criteria(const QString &masks, bool subfolders = true)
{
    return SearchCriteria(masks, subfolders, false, false, SearchCriteria::Kind::FilesAndFolders, {});
}

QList<SearchResult> runSearch(const QString &folder, const SearchCriteria &c)
{
    QList<SearchResult> hits;
    // A default stop token can never ask for a stop, so the search runs to its end. The list is
    // returned right afterwards, which relies on run having delivered its hits before it returns.
    FileSearch::run(folder, c, {}, [&](const SearchResult &r) { hits.append(r); });
    return hits;
}

QSet<QString> relativePaths(const QString &root, const QList<SearchResult> &hits)
{
    // An entry of an archive becomes "bundle.zip::docs/a.txt", which keeps it apart from the
    // archive's own "bundle.zip". A set hides repeated hits and their order, so a test that needs
    // either must look at the list.
    QSet<QString> paths;
    for (const SearchResult &hit : hits) {
        QString path = QDir(root).relativeFilePath(hit.path);
        if (hit.pathInArchive)
            path += QStringLiteral("::") + *hit.pathInArchive;
        paths.insert(path);
    }
    return paths;
}

// A zip (or tar) archive made with libarchive: pairs of path and contents; a path ending in "/" is a folder.
void writeArchive(const QString &path, const QList<std::pair<QString, QByteArray>> &entries, bool zip = true)
{
    // libarchive expects this order: choose the format, open the file, then a header followed by
    // its data for each entry, and close before freeing.
    archive *a = archive_write_new();
    if (zip)
        archive_write_set_format_zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    archive_write_open_filename(a, QFile::encodeName(path).constData());
    for (const auto &[name, data] : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name.toUtf8().constData());
        const bool folder = name.endsWith('/');
        archive_entry_set_filetype(e, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, folder ? 0755 : 0644);
        // Set before the header is written, because libarchive takes no more data for an entry
        // than its header announced.
        archive_entry_set_size(e, folder ? 0 : data.size());
        // A fixed time makes the entries independent of when the test runs.
        archive_entry_set_mtime(e, 1'700'000'000, 0);
        archive_write_header(a, e);
        if (!folder)
            archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

} // namespace

TEST(FileSearchMasks, ParseAndMatchTable)
{
    // An empty list stands for no restriction. Separators alone give it, and so does a bare "*"
    // beside other masks, since it takes in whatever they would.
    for (const char *all : { "", ";;", " , ", "*.txt; *" })
        EXPECT_TRUE(FileSearch::parse(all).isEmpty()) << all;
    // Parts are trimmed, and one without a wildcard is wrapped in "*", so "report" matches
    // anywhere in a name. Parts with "*" or "?" stay as written.
    EXPECT_EQ(FileSearch::parse(" report ;*.JPG,\ta?c "), QStringList({ "*report*", "*.JPG", "a?c" }));

    // Case is ignored, also for accented letters, and a mask has to cover the whole name: "a?c"
    // wants exactly one character between a and c. Brackets are plain characters and not a set, so
    // "[ab]*" takes "[ab]cd" but not "abc".
    struct Case
    {
        const char *mask;
        QString name;
        bool matches;
    } cases[] = {
        { "*report*", "Q3 Report.pdf", true },
        { "*report*", "REPORTS", true },
        { "*.JPG", "photo.jpg", true },
        { "a?c", "abc", true },
        { "a?c", "ac", false },
        { "a?c", "abbc", false },
        { "*.jp?", "x.jpeg", false },
        { "[ab]*", "[ab]cd", true },
        { "[ab]*", "abc", false },
        { "caf\u00e9*", QStringLiteral("cafe\u0301 au lait"), true }, // NFC mask, NFD name
        { "cafe\u0301", QStringLiteral("CAF\u00c9"), true }, // NFD mask, NFC capital name
        { "caf?", QStringLiteral("cafe\u0301"), true }, // "?" is one user-perceived character
        { "*x*y", "axbxcy", true },
        { "*", "", true },
        // Masks match the text shown for a name: a byte that is not UTF-8 is "\xE9" there.
        { "caf?", VennadelTest::cafE9, false },
        { "caf\\xE9", VennadelTest::cafE9, true },
        { "*\\xe9", VennadelTest::cafE9, true },
        { "caf\\xE9", VennadelTest::cafE8, false },
        { "caf\uFFFD", VennadelTest::cafReplacement, true },
        { "caf\uFFFD", VennadelTest::cafE9, false },
        { "caf\uFFFD", VennadelTest::cafE8, false },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileSearch::matches(c.name, QString::fromUtf8(c.mask)), c.matches)
            << c.mask << " / " << c.name.toStdString();
        // The prepared matcher on raw bytes agrees with the text test.
        const FileSearch::MaskMatcher matcher({ QString::fromUtf8(c.mask) });
        const QByteArray bytes = NativePath::encode(c.name);
        EXPECT_EQ(matcher.matches(std::string_view(bytes.constData(), size_t(bytes.size()))), c.matches) << c.mask;
    }
    // A FileMask follows the same rules: empty takes all names, a plain word matches anywhere, and
    // "*.txt" must reach the end of the name, which "a.txt.bak" does not.
    EXPECT_TRUE(FileMask("").matches("anything"));
    EXPECT_TRUE(FileMask("txt").matches("a.TXT.bak"));
    EXPECT_FALSE(FileMask("*.txt").matches("a.txt.bak"));
}

TEST(FileSearchContent, ScannerFindsNeedlesAcrossPiecesAndFoldsAsciiOnly)
{
    const auto needle = FileSearch::Needle::fromText("Hello");
    EXPECT_EQ(needle.bytes, "hello");
    FileSearch::NeedleScanner scanner(needle);
    // The match is spread over five pieces, so the scanner has to carry its partial match from one
    // call to the next. The "x" after the final "O" does no harm.
    for (const char *piece : { "xxH", "e", "L", "l" })
        EXPECT_FALSE(scanner.feed(piece));
    EXPECT_TRUE(scanner.feed("Ox"));

    // Bytes beyond ASCII are compared as they are, so the small umlaut does not match the capital
    // one. This differs from masks, which ignore case there too.
    FileSearch::NeedleScanner umlaut(FileSearch::Needle::fromText(QStringLiteral("\u00c4")));
    EXPECT_FALSE(umlaut.feed(QStringLiteral("\u00e4").toUtf8()));
    EXPECT_TRUE(umlaut.feed(QStringLiteral("\u00c4").toUtf8()));
    // An NFD text is searched in its composed form.
    EXPECT_EQ(FileSearch::Needle::fromText(QStringLiteral("e\u0301")).bytes, QStringLiteral("\u00e9").toUtf8());
    // An empty needle is found in any text here, whereas contains answers false for an empty
    // Needle.
    EXPECT_TRUE(FileSearch::search("", "abc"));
    EXPECT_FALSE(FileSearch::search("abcd", "abc"));
}

TEST(FileSearchContent, TheReadSizeIsAQuarterOfTheCoreCacheInWholePages)
{
    // An unknown cache size, 0 or -1, gives 128 KiB. The quarter is not always exact: 1280 KiB
    // gives 256 and not 320 KiB, and 32 MiB gives 1 MiB and not 8.
    const struct
    {
        qint64 cache, read;
    } cases[] = { { 0, 128 << 10 },       { -1, 128 << 10 },         { 256 << 10, 64 << 10 }, { 512 << 10, 128 << 10 },
                  { 1 << 20, 256 << 10 }, { 1280 << 10, 256 << 10 }, { 2 << 20, 512 << 10 },  { 32 << 20, 1 << 20 } };
    for (const auto &c : cases)
        EXPECT_EQ(FileSearch::readSizeFor(c.cache), c.read) << c.cache;
    EXPECT_EQ(FileSearch::readSize() % 4096, 0);
}

TEST(FileSearchContent, FilesAcrossTheChunkBoundaryLongNeedlesAndBinaryBytes)
{
    TempTree tree;
    // Sizes are built from readSize(), so the match crosses the boundary between two reads
    // whatever that size is on the machine.
    QByteArray big(FileSearch::readSize() * 2 + 100, 'a');
    big.replace(FileSearch::readSize() - 2, 5, "NeEdL"); // two bytes before the boundary, three after
    const QString straddle = tree.file("straddle.bin", big);
    const QString nothing = tree.file("nothing.bin", QByteArray(FileSearch::readSize() * 2, 'a'));
    // A needle longer than one read chunk, ending just before the end of the file.
    QByteArray longNeedle(FileSearch::readSize() + 4096, 'a');
    longNeedle.append('b');
    // The needle fits only at the very end, where the run of "a" meets the "b". Every earlier
    // position fails on its last byte.
    QByteArray haystack(FileSearch::readSize() * 3, 'a');
    haystack.append('b');
    // The length is passed because the bytes start with a zero, where the constructor would
    // otherwise stop.
    const QString longFile = tree.file("long.bin", haystack);
    // Binary content: NUL bytes and invalid UTF-8 around the text do not hide it or fake it.
    const QString binary = tree.file("binary.dat", QByteArray("\x00\xff\xfe\x00 three   blanks \x00", 20));

    EXPECT_TRUE(FileSearch::contains(straddle, FileSearch::Needle::fromText("needl")));
    EXPECT_FALSE(FileSearch::contains(nothing, FileSearch::Needle::fromText("needl")));
    EXPECT_TRUE(FileSearch::contains(longFile, FileSearch::Needle { longNeedle }));
    EXPECT_FALSE(FileSearch::contains(nothing, FileSearch::Needle { longNeedle }));
    // Blanks in a needle count exactly: the three in the file match, a fourth does not, so the
    // text is neither trimmed nor collapsed.
    EXPECT_TRUE(FileSearch::contains(binary, FileSearch::Needle::fromText("   ")));
    EXPECT_FALSE(FileSearch::contains(binary, FileSearch::Needle::fromText("    ")));
    // An empty needle and a file that cannot be opened both answer false; the caller gets no
    // separate sign of an error.
    EXPECT_FALSE(FileSearch::contains(binary, FileSearch::Needle {}));
    EXPECT_FALSE(FileSearch::contains(tree.path("missing"), FileSearch::Needle::fromText("a")));
    // Worst case for a naive search: "aaa…ab" over megabytes of "a" stays fast (linear search).
    QByteArray pathological(4096, 'a');
    pathological.append('b');
    EXPECT_FALSE(FileSearch::contains(nothing, FileSearch::Needle { pathological }));
    QByteArray periodic;
    // Runs of 3999 capital letters, each closed by a "b". A needle of 4000 fails in every run by
    // one byte, while 3999 and the "b" fit. The needles are in lower case, so folding is at work
    // as well.
    while (periodic.size() < 2 * FileSearch::readSize())
        periodic.append(QByteArray(3999, 'A')).append('b');
    const QString periodicFile = tree.file("periodic.txt", periodic);
    EXPECT_FALSE(FileSearch::contains(periodicFile, FileSearch::Needle { QByteArray(4000, 'a') }));
    EXPECT_TRUE(FileSearch::contains(periodicFile, FileSearch::Needle { QByteArray(3999, 'a') + 'b' }));
    EXPECT_TRUE(FileSearch::contains(periodicFile, FileSearch::Needle::fromText("aB")));
    EXPECT_FALSE(FileSearch::contains(periodicFile, FileSearch::Needle::fromText("bb")));
    // The scanner agrees when the pieces are tiny.
    FileSearch::NeedleScanner scanner(FileSearch::Needle { QByteArray(40, 'a') + 'b' });
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(scanner.feed("A"));
    EXPECT_TRUE(scanner.feed("B"));
}

TEST(FileSearchWalk, TestsKindSizeNameContentHiddenAndDepth)
{
    TempTree tree;
    tree.file("Report 2026.TXT", "quarterly HeLLo numbers");
    tree.file("notes.txt", "nothing here");
    tree.file("sub/deep/report-old.txt", "hello again");
    tree.file(".hidden/report.txt", "hello");
    tree.file("sub/.report-secret.txt", "hello");
    tree.folder("sub/reports");
    tree.symlink("link-report.txt", tree.path("Report 2026.TXT"));
    ::mkfifo(QFile::encodeName(tree.path("report.fifo")).constData(), 0600);

    // A folder whose own name does not match is still entered, which is how
    // sub/deep/report-old.txt is found. Links and pipes count by name like other files, and the
    // two hidden paths are absent.
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), criteria("report"))),
              QSet<QString>(
                  { "Report 2026.TXT", "sub/deep/report-old.txt", "sub/reports", "link-report.txt", "report.fifo" }));
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), criteria("report", false))),
              QSet<QString>({ "Report 2026.TXT", "link-report.txt", "report.fifo" }));

    SearchCriteria hidden = criteria("report");
    hidden.includeHidden = true;
    // Only the added hits are checked here; the ordinary ones were settled above.
    EXPECT_TRUE(relativePaths(tree.root(), runSearch(tree.root(), hidden))
                    .contains(QSet<QString>({ ".hidden/report.txt", "sub/.report-secret.txt" })));

    // Content: folders, links and the FIFO are never reported (and the FIFO is never opened for reading).
    SearchCriteria content = criteria("*");
    content.containingText = "hello";
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), content)),
              QSet<QString>({ "Report 2026.TXT", "sub/deep/report-old.txt" }));

    SearchCriteria folders = criteria("report");
    folders.kind = SearchCriteria::Kind::Folders;
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), folders)), QSet<QString>({ "sub/reports" }));

    SearchCriteria sized = criteria("*.txt");
    // "nothing here" is 12 bytes long, and no other *.txt in the tree has that size.
    sized.size = SearchCriteria::Size { SearchCriteria::SizeComparison::Exactly, 12 };
    const auto sizedHits = runSearch(tree.root(), sized);
    EXPECT_EQ(relativePaths(tree.root(), sizedHits), QSet<QString>({ "notes.txt" }));
    ASSERT_EQ(sizedHits.size(), 1);
    EXPECT_EQ(sizedHits.first().size, 12);
    EXPECT_EQ(sizedHits.first().name, "notes.txt");
    EXPECT_TRUE(sizedHits.first().modified.has_value());
    EXPECT_EQ(sizedHits.first().location(), QDir::cleanPath(tree.root()));

    // A date filter that excludes everything just modified.
    SearchCriteria old = criteria("*");
    // The tree was made a moment ago. Two days is more than any time zone offset, so the result
    // does not depend on where or at what hour the test runs.
    old.date = DateFilter(DateFilter::Attribute::Modified,
                          DateFilter::OnOrBefore { QDateTime::currentDateTimeUtc().addDays(-2) });
    EXPECT_TRUE(runSearch(tree.root(), old).isEmpty());

    // A start folder that does not exist gives no hits and no failure.
    EXPECT_TRUE(runSearch(tree.path("missing"), criteria("*")).isEmpty());
    // A chosen folder that is a link is searched; the link inside it to another folder is not entered.
    tree.symlink("sub-link", tree.path("sub"));
    EXPECT_EQ(relativePaths(tree.path("sub-link"), runSearch(tree.path("sub-link"), criteria("report"))),
              QSet<QString>({ "deep/report-old.txt", "reports" }));
}

TEST(FileSearchWalk, LooksInsideArchivesInOrderAndScope)
{
    TempTree tree;
    writeArchive(tree.path("bundle.zip"),
                 { { "docs/a.txt", "the needle is here" },
                   { "top.txt", "no" },
                   { ".git/needle.txt", "needle" },
                   { "docs/deeper/b.md", "NEEDLE" } });
    writeArchive(tree.path("other.tar"), { { "x.txt", "needle" } }, false);

    SearchCriteria names = criteria("*");
    names.includeArchives = true;
    const auto hits = runSearch(tree.root(), names);
    const QSet<QString> paths = relativePaths(tree.root(), hits);
    // The zip has no entries for docs or docs/deeper, yet both are expected as hits: such folders
    // follow from the paths of the files in them.
    EXPECT_TRUE(
        paths.contains(QSet<QString>({ "bundle.zip", "bundle.zip::docs", "bundle.zip::docs/a.txt",
                                       "bundle.zip::docs/deeper", "bundle.zip::top.txt", "other.tar::x.txt" })));
    // The rule for hidden names holds inside archives too, and a hidden folder hides what it
    // contains.
    EXPECT_FALSE(paths.contains("bundle.zip::.git/needle.txt"));
    // The archive file comes before its entries.
    qsizetype archiveAt = -1, entryAt = -1;
    // The set has lost the order, so the positions are taken from the list. The check above has
    // already asked for both hits, so neither index should still be -1.
    for (qsizetype i = 0; i < hits.size(); ++i) {
        if (hits[i].name == "bundle.zip" && !hits[i].pathInArchive)
            archiveAt = i;
        if (hits[i].pathInArchive == QStringLiteral("docs/a.txt"))
            entryAt = i;
    }
    EXPECT_LT(archiveAt, entryAt);

    SearchCriteria content = criteria("*.txt");
    content.includeArchives = true;
    content.containingText = "needle";
    // The archives are opened although their own names do not match "*.txt"; the mask decides only
    // what is reported. docs/deeper/b.md holds the text but fails the mask.
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), content)),
              QSet<QString>({ "bundle.zip::docs/a.txt", "other.tar::x.txt" }));

    SearchCriteria top = criteria("*.txt", false);
    top.includeArchives = true;
    // Without subfolders an archive in the chosen folder is still opened, but only its top level
    // counts: top.txt is a hit, docs/a.txt is not.
    EXPECT_EQ(relativePaths(tree.root(), runSearch(tree.root(), top)),
              QSet<QString>({ "bundle.zip::top.txt", "other.tar::x.txt" }));

    SearchCriteria created = criteria("*");
    created.includeArchives = true;
    // A filter on the creation date is expected to drop every archive entry, even with a bound as
    // early as 1970. Files on disk are not checked, since not every file system records when they
    // were created.
    created.date =
        DateFilter(DateFilter::Attribute::Created, DateFilter::OnOrAfter { QDateTime::fromSecsSinceEpoch(0, Qt::UTC) });
    // The message is evaluated only when the check fails, and then the optional has a value to
    // read.
    for (const SearchResult &hit : runSearch(tree.root(), created))
        EXPECT_FALSE(hit.pathInArchive.has_value()) << hit.pathInArchive->toStdString();
}

TEST(FileSearchWalk, APipeNamedLikeAnArchiveIsNotWaitedFor)
{
    TempTree tree;
    tree.file("a.txt", "x");
    const QByteArray pipe = QFile::encodeName(tree.path("pipe.zip"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    SearchCriteria names = criteria("*");
    names.includeArchives = true;
    // Opening a pipe for reading blocks until a writer appears, so the search runs on another
    // thread and a wait of ten seconds decides whether it hangs.
    auto done = std::async(std::launch::async, [&] { return runSearch(tree.root(), names); });
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Release the search that waits for a writer, then fail.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        done.wait();
        FAIL() << "the search waited for a writer of the pipe";
    }
    // The pipe is still reported by its name; it is just not looked into.
    EXPECT_EQ(relativePaths(tree.root(), done.get()), (QSet<QString> { "a.txt", "pipe.zip" }));
}

TEST(FileSearchWalk, LocationOfHits)
{
    // For an archive entry the location is the archive's path followed by the entry's folder, and
    // the archive itself for an entry at its top level. For a file on disk it is the folder that
    // holds it.
    EXPECT_EQ(SearchResult("/x/b.zip", QStringLiteral("docs/a.txt"), "a.txt", false, 1, {}, {}).location(),
              "/x/b.zip/docs");
    EXPECT_EQ(SearchResult("/x/b.zip", QStringLiteral("a.txt"), "a.txt", false, 1, {}, {}).location(), "/x/b.zip");
    EXPECT_EQ(SearchResult("/x/y/z.txt", std::nullopt, "z.txt", false, 1, {}, {}).location(), "/x/y");
}

TEST(FileSearchWalk, NoHitAfterCancellation)
{
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file(QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i), "x");
    std::stop_source cancel;
    int delivered = 0;
    int afterCancel = 0;
    // The stop is requested from inside the callback at the third hit, and any call after that is
    // counted. The counters are plain integers, so this relies on the callback not being called by
    // two threads at once.
    FileSearch::run(tree.root(), criteria("*"), cancel.get_token(), [&](const SearchResult &) {
        if (cancel.stop_requested())
            ++afterCancel;
        if (++delivered == 3)
            cancel.request_stop();
    });
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(afterCancel, 0);

    // Cancelled before it starts: nothing at all, also from inside a large file, and no folder is read.
    tree.file("big.txt", QByteArray(8 * FileSearch::readSize(), 'z'));
    SearchCriteria content = criteria("*");
    content.containingText = "z";
    int hits = 0;
    // Created after the tree is complete and before the search, so that folders opened by the
    // search are the ones noted. If the watch could not be set up, the empty list below would
    // prove nothing, hence the assertion.
    VennadelTest::OpenedFolders opened(tree.root());
    ASSERT_TRUE(opened.isWatching());
    std::stop_source stopped;
    stopped.request_stop();
    FileSearch::run(tree.root(), content, stopped.get_token(), [&](const SearchResult &) { ++hits; });
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(opened.names().isEmpty());
    EXPECT_FALSE(FileSearch::contains(tree.path("big.txt"), FileSearch::Needle::fromText("z"), stopped.get_token()));
    // The same search without a token finds the text, so the false above comes from the stop and
    // not from the file.
    EXPECT_TRUE(FileSearch::contains(tree.path("big.txt"), FileSearch::Needle::fromText("z")));
}

TEST(FileSearchWalk, NamesThatAreNotUtf8)
{
    using namespace VennadelTest;
    TempTree tree;
    for (const QString &name : { cafE9, cafE8, cafReplacement }) {
        // The content holds the raw bytes of the name, so reading a hit back shows whether its
        // path led to its own file or to one with a similar name.
        tree.file(name + ".txt", "x " + NativePath::encode(name));
        tree.file(name + "/inside.txt", "y");
    }
    struct Case
    {
        QString masks;
        QString text;
        QSet<QString> found;
    } cases[] = {
        { "*.txt",
          {},
          { cafE9 + ".txt", cafE8 + ".txt", cafReplacement + ".txt", cafE9 + "/inside.txt", cafE8 + "/inside.txt",
            cafReplacement + "/inside.txt" } },
        { "caf\\xE9*", {}, { cafE9 + ".txt", cafE9 } },
        { QStringLiteral("caf\uFFFD*"), {}, { cafReplacement + ".txt", cafReplacement } },
        { "*", QStringLiteral("x caf\uFFFD"), { cafReplacement + ".txt" } },
        { "*", "y", { cafE9 + "/inside.txt", cafE8 + "/inside.txt", cafReplacement + "/inside.txt" } },
    };
    // An empty text adds no test of the contents, which is why the second and third cases expect
    // the folders too. Searching for U+FFFD finds only the file that really holds that character;
    // a stray \xE9 or \xE8 in the contents is not taken for it.
    for (const Case &c : cases) {
        SearchCriteria search = criteria(c.masks);
        search.containingText = c.text;
        QSet<QString> found;
        for (const SearchResult &hit : runSearch(tree.root(), search)) {
            // Cuts off the root and the slash after it, so the name stays exactly as the hit gave
            // it.
            const QString relative = hit.path.mid(tree.root().size() + 1);
            found.insert(relative);
            EXPECT_EQ(hit.name, hit.path.section('/', -1));
            // A hit's path reaches the very file that was found.
            if (!relative.contains('/') && !hit.isDirectory) {
                // chopped(4) takes off ".txt", which leaves the name that was written into the
                // file.
                EXPECT_EQ(tree.read(relative), "x " + NativePath::encode(relative.chopped(4)));
            }
        }
        EXPECT_EQ(found, c.found) << c.masks.toStdString();
    }
}

TEST(FileSearchContent, ScannerAgreesWithFoldingAndMemmemOnRandomBytes)
{
    // Small alphabets make many near misses at every offset of the vector loops and their tails.
    std::mt19937 random(12);
    // The length of 5 keeps the zero byte, which a plain literal would end at. The needle below
    // draws from the first four characters only, so a zero in the data breaks any match.
    const QByteArray alphabet("aAbB\0", 5);
    for (int round = 0; round < 400; ++round) {
        QByteArray data(int(random() % 300), '\0');
        for (char &c : data)
            c = alphabet[int(random() % alphabet.size())];
        QByteArray needle(1 + int(random() % 40), '\0');
        for (char &c : needle)
            c = alphabet[int(random() % 4)];
        const FileSearch::Needle folded = FileSearch::Needle::fromText(QString::fromLatin1(needle));
        // The reference answer lowers the whole text first and then searches it in one go.
        // QByteArray::toLower changes ASCII letters only, just like the scanner.
        const bool expected = FileSearch::search(folded.bytes, data.toLower());
        FileSearch::NeedleScanner whole(folded);
        EXPECT_EQ(whole.feed(data), expected) << round;
        // Fed in random pieces, the answer is the same.
        FileSearch::NeedleScanner pieces(folded);
        bool seen = false;
        // Stops at the first hit, and mid() shortens the last piece to what is left. For empty
        // data nothing is fed and seen stays false, which agrees with a needle of at least one
        // byte.
        for (qsizetype at = 0; at < data.size() && !seen;) {
            const qsizetype length = 1 + qsizetype(random() % 50);
            seen = pieces.feed(data.mid(at, length));
            at += length;
        }
        EXPECT_EQ(seen, expected) << round;
    }
}
