/*
 * Finds a name's extension by its last dot, for sorting.
 */
#include "FileItem.h"

QString FileItem::extension() const
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

