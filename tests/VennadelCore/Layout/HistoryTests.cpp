/*
 * Checks the JSON-backed histories of addresses, visited folders and palette uses, and the
 * in-memory back and forward lists. The first tests feed paths and times to record() or leave()
 * and look at merging, order, size caps and ranking. The HistoryFiles tests then pass histories
 * through save() and load() in a temporary tree and compare the bytes on disk, so they pin the
 * stored format as well as the round trip. The later ones save over a FIFO, under a file size
 * limit and through symbolic links, where what already stands at the path must survive or be
 * replaced in the right place.
 */
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Layout/AddressHistory.h"
#include "Layout/FolderHistory.h"
#include "Layout/JsonFile.h"
#include "Layout/NavigationHistory.h"
#include "Layout/PaletteUsage.h"
#include "Layout/StoredDate.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A fixed moment in UTC, so that ages and stored dates do not depend on the clock or time zone of
// the machine running the tests.
const QDateTime kNow(QDate(2026, 12, 26), QTime(8, 0), QTimeZone::utc());

} // namespace

TEST(AddressHistory, RecordsStandardizedPathsNewestFirstWithoutDuplicatesUpToFifty)
{
    AddressHistory history;
    // The trailing slash and the "/./" must be gone before paths are compared, otherwise the third
    // record would add a second Projects entry instead of moving the first one to the front.
    history.record(QStringLiteral("/home/me/Projects/"));
    history.record(QStringLiteral("/tmp/./x"));
    history.record(QStringLiteral("/home/me/Projects"));
    EXPECT_EQ(history.paths, (QStringList { "/home/me/Projects", "/tmp/x" }));
    // Sixty distinct paths push out the two from above and the first ten of their own: /f59 down
    // to /f10 makes exactly fifty.
    for (int i = 0; i < 60; ++i)
        history.record(QStringLiteral("/f%1").arg(i));
    EXPECT_EQ(history.paths.size(), 50);
    EXPECT_EQ(history.paths.first(), "/f59");
    EXPECT_EQ(history.paths.last(), "/f10");
}

TEST(FolderHistory, CountsVisitsAndDropsTheLeastRecentBeyondFiveHundred)
{
    FolderHistory history;
    history.record(QStringLiteral("/a/"), kNow.addSecs(-100));
    history.record(QStringLiteral("/b"), kNow.addSecs(-50));
    // A repeat visit updates the entry in place: /a keeps index 0, its count goes to 2 and its
    // last visit becomes kNow. The list is therefore not ordered by recency.
    history.record(QStringLiteral("/a"), kNow);
    ASSERT_EQ(history.visits.size(), 2);
    EXPECT_EQ(history.visits[0], (FolderHistory::Visit { "/a", 2, kNow }));

    FolderHistory full;
    // Entry 7 gets by far the oldest time although it stands eighth in the list. An eviction that
    // simply dropped the front of the list would remove /f0 and fail here.
    for (int i = 0; i < 500; ++i)
        full.record(QStringLiteral("/f%1").arg(i), kNow.addSecs(i == 7 ? -9999 : i));
    full.record(QStringLiteral("/new"), kNow.addSecs(1000));
    EXPECT_EQ(full.visits.size(), 500);
    EXPECT_TRUE(std::none_of(full.visits.begin(), full.visits.end(), [](const auto &v) { return v.path == "/f7"; }));
    EXPECT_EQ(full.visits.last().path, "/new");
}

TEST(FolderHistory, RecentAndMostUsedSortLimitAndKeep)
{
    FolderHistory history;
    // The list is deliberately in neither recency nor count order. /gone has the highest count and
    // is the second newest, so it would show up in both results if the keep predicate were not
    // applied.
    history.visits = { { "/old", 5, kNow.addDays(-3) },
                       { "/new", 1, kNow },
                       { "/mid", 5, kNow.addDays(-1) },
                       { "/gone", 9, kNow.addSecs(-5) } };
    int asked = 0;
    const auto keep = [&](const FolderHistory::Visit &v) {
        ++asked;
        return v.path != "/gone";
    };
    const auto names = [](const QList<FolderHistory::Visit> &visits) {
        QStringList out;
        for (const auto &v : visits)
            out << v.path;
        return out;
    };
    EXPECT_EQ(names(history.recent(10, keep)), (QStringList { "/new", "/mid", "/old" }));
    // /old and /mid both have 5 visits; the later last visit decides, which puts /mid first
    // although /old is listed first. /gone, with 9, must not use up one of the two places.
    EXPECT_EQ(names(history.mostUsed(2, keep)), (QStringList { "/mid", "/old" }));
    // The two calls above have already raised the counter, so it starts again for the call being
    // measured.
    asked = 0;
    EXPECT_EQ(names(history.recent(1, keep)), QStringList { "/new" });
    EXPECT_EQ(asked, 1); // stops asking once it has enough
}

TEST(NavigationHistory, LeaveReplacesTheSameFolderCapsAndClearsForward)
{
    NavigationHistory nav;
    EXPECT_FALSE(nav.canGoBack());
    // Going back with nothing behind returns no place, and the place passed in must not land on
    // the forward list either, as the next line checks.
    EXPECT_EQ(nav.goBack({ "/x", {} }), std::nullopt);
    EXPECT_FALSE(nav.canGoForward());

    nav.leave({ "/a", QStringLiteral("one") });
    nav.leave({ "/a/", QStringLiteral("two") }); // the same folder: replaced
    ASSERT_EQ(nav.back.size(), 1);
    EXPECT_EQ(nav.back[0].selected, QStringLiteral("two"));

    // Back now holds /a and /b. goBack takes the place being left as its argument: it hands out /b
    // and keeps /c, with its selected file, for goForward to return.
    nav.leave({ "/b", {} });
    const auto back = nav.goBack({ "/c", QStringLiteral("file") });
    EXPECT_EQ(back, (NavigationHistory::Place { "/b", {} }));
    EXPECT_TRUE(nav.canGoForward());
    const auto forward = nav.goForward({ "/b", {} });
    EXPECT_EQ(forward, (NavigationHistory::Place { "/c", QStringLiteral("file") }));
    // This step puts a place on the forward list again, so that the following leave() has
    // something to clear. Without it the check would pass for the wrong reason.
    nav.goBack({ "/c", {} });
    nav.leave({ "/d", {} });
    EXPECT_FALSE(nav.canGoForward());

    // Together with /a, /b and /d this is well over the cap of 100. The newest place must still be
    // last, so the cap may not work by refusing new places.
    for (int i = 0; i < 150; ++i)
        nav.leave({ QStringLiteral("/f%1").arg(i), {} });
    EXPECT_EQ(nav.back.size(), 100);
    EXPECT_EQ(nav.back.last().folder, "/f149");
}

TEST(PaletteUsage, AgeWeightBoundariesAndFrecency)
{
    // Ages in seconds with the weight expected on both sides of each step: 4 below an hour, 2
    // below a day, 0.5 below a week, 0.25 from then on. The age of -10 stands for a use dated in
    // the future, as after a clock change, and counts as fresh.
    const std::pair<qint64, double> table[] = { { 0, 4 },       { 3599, 4 },     { 3600, 2 },      { 86399, 2 },
                                                { 86400, 0.5 }, { 604799, 0.5 }, { 604800, 0.25 }, { -10, 4 } };
    for (const auto &[seconds, weight] : table)
        EXPECT_EQ(PaletteUsage::ageWeight(seconds), weight) << seconds;

    PaletteUsage usage;
    // Frecency is the count times the weight of the last use's age: a has 3 x 0.5 = 1.5, b has 1 x
    // 4 = 4. One recent use thus outranks three older ones. The weights are exact in binary, so
    // comparing doubles with EXPECT_EQ is sound.
    usage.record("a", kNow.addDays(-2));
    usage.record("a", kNow.addDays(-2));
    usage.record("a", kNow.addDays(-2));
    usage.record("b", kNow.addSecs(-10));
    EXPECT_EQ(usage.frecency("a", kNow), 1.5);
    EXPECT_EQ(usage.frecency("b", kNow), 4);
    EXPECT_EQ(usage.frecency("unknown", kNow), 0);
    EXPECT_EQ(usage.ranked(kNow, 6), (QStringList { "b", "a" }));
}

TEST(PaletteUsage, EvictsTheLowestFrecencyAndAmongEqualsTheOlderUse)
{
    PaletteUsage usage;
    // The map is filled directly, bypassing record(), to reach exactly 200 entries with chosen
    // ages. These run from 100 to 299 seconds, all under an hour, so each entry has frecency 4 and
    // only the time of use can decide who goes.
    for (int i = 0; i < 200; ++i)
        usage.uses.insert(QStringLiteral("k%1").arg(i), { 1, kNow.addSecs(-100 - i) });
    usage.record("fresh", kNow); // frecency 4, like everyone, but the newest use
    EXPECT_EQ(usage.uses.size(), 200);
    EXPECT_TRUE(usage.uses.contains("fresh"));
    EXPECT_FALSE(usage.uses.contains("k199")); // the oldest of the equals
    EXPECT_TRUE(usage.uses.contains("k198"));
}

TEST(HistoryFiles, RoundTripInTheStoredFormat)
{
    VennadelTest::TempTree tree;
    FolderHistory history;
    // Stored dates count seconds from the start of 2001 in UTC, which is 978307200 in Unix time,
    // as the last check of this test pins. The half second shows that fractions survive; QDateTime
    // holds milliseconds, so .5 is exact.
    history.record("/home/me", StoredDate::fromJson(756000000.5).value());
    ASSERT_TRUE(history.save(tree.path("history.json")));
    // The comparison is byte for byte: compact JSON with keys in alphabetical order, as
    // QJsonObject keeps them. Renaming a key or changing the date unit would make files already
    // stored unreadable, and fails here.
    EXPECT_EQ(tree.read("history.json"), R"({"visits":[{"count":1,"last":756000000.5,"path":"/home/me"}]})");
    EXPECT_EQ(FolderHistory::load(tree.path("history.json")), history);

    PaletteUsage usage;
    usage.record("folder|~/Projects|alpha", StoredDate::fromJson(0).value());
    ASSERT_TRUE(usage.save(tree.path("palette.json")));
    EXPECT_EQ(tree.read("palette.json"), R"({"uses":{"folder|~/Projects|alpha":{"count":1,"last":0}}})");
    EXPECT_EQ(PaletteUsage::load(tree.path("palette.json")), usage);

    AddressHistory addresses;
    addresses.record("/a");
    ASSERT_TRUE(addresses.save(tree.path("address-history.json")));
    EXPECT_EQ(tree.read("address-history.json"), R"({"paths":["/a"]})");
    EXPECT_EQ(AddressHistory::load(tree.path("address-history.json")), addresses);
    EXPECT_EQ(StoredDate::fromJson(0)->toSecsSinceEpoch(), 978307200);
}

TEST(HistoryFiles, ADamagedFileReadsAsEmptyAndIsKeptAsideWhenReplaced)
{
    VennadelTest::TempTree tree;
    // This is valid JSON with one value of the wrong type. A single bad entry makes the whole file
    // count as damaged, rather than being skipped.
    const QByteArray damaged = R"({"visits":[{"path":"/a","count":"many"}]})";
    tree.file("history.json", damaged);
    const FolderHistory history = FolderHistory::load(tree.path("history.json"));
    EXPECT_TRUE(history.visits.isEmpty());
    EXPECT_EQ(tree.read("history.json"), damaged); // loading changes nothing

    FolderHistory next = history;
    next.record("/b", kNow);
    ASSERT_TRUE(next.save(tree.path("history.json")));
    // The save, not the load, moves the unreadable contents aside, so a damaged file that is
    // merely read stays where it was.
    EXPECT_EQ(tree.read("history.json.damaged"), damaged);
    EXPECT_EQ(FolderHistory::load(tree.path("history.json")), next);
    // A valid file is simply replaced.
    next.record("/c", kNow);
    // The marker shows whether the next save touches the .damaged file. It must not, since
    // history.json is valid by now and would otherwise overwrite the copy kept from real damage.
    tree.file("history.json.damaged", "old");
    ASSERT_TRUE(next.save(tree.path("history.json")));
    EXPECT_EQ(tree.read("history.json.damaged"), "old");

    EXPECT_TRUE(AddressHistory::load(tree.path("missing.json")).paths.isEmpty());
    tree.file("palette.json", "not json");
    EXPECT_TRUE(PaletteUsage::load(tree.path("palette.json")).uses.isEmpty());
}

TEST(HistoryFiles, DefaultPathsLieInTheSupportFolder)
{
    // Only the end of the path is compared, because the folder before it depends on the user's
    // environment.
    EXPECT_TRUE(FolderHistory::defaultPath().endsWith("/Vennadel/history.json"));
    EXPECT_TRUE(AddressHistory::defaultPath().endsWith("/Vennadel/address-history.json"));
    EXPECT_TRUE(PaletteUsage::defaultPath().endsWith("/Vennadel/palette.json"));
}

TEST(HistoryFiles, PathsThatAreNotUtf8SurviveASaveAndLoad)
{
    VennadelTest::TempTree tree;
    // Two folders that differ only in a byte that is not UTF-8, and the real name "caf\uFFFD".
    const QString e9 = "/srv/caf" + QString(QChar(0xDCE9)), ea = "/srv/caf" + QString(QChar(0xDCEA));
    // A byte that is not UTF-8 is held in a QString as the lone surrogate 0xDC00 plus the byte, so
    // 0xE9 becomes U+DCE9. A lossy conversion would turn both into U+FFFD and merge these three
    // paths into one visit.
    const QString replacement = "/srv/caf\uFFFD";
    FolderHistory history;
    for (const QString &path : { e9, ea, replacement })
        history.record(path, kNow);
    ASSERT_EQ(history.visits.size(), 3);
    ASSERT_TRUE(history.save(tree.path("history.json")));
    // The raw string literal means a real backslash in the file: the surrogate is stored as an
    // ASCII escape, since it has no valid UTF-8 form of its own.
    EXPECT_TRUE(tree.read("history.json").contains(R"("path":"/srv/caf\udce9")"));
    EXPECT_EQ(FolderHistory::load(tree.path("history.json")), history);

    AddressHistory addresses;
    addresses.record(e9 + "/");
    addresses.record(ea);
    ASSERT_TRUE(addresses.save(tree.path("address-history.json")));
    EXPECT_EQ(tree.read("address-history.json"), R"({"paths":["/srv/caf\udcea","/srv/caf\udce9"]})");
    EXPECT_EQ(AddressHistory::load(tree.path("address-history.json")).paths, (QStringList { ea, e9 }));

    NavigationHistory navigation;
    // leave() replaces the last place when the folder is the same, so two entries show that it
    // tells the two byte values apart.
    navigation.leave({ e9, std::nullopt });
    navigation.leave({ ea, std::nullopt });
    EXPECT_EQ(navigation.back.size(), 2);
}

TEST(HistoryFiles, AFileNamedByBytesThatAreNotUtf8IsTheOneWritten)
{
    VennadelTest::TempTree tree;
    // Here the odd byte is in the name of the history file itself. The path must be turned into
    // native bytes rather than UTF-8, otherwise the save would go to a different name, the one
    // checked for below.
    const QString name = "h" + QString(QChar(0xDCE9)) + ".json";
    AddressHistory addresses;
    addresses.record("/a");
    ASSERT_TRUE(addresses.save(tree.path(name)));
    EXPECT_EQ(tree.read(name), R"({"paths":["/a"]})");
    EXPECT_FALSE(tree.exists("h\uFFFD.json"));
    EXPECT_EQ(AddressHistory::load(tree.path(name)), addresses);
}

TEST(HistoryFiles, AFifoOfTheNameNeitherBlocksTheLoadNorIsReplaced)
{
    VennadelTest::TempTree tree;
    // Opening a FIFO for reading normally waits until a writer appears, and none ever does here. A
    // load that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("history.json")).constData(), 0600), 0);
    EXPECT_TRUE(FolderHistory::load(tree.path("history.json")).visits.isEmpty());
    const Result<QByteArray> read = SupportFiles::read(tree.path("history.json"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code(), Error::NotRegularFile);
    EXPECT_EQ(read.error().text(), "“history.json” is not a regular file and was not read.");

    FolderHistory next;
    next.record("/b", kNow);
    EXPECT_FALSE(next.save(tree.path("history.json")));
    struct stat info = {};
    // lstat reports on the name itself, so this proves that the FIFO still stands there and was
    // not renamed over by a regular file.
    ASSERT_EQ(::lstat(NativePath::encode(tree.path("history.json")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(HistoryFiles, AWriteCutShortLeavesTheOldFileAndItsPermissions)
{
    VennadelTest::TempTree tree;
    FolderHistory history;
    history.record("/old", kNow);
    ASSERT_TRUE(history.save(tree.path("history.json")));
    const QByteArray native = NativePath::encode(tree.path("history.json"));
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    const QByteArray old = tree.read("history.json");

    // A file size limit below the new contents makes the write fail part-way (EFBIG) as a full disk would.
    FolderHistory bigger = history;
    // With the old visit this makes 51 entries, each taking some dozens of bytes, which is far
    // more than the 512 allowed below. The old file with its single visit fits easily.
    for (int i = 0; i < 50; ++i)
        bigger.record(QStringLiteral("/folder/%1").arg(i), kNow);
    struct rlimit limit = {}, small = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    small = limit;
    // Only the soft limit is lowered. The hard limit stays, because an unprivileged process could
    // not raise it again afterwards.
    small.rlim_cur = 512;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return EFBIG instead, and that is the error save() has to pass on.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<void> saved = bigger.save(tree.path("history.json"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Limit and handler are restored before the result is looked at: a failing ASSERT returns from
    // the test at once and would leave both in force for the tests that follow.
    std::signal(SIGXFSZ, previous);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code(), EFBIG);
    EXPECT_EQ(tree.read("history.json"), old);
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList { "history.json" }); // no temporary left behind

    ASSERT_TRUE(bigger.save(tree.path("history.json")));
    struct stat info = {};
    ASSERT_EQ(::stat(native.constData(), &info), 0);
    // The mode set by chmod has to be carried over to the new contents. A freshly created file
    // would get its mode from the defaults and the umask instead.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderHistory::load(tree.path("history.json")), bigger);
}

TEST(HistoryFiles, ASaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    VennadelTest::TempTree tree;
    tree.file("dotfiles/history.json", "{}");
    // A relative target is resolved from the folder of the link, conf, not from the current
    // directory of the process.
    tree.symlink("conf/history.json", "../dotfiles/history.json");
    tree.symlink("conf/palette.json", "../dotfiles/missing/palette.json"); // dangling: its folder is made
    FolderHistory history;
    history.record("/a", kNow);
    ASSERT_TRUE(history.save(tree.path("conf/history.json")));
    PaletteUsage usage;
    usage.record("k", kNow);
    ASSERT_TRUE(usage.save(tree.path("conf/palette.json")));

    for (const char *link : { "conf/history.json", "conf/palette.json" }) {
        struct stat info = {};
        // lstat looks at the link itself; stat would follow it and report a regular file even if
        // the link were intact.
        ASSERT_EQ(::lstat(NativePath::encode(tree.path(link)).constData(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
    }
    EXPECT_EQ(FolderHistory::load(tree.path("dotfiles/history.json")), history);
    EXPECT_EQ(PaletteUsage::load(tree.path("dotfiles/missing/palette.json")), usage);
}
