/*
 * Checks the folder scan that adds up disk space into a tree of nodes, and the treemap that lays
 * sizes out as rectangles. Each scan test builds real files in a temporary folder and compares the
 * node sizes with the blocks the file system reports, not with the lengths written. The tree is
 * limited in depth and in children per folder, but totals must still cover what was cut off. Node
 * lookups return pointers into the scanned tree, so the scan result has to stay alive while they
 * are used.
 */
#include "Tools/SpaceUsage.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"
#include "WalkTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

qint64 blocksOf(const QString &path)
{
    // st_blocks counts units of 512 bytes whatever the block size of the file system. lstat
    // measures a link itself, not its target. A failure gives -1, which cannot be mistaken for an
    // empty file.
    struct stat info;
    return ::lstat(NativePath::encode(path).constData(), &info) == 0 ? qint64(info.st_blocks) * 512 : -1;
}

Result<SpaceNode> scan(const QString &folder, int keepDepth = 3, int maxChildren = 200)
{
    // The empty stop token can never ask for a stop, so a failure here is not a cancellation.
    return SpaceUsage::scan(folder, keepDepth, 0.002, maxChildren, {}, [](const SpaceUsage::Progress &) {});
}

// Looks at direct children only. The pointer refers into the given node and is null when no child
// has the name.
const SpaceNode *childNamed(const SpaceNode &node, const QString &name)
{
    for (const SpaceNode &child : node.children) {
        if (child.name == name)
            return &child;
    }
    return nullptr;
}

} // namespace

TEST(SpaceUsage, KeepsTheLargestAndFoldsTheRest)
{
    TempTree tree;
    for (int i = 0; i < 300; ++i)
        tree.file(QStringLiteral("many/f%1").arg(i, 3, 10, QLatin1Char('0')), QByteArray(4096, 'x'));
    const qint64 one = blocksOf(tree.path("many/f000"));
    // A file system that reports no blocks for such a small file would make the size comparisons
    // below meaningless.
    ASSERT_GT(one, 0);
    const auto many = scan(tree.path("many"));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->name, QDir::cleanPath(tree.path("many")));
    EXPECT_EQ(many->size, 300 * one);
    EXPECT_EQ(many->fileCount, 300);
    // 200 children are kept and the other 100 become one nameless entry, which comes first. The
    // totals of the parent still cover all 300.
    ASSERT_EQ(many->children.size(), 201);
    const SpaceNode &folded = many->children.first();
    EXPECT_TRUE(folded.isFolded());
    EXPECT_EQ(folded.name, "");
    EXPECT_EQ(folded.otherCount, 100);
    EXPECT_EQ(folded.fileCount, 100);
    EXPECT_EQ(folded.size, 100 * one);
    // Which 200 are kept follows the listing; among equal sizes they come in natural name order.
    for (qsizetype i = 2; i < many->children.size(); ++i)
        EXPECT_LT(many->children[i - 1].name, many->children[i].name);
    EXPECT_EQ(many->children[1].path, many->path + "/" + many->children[1].name);

    for (int i = 0; i < 3; ++i)
        tree.file(QStringLiteral("three/f%1").arg(i), QByteArray(4096, 'y'));
    // Below the limit nothing is folded, so there is no extra entry.
    const auto three = scan(tree.path("three"));
    EXPECT_EQ(three->children.size(), 3);
    EXPECT_EQ(three->size, 3 * one);

    for (int i = 0; i < 4; ++i)
        tree.file(QStringLiteral("zeros/e%1").arg(i));
    const auto zeros = scan(tree.path("zeros"));
    // Files that take no space are folded even when there are only four of them; their number
    // survives in the folded entry.
    ASSERT_EQ(zeros->children.size(), 1);
    EXPECT_EQ(zeros->children.first().otherCount, 4);
    EXPECT_EQ(zeros->children.first().fileCount, 4);
    EXPECT_EQ(zeros->children.first().size, 0);
}

TEST(SpaceUsage, TruncatesAtTheKeepDepthWithFullSizes)
{
    TempTree tree;
    tree.file("a/b/c/d.bin", QByteArray(20000, 'd'));
    tree.file("a/e.bin", QByteArray(9000, 'e'));
    tree.folder("empty");
    tree.file("big/x.bin", QByteArray(100000, 'x'));
    tree.symlink("link-to-big", tree.path("big"));
    // With a depth of 1, "a" is kept but its contents are not listed. Its size and file count
    // still include d.bin, two levels further down.
    const auto root = scan(tree.root(), 1);
    ASSERT_TRUE(root);
    const SpaceNode *a = root->node(tree.path("a"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isTruncated);
    EXPECT_TRUE(a->children.isEmpty());
    EXPECT_EQ(a->size, blocksOf(tree.path("a/b/c/d.bin")) + blocksOf(tree.path("a/e.bin")));
    EXPECT_EQ(a->fileCount, 2);
    // An empty folder takes no space, so it is folded; scanned itself at the keep depth it is not truncated.
    EXPECT_FALSE(root->node(tree.path("empty")));
    const auto empty = scan(tree.path("empty"), 0);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isTruncated);
    EXPECT_TRUE(scan(tree.path("a"), 0)->isTruncated);
    // Compares pointers: the path is cleaned before the lookup, so both spellings find the same
    // node.
    EXPECT_EQ(root->node(tree.path("big") + "/./"), root->node(tree.path("big")));
    // The link counts its own blocks, not the folder it points to.
    const SpaceNode *big = root->node(tree.path("big"));
    ASSERT_TRUE(big);
    EXPECT_EQ(root->size, a->size + big->size + blocksOf(tree.path("link-to-big")));
    // Three files and the link; folders, including the empty one, do not count.
    EXPECT_EQ(root->fileCount, 4);
    EXPECT_FALSE(root->node("/elsewhere"));
    // A link given as the folder to scan is followed, unlike one met on the way.
    EXPECT_EQ(scan(tree.path("link-to-big"))->size, big->size);

    const auto deep = scan(tree.root(), 3);
    // Depth 3 reaches a, then a/b, then a/b/c, whose file d.bin is no longer listed.
    const SpaceNode *c = deep->node(tree.path("a/b/c"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isTruncated);
    EXPECT_EQ(deep->node(tree.path("a/b"))->name, "b");
}

TEST(SpaceUsage, CancelledScanGivesNothingAndProgressIsReported)
{
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file(QStringLiteral("d%1/f").arg(i), "x");
    // Starts watching only once the folders exist, so that creating them cannot be taken for the
    // scan opening them.
    VennadelTest::OpenedFolders opened(tree.root());
    ASSERT_TRUE(opened.isWatching());
    std::stop_source stopped;
    stopped.request_stop();
    const auto cancelled = SpaceUsage::scan(tree.root(), 3, 0.002, 200, stopped.get_token(), {});
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().isCancelled());
    // A stop requested beforehand must prevent even the first folder from being opened. It also
    // means that the 50 names counted further down all come from the second scan.
    EXPECT_TRUE(opened.names().isEmpty());

    int reports = 0;
    qint64 lastFiles = 0;
    const auto root = SpaceUsage::scan(tree.root(), 3, 0.002, 200, {}, [&](const SpaceUsage::Progress &p) {
        ++reports;
        // Counts may repeat between reports but never go back, and never exceed the real total.
        EXPECT_GE(p.files, lastFiles);
        EXPECT_LE(p.files, 50);
        lastFiles = p.files;
    });
    ASSERT_TRUE(root);
    EXPECT_EQ(root->fileCount, 50);
    EXPECT_EQ(opened.names().size(), 50);
    // The first finished folder is always reported, however fast the scan; later ones at most every 0.1 s.
    EXPECT_GE(reports, 1);
    EXPECT_GT(lastFiles, 0);
    // A file given as the folder is no error: it comes back as a directory node without any size.
    const auto file = SpaceUsage::scan(tree.path("d1/f"), 3, 0.002, 200, {}, {});
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isDirectory);
    EXPECT_EQ(file->size, 0);
}

// With four names for one file, adding up each name would count its blocks four times.
TEST(SpaceUsage, AFileWithSeveralNamesTakesItsSpaceOnce)
{
    TempTree tree;
    tree.file("b/data", QByteArray(40000, 'd'));
    tree.folder("a");
    tree.folder("c");
    for (const char *name : { "a/data", "c/data", "b/again" })
        ASSERT_EQ(::link(NativePath::encode(tree.path("b/data")).constData(),
                         NativePath::encode(tree.path(name)).constData()),
                  0);
    tree.file("b/own", QByteArray(3000, 'o'));
    tree.file("c/own", QByteArray(5000, 'o'));
    const qint64 data = blocksOf(tree.path("b/data"));
    const qint64 ownB = blocksOf(tree.path("b/own"));
    const qint64 own = blocksOf(tree.path("c/own"));
    ASSERT_GT(data, 0);
    // Repeated because the walk may take the folders in a different order each time, while the
    // result must stay the same.
    for (int round = 0; round < 3; ++round) {
        const auto root = scan(tree.root());
        ASSERT_TRUE(root);
        EXPECT_EQ(root->size, data + ownB + own);
        EXPECT_EQ(root->fileCount, 6); // every name is an item
        // The space goes to the name first in byte order, whatever order the walk took.
        const SpaceNode *a = root->node(tree.path("a"));
        const SpaceNode *b = root->node(tree.path("b"));
        const SpaceNode *c = root->node(tree.path("c"));
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->size, data);
        ASSERT_TRUE(childNamed(*a, "data"));
        EXPECT_EQ(childNamed(*a, "data")->size, data);
        // The file was created in "b", but a/data sorts before b/again and b/data, so "b" is left
        // with only its own file. Its count still includes all three names.
        EXPECT_EQ(b->size, ownB);
        EXPECT_EQ(b->fileCount, 3);
        EXPECT_EQ(c->size, own);
    }
    // Scanned alone, a folder counts the file at its own first name.
    EXPECT_EQ(scan(tree.path("b"))->size, data + ownB);
}

TEST(SpaceUsage, NamesThatAreNotUtf8)
{
    using namespace VennadelTest;
    TempTree tree;
    // The sizes differ, so that mixing up two of these names would show as a wrong size and not
    // pass unnoticed.
    const QList<std::pair<QString, int>> names = { { cafE9, 8192 }, { cafE8, 20000 }, { cafReplacement, 50000 } };
    for (const auto &[name, size] : names)
        tree.file(name + "/" + name, QByteArray(size, 'n'));
    const auto root = scan(tree.root());
    ASSERT_TRUE(root);
    for (const auto &[name, size] : names) {
        const SpaceNode *folder = root->node(tree.path(name));
        ASSERT_TRUE(folder) << NativePath::displayText(name).toStdString();
        EXPECT_EQ(folder->name, name);
        EXPECT_EQ(folder->size, blocksOf(tree.path(name + "/" + name)));
        ASSERT_EQ(folder->children.size(), 1);
        EXPECT_EQ(folder->children.first().path, tree.path(name + "/" + name));
        EXPECT_GT(folder->children.first().size, 0);
    }
}

TEST(SpaceUsage, SquarifiedTreemap)
{
    // The values add up to 24, the area of 6 by 4, so each rectangle has exactly its value as
    // area. The two sixes fill a column 12 / 4 = 3 wide. In the 3 by 4 that remains, 4 and 3 share
    // a row 7 / 3 high, and 2, 2 and 1 share the last row, 5 / 3 high.
    const auto rects = SpaceUsage::treemap({ 6, 6, 4, 3, 2, 2, 1 }, QRectF(0, 0, 6, 4));
    const QList<QRectF> expected = { { 0, 0, 3, 2 },
                                     { 0, 2, 3, 2 },
                                     { 3, 0, 12.0 / 7, 7.0 / 3 },
                                     { 33.0 / 7, 0, 9.0 / 7, 7.0 / 3 },
                                     { 3, 7.0 / 3, 1.2, 5.0 / 3 },
                                     { 4.2, 7.0 / 3, 1.2, 5.0 / 3 },
                                     { 5.4, 7.0 / 3, 0.6, 5.0 / 3 } };
    ASSERT_EQ(rects.size(), expected.size());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        EXPECT_NEAR(rects[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(rects[i].y(), expected[i].y(), 1e-9) << i;
        EXPECT_NEAR(rects[i].width(), expected[i].width(), 1e-9) << i;
        EXPECT_NEAR(rects[i].height(), expected[i].height(), 1e-9) << i;
    }
    // Values are expected in descending order, so a zero ends the layout: the 3 after it gets an
    // empty rectangle, although it still counts in the total of 8 that leaves the 5 a width of 5.
    EXPECT_EQ(SpaceUsage::treemap({ 5, 0, 3 }, QRectF(0, 0, 8, 1)),
              QList<QRectF>({ QRectF(0, 0, 5, 1), QRectF(0, 0, 0, 0), QRectF(0, 0, 0, 0) }));
    // An area or a total of zero still yields one empty rectangle per value, so indexes keep
    // matching the input.
    EXPECT_EQ(SpaceUsage::treemap({ 5, 3 }, QRectF(0, 0, 0, 4)), QList<QRectF>(2, QRectF(0, 0, 0, 0)));
    EXPECT_EQ(SpaceUsage::treemap({ 0, 0 }, QRectF(0, 0, 4, 4)), QList<QRectF>(2, QRectF(0, 0, 0, 0)));
    EXPECT_TRUE(SpaceUsage::treemap({}, QRectF(0, 0, 4, 4)).isEmpty());
}
