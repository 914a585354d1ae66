/*
 * Looks names up in cloudStatusNames, so a new status needs a row there.
 */
#include "CloudStatus.h"

QString CloudStatusText::name(CloudStatus status)
{
    return enumName<CloudStatus>(cloudStatusNames, status);
}
