#pragma once

#include "Tools/FileDiff.h"

#include <QList>
#include <QString>

#include <cstdint>

// The compare-files sheet's listing as plain text with the places to colour: per row the line numbers of both
// files (right-aligned in the width of the largest), a mark ("− " removed, "+ " added, blanks unchanged) and the
// line; a fold of unchanged rows as one line saying how many. It also knows where each change starts, for going
// from change to change.
class DiffListing
{
public:
    struct Span
    {
        enum class Kind { Gutter, Removed, Added, Fold };
        Kind kind;
        qsizetype start = 0;
        qsizetype length = 0;
        friend bool operator==(const Span &, const Span &) = default;
    };

    QString text;
    QList<Span> spans;
    QList<qsizetype> changeStarts; // the offset of the first line of each change
    int numberWidth = 1;

    // The listing of a text comparison, folded to the changes with three lines around them when `changesOnly`.
    static DiffListing build(const FileDiff::Comparison &comparison, bool changesOnly);
    // The number of decimal digits of `number` (1 for 0).
    static int digits(int64_t number);
    // The change `step` (+1 or -1) from `current` among `count`, wrapping around; -1 when there are none.
    static int step(int current, int count, int step);
};
