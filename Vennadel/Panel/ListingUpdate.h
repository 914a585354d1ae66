#pragma once

#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "Files/ItemIndex.h"
#include "Files/ListingChange.h"

#include <memory>
#include <optional>
#include <stop_token>

// A list of items for a panel's model (FileListModel::update), made ready where it was made: its index by name and,
// when it was compared with the list the model showed, the change from that list. Everything costly about a long
// list is done here, off the main thread, so that the model only signals.
struct ListingUpdate
{
    FileItems items;
    // Of `items`; none: the model makes it (a short list).
    std::shared_ptr<const ItemIndex> index;
    // The order of `items`.
    FileSort sort;
    // This list's number (unique in the process); the model takes it over, so that a later list can be compared
    // with it.
    quint64 number = 0;
    // The number of the list `change` starts from.
    quint64 base = 0;
    std::optional<ListingChange> change;
    // The same items as the list numbered `base`, in another order (a new sort).
    bool reordered = false;

    // The most removed and inserted ranges a model signals one by one; a change of more ranges is signalled as one
    // range of changed rows and one at the end.
    static constexpr qsizetype MaxRanges = 2048;
    // Lists of up to this many items are compared and indexed on the main thread when they come without.
    static constexpr qsizetype QuickLength = 20000;

    // A list that comes as it is: the model compares it with what it shows when that is quick.
    static ListingUpdate plain(FileItems items, const FileSort &sort);
    // A list made ready: indexed, and compared with `base` (the list numbered `baseNumber`) when given. `extends`:
    // `items` is expected to hold every item of `base` in order (see ListingChange). Any thread.
    static ListingUpdate prepared(FileItems items, const FileSort &sort, const FileItems *base = nullptr,
                                  quint64 baseNumber = 0, bool extends = false, std::stop_token stop = {});
    // The items of the list numbered `baseNumber` sorted anew (any thread).
    static ListingUpdate reordering(FileItems items, const FileSort &sort, quint64 baseNumber);

    // A number for a new list.
    static quint64 nextNumber();
};
