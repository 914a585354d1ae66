#include "ViewerPlacement.h"

QString rawValue(ViewerPlacement placement)
{
    return placement == ViewerPlacement::Tile ? QStringLiteral("tile") : QStringLiteral("window");
}

std::optional<ViewerPlacement> viewerPlacementFromRawValue(const QString &text)
{
    if (text == QLatin1String("window"))
        return ViewerPlacement::Window;
    if (text == QLatin1String("tile"))
        return ViewerPlacement::Tile;
    return std::nullopt;
}
