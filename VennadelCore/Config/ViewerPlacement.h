#pragma once

#include <QString>

#include <optional>

// Where a viewer opens: in a window of its own or as a tile next to the panel. Saved by its raw name
// ("window", "tile").
enum class ViewerPlacement { Window, Tile };

QString rawValue(ViewerPlacement placement);
std::optional<ViewerPlacement> viewerPlacementFromRawValue(const QString &text);
