/*
 * Checks the map of folder sizes in two parts: the layout, which turns a tree of nodes into cells,
 * and the path, which tracks the folder being shown. Small helpers build the trees, with folder
 * sizes and counts summed from the children. The layout tests go from choosing the visible
 * children through placing their cells to titles, hit testing and arrow keys. The path tests enter
 * folders, go back up and attach the result of a later scan. Cells and entries point into the tree
 * they were made from, so that tree has to outlive them.
 */
#include "Tools/SpaceMapPath.h"
#include "Tools/TreemapLayout.h"

#include <gtest/gtest.h>

namespace {

SpaceNode file(const QString &path, qint64 size)
{
    SpaceNode node;
    node.path = path;
    node.name = path.mid(path.lastIndexOf(u'/') + 1);
    node.size = size;
    node.fileCount = 1;
    return node;
}

// Sums sizes and file counts from the children, so a tree has to be built from the inside out. A
// truncated folder without children gets a size of 100, since there is nothing to sum and a size
// of zero would look like an empty folder.
SpaceNode folder(const QString &path, QList<SpaceNode> children, bool truncated = false)
{
    SpaceNode node = file(path, 0);
    node.isDirectory = true;
    node.fileCount = 0;
    node.isTruncated = truncated;
    for (const SpaceNode &child : children) {
        node.size += child.size;
        node.fileCount += child.fileCount;
    }
    if (truncated && children.isEmpty())
        node.size = 100;
    node.children = std::move(children);
    return node;
}

// Builds a node that stands for several items already gathered together. It has neither path nor
// name, just their total size and their number.
SpaceNode folded(qint64 size, qint64 count)
{
    SpaceNode node;
    node.size = size;
    node.otherCount = count;
    return node;
}

QList<SpaceNode> equalFiles(int count, qint64 size)
{
    QList<SpaceNode> files;
    for (int i = 0; i < count; ++i)
        files.append(file(QStringLiteral("/r/f%1").arg(i), size));
    return files;
}

} // namespace

TEST(TreemapLayout, KeepsTheLargeChildrenAndGathersTheSmallAndTheSurplus)
{
    struct Case
    {
        const char *name;
        QList<SpaceNode> children;
        qint64 total;
        int kept; // entries with a node
        qint64 groupSize; // -1: no smaller-items entry
        qint64 groupCount;
    };
    // A child needs more than 0.2% of the total to be kept: of 1000000, 2001 is enough and 2000 is
    // not. Equal files of 1000 in 450000 have 0.22% each and pass, so there the limit of 400
    // applies and 50 x 1000 go into the group. A folded node brings its own count, so 7 plus one
    // empty file gives 8. A group with a total size of zero is dropped.
    const QList<Case> cases = {
        { "at the threshold", { file("/r/a", 2001), file("/r/b", 2000) }, 1000000, 1, 2000, 1 },
        { "400 kept at most", equalFiles(450, 1000), 450000, 400, 50000, 50 },
        { "folded node adds its count", { file("/r/big", 100000), folded(10, 7), file("/r/z", 0) }, 100010, 1, 10, 8 },
        { "folded node of one counts one", { file("/r/big", 100000), folded(10, 1) }, 100010, 1, 10, 1 },
        { "an empty group is dropped", { file("/r/big", 100000), file("/r/z", 0), file("/r/y", 0) }, 100000, 1, -1, 0 },
        { "equal tiny files make one cell", equalFiles(1000, 10), 10000, 0, 10000, 1000 },
        { "no children", {}, 0, 0, -1, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TreemapLayout::Entry> entries = TreemapLayout::visible(c.children, c.total);
        int kept = 0;
        for (const TreemapLayout::Entry &entry : entries) {
            if (entry.node) {
                // Compares addresses, not contents: an entry refers to the caller's own node, and
                // the kept ones follow the order of the children.
                EXPECT_EQ(entry.node, &c.children[kept]);
                EXPECT_EQ(entry.title, c.children[kept].name);
                ++kept;
            }
        }
        EXPECT_EQ(kept, c.kept);
        if (c.groupSize < 0) {
            EXPECT_EQ(entries.size(), kept);
            continue;
        }
        ASSERT_EQ(entries.size(), kept + 1);
        EXPECT_EQ(entries.last().node, nullptr);
        EXPECT_EQ(entries.last().size, c.groupSize);
        EXPECT_EQ(entries.last().count, c.groupCount);
        EXPECT_EQ(entries.last().title, QStringLiteral("%1 smaller items").arg(c.groupCount));
    }
}

TEST(TreemapLayout, CellsFillTheBoundsInProportionWithoutOverlapping)
{
    QList<SpaceNode> children;
    // The sizes add up to 10000, and the smallest has 0.5% of that, so nothing is grouped and cell
    // i belongs to child i.
    for (qint64 size : { 5000, 3000, 1200, 400, 250, 100, 50 })
        children.append(file(QStringLiteral("/r/%1").arg(size), size));
    const SpaceNode root = folder("/r", children);
    const QRectF bounds(0, 0, 600, 400);
    const QList<TreemapLayout::Cell> cells = TreemapLayout::layout(&root, bounds);
    ASSERT_EQ(cells.size(), children.size());
    // One pixel is left free on each side, which makes 598 x 398 = 238004 square pixels, or about
    // 23.8 for each byte.
    const QRectF inside = bounds.adjusted(1, 1, -1, -1);
    const double perByte = inside.width() * inside.height() / double(root.size);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const TreemapLayout::Cell &cell = cells[i];
        EXPECT_EQ(cell.node, &root.children[i]);
        EXPECT_EQ(cell.depth, 0);
        EXPECT_NEAR(cell.rect.width() * cell.rect.height(), double(cell.size) * perByte, 0.5) << i;
        EXPECT_TRUE(inside.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cell.rect)) << i;
        for (qsizetype j = i + 1; j < cells.size(); ++j) {
            // Neighbours share an edge, and rounding may let them overlap by a sliver, so the
            // common area is compared with a small bound instead of zero.
            const QRectF both = cell.rect.intersected(cells[j].rect);
            EXPECT_LT(both.width() * both.height(), 0.01) << i << " and " << j;
        }
    }
    // The golden-ratio hues of the first cells.
    const QList<double> hues = { 0, 0.618034, 0.236068, 0.854102, 0.472136 };
    // Each step adds 0.618034 and drops the whole part: cell 2 gets 1.236068 - 1 = 0.236068. Cells
    // next to each other in the list thus get clearly different colours.
    for (qsizetype i = 0; i < hues.size(); ++i)
        EXPECT_NEAR(cells[i].hue, hues[i], 1e-6) << i;

    // An empty folder has a size of zero, so there is no scale from bytes to area, and the result
    // must be an empty list.
    const SpaceNode empty = folder("/e", {});
    EXPECT_TRUE(TreemapLayout::layout(&empty, bounds).isEmpty());
    EXPECT_TRUE(TreemapLayout::layout(nullptr, bounds).isEmpty());
    // Each file has 0.1% of the total, below the threshold, so one cell without a node stands for
    // the 1000 files.
    const SpaceNode tiny = folder("/t", equalFiles(1000, 10));
    const QList<TreemapLayout::Cell> grouped = TreemapLayout::layout(&tiny, bounds);
    ASSERT_EQ(grouped.size(), 1);
    EXPECT_EQ(grouped[0].node, nullptr);
    EXPECT_EQ(grouped[0].groupedCount, 1000);
}

TEST(TreemapLayout, LargeFoldersShowASecondLevelThatHitTestingPrefers)
{
    const SpaceNode root = folder("/r", { folder("/r/big", { file("/r/big/x", 600), file("/r/big/y", 400) }),
                                          file("/r/one", 500), file("/r/two", 300), file("/r/three", 200) });
    const QList<TreemapLayout::Cell> cells = TreemapLayout::layout(&root, QRectF(0, 0, 400, 300));
    // Four first-level cells and the two files of the large folder. A folder's cell comes directly
    // before those of its children, so the next first-level cell is at index 3.
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0].title, "big");
    EXPECT_TRUE(TreemapLayout::isHeader(cells[0]));
    // The children leave 16 pixels at the top for the header and 3 pixels on the other sides.
    const QRectF inner = cells[0].rect.adjusted(3, 16, -3, -3);
    for (int i : { 1, 2 }) {
        EXPECT_EQ(cells[i].depth, 1);
        EXPECT_EQ(cells[i].hue, cells[0].hue);
        EXPECT_TRUE(inner.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cells[i].rect));
    }
    EXPECT_EQ(cells[3].title, "one");
    // The hue follows the position among the first-level cells, so the two inner cells don't use
    // up a step. The tolerance is tight enough to require 0.618034 itself, as the exact ratio
    // differs from it by about 1.1e-8.
    EXPECT_NEAR(cells[3].hue, 0.618034, 1e-9);
    EXPECT_EQ(TreemapLayout::cellAt(cells, cells[1].rect.center()), 1);
    // Five pixels down is still inside the 16 pixel header, where no child lies, so the folder
    // itself is hit.
    EXPECT_EQ(TreemapLayout::cellAt(cells, cells[0].rect.topLeft() + QPointF(5, 5)), 0);
    EXPECT_FALSE(TreemapLayout::cellAt(cells, QPointF(-5, -5)));
}

TEST(TreemapLayout, TitlesShowOnlyWhereTheyFit)
{
    SpaceNode dir = folder("/d", {});
    SpaceNode plain = file("/f", 1);
    struct Case
    {
        const SpaceNode *node;
        QSizeF size;
        int depth;
        bool header;
        bool title;
    };
    // The sizes sit on both sides of the limits. A first-level folder has a header from a height
    // of 41, but at a width of 41 the header stays without a title. Without a header, 47 x 31
    // shows the title, and one pixel less in either direction hides it. The group of smaller
    // items, which has no node, can show a title but never a header.
    const QList<Case> cases = {
        { &dir, { 60, 41 }, 0, true, true },    { &dir, { 60, 40 }, 0, false, true },
        { &dir, { 41, 41 }, 0, true, false },   { &dir, { 60, 41 }, 1, false, true },
        { &plain, { 46, 31 }, 0, false, false }, { &plain, { 47, 31 }, 0, false, true },
        { &plain, { 47, 30 }, 0, false, false }, { nullptr, { 100, 100 }, 0, false, true },
    };
    for (const Case &c : cases) {
        TreemapLayout::Cell cell;
        cell.node = c.node;
        cell.depth = c.depth;
        cell.rect = QRectF(QPointF(10, 10), c.size);
        EXPECT_EQ(TreemapLayout::isHeader(cell), c.header) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(TreemapLayout::showsTitle(cell), c.title) << c.size.width() << "x" << c.size.height();
    }
}

TEST(TreemapLayout, ArrowKeysMoveToTheNearestFirstLevelCellThatWay)
{
    // A 2x2 grid of first-level cells, with a second-level cell inside the first.
    auto cell = [](double x, double y, int depth = 0) {
        TreemapLayout::Cell c;
        c.rect = QRectF(x, y, 100, 100);
        c.depth = depth;
        return c;
    };
    // By index, 0 is top left, 1 lies inside it, 2 is top right, 3 is bottom left and 4 is bottom
    // right.
    const QList<TreemapLayout::Cell> cells = { cell(0, 0), cell(10, 10, 1), cell(100, 0), cell(0, 100),
                                               cell(100, 100) };
    using D = TreemapLayout::Direction;
    struct Case
    {
        std::optional<int> from;
        D direction;
        std::optional<int> to;
    };
    // Without a selection any move starts at the first cell. At the edge the selection stays where
    // it is, and going right from 0 skips the inner cell. From the inner cell, a move down leads
    // to the first-level cell around it, not to the one below.
    const QList<Case> cases = {
        { std::nullopt, D::Right, 0 }, { 0, D::Right, 2 }, { 0, D::Down, 3 }, { 2, D::Down, 4 },
        { 4, D::Left, 3 },             { 4, D::Up, 2 },    { 0, D::Left, 0 }, { 0, D::Up, 0 },
        { 1, D::Down, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TreemapLayout::neighbour(cells, c.from, c.direction), c.to)
            << (c.from ? *c.from : -1) << " " << int(c.direction);
    EXPECT_EQ(TreemapLayout::neighbour({}, std::nullopt, D::Right), std::nullopt);
}

TEST(SpaceMapPath, EntersGrandchildrenThroughTheirFolderAndKeepsDeeperScans)
{
    SpaceMapPath path;
    path.setRoot(folder("/r", { folder("/r/a", { folder("/r/a/b", { file("/r/a/b/f", 10) }),
                                                folder("/r/a/deep", {}, true) }) }));
    EXPECT_FALSE(path.goUp());
    // These pointers lead into the tree that the path holds and are used again after entering,
    // going up and adding a scan. Those calls must therefore not move or copy its nodes.
    const SpaceNode *a = &path.current()->children[0];
    const SpaceNode *b = &a->children[0];
    EXPECT_EQ(path.enter(&b->children[0]), SpaceMapPath::Entered::No); // a file
    EXPECT_EQ(path.enter(nullptr), SpaceMapPath::Entered::No); // the smaller items
    EXPECT_EQ(path.enter(b), SpaceMapPath::Entered::Yes);
    // The root, /r/a and /r/a/b: the folder between is entered as well, so going up stops there
    // first.
    EXPECT_EQ(path.depth(), 3);
    EXPECT_EQ(path.current()->path, "/r/a/b");
    ASSERT_TRUE(path.goUp());
    EXPECT_EQ(path.current()->path, "/r/a");
    ASSERT_TRUE(path.goUp());

    const SpaceNode *deep = &a->children[1];
    // The folder is truncated, so its children aren't known yet. The caller has to scan it and
    // hand over the result.
    EXPECT_EQ(path.enter(deep), SpaceMapPath::Entered::NeedsScan);
    EXPECT_EQ(path.depth(), 2); // the folder on the way is entered
    path.pushScanned("/r/a/deep", folder("/r/a/deep", { file("/r/a/deep/g", 5) }));
    EXPECT_EQ(path.current()->children.size(), 1);
    ASSERT_TRUE(path.goUp());
    // The node in the first tree is still truncated, but the scan added before is found again, so
    // no second scan is needed.
    EXPECT_EQ(path.enter(deep), SpaceMapPath::Entered::Yes);
    EXPECT_EQ(path.current()->children[0].name, "g");

    // A new scan forgets the deeper trees.
    path.setRoot(folder("/r", { folder("/r/deep", {}, true) }));
    // The node is taken from the new tree, since setting a root replaces the one that the earlier
    // pointers led into.
    EXPECT_EQ(path.enter(&path.current()->children[0]), SpaceMapPath::Entered::NeedsScan);
}

TEST(SpaceMapPath, EntersTheChildrenOfTheRootFolder)
{
    SpaceMapPath path;
    // The root's path already ends in a slash, unlike that of other folders. A test for "inside
    // this folder" that simply appended another slash would look for "//" and miss /home.
    path.setRoot(folder("/", { folder("/home", { folder("/home/u", { file("/home/u/f", 10) }) }) }));
    const SpaceNode *home = &path.current()->children[0];
    EXPECT_EQ(path.enter(&home->children[0]), SpaceMapPath::Entered::Yes);
    EXPECT_EQ(path.depth(), 3);
    ASSERT_TRUE(path.goUp());
    EXPECT_EQ(path.current()->path, "/home");
}
