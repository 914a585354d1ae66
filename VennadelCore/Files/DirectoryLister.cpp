#include "DirectoryLister.h"

std::optional<FileItems> DirectoryLister::stream(const QString &, bool, const FileSort &, double, double,
                                                 const IsCancelled &, const Partial &, QString *)
{
    return FileItems {};
}

std::optional<FileItems> DirectoryLister::items(const QStringList &, const FileSort &, double, double,
                                                const IsCancelled &, const Partial &)
{
    return FileItems {};
}

FileItem DirectoryLister::item(const QString &path)
{
    FileItem item;
    item.path = path;
    return item;
}

std::optional<FileItems> DirectoryLister::list(const QString &, bool, QString *)
{
    return FileItems {};
}

FileItems DirectoryLister::sorted(const FileItems &items)
{
    return items;
}
