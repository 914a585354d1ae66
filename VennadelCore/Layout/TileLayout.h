#pragma once

#include "LayoutNode.h"

#include <QJsonValue>

#include <optional>

// The split tree of one workspace.
//
// JSON: {"root": <LayoutNode>, "focused": "<uuid>", "isFullscreen": false}; "root" and "focused" are left out
// when there is none.
class TileLayout
{
public:
    std::optional<LayoutNode> root;
    std::optional<TileID> focused;
    bool isFullscreen = false;

    QJsonValue toJson() const;
    static std::optional<TileLayout> fromJson(const QJsonValue &value);

    friend bool operator==(const TileLayout &, const TileLayout &) = default;
};
