/*
 * Turns a masks text into a list once, then tests names against it until one mask matches.
 */
#include "FileMask.h"

#include "Tools/FileSearch.h"

FileMask::FileMask(const QString &text)
    : masks(FileSearch::parse(text))
{
}

bool FileMask::matches(const QString &name) const
{
    if (masks.isEmpty())
        return true;
    for (const QString &mask : masks) {
        if (FileSearch::matches(name, mask))
            return true;
    }
    return false;
}
