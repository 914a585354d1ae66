#pragma once

#include "Base/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stop_token>

// The size that counts for an item in a transfer: for a folder (not a link to one) the sum of the sizes of the
// regular files below it, each file counted once however many hard links of it the folder holds (as the copy makes
// them links again, not copies); for anything else its own size (a link its own, not its target's); 0 when
// unreadable or when a stop request ends the count.
class ItemSize
{
public:
    static qint64 of(const QString &path, std::stop_token stop = {});
    // The sizes of several items, as `of` gives each (all 0 when stopped), the folders among them read in one walk.
    static QList<qint64> ofEach(const QStringList &paths, std::stop_token stop = {});
    // The size of the folder tree at `path`, read on a few threads; the folder's error when it cannot be opened,
    // Error::Cancelled when `stop` was requested before the walk ended (never a partial total). Errors inside the
    // tree are skipped.
    static Result<qint64> ofFolder(const QString &path, std::stop_token stop = {});
};
