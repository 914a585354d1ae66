#pragma once

#include <QString>

#include <functional>

// The size that counts for an item in a transfer: for a folder (not a link to one) the sum of the sizes of the
// regular files below it, for anything else its own size (a link its own, not its target's); 0 when unreadable.
class ItemSize
{
public:
    static qint64 of(const QString &path, const std::function<bool()> &proceed = {});
};
