#include "Operations/Conflict.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

Conflict::Item Conflict::Item::at(const QString &path)
{
    Item item;
    item.url = path;
    item.name = QFileInfo(path).fileName();
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0 && ::lstat(native.constData(), &st) != 0)
        return item;
    item.isDirectory = S_ISDIR(st.st_mode);
    if (!item.isDirectory)
        item.size = qint64(st.st_size);
    item.modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    return item;
}
