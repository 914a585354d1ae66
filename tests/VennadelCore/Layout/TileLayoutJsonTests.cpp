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

    const QByteArray bytes = QJsonDocument(layout.toJson().toObject()).toJson();
    const auto back = TileLayout::fromJson(QJsonDocument::fromJson(bytes).object());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, layout);
}

TEST(TileLayoutJson, EmptyLayoutHasNoRootAndDamagedNodesAreRejected)
{
    const auto empty = TileLayout::fromJson(QJsonDocument::fromJson(R"({"isFullscreen": false})").object());
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->root.has_value());

    const auto broken = TileLayout::fromJson(
        QJsonDocument::fromJson(
            R"({"root": {"split": {"axis": "diagonal", "ratio": 0.5, "first": {"tile": "x"}, "second": {}}}})")
            .object());
    EXPECT_FALSE(broken.has_value());
}
