#pragma once

#include "Files/FileItem.h"

#include <QStringList>

// The names of a list of items, in order: what most listing, sorting and filtering tests compare.
inline QStringList names(const FileItems &items)
{
    QStringList out;
    for (const FileItem &item : items)
        out << item.name;
    return out;
}
