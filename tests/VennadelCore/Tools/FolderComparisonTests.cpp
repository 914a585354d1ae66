/*
 * Builds small left and right folder trees in a temporary directory, runs
 * FolderComparison::compare over them and checks the entries it returns. Files get fixed times
 * through setTime, because a status depends on time and size, and on contents too once the fourth
 * argument of compare is true. The third argument decides whether subfolders are entered. Results
 * pass through describe, so most expectations are plain strings such as "docs/a.txt same". The
 * entries then go on to action and copies, which turn statuses into copy batches, while
 * sameContents is tested directly on files.
 */
#include "Tools/FolderComparison.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"
#include "WalkTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>

using VennadelTest::TempTree;
using Status = FolderComparison::Status;

namespace {

// The function returns void because ASSERT_EQ needs that. A failure leaves only this helper, and
// the calling test carries on with the wrong time.
void setTime(const QString &path, double seconds)
{
    timespec times[2];
    times[0].tv_sec = time_t(seconds);
    // The fraction of a second becomes nanoseconds: 1'700'000'001.9 gives tv_sec 1'700'000'001 and
    // a tv_nsec of about 900'000'000. Entry 0 is the access time and entry 1 the modification
    // time.
    times[0].tv_nsec = long((seconds - double(time_t(seconds))) * 1e9);
    times[1] = times[0];
    // Without AT_SYMLINK_NOFOLLOW the time would go to a link's target, and the call would fail
    // for a dangling link.
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

QStringList describe(const QList<FolderComparison::Entry> &entries)
{
    // Indexed by the numeric value of Status, so the names must stay in the order of its
    // enumerators. A status added there without a name here would read past the end.
    static const char *names[] = { "leftOnly", "rightOnly", "leftNewer", "rightNewer", "different", "same" };
    QStringList lines;
    for (const auto &entry : entries)
        lines.append(entry.path + " " + names[int(entry.status)] + (entry.isDirectory ? "/" : ""));
    return lines;
}

} // namespace

TEST(FolderComparison, StatusRulesAndNaturalOrder)
{
    TempTree tree;
    const double t = 1'700'000'000;
    // Times less than two seconds apart count as equal. With the same size, 1.9 seconds apart is
    // "same"; at 2.0 seconds the later side is newer, even though the sizes differ as well. When
    // the times are close, unequal sizes give "different".
    struct Pair
    {
        const char *name;
        QByteArray left;
        double leftTime;
        QByteArray right;
        double rightTime;
    } pairs[] = {
        { "a-close", "same", t, "same", t + 1.9 },
        { "b-close-bytes", "abcX", t, "abcY", t + 1.9 },
        { "c-two-seconds", "short", t + 2.0, "much longer", t },
        { "d-sizes", "0123456789", t, "0123456789A", t },
        { "e-empty", "", t, "", t },
        { "File10", "x", t, "x", t },
        { "File9", "x", t, "x", t },
    };
    for (const Pair &p : pairs) {
        setTime(tree.file(QStringLiteral("L/") + p.name, p.left), p.leftTime);
        setTime(tree.file(QStringLiteral("R/") + p.name, p.right), p.rightTime);
    }
    // Names are matched by exact case, so these two become two one-sided entries and not a pair.
    tree.file("L/Readme", "x");
    tree.file("R/readme", "x");
    // A file facing a folder of the same name is one "different" entry, and it is not marked as a
    // directory.
    tree.file("L/kind", "file");
    tree.folder("R/kind");

    // "b-close-bytes" is expected to be "same" although abcX and abcY differ: size and time agree,
    // and this run does not look at contents.
    const QStringList expectedWithoutBytes = { "a-close same",      "b-close-bytes same", "c-two-seconds leftNewer",
                                               "d-sizes different", "e-empty same",       "File9 same",
                                               "File10 same",       "kind different",     "Readme leftOnly",
                                               "readme rightOnly" };
    const auto quick = FolderComparison::compare(tree.path("L"), tree.path("R"), true, false, false);
    QStringList got = describe(quick);
    // "Readme" and "readme" compare equal in the natural order; their relative order is free.
    got.sort(Qt::CaseSensitive);
    QStringList want = expectedWithoutBytes;
    want.sort(Qt::CaseSensitive);
    EXPECT_EQ(got, want);
    // The sorted copy has lost the original order, so the natural order is checked on the
    // untouched list. A plain text sort would put File10 before File9. Both are known to be
    // present from the check above, so indexOf cannot give -1 here.
    EXPECT_EQ(describe(quick).indexOf("File9 same") + 1, describe(quick).indexOf("File10 same"));

    // The same trees with contents compared: only now does the last byte, X against Y, count.
    // Equal files and empty files remain "same".
    const auto bytes = FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false);
    EXPECT_TRUE(describe(bytes).contains("b-close-bytes different"));
    EXPECT_TRUE(describe(bytes).contains("e-empty same"));
    EXPECT_TRUE(describe(bytes).contains("a-close same"));
}

TEST(FolderComparison, MissingTimeIsTheDistantPast)
{
    TempTree tree;
    tree.file("L/x", "1");
    tree.file("R/x", "1");
    // Both files hold the same single byte, so time alone decides. Zero is the start of 1970, far
    // more than two seconds before the right file.
    setTime(tree.path("L/x"), 0);
    setTime(tree.path("R/x"), 1'700'000'000);
    EXPECT_EQ(describe(FolderComparison::compare(tree.path("L"), tree.path("R"), true, false, false)),
              QStringList({ "x rightNewer" }));
}

TEST(FolderComparison, SubfoldersOneSidedFoldersAndLinkCycles)
{
    TempTree tree;
    tree.file("L/docs/a.txt", "a");
    tree.file("R/docs/a.txt", "a");
    tree.file("L/docs/new.txt", "n");
    // A folder found on one side only is reported as a single entry standing for all it holds, so
    // inner.txt must not appear in the list.
    tree.file("L/only-left/inner.txt", "i");
    tree.folder("R/empty");
    // The two files are written one after the other; equal fixed times make "same" independent of
    // how long that took.
    setTime(tree.path("L/docs/a.txt"), 1'700'000'000);
    setTime(tree.path("R/docs/a.txt"), 1'700'000'000);
    // A link cycle present on both sides: compared as an item, never entered.
    tree.symlink("L/loop", ".");
    tree.symlink("R/loop", ".");

    // Without subfolders the three entries are only-left, empty and loop. The folder docs exists
    // on both sides and gets no entry of its own.
    EXPECT_EQ(FolderComparison::compare(tree.path("L"), tree.path("R"), false, false, false).size(), 3)
        << describe(FolderComparison::compare(tree.path("L"), tree.path("R"), false, false, false))
               .join(", ")
               .toStdString();
    const auto entries = FolderComparison::compare(tree.path("L"), tree.path("R"), true, false, false);
    const QStringList lines = describe(entries);
    EXPECT_TRUE(lines.contains("docs/a.txt same"));
    EXPECT_TRUE(lines.contains("docs/new.txt leftOnly"));
    EXPECT_TRUE(lines.contains("empty rightOnly/"));
    EXPECT_TRUE(lines.contains("only-left leftOnly/"));
    EXPECT_EQ(lines.filter("inner").size(), 0);
    // Entering the cycle would add further paths containing "loop", so a count of one shows that
    // it was listed but not walked.
    EXPECT_EQ(lines.filter("loop").size(), 1) << lines.join(", ").toStdString();
    // The compared folders themselves may be links.
    tree.symlink("L-link", tree.path("L"));
    EXPECT_EQ(FolderComparison::compare(tree.path("L-link"), tree.path("R"), true, false, false).size(),
              entries.size());
    // A missing left folder against an empty right one gives an empty list, just as two empty
    // folders do.
    EXPECT_TRUE(
        FolderComparison::compare(tree.path("L/empty-missing"), tree.path("R/empty"), true, true, false).isEmpty());
    EXPECT_TRUE(FolderComparison::compare(tree.path("R/empty"), tree.path("R/empty"), true, true, false).isEmpty());
}

TEST(FolderComparison, CancellationGivesAShorterList)
{
    TempTree tree;
    // Each round adds one pair of equal files in a folder common to both sides and one file on the
    // left only. That makes 20 + 20 = 40 entries, since the common folders are not listed
    // themselves.
    for (int i = 0; i < 20; ++i) {
        setTime(tree.file(QStringLiteral("L/d%1/f").arg(i), "x"), 1'700'000'000);
        setTime(tree.file(QStringLiteral("R/d%1/f").arg(i), "x"), 1'700'000'000);
        tree.file(QStringLiteral("L/f%1").arg(i), "x");
    }
    const auto full = FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false);
    ASSERT_EQ(full.size(), 40);
    // Stopped at any moment, the entries settled so far are the start of the full list.
    std::stop_source source;
    // The stop request comes from this thread while the comparison runs on another, so it may land
    // before, during or after the walk. The check therefore accepts any length from 0 to 40, but
    // only as a prefix of the full list.
    auto running = std::async(std::launch::async, [&] {
        return FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false, source.get_token());
    });
    source.request_stop();
    const auto entries = running.get();
    EXPECT_EQ(entries, full.mid(0, entries.size()));

    // Stopped before it starts: nothing, and no folder below is read.
    VennadelTest::OpenedFolders opened(tree.path("L"));
    // If the watch were not working, the empty list of names below would prove nothing.
    ASSERT_TRUE(opened.isWatching());
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_TRUE(
        FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false, stopped.get_token()).isEmpty());
    EXPECT_TRUE(opened.names().isEmpty());
    // The same call without a stop is the counter-check: the watch now reports the 20 folders d0
    // to d19, so it would have noticed them before.
    EXPECT_FALSE(FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false).isEmpty());
    EXPECT_EQ(opened.names().size(), 20);
}

TEST(FolderComparison, LinksThatAreNotFollowedAreComparedAsLinks)
{
    using D = FolderComparison::Direction;
    TempTree tree;
    tree.folder("target");
    struct Case
    {
        const char *name;
        const char *left; // "folder", "file", or "->" followed by a link's target
        const char *right;
        // As describe writes it after the path, with a slash if the entry is a directory. A pair
        // of links to the same existing folder is "same/", while a dangling pair has no slash.
        QString status;
    } cases[] = {
        { "dangling-same", "->missing", "->missing", "same" },
        { "dangling-other", "->missing", "->elsewhere", "different" },
        { "dangling-file", "->missing", "file", "different" },
        { "folder-link", "folder", "->../target", "different/" },
        { "link-folder", "->../target", "folder", "different/" },
        { "links-same", "->../target", "->../target", "same/" },
        { "links-other", "->../target", "->..", "different/" },
    };
    for (const Case &c : cases) {
        for (const auto &[side, kind] : { std::pair { "L/", c.left }, std::pair { "R/", c.right } }) {
            const QString path = QString(side) + c.name;
            // Wrapped in a QByteArray so that == compares the text and not the pointers. For a
            // link, mid(2) cuts off the arrow: "->../target" becomes "../target".
            const QByteArray what(kind);
            if (what == "folder")
                tree.file(path + "/inside", "i");
            else if (what == "file")
                tree.file(path, "f");
            else
                tree.symlink(path, QString::fromUtf8(what.mid(2)));
            // The left side is 100 seconds later, which would make ordinary files leftNewer. That
            // the expected statuses are only "same" and "different" shows that time has no say
            // here. It is set last, because creating "inside" changes the folder's own time.
            setTime(tree.path(path), 1'700'000'000 + (side[0] == 'L' ? 100 : 0));
        }
    }
    const auto entries = FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false);
    QMap<QString, QString> statuses;
    for (const QString &line : describe(entries))
        statuses.insert(line.section(' ', 0, 0), line.section(' ', 1));
    // One line for each case also shows that a folder facing a link is not entered; otherwise
    // "folder-link/inside" would be an extra key.
    ASSERT_EQ(statuses.size(), int(std::size(cases))) << describe(entries).join(", ").toStdString();
    for (const Case &c : cases)
        EXPECT_EQ(statuses.value(c.name), c.status) << c.name;
    // None of them is ever copied, in any direction: a folder never goes onto a link nor a link onto a folder.
    for (const D direction : { D::LeftToRight, D::RightToLeft, D::Both })
        EXPECT_TRUE(FolderComparison::copies(entries, direction, tree.path("L"), tree.path("R")).isEmpty());
}

TEST(FolderComparison, NamesThatAreNotUtf8)
{
    using namespace VennadelTest;
    TempTree tree;
    // Each file contains the bytes of its own name, so pairing the wrong two names would show up
    // as a difference in contents.
    for (const QString &name : { cafE9, cafE8, cafReplacement })
        setTime(tree.file("L/" + name, "left " + NativePath::encode(name)), 1'700'000'000);
    setTime(tree.file("R/" + cafE9, "left " + NativePath::encode(cafE9)), 1'700'000'000);
    setTime(tree.file("R/" + cafReplacement, "right " + NativePath::encode(cafReplacement)), 1'700'000'000);
    // Same size and same time, so only the comparison of contents can tell these two apart.
    setTime(tree.file("L/sub/" + cafE8, "x"), 1'700'000'000);
    setTime(tree.file("R/sub/" + cafE8, "y"), 1'700'000'000);
    const auto entries = FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false);
    QMap<QString, QString> statuses;
    for (const QString &line : describe(entries))
        statuses.insert(line.section(' ', 0, 0), line.section(' ', 1));
    EXPECT_EQ(statuses, (QMap<QString, QString> { { cafE9, "same" },
                                                  { cafE8, "leftOnly" },
                                                  { cafReplacement, "different" },
                                                  { "sub/" + cafE8, "different" } }));
    for (const FolderComparison::Entry &entry : entries) {
        // A side is set only where the item exists. Cutting off the root and its separator gives
        // the path relative to the tree, and exists then proves that the stored path still leads
        // to the real file.
        if (entry.left) {
            EXPECT_TRUE(tree.exists(entry.left->path.mid(tree.root().size() + 1)));
        }
        if (entry.right) {
            EXPECT_TRUE(tree.exists(entry.right->path.mid(tree.root().size() + 1)));
        }
    }
    const auto batches =
        FolderComparison::copies(entries, FolderComparison::Direction::LeftToRight, tree.path("L"), tree.path("R"));
    // Only the left-only file is copied. The two "different" entries have no newer side and are
    // left alone.
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].items, QList<QString>({ tree.path("L/" + cafE8) }));
}

TEST(FolderComparison, ActionsAndCopyBatches)
{
    using D = FolderComparison::Direction;
    using A = FolderComparison::Action;
    FolderComparison::Entry entry;
    // The three actions stand for LeftToRight, RightToLeft and Both, in that order. A copy runs
    // only from the side that is newer or alone, and only if the direction allows it.
    const std::pair<Status, std::array<A, 3>> table[] = {
        { Status::LeftOnly, { A::CopyToRight, A::None, A::CopyToRight } },
        { Status::LeftNewer, { A::CopyToRight, A::None, A::CopyToRight } },
        { Status::RightOnly, { A::None, A::CopyToLeft, A::CopyToLeft } },
        { Status::RightNewer, { A::None, A::CopyToLeft, A::CopyToLeft } },
        { Status::Different, { A::None, A::None, A::None } },
        { Status::Same, { A::None, A::None, A::None } },
    };
    for (const auto &[status, actions] : table) {
        entry.status = status;
        EXPECT_EQ(FolderComparison::action(entry, D::LeftToRight), actions[0]);
        EXPECT_EQ(FolderComparison::action(entry, D::RightToLeft), actions[1]);
        EXPECT_EQ(FolderComparison::action(entry, D::Both), actions[2]);
    }

    // The two entries below x are separated by z.txt on purpose: they must still end up in one
    // batch.
    const QList<FolderComparison::Entry> entries = {
        { "x/y.txt", false, FolderComparison::Side { "/l/x/y.txt", 1, {} }, std::nullopt, Status::LeftOnly },
        { "z.txt", false, std::nullopt, FolderComparison::Side { "/r/z.txt", 1, {} }, Status::RightOnly },
        { "x/w.txt", false, FolderComparison::Side { "/l/x/w.txt", 1, {} },
          FolderComparison::Side { "/r/x/w.txt", 1, {} }, Status::LeftNewer },
        { "d.txt", false, FolderComparison::Side { "/l/d.txt", 1, {} }, FolderComparison::Side { "/r/d.txt", 2, {} },
          Status::Different },
    };
    const auto batches = FolderComparison::copies(entries, D::Both, "/l", "/r");
    ASSERT_EQ(batches.size(), 2);
    // Batches are grouped by target folder and come in the order in which each target first
    // appears. An item at the top level, such as z.txt, goes to the compared folder itself.
    EXPECT_EQ(batches[0], (FolderComparison::CopyBatch { { "/l/x/y.txt", "/l/x/w.txt" }, "/r/x" }));
    EXPECT_EQ(batches[1], (FolderComparison::CopyBatch { { "/r/z.txt" }, "/l" }));
    EXPECT_TRUE(FolderComparison::copies({ entries[3] }, D::Both, "/l", "/r").isEmpty());
}

TEST(FolderComparison, SameContentsReadsInChunks)
{
    TempTree tree;
    // Three MiB and 7 bytes, with the only difference in the very last byte, so the comparison
    // must read on to the end to find it.
    QByteArray big(3 * 1048576 + 7, 'q');
    const QString a = tree.file("a", big);
    big[big.size() - 1] = 'r';
    const QString b = tree.file("b", big);
    // These 1 MiB are identical to the start of b, so only the difference in length makes the two
    // unequal.
    const QString c = tree.file("c", big.left(1048576));
    EXPECT_TRUE(FolderComparison::sameContents(a, a));
    EXPECT_FALSE(FolderComparison::sameContents(a, b));
    EXPECT_FALSE(FolderComparison::sameContents(b, c));
    EXPECT_TRUE(FolderComparison::sameContents(tree.file("e1"), tree.file("e2")));
    EXPECT_FALSE(FolderComparison::sameContents(a, tree.path("missing")));
    ::mkfifo(QFile::encodeName(tree.path("fifo")).constData(), 0600);
    // Opening a FIFO for reading normally blocks until a writer appears. The answer must be false
    // without waiting, even for a path compared with itself.
    EXPECT_FALSE(FolderComparison::sameContents(tree.path("fifo"), tree.path("fifo")));
}
