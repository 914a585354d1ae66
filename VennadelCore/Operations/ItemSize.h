#pragma once

#include <QString>

#include <stop_token>

// The size that counts for an item in a transfer: for a folder (not a link to one) the sum of the sizes of the
// regular files below it, each file counted once however many hard links of it the folder holds (as the copy makes
// them links again, not copies); for anything else its own size (a link its own, not its target's); 0 when
// unreadable. A stop request ends the count early with what was counted.
class ItemSize
{
public:
    static qint64 of(const QString &path, std::stop_token stop = {});
};
