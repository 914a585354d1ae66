/*
 * Answers false without looking at the path, even an empty one.
 */
#include "AppQuarantine.h"

bool AppQuarantine::markAsPlacedByUser(const QString &)
{
    return false;
}
