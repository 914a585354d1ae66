/*
 * Derives icon, description, type name and the media flag from a name's suffix, all through one
 * lookup that fills a cache on first use. Folders skip that lookup and share one icon.
 */
#include "ItemIcons.h"

#include "Base/NativePath.h"
#include "Files/FileItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QHash>
#include <QMimeDatabase>

namespace ItemIcons {

namespace {

struct TypeInfo
{
    QIcon icon;
    QString comment;
    QString name;
    bool media = false;
};

// The reference points into the cache, where a later insertion may move the entries, so callers
// copy the field they need at once.
const TypeInfo &typeOf(const QString &name)
{
    static QHash<QString, TypeInfo> cache;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz". A leading dot (".profile") or a trailing
    // one ("notes.") gives no suffix, and all such names share the cache entry of the empty one.
    const QString suffix = dot > 0 && dot + 1 < name.size() ? name.mid(dot + 1).toLower() : QString();
    auto found = cache.find(suffix);
    if (found != cache.end())
        return *found;
    static const QMimeDatabase database;
    TypeInfo info;
    // Matching a made-up name by its extension keeps the database from opening a file.
    const QMimeType type = suffix.isEmpty() ? database.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                            : database.mimeTypeForFile(QStringLiteral("x.") + suffix,
                                                                       QMimeDatabase::MatchExtension);
    // Tried in order: the type's own icon, its generic one, the theme's plain text icon, the
    // style's file icon.
    info.icon = QIcon::fromTheme(type.iconName(),
                                 QIcon::fromTheme(type.genericIconName(),
                                                  QIcon::fromTheme(QStringLiteral("text-x-generic"),
                                                                   QApplication::style()->standardIcon(QStyle::SP_FileIcon))));
    info.comment = type.isDefault() ? QString() : type.comment();
    info.name = type.name();
    info.media = type.name().startsWith(QLatin1String("image/")) || type.name().startsWith(QLatin1String("video/"));
    return *cache.insert(suffix, info);
}

} // namespace

QIcon folderIcon()
{
    static const QIcon icon = QIcon::fromTheme(
        QStringLiteral("folder"),
        QIcon::fromTheme(QStringLiteral("inode-directory"), QApplication::style()->standardIcon(QStyle::SP_DirIcon)));
    return icon;
}

QIcon icon(const FileItem *item)
{
    // Null stands for the parent row.
    if (!item || item->isDirectory)
        return folderIcon();
    return typeOf(item->name).icon;
}

QString kind(const FileItem &item)
{
    if (item.isDirectory)
        return QCoreApplication::translate("FilePanelTile", "Folder");
    return typeOf(item.name).comment;
}

QString mimeName(const QString &name)
{
    return typeOf(name).name;
}

bool isPictureOrMovie(const QString &name)
{
    return typeOf(name).media;
}

} // namespace ItemIcons
