#include "Tools/SpotlightSearch.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"
#include "WalkTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cerrno>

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
    // Below a folder whose name is not UTF-8 the index cannot ignore case: every path is asked for, by its bytes.
    EXPECT_EQ(SpotlightSearch::predicate(named("*.txt"), "/d/" + VennadelTest::cafE9, {}, "plocate"),
              (Q { "plocate", { "-0", "--", "/d/" + VennadelTest::cafE9 + "/*" } }));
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
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(SpotlightSearch::result(root + "/big.txt", root, content, now, stopped.get_token()));

    // Found paths that are not UTF-8 are checked as the very items they name.
    using namespace VennadelTest;
    for (const QString &name : { cafE9, cafE8, cafReplacement })
        tree.file(name + "/" + name + ".txt", NativePath::encode(name));
    for (const QString &name : { cafE9, cafE8, cafReplacement }) {
        const auto hit = SpotlightSearch::result(root + "/" + name + "/" + name + ".txt", root, txt, now);
        ASSERT_TRUE(hit) << NativePath::displayText(name).toStdString();
        EXPECT_EQ(hit->name, name + ".txt");
        EXPECT_EQ(hit->size, NativePath::encode(name).size());
    }
    EXPECT_FALSE(SpotlightSearch::result(root + "/" + cafE9 + "/" + cafE8 + ".txt", root, txt, now));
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
    using namespace VennadelTest;
    for (const QString &name : { cafE9, cafE8, cafReplacement })
        tree.file("data/" + name + "/report " + name, "x");
    const QString database = tree.path("index.db");
    const QString data = QDir::cleanPath(tree.path("data"));

    QList<SearchResult> hits;
    const auto missing = SpotlightSearch::run(
        data, named("report"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
    EXPECT_FALSE(missing.error().text().isEmpty());
    EXPECT_TRUE(hits.isEmpty());

    // A private index that any user may build: "-l 0" leaves out the visibility check, which needs root.
    QProcess updatedb;
    updatedb.start("updatedb", { "-l", "0", "-U", data, "-o", database, "--prunepaths", "" });
    updatedb.waitForFinished(60000);
    if (updatedb.exitStatus() != QProcess::NormalExit || updatedb.exitCode() != 0)
        GTEST_SKIP() << "updatedb cannot build a private index here: "
                     << updatedb.readAllStandardError().toStdString();
    const auto outcome = SpotlightSearch::run(
        data, named("report"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
    EXPECT_TRUE(outcome) << (outcome ? "" : outcome.error().text().toStdString());
    QSet<QString> names;
    for (const SearchResult &hit : hits)
        names.insert(hit.name);
    EXPECT_EQ(names, QSet<QString>({ "Report.TXT", "report-2.txt", "report " + cafE9, "report " + cafE8,
                                     "report " + cafReplacement }));

    // Any one of several masks is enough, and a path that two of them find is reported once.
    hits.clear();
    EXPECT_TRUE(SpotlightSearch::run(
        data, named("*.md; report*; *report*"), {}, [&](const SearchResult &r) { hits.append(r); }, database));
    QStringList found;
    for (const SearchResult &hit : hits)
        found << hit.name;
    found.sort();
    EXPECT_EQ(found, (QStringList { "Report.TXT", "other.md", "report " + cafE8, "report " + cafE9,
                                    "report " + cafReplacement, "report-2.txt" }));

    // Brackets and backslashes of a mask are the name's own characters.
    hits.clear();
    EXPECT_TRUE(SpotlightSearch::run(
        data, named("*[1]; x\\y?"), {}, [&](const SearchResult &r) { hits.append(r); }, database));
    names.clear();
    for (const SearchResult &hit : hits)
        names.insert(hit.name);
    EXPECT_EQ(names, QSet<QString>({ "v[1]", "x\\y1" }));

    // Below a folder whose name is not UTF-8, the paths come back as the bytes they are.
    for (const QString &name : { cafE9, cafE8, cafReplacement }) {
        hits.clear();
        const auto inside = SpotlightSearch::run(
            data + "/" + name, named("REPORT"), {}, [&](const SearchResult &r) { hits.append(r); }, database);
        EXPECT_TRUE(inside);
        ASSERT_EQ(hits.size(), 1) << NativePath::displayText(name).toStdString();
        EXPECT_EQ(hits.first().path, data + "/" + name + "/report " + name);
    }

    hits.clear();
    std::stop_source stopped;
    stopped.request_stop();
    const auto cancelled = SpotlightSearch::run(
        data, named("*"), stopped.get_token(), [&](const SearchResult &r) { hits.append(r); }, database);
    EXPECT_TRUE(hits.isEmpty());
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().isCancelled());
}
