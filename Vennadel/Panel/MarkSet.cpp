#include "MarkSet.h"

namespace MarkSet {

std::pair<int, int> shiftRange(int cursor, int target, bool including)
{
    if (cursor < target)
        return { cursor, including ? target : target - 1 };
    if (target == cursor)
        return { cursor, cursor };
    return { including ? target : target + 1, cursor };
}

int tablePage(int visibleHeight, int rowHeight)
{
    const int rows = rowHeight > 0 ? visibleHeight / rowHeight : 0;
    return rows - 1 >= 2 ? rows - 1 : 1;
}

} // namespace MarkSet
