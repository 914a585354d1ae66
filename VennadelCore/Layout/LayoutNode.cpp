/*
 * Builds, copies, compares and stores a binary tree whose leaves are tiles and whose inner nodes
 * are splits. A split owns both children, so copying and comparing recurse through the whole tree.
 * Reading JSON is either strict or tolerant, depending on whether the caller passes a counter.
 */
#include "LayoutNode.h"

#include <QJsonObject>

LayoutNode LayoutNode::tile(const TileID &id)
{
    LayoutNode node;
    node.m_tile = id;
    return node;
}

LayoutNode LayoutNode::split(Axis axis, double ratio, LayoutNode first, LayoutNode second)
{
    LayoutNode node;
    node.m_axis = axis;
    node.m_ratio = ratio;
    node.m_first = std::make_unique<LayoutNode>(std::move(first));
    node.m_second = std::make_unique<LayoutNode>(std::move(second));
    return node;
}

LayoutNode::LayoutNode(const LayoutNode &other)
    : m_tile(other.m_tile)
    , m_axis(other.m_axis)
    , m_ratio(other.m_ratio)
    , m_first(other.m_first ? std::make_unique<LayoutNode>(*other.m_first) : nullptr)
    , m_second(other.m_second ? std::make_unique<LayoutNode>(*other.m_second) : nullptr)
{
}

// The full copy exists before the old children are released, so assigning a node from its own
// subtree works.
LayoutNode &LayoutNode::operator=(const LayoutNode &other)
{
    if (this != &other)
        *this = LayoutNode(other);
    return *this;
}

bool operator==(const LayoutNode &a, const LayoutNode &b)
{
    if (a.isTile() != b.isTile())
        return false;
    if (a.isTile())
        return a.m_tile == b.m_tile;
    // Ratios are compared exactly, without a tolerance.
    return a.m_axis == b.m_axis && a.m_ratio == b.m_ratio && *a.m_first == *b.m_first && *a.m_second == *b.m_second;
}

QJsonValue LayoutNode::toJson() const
{
    if (isTile())
        return QJsonObject { { QStringLiteral("tile"), m_tile.toJson() } };
    const QJsonObject split {
        { QStringLiteral("axis"), axisName(m_axis) },
        { QStringLiteral("ratio"), m_ratio },
        { QStringLiteral("first"), m_first->toJson() },
        { QStringLiteral("second"), m_second->toJson() },
    };
    return QJsonObject { { QStringLiteral("split"), split } };
}

// Without `leftOut` any unreadable part fails the whole tree. With it, each unreadable part adds
// one and is left out: a split of a good tile and a bad one becomes the good tile alone, and the
// counter rises by 1.
std::optional<LayoutNode> LayoutNode::fromJson(const QJsonValue &value, int *leftOut)
{
    const auto unreadable = [leftOut]() -> std::optional<LayoutNode> {
        if (leftOut)
            ++*leftOut;
        return std::nullopt;
    };
    const QJsonObject object = value.toObject();
    if (const QJsonValue tile = object.value(QLatin1String("tile")); !tile.isUndefined()) {
        const auto id = TileID::fromJson(tile);
        if (!id)
            return unreadable();
        return LayoutNode::tile(*id);
    }
    const QJsonObject split = object.value(QLatin1String("split")).toObject();
    const auto axis = axisFromName(split.value(QLatin1String("axis")).toString());
    const QJsonValue ratio = split.value(QLatin1String("ratio"));
    // Counts once however many tiles lie below, since the children are not visited.
    if (!axis || !ratio.isDouble())
        return unreadable();
    // Both sides are read before either is judged, so the counter covers both.
    auto first = fromJson(split.value(QLatin1String("first")), leftOut);
    auto second = fromJson(split.value(QLatin1String("second")), leftOut);
    if (first && second)
        return LayoutNode::split(*axis, ratio.toDouble(), std::move(*first), std::move(*second));
    if (!leftOut)
        return std::nullopt;
    // If both sides failed, this returns nothing; their losses are already counted, so nothing is
    // added here.
    return first ? std::move(first) : std::move(second);
}
