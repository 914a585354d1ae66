/*
 * Fills a conflict item from a path and its stat record.
 */
#include "Operations/Conflict.h"

#include "Base/FileTime.h"
#include "Base/NativePath.h"

#include <sys/stat.h>

Conflict::Item Conflict::Item::at(const QString &path)
{
    Item item;
    item.url = path;
    item.name = path.mid(path.lastIndexOf(u'/') + 1);
    const QByteArray native = NativePath::encode(path);
    struct stat st;
    // stat follows a link to its target; for a dangling link it fails, and lstat describes the
    // link itself.
    if (::stat(native.constData(), &st) != 0 && ::lstat(native.constData(), &st) != 0)
        return item;
    item.isDirectory = S_ISDIR(st.st_mode);
    if (!item.isDirectory)
        item.size = qint64(st.st_size);
    item.modified = FileTime::fromTimespec(st.st_mtim);
    return item;
}
