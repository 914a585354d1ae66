#pragma once

#include <utility>

// The rows a Shift-marking step treats, moving the cursor from `cursor` to `target`: moving down, the cursor row
// and the rows passed over (the target too when `including`); moving up, the same from the other side; a step
// that stays treats its one row. Gives the first and last row, inclusive.
namespace MarkSet {

std::pair<int, int> shiftRange(int cursor, int target, bool including);

// The page of the table's cursor jumps: the whole rows shown less one, at least one.
int tablePage(int visibleHeight, int rowHeight);

} // namespace MarkSet
