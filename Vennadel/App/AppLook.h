#pragma once

#include "Config/Appearance.h"

#include <QPalette>
#include <QString>

// The application's look: the desktop's own style and palette for "system", Fusion with an explicit palette for
// light and dark.
namespace AppLook {

// Applies the appearance to the whole application; the desktop's style is remembered at the first call so that
// "system" brings it back after "dark".
void apply(Appearance appearance);
// The palette used for light or dark.
QPalette palette(bool dark);
// The name of the style in use (lower case, as QStyle::name() gives it).
QString styleName();

} // namespace AppLook
