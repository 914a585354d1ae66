/*
 * Turns the look into its saved name and back through one shared table.
 */
#include "Appearance.h"

QString rawValue(Appearance appearance)
{
    return enumName<Appearance>(appearanceNames, appearance);
}

std::optional<Appearance> appearanceFromRawValue(const QString &text)
{
    return enumFromName<Appearance>(appearanceNames, text);
}
