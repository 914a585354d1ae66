/*
 * Measures small trees with FolderSize::calculate, which gives either a total in bytes or an
 * error. The trees mix plain files, symbolic links, hard links and names that are not UTF-8, with
 * sizes chosen so that a wrong total shows what was missed or counted twice. The last test watches
 * which folders are opened, to show that a stopped walk does not go on reading.
 */
#include "Tools/FolderSize.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"
#include "WalkTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

using VennadelTest::TempTree;

namespace {

// Both paths are relative to the tree. link() creates no folders, so the one that will hold the
// new name must exist already.
void hardLink(const TempTree &tree, const QString &from, const QString &to)
{
    ASSERT_EQ(::link(NativePath::encode(tree.path(from)).constData(), NativePath::encode(tree.path(to)).constData()),
              0);
}

} // namespace

TEST(FolderSize, SumsRegularFilesOnlyAndHardLinksOnce)
{
    TempTree tree;
    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 0);
    tree.file("ten.txt", "0123456789");
    tree.file(".hidden", "01234");
    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 15);

    tree.file("outside/big.bin", QByteArray(1 << 20, 'b'));
    tree.symlink("in/link-to-big", tree.path("outside/big.bin"));
    tree.symlink("in/link-to-folder", tree.path("outside"));
    // This folder holds nothing but links, and they add nothing: neither the size of their targets
    // nor that of the links themselves.
    EXPECT_EQ(FolderSize::calculate(tree.path("in")).value(), 0);

    tree.file("deep/a/b/c/d.txt", "1234");
    hardLink(tree, "deep/a/b/c/d.txt", "deep/hard");
    // The file has two names below "deep" but its 4 bytes count once, not as 8.
    EXPECT_EQ(FolderSize::calculate(tree.path("deep")).value(), 4);
    // A chosen folder reached through a link is measured; links inside are not followed.
    tree.symlink("deep-link", tree.path("deep"));
    EXPECT_EQ(FolderSize::calculate(tree.path("deep-link")).value(), 4);
    // 15 + 1'048'576 + 4: the links in "in" and "deep-link" add nothing to the whole.
    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 15 + (1 << 20) + 4);

    const auto missing = FolderSize::calculate(tree.path("missing"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
    const auto file = FolderSize::calculate(tree.path("ten.txt"));
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().code(), ENOTDIR);
}

TEST(FolderSize, ATreeOfSnapshotsCountsEachFileOnce)
{
    // As backup tools keep snapshots: every snapshot holds hard links to the same files, in parallel subtrees.
    TempTree tree;
    const QByteArray data(10000, 's');
    // The remainder f % 4 spreads 20 files over four folders, five in each.
    for (int f = 0; f < 20; ++f)
        tree.file(QStringLiteral("snap0/dir%1/file%2").arg(f % 4).arg(f), data);
    for (int s = 1; s < 8; ++s) {
        for (int f = 0; f < 20; ++f) {
            tree.folder(QStringLiteral("snap%1/dir%2").arg(s).arg(f % 4));
            hardLink(tree, QStringLiteral("snap0/dir%1/file%2").arg(f % 4).arg(f),
                     QStringLiteral("snap%1/dir%2/file%3").arg(s).arg(f % 4).arg(f));
        }
    }
    tree.file("snap7/new", "12345");
    // Every file from snap0 has eight names, one in each snapshot. Counting names would give
    // 1'600'005 in place of 200'005.
    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 20 * 10000 + 5);
    // What has been counted is not carried over between calls: snap3 alone gives the full 200'000,
    // although the call before met the same files.
    EXPECT_EQ(FolderSize::calculate(tree.path("snap3")).value(), 20 * 10000);
}

TEST(FolderSize, NamesThatAreNotUtf8)
{
    TempTree tree;
    // Sizes of 1, 2 and 4 make every sum unique, so 7 is reached only if each of the three folders
    // is counted exactly once.
    tree.file(VennadelTest::cafE9 + "/f", "1");
    tree.file(VennadelTest::cafE8 + "/f", "22");
    tree.file(VennadelTest::cafReplacement + "/f", "4444");
    EXPECT_EQ(FolderSize::calculate(tree.path(VennadelTest::cafE9)).value(), 1);
    EXPECT_EQ(FolderSize::calculate(tree.path(VennadelTest::cafE8)).value(), 2);
    EXPECT_EQ(FolderSize::calculate(tree.path(VennadelTest::cafReplacement)).value(), 4);
    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 7);
}

TEST(FolderSize, AStoppedWalkGivesNoTotalAndReadsNoFurther)
{
    TempTree tree;
    // Ten folders d0 to d9 with 20 subfolders each, and 200 files of 3 bytes, 600 in all.
    for (int i = 0; i < 200; ++i)
        tree.file(QStringLiteral("d%1/e%2/f.txt").arg(i % 10).arg(i), "xyz");
    VennadelTest::OpenedFolders opened(tree.root());
    ASSERT_TRUE(opened.isWatching());
    std::stop_source source;
    source.request_stop();
    const auto stopped = FolderSize::calculate(tree.root(), source.get_token());
    ASSERT_FALSE(stopped);
    // A stop is reported as an error that says it was cancelled, so a partial sum cannot be taken
    // for a total.
    EXPECT_TRUE(stopped.error().isCancelled());
    EXPECT_TRUE(opened.names().isEmpty()) << opened.names().size();

    EXPECT_EQ(FolderSize::calculate(tree.root()).value(), 600);
    // The full walk is reported with ten names, which shows that the watch was able to see folders
    // being opened.
    EXPECT_EQ(opened.names().size(), 10);
}
