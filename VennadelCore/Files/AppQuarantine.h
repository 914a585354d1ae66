#pragma once

#include <QString>

// Linux keeps no quarantine attribute on downloaded applications, so there is nothing to mark: the call keeps its
// place for the copy engine and does nothing.
class AppQuarantine
{
public:
    // Always false: nothing was written.
    static bool markAsPlacedByUser(const QString &path);
};
