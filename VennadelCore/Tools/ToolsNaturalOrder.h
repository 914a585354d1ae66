#pragma once

#include <QString>

// The name order of the file viewer, independent of the locale (the C locale included): letter case is ignored
// and runs of digits compare by their numeric value, so "File9" comes before "File10".
class ToolsNaturalOrder
{
public:
    // Below, equal to or above 0 as `a` sorts before, with or after `b`.
    static int compare(const QString &a, const QString &b);
    static bool less(const QString &a, const QString &b) { return compare(a, b) < 0; }
};
