/*
 * Both conversions share one name table, so a written name reads back as its placement.
 */
#include "ViewerPlacement.h"

QString rawValue(ViewerPlacement placement)
{
    return enumName<ViewerPlacement>(viewerPlacementNames, placement);
}

std::optional<ViewerPlacement> viewerPlacementFromRawValue(const QString &text)
{
    return enumFromName<ViewerPlacement>(viewerPlacementNames, text);
}
