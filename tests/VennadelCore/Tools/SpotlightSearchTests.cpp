#include "Tools/SpotlightSearch.h"

#include "Support/TempTree.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

SearchCriteria named(const QString &masks)
{
    return SearchCriteria(masks, true, false, false, SearchCriteria::Kind::FilesAndFolders, {});
}

} // namespace

TEST(SpotlightSearch, QueryIsAnArgumentVectorWithPatternsAfterTheEndOfOptions)
{
    using Q = SpotlightSearch::Query;
    EXPECT_EQ(SpotlightSearch::predicate(named("*"), "/data/my [docs]", {}, "plocate"),
              (Q { "plocate", { "-i", "-0", "--", "/data/my \\[docs\\]/*" } }));
    EXPECT_EQ(SpotlightSearch::predicate(named("-rf; *.txt"), "/d/", "/tmp/x.db", "plocate"),
              (Q { "plocate", { "-i", "-0", "-d", "/tmp/x.db", "--", "/d/*-rf*", "/d/*.txt" } }));
    // Brackets and backslashes in a mask are plain characters of the name, as our own mask test reads them.
    EXPECT_EQ(SpotlightSearch::predicate(named("*[1]; x\\y?"), "/d", {}, "plocate").arguments.mid(3),
              (QStringList { "/d/*\\[1\\]", "/d/*x\\\\y?" }));
    // Masks beyond ASCII are left to our own test, so that NFD names are not lost by the byte index.
    EXPECT_EQ(SpotlightSearch::predicate(named(QStringLiteral("caf\u00e9")), "/d", {}, "plocate").arguments.last(),
              "/d/*");
}

TEST(SpotlightSearch, FoundPathsAreCheckedAgain)
{
    TempTree tree;
    tree.file("a.txt", "hello");
    tree.file("sub/b.txt", "hello");
    tree.file(".dot/c.txt", "hello");
    tree.folder("folder.txt");
    const QString root = QDir::cleanPath(tree.root());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const SearchCriteria txt = named("*.txt");

    for (const QString &folder : { root, root + "/" }) {
        EXPECT_TRUE(SpotlightSearch::result(root + "/a.txt", folder, txt, now));
        EXPECT_FALSE(SpotlightSearch::result(root, folder, txt, now));
    }
    EXPECT_TRUE(SpotlightSearch::result(root + "/sub/b.txt", root, txt, now));
    SearchCriteria flat = txt;
    flat.includeSubfolders = false;
    EXPECT_FALSE(SpotlightSearch::result(root + "/sub/b.txt", root, flat, now));
    EXPECT_FALSE(SpotlightSearch::result(root + "/.dot/c.txt", root, txt, now));
    EXPECT_FALSE(SpotlightSearch::result("/elsewhere/a.txt", root, txt, now));
    EXPECT_FALSE(SpotlightSearch::result(root + "/a.txt", root, named("*.md"), now));
    EXPECT_FALSE(SpotlightSearch::result(root + "/gone.txt", root, txt, now));

    SearchCriteria sized = txt;
    sized.size = SearchCriteria::Size { SearchCriteria::SizeComparison::AtLeast, 0 };
    EXPECT_FALSE(SpotlightSearch::result(root + "/folder.txt", root, sized, now));
    const auto hit = SpotlightSearch::result(root + "/a.txt", root, sized, now);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->size, 5);
    EXPECT_FALSE(hit->pathInArchive);

    SearchCriteria content = txt;
    content.containingText = "HELLO";
    EXPECT_TRUE(SpotlightSearch::result(root + "/a.txt", root, content, now));
    content.containingText = "absent";
    EXPECT_FALSE(SpotlightSearch::result(root + "/a.txt", root, content, now));

    // The content test of a large file stops when the search is cancelled, and the path is then left out.
    tree.file("big.txt", QByteArray(3 * 1048576, 'x') + "needle");
    content.containingText = "needle";
    EXPECT_TRUE(SpotlightSearch::result(root + "/big.txt", root, content, now));
    int asked = 0;
    EXPECT_FALSE(SpotlightSearch::result(root + "/big.txt", root, content, now, [&] { return ++asked > 1; }));
    EXPECT_EQ(asked, 2);
}

TEST(SpotlightSearch, RunsTheIndexOrSaysThereIsNone)
{
    if (SpotlightSearch::locateProgram().isEmpty() || QStandardPaths::findExecutable("updatedb").isEmpty())
        GTEST_SKIP() << "plocate is not installed";
    TempTree tree;
    tree.file("data/Report.TXT", "x");
    tree.file("data/sub/report-2.txt", "x");
    tree.file("data/other.md", "x");
    tree.file("data/v[1]", "x");
    tree.file("data/x\\y1", "x");
    const QString database = tree.path("index.db");
    const QString data = QDir::cleanPath(tree.path("data"));

    QList<SearchResult> hits;
    const auto missing = SpotlightSearch::run(
        data, named("report"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    EXPECT_FALSE(missing.indexAvailable);
    EXPECT_FALSE(missing.message.isEmpty());
    EXPECT_TRUE(hits.isEmpty());

    ASSERT_EQ(QProcess::execute("updatedb", { "-U", data, "-o", database, "--prunepaths", "" }), 0);
    const auto outcome = SpotlightSearch::run(
        data, named("report"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    EXPECT_TRUE(outcome.indexAvailable) << outcome.message.toStdString();
    QSet<QString> names;
    for (const SearchResult &hit : hits)
        names.insert(hit.name);
    EXPECT_EQ(names, QSet<QString>({ "Report.TXT", "report-2.txt" }));

    // Any one of several masks is enough, and a path that two of them find is reported once.
    hits.clear();
    SpotlightSearch::run(
        data, named("*.md; report*; *report*"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    QStringList found;
    for (const SearchResult &hit : hits)
        found << hit.name;
    found.sort();
    EXPECT_EQ(found, (QStringList { "Report.TXT", "other.md", "report-2.txt" }));

    // Brackets and backslashes of a mask are the name's own characters.
    hits.clear();
    SpotlightSearch::run(
        data, named("*[1]; x\\y?"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    names.clear();
    for (const SearchResult &hit : hits)
        names.insert(hit.name);
    EXPECT_EQ(names, QSet<QString>({ "v[1]", "x\\y1" }));

    hits.clear();
    SpotlightSearch::run(
        data, named("*"), [] { return true; }, [&](const SearchResult &r) { hits.append(r); }, database);
    EXPECT_TRUE(hits.isEmpty());
}
