#pragma once

#include <QString>

// The progress of a whole-list copy or move: items finished before the current one, the list's length, and the
// current item's name (empty in the final report).
struct FileOperationProgress
{
    int completed = 0;
    int total = 0;
    QString currentName;

    bool operator==(const FileOperationProgress &other) const = default;
};
