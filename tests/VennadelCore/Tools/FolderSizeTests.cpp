#include "Tools/FolderSize.h"

#include "Support/TempTree.h"

#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

using VennadelTest::TempTree;

TEST(FolderSize, SumsRegularFilesOnlyAndHardLinksPerName)
{
    TempTree tree;
    EXPECT_EQ(FolderSize::calculate(tree.root()), 0);
    tree.file("ten.txt", "0123456789");
    tree.file(".hidden", "01234");
    EXPECT_EQ(FolderSize::calculate(tree.root()), 15);

    tree.file("outside/big.bin", QByteArray(1 << 20, 'b'));
    tree.symlink("in/link-to-big", tree.path("outside/big.bin"));
    tree.symlink("in/link-to-folder", tree.path("outside"));
    EXPECT_EQ(FolderSize::calculate(tree.path("in")), 0);

    tree.file("deep/a/b/c/d.txt", "1234");
    ASSERT_EQ(::link(QFile::encodeName(tree.path("deep/a/b/c/d.txt")).constData(),
                     QFile::encodeName(tree.path("deep/hard")).constData()),
              0);
    EXPECT_EQ(FolderSize::calculate(tree.path("deep")), 8);
    // A chosen folder reached through a link is measured; links inside are not followed.
    tree.symlink("deep-link", tree.path("deep"));
    EXPECT_EQ(FolderSize::calculate(tree.path("deep-link")), 8);
    EXPECT_EQ(FolderSize::calculate(tree.root()), 15 + (1 << 20) + 8);
    EXPECT_FALSE(FolderSize::calculate(tree.path("missing")));
    EXPECT_FALSE(FolderSize::calculate(tree.path("ten.txt")));
}

TEST(FolderSize, CancelledWalkGivesNoTotal)
{
    TempTree tree;
    for (int i = 0; i < 200; ++i)
        tree.file(QStringLiteral("d%1/e%2/f.txt").arg(i % 10).arg(i), "xyz");
    EXPECT_FALSE(FolderSize::calculate(tree.root(), [] { return true; }));
    EXPECT_EQ(FolderSize::calculate(tree.root(), [] { return false; }), 600);
}
