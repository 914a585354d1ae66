/*
 * Builds a list update in one of three forms: a bare list, a list with its index and comparison,
 * or the same items in a new order. Each form starts in plain(), which moves the items in and
 * draws a fresh number; the other two add to that result.
 */
#include "ListingUpdate.h"

#include "Base/WorkerGroup.h"

#include <atomic>

// Counting starts at 1, so no list gets the 0 of an unfilled update; the atomic step keeps numbers
// distinct across threads.
quint64 ListingUpdate::nextNumber()
{
    static std::atomic<quint64> next { 1 };
    return next.fetch_add(1);
}

ListingUpdate ListingUpdate::plain(FileItems items, const FileSort &sort)
{
    ListingUpdate update;
    update.items = std::move(items);
    update.sort = sort;
    update.number = nextNumber();
    return update;
}

ListingUpdate ListingUpdate::prepared(FileItems items, const FileSort &sort, const FileItems *base, quint64 baseNumber,
                                      bool extends, std::stop_token stop)
{
    ListingUpdate update = plain(std::move(items), sort);
    if (!base) {
        update.index = std::make_shared<const ItemIndex>(update.items);
        return update;
    }
    // The index and the comparison each take a pass over the list: for a long one they run side by side.
    auto index = [&] { update.index = std::make_shared<const ItemIndex>(update.items); };
    auto compare = [&] {
        update.change = ListingChange::between(*base, update.items, sort, extends, MaxRanges, stop);
        update.base = baseNumber;
    };
    if (update.items.size() <= QuickLength) {
        index();
        compare();
    } else {
        // Each job writes members the other leaves alone and only reads the items, so they need no
        // lock. 20000 items still run in turn, 20001 come here.
        WorkerGroup::run(2, [&](int which) { which == 0 ? index() : compare(); });
    }
    return update;
}

ListingUpdate ListingUpdate::reordering(FileItems items, const FileSort &sort, quint64 baseNumber)
{
    ListingUpdate update = plain(std::move(items), sort);
    update.index = std::make_shared<const ItemIndex>(update.items);
    update.base = baseNumber;
    update.reordered = true;
    return update;
}
