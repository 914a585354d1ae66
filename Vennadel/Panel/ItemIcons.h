#pragma once

#include <QIcon>
#include <QString>

struct FileItem;

// Icons and content-type texts of listed items, from the name alone (no file is read): the folder icon, or the
// icon of the content type that the name's suffix denotes. Types are looked up once per suffix and kept for the
// process; main thread only.
namespace ItemIcons {

QIcon folderIcon();
// The icon for an item; the parent row (no item) gets the folder icon.
QIcon icon(const FileItem *item);
// The content type's description ("PNG image"), "Folder" for a folder; empty when unknown.
QString kind(const FileItem &item);
// The content type's name by the suffix ("image/png"); "application/octet-stream" when unknown.
QString mimeName(const QString &name);
// Whether the suffix names a picture or a movie.
bool isPictureOrMovie(const QString &name);

} // namespace ItemIcons
