#pragma once

#include "Files/FileItem.h"

#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>

#include <optional>

class ArchivePanel;

// For a drag start: `if (auto *entries = ArchiveMimeData::forItems(panel, items)) return entries;`.

// Archive entries on the clipboard or in a drag. Inside Vennadel they travel as the private type
// "application/x-vennadel-archive-items" (the archive file and the entry path of each, so that a panel can extract
// them itself or see that they come from the archive it shows). Other applications get "text/uri-list": the
// entries are extracted, into a private folder of their own, only when that data is asked for (at the drop or the
// paste), and then given as the URLs of the copies. The asking happens on the main thread and waits for the
// extraction.
class ArchiveMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString itemType;

    struct Item
    {
        QString archive; // the archive file, absolute
        QString path; // the entry's path inside it
        friend bool operator==(const Item &, const Item &) = default;
    };

    // `extractionFolder` is where the copies go (each in a new private folder of its own).
    ArchiveMimeData(QList<Item> items, QString extractionFolder);

    // The data of `items` shown in `panel`'s archive; none when the panel shows no archive or nothing is given.
    static ArchiveMimeData *forItems(const ArchivePanel *panel, const FileItems &items);

    // The private type's bytes, and the items read back from any data: only well-formed ones (an absolute archive
    // path, an entry path without "..", empty or "." parts); the others are left out.
    static QByteArray encode(const QList<Item> &items);
    static QList<Item> decode(const QByteArray &bytes);
    static QList<Item> items(const QMimeData *data);

    QList<Item> archiveItems() const { return m_items; }
    // True once the entries were extracted for another application.
    bool wasExtracted() const { return m_urls.has_value(); }

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QList<QUrl> extracted() const;

    QList<Item> m_items;
    QString m_folder;
    mutable std::optional<QList<QUrl>> m_urls;
};
