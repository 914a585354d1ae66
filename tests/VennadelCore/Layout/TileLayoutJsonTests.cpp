/*
 * Checks how a tile layout is written to JSON and read back. A layout is a tree of splits with
 * tiles as leaves, plus the focused tile and the fullscreen flag; toJson() writes it and
 * fromJson() rebuilds it. Read strictly, one unreadable node rejects the whole layout. Given a
 * counter, fromJson() instead leaves such nodes out, lets the sibling take the place of the split
 * and counts what was dropped. A tile that occurs twice is reduced to its first place when read.
 */
#include "Layout/TileLayout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(TileLayoutJson, RoundTripsANestedTree)
{
    const TileID a = TileID::make(), b = TileID::make(), c = TileID::make();
    TileLayout layout;
    layout.root = LayoutNode::split(Axis::Horizontal, 0.3, LayoutNode::tile(a),
                                    LayoutNode::split(Axis::Vertical, 0.6, LayoutNode::tile(b), LayoutNode::tile(c)));
    layout.focused = b;
    layout.isFullscreen = true;

    // The layout goes through JSON text, not just through QJsonObject, so ratios such as 0.3,
    // which have no exact binary form, must also survive being printed and parsed.
    const QByteArray bytes = QJsonDocument(layout.toJson().toObject()).toJson();
    const auto back = TileLayout::fromJson(QJsonDocument::fromJson(bytes).object());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, layout);
}

TEST(TileLayoutJson, EmptyLayoutHasNoRootAndDamagedNodesAreRejected)
{
    const auto empty = TileLayout::fromJson(QJsonDocument::fromJson(R"({"isFullscreen": false})").object());
    // A layout without a root is valid and means that there are no tiles. That differs from a root
    // that is present but unreadable, which gives no layout at all below.
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->root.has_value());

    const auto broken = TileLayout::fromJson(
        QJsonDocument::fromJson(
            R"({"root": {"split": {"axis": "diagonal", "ratio": 0.5, "first": {"tile": "x"}, "second": {}}}})")
            .object());
    EXPECT_FALSE(broken.has_value());
}

TEST(TileLayoutJson, ATileStoredTwiceKeepsOnlyItsFirstPlace)
{
    // A damaged file that holds tile a twice: a | (b / a). The second a goes as if removed, b takes its place.
    const TileID a = TileID::make(), b = TileID::make();
    TileLayout stored;
    stored.root = LayoutNode::split(Axis::Horizontal, 0.3, LayoutNode::tile(a),
                                    LayoutNode::split(Axis::Vertical, 0.6, LayoutNode::tile(b), LayoutNode::tile(a)));
    stored.focused = a;

    // toJson() writes the repeated tile as it stands; the reading removes it, and does so without
    // the counter, so this does not count as an unreadable node.
    const auto back = TileLayout::fromJson(stored.toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->tiles(), (QList<TileID> { a, b }));
    // The inner split disappears along with its ratio of 0.6, while the outer 0.3 stays.
    EXPECT_EQ(*back->root, LayoutNode::split(Axis::Horizontal, 0.3, LayoutNode::tile(a), LayoutNode::tile(b)));
    EXPECT_EQ(back->focused, a);
    // Both tiles have their own frame again, side by side.
    const auto frames = back->frames(QRectF(0, 0, 1000, 600), Gaps {});
    EXPECT_EQ(frames.size(), 2);
    EXPECT_FALSE(frames.value(a).intersects(frames.value(b)));
}

TEST(TileLayoutJson, ReadLenientlyAnUnreadableNodeIsLeftOutAndItsSiblingTakesThePlace)
{
    // a | ((unreadable / b) | split-with-a-bad-axis): the lenient reading keeps a | b, the strict one nothing.
    const TileID a = TileID::make(), b = TileID::make();
    const QJsonObject bad { { "tile", "00000000-0000-0000-0000-000000000000" } };
    const QJsonObject badSplit { { "split",
                                   QJsonObject { { "axis", "diagonal" },
                                                 { "ratio", 0.5 },
                                                 { "first", LayoutNode::tile(TileID::make()).toJson() },
                                                 { "second", LayoutNode::tile(TileID::make()).toJson() } } } };
    // Builds the split as plain JSON, because LayoutNode::split takes real nodes and could not
    // hold an unreadable child.
    const auto split = [](const QJsonValue &first, const QJsonValue &second, double ratio) {
        return QJsonObject { { "split",
                               QJsonObject { { "axis", "horizontal" }, { "ratio", ratio }, { "first", first },
                                             { "second", second } } } };
    };
    const QJsonObject stored { { "root", split(LayoutNode::tile(a).toJson(),
                                               split(split(bad, LayoutNode::tile(b).toJson(), 0.4), badSplit, 0.5),
                                               0.3) },
                               { "focused", bad.value("tile") } };
    EXPECT_FALSE(TileLayout::fromJson(stored));
    int leftOut = 0;
    // Passing the counter is what selects the lenient reading; the same object was refused just
    // before.
    const auto lenient = TileLayout::fromJson(stored, &leftOut);
    ASSERT_TRUE(lenient);
    // First b takes the place of the innermost split, then that of the split around it, whose
    // other half is the bad one. Of the ratios 0.3, 0.4 and 0.5 just the outermost is left.
    EXPECT_EQ(*lenient->root, LayoutNode::split(Axis::Horizontal, 0.3, LayoutNode::tile(a), LayoutNode::tile(b)));
    // The stored focus names the unreadable tile, so no tile has the focus, yet the layout is
    // still accepted.
    EXPECT_FALSE(lenient->focusedTile());
    // The split with the bad axis counts once as a whole: its two tiles are readable, but they are
    // dropped with it and not counted.
    EXPECT_EQ(leftOut, 2);

    // Nothing of the tree can be read: no root, the rest of the layout kept.
    leftOut = 0;
    const auto bare = TileLayout::fromJson(QJsonObject { { "root", bad }, { "isFullscreen", true } }, &leftOut);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->root);
    EXPECT_TRUE(bare->isFullscreen);
    EXPECT_EQ(leftOut, 1);
}
