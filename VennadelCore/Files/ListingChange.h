#pragma once

#include "FileItem.h"
#include "FileSort.h"

#include <QList>

#include <stop_token>

// How one sorted list of items became another, in ranges of places: the items that left the old list, the items
// that came into the new one, and the items of both whose details changed. Two items are the same item when their
// paths are equal. Pure: any thread.
struct ListingChange
{
    struct Range
    {
        qsizetype first = 0;
        qsizetype count = 0;
        qsizetype end() const { return first + count; }
        friend bool operator==(const Range &, const Range &) = default;
    };

    // Places in the old list, ascending.
    QList<Range> removed;
    // Places in the new list, ascending; applied after the removals, they make the new list.
    QList<Range> inserted;
    // Places in the new list, ascending: items of both lists whose size, date or kind changed.
    QList<Range> changed;
    // The first place at which the lists differ (the same in both); the length of both when they are equal.
    qsizetype firstDifference = 0;
    // False when the change took more than the limit of removed and inserted ranges: the lists of ranges are then
    // empty and only `firstDifference` tells where the lists part.
    bool ranged = true;

    bool isEmpty() const { return ranged && removed.isEmpty() && inserted.isEmpty() && changed.isEmpty(); }

    // The change from `before` to `after`, both sorted by `sort`. `extends` says that `after` is expected to hold
    // every item of `before` in the same order (a later batch of the same listing): it is then found in one pass
    // that compares no sort keys, and in the general way when that turns out wrong. At most `limit` removed and
    // inserted ranges are given (see `ranged`); more than `limit` changed ranges are given as one range from the
    // first changed item to the last. A stop request ends the comparison with an unranged change.
    static ListingChange between(const FileItems &before, const FileItems &after, const FileSort &sort, bool extends,
                                 qsizetype limit, std::stop_token stop = {});
};
