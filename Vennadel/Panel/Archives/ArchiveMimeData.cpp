/*
 * Offers archive items in two forms: archive and entry paths as JSON, and URLs of extracted
 * copies. The first is cheap and can be read back by items(); the second makes extracted() write
 * files, which waits until the data of that format is asked for. formats() and hasFormat() answer
 * without touching an archive.
 */
#include "ArchiveMimeData.h"

#include "ArchiveExtraction.h"
#include "ArchivePanel.h"
#include "ArchiveWriteBack.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const QString ArchiveMimeData::itemType = QStringLiteral("application/x-vennadel-archive-items");

namespace {

const QString uriList = QStringLiteral("text/uri-list");

// Paths travel as their bytes, percent-encoded, so that names that are not UTF-8 arrive unchanged.
QString pack(const QString &path)
{
    // The slash stays as it is and other special bytes become ASCII escapes, so “/a b.zip” travels
    // as “/a%20b.zip” and the Latin-1 conversion loses nothing.
    return QString::fromLatin1(NativePath::encode(path).toPercentEncoding("/"));
}

QString unpack(const QJsonValue &value)
{
    return NativePath::decode(QByteArray::fromPercentEncoding(value.toString().toLatin1()));
}

} // namespace

ArchiveMimeData::ArchiveMimeData(QList<Item> items, QString extractionFolder)
    : m_items(std::move(items))
    , m_folder(std::move(extractionFolder))
{
}

// Returns null when the panel shows no archive or no item has an entry path, so callers must
// check; otherwise the caller receives a new object to own.
ArchiveMimeData *ArchiveMimeData::forItems(const ArchivePanel *panel, const FileItems &items)
{
    const ArchiveLocation *location = panel ? panel->archive() : nullptr;
    if (!location)
        return nullptr;
    QList<Item> entries;
    for (const FileItem &item : items) {
        if (const std::optional<QString> entry = location->entryPath(item.path))
            entries.append({ location->archive, *entry });
    }
    if (entries.isEmpty())
        return nullptr;
    return new ArchiveMimeData(entries, ArchiveExtraction::extractionFolder(panel));
}

QByteArray ArchiveMimeData::encode(const QList<Item> &items)
{
    QJsonArray array;
    for (const Item &item : items)
        array.append(QJsonObject{ { QStringLiteral("archive"), pack(item.archive) },
                                  { QStringLiteral("path"), pack(item.path) } });
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<ArchiveMimeData::Item> ArchiveMimeData::decode(const QByteArray &bytes)
{
    QList<Item> items;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        if (!object.value(QStringLiteral("archive")).isString() || !object.value(QStringLiteral("path")).isString())
            continue;
        const Item item{ unpack(object.value(QStringLiteral("archive"))), unpack(object.value(QStringLiteral("path"))) };
        // The bytes can come from any program that offers this type. An item stays only with an
        // absolute archive path free of null characters and a non-empty entry path already in
        // normalised form; a path that would need rewriting is dropped, not corrected.
        const std::optional<QString> clean = Archive::normalisedPath(item.path);
        if (!item.archive.startsWith(QLatin1Char('/')) || item.archive.contains(QChar(0)) || !clean
            || clean->isEmpty() || *clean != item.path)
            continue;
        items.append(item);
    }
    return items;
}

QList<ArchiveMimeData::Item> ArchiveMimeData::items(const QMimeData *data)
{
    // An object of this class is read directly, without the round trip through JSON.
    if (const auto *own = qobject_cast<const ArchiveMimeData *>(data))
        return own->archiveItems();
    if (!data || !data->hasFormat(itemType))
        return {};
    return decode(data->data(itemType));
}

QStringList ArchiveMimeData::formats() const
{
    return { itemType, uriList };
}

bool ArchiveMimeData::hasFormat(const QString &mimeType) const
{
    return mimeType == itemType || mimeType == uriList;
}

QVariant ArchiveMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (mimeType == itemType)
        return encode(m_items);
    if (mimeType != uriList)
        return {};
    const QList<QUrl> urls = extracted();
    // A request for a variant list, as QMimeData::urls() makes, gets QUrl values; others get text
    // with each URL ended by CR LF.
    if (type.id() == QMetaType::QVariantList) {
        QVariantList list;
        for (const QUrl &url : urls)
            list.append(url);
        return list;
    }
    QByteArray bytes;
    for (const QUrl &url : urls)
        bytes += url.toEncoded() + "\r\n";
    return bytes;
}

// Extracts on the calling thread and returns when done. An item that fails or is refused is left
// out, and the result is kept even then, so later requests do not try again.
QList<QUrl> ArchiveMimeData::extracted() const
{
    if (m_urls)
        return *m_urls;
    QList<QUrl> urls;
    for (const Item &item : m_items) {
        const Result<QString> folder = ArchiveWriteBack::makeItemFolder(m_folder);
        if (!folder)
            continue;
        const QString copy = *folder + QLatin1Char('/') + ArchiveLocation::nameOf(item.path);
        const Result<Archive::Refusals> written = Archive::extract(item.path, item.archive, copy);
        if (written && !written->contains(item.path) && ArchiveWriteBack::stampOf(copy))
            urls.append(FileUrl::fromPath(copy));
    }
    m_urls = urls;
    return urls;
}
