#pragma once

#include "Axis.h"
#include "TileID.h"

#include <QJsonValue>

#include <memory>
#include <optional>

// One node of a workspace's split tree: either a tile, or a split of an area in two at `ratio` (the first
// child's share, 0.1 ... 0.9) along `axis`.
//
// JSON: a tile is {"tile": "<uuid>"}; a split is
// {"split": {"axis": "horizontal", "ratio": 0.5, "first": <node>, "second": <node>}}.
class LayoutNode
{
public:
    static LayoutNode tile(const TileID &id);
    static LayoutNode split(Axis axis, double ratio, LayoutNode first, LayoutNode second);

    LayoutNode(const LayoutNode &other);
    LayoutNode(LayoutNode &&) noexcept = default;
    LayoutNode &operator=(const LayoutNode &other);
    LayoutNode &operator=(LayoutNode &&) noexcept = default;
    ~LayoutNode() = default;

    bool isTile() const { return !m_first; }
    bool isSplit() const { return bool(m_first); }

    // Valid for a tile.
    const TileID &tileID() const { return m_tile; }
    void setTileID(const TileID &id) { m_tile = id; }

    // Valid for a split.
    Axis axis() const { return m_axis; }
    void setAxis(Axis axis) { m_axis = axis; }
    double ratio() const { return m_ratio; }
    void setRatio(double ratio) { m_ratio = ratio; }
    const LayoutNode &first() const { return *m_first; }
    const LayoutNode &second() const { return *m_second; }
    LayoutNode &first() { return *m_first; }
    LayoutNode &second() { return *m_second; }

    QJsonValue toJson() const;
    // The node read back; nothing when any node of it cannot be read. With `leftOut`, what can be read is kept
    // instead: a node that cannot be read is left out and counted there, and a split that keeps one child becomes
    // that child (nothing only when no node of it can be read).
    static std::optional<LayoutNode> fromJson(const QJsonValue &value, int *leftOut = nullptr);

    friend bool operator==(const LayoutNode &a, const LayoutNode &b);

private:
    LayoutNode() = default;

    TileID m_tile;
    Axis m_axis = Axis::Horizontal;
    double m_ratio = 0.5;
    std::unique_ptr<LayoutNode> m_first;
    std::unique_ptr<LayoutNode> m_second;
};
