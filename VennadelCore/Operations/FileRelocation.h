#pragma once

#include "Operations/ItemFailure.h"
#include "Operations/ItemPlacement.h"

#include <QList>

// Moves many items to new places at once, in two phases through hidden temporary names in each item's own folder
// (`FileOperations::temporaryName`), so that names that are swapped or rotated in a cycle all work. Nothing is
// ever replaced: a target that is taken is refused and its item goes back under its old name. A target on another
// volume is reached by copying; the original goes only once the copy is complete on the disk.
class FileRelocation
{
public:
    struct Result
    {
        QList<ItemPlacement> done;
        QList<ItemFailure> failures;
    };
    static Result relocate(const QList<ItemPlacement> &placements);
};
