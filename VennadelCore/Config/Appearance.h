#pragma once

#include "Base/EnumNames.h"

#include <QString>

#include <optional>

// The light or dark look of the application: as the desktop says, or forced. Saved by its raw name
// ("system", "light", "dark").
enum class Appearance { System, Light, Dark };

inline constexpr EnumName<Appearance> appearanceNames[] = {
    { Appearance::System, "system" },
    { Appearance::Light, "light" },
    { Appearance::Dark, "dark" },
};

QString rawValue(Appearance appearance);
std::optional<Appearance> appearanceFromRawValue(const QString &text);
