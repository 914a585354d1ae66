#pragma once

#include "Base/EnumNames.h"

#include <QString>

#include <optional>

// Where a viewer opens: in a window of its own or as a tile next to the panel. Saved by its raw name
// ("window", "tile").
enum class ViewerPlacement { Window, Tile };

inline constexpr EnumName<ViewerPlacement> viewerPlacementNames[] = {
    { ViewerPlacement::Window, "window" },
    { ViewerPlacement::Tile, "tile" },
};

QString rawValue(ViewerPlacement placement);
std::optional<ViewerPlacement> viewerPlacementFromRawValue(const QString &text);
