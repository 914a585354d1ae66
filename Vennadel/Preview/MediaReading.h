#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <sys/stat.h>

// Reading pictures out of open files, for thumbnails and previews, on worker threads only. Files are reached
// through an open descriptor (never by a name Qt would have to convert), so a name that is not UTF-8 reads the
// right file and a file replaced at its path meanwhile is not mixed in.

// Which version of a file a stat saw: a change of content, of metadata, or a replacement at the path gives
// another version.
struct FileVersion
{
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 mtimeSeconds = 0;
    long mtimeNanoseconds = 0;
    qint64 ctimeSeconds = 0;
    long ctimeNanoseconds = 0;

    static FileVersion of(const struct stat &st);
    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};

namespace MediaReading {

struct Picture
{
    bool recognised = false; // a reader knows the format (an image format, or a PDF)
    QImage image; // null when the format was recognised but decoding failed
    QString mimeType; // by name and content, also when no reader knows the format
};

// Largest decoded image, in bytes, that the readers may allocate.
inline constexpr int allocationLimitMiB = 256;

// True when the bytes start like a PDF document.
bool looksLikePdf(const QByteArray &head);

// The picture of an open regular file fitting in `side` × `side` pixels (never enlarged): an image decoded at the
// reduced size where its format allows it, turned upright as its orientation says; or the first page of a PDF on
// white. `path` serves only to guess the type by name.
Picture readPicture(int fd, const QString &path, int side);

// Up to `maxPages` first pages of a PDF, each `width` pixels wide, on white; `pageCount` gets the document's
// count (0 when it cannot be read).
QList<QImage> renderPdfPages(int fd, int width, int maxPages, int *pageCount);

} // namespace MediaReading
