#include "Tools/FolderComparison.h"

#include "Support/TempTree.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using VennadelTest::TempTree;
using Status = FolderComparison::Status;

namespace {

void setTime(const QString &path, double seconds)
{
    timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = long((seconds - double(time_t(seconds))) * 1e9);
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

QStringList describe(const QList<FolderComparison::Entry> &entries)
{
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
    tree.file("L/Readme", "x");
    tree.file("R/readme", "x");
    tree.file("L/kind", "file");
    tree.folder("R/kind");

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
    EXPECT_EQ(describe(quick).indexOf("File9 same") + 1, describe(quick).indexOf("File10 same"));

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
    tree.file("L/only-left/inner.txt", "i");
    tree.folder("R/empty");
    setTime(tree.path("L/docs/a.txt"), 1'700'000'000);
    setTime(tree.path("R/docs/a.txt"), 1'700'000'000);
    // A link cycle present on both sides: compared as an item, never entered.
    tree.symlink("L/loop", ".");
    tree.symlink("R/loop", ".");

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
    EXPECT_EQ(lines.filter("loop").size(), 1) << lines.join(", ").toStdString();
    // The compared folders themselves may be links.
    tree.symlink("L-link", tree.path("L"));
    EXPECT_EQ(FolderComparison::compare(tree.path("L-link"), tree.path("R"), true, false, false).size(),
              entries.size());
    EXPECT_TRUE(
        FolderComparison::compare(tree.path("L/empty-missing"), tree.path("R/empty"), true, true, false).isEmpty());
    EXPECT_TRUE(FolderComparison::compare(tree.path("R/empty"), tree.path("R/empty"), true, true, false).isEmpty());
}

TEST(FolderComparison, CancellationGivesAShorterList)
{
    TempTree tree;
    for (int i = 0; i < 20; ++i)
        tree.file(QStringLiteral("L/f%1").arg(i), "x");
    const auto full = FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false);
    ASSERT_EQ(full.size(), 20);
    int asked = 0;
    const auto entries =
        FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false, [&] { return ++asked > 8; });
    // The test is asked before each name (and while the folders are read), so at most 7 entries are settled.
    EXPECT_LT(entries.size(), 8);
    EXPECT_EQ(entries, full.mid(0, entries.size()));
    EXPECT_TRUE(
        FolderComparison::compare(tree.path("L"), tree.path("R"), true, true, false, [] { return true; }).isEmpty());
}

TEST(FolderComparison, ActionsAndCopyBatches)
{
    using D = FolderComparison::Direction;
    using A = FolderComparison::Action;
    FolderComparison::Entry entry;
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
    EXPECT_EQ(batches[0], (FolderComparison::CopyBatch { { "/l/x/y.txt", "/l/x/w.txt" }, "/r/x" }));
    EXPECT_EQ(batches[1], (FolderComparison::CopyBatch { { "/r/z.txt" }, "/l" }));
    EXPECT_TRUE(FolderComparison::copies({ entries[3] }, D::Both, "/l", "/r").isEmpty());
}

TEST(FolderComparison, SameContentsReadsInChunks)
{
    TempTree tree;
    QByteArray big(3 * 1048576 + 7, 'q');
    const QString a = tree.file("a", big);
    big[big.size() - 1] = 'r';
    const QString b = tree.file("b", big);
    const QString c = tree.file("c", big.left(1048576));
    EXPECT_TRUE(FolderComparison::sameContents(a, a));
    EXPECT_FALSE(FolderComparison::sameContents(a, b));
    EXPECT_FALSE(FolderComparison::sameContents(b, c));
    EXPECT_TRUE(FolderComparison::sameContents(tree.file("e1"), tree.file("e2")));
    EXPECT_FALSE(FolderComparison::sameContents(a, tree.path("missing")));
    ::mkfifo(QFile::encodeName(tree.path("fifo")).constData(), 0600);
    EXPECT_FALSE(FolderComparison::sameContents(tree.path("fifo"), tree.path("fifo")));
}
