/*
 * Decodes pictures and PDF pages from a descriptor that the caller opened and goes on owning.
 * `readPicture` looks at the first bytes, sends a PDF to the PDF renderer and hands everything
 * else to Qt's image reader, reduced while decoding or afterwards. `renderPdfPages` serves callers
 * that want several pages at a fixed width. Both PDF paths put the page on white before returning
 * it.
 */
#include "MediaReading.h"

#include "Tools/TextFile.h"

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfDocument>

#include <mutex>

// The values follow the order of the fields in the struct. The change time is included because a
// program can set the modification time back after writing, but that call itself moves the change
// time.
FileVersion FileVersion::of(const struct stat &st)
{
    return { st.st_dev,           st.st_ino,          qint64(st.st_size),  qint64(st.st_mtim.tv_sec),
             st.st_mtim.tv_nsec, qint64(st.st_ctim.tv_sec), st.st_ctim.tv_nsec };
}

namespace MediaReading {

namespace {

QByteArray head(int fd, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    const int64_t n = TextFile::readAt(fd, bytes.data(), 0, length);
    // The buffer starts uninitialised, so it is cut to the bytes really read; a failed read gives
    // an empty array.
    bytes.truncate(n < 0 ? 0 : qsizetype(n));
    return bytes;
}

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Rendered pages can be transparent where nothing is printed, and dark text would vanish on a dark
// background.
QImage onWhite(const QImage &page)
{
    QImage result(page.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, page);
    return result;
}

bool openDevice(QFile &device, int fd)
{
    // `DontCloseHandle` leaves the descriptor open when the QFile goes, as it belongs to the
    // caller.
    return device.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

} // namespace

bool looksLikePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

QList<QImage> renderPdfPages(int fd, int width, int maxPages, int *pageCount)
{
    if (pageCount)
        *pageCount = 0;
    // Declared before the document, which reads from it while rendering and so must be destroyed
    // first.
    QFile device;
    if (!openDevice(device, fd))
        return {};
    QPdfDocument document;
    document.load(&device);
    if (document.status() != QPdfDocument::Status::Ready)
        return {};
    if (pageCount)
        *pageCount = document.pageCount();
    QList<QImage> pages;
    for (int page = 0; page < std::min(maxPages, document.pageCount()); ++page) {
        const QSizeF points = document.pagePointSize(page);
        // A page without a size would divide by zero below; the pages rendered so far are still
        // returned.
        if (points.isEmpty())
            break;
        // The height follows the page's shape: 595 × 842 points at a width of 600 gives 600 × 849.
        const QSize size(width, std::max(1, qRound(points.height() * width / points.width())));
        const QImage rendered = document.render(page, size);
        if (rendered.isNull())
            break;
        pages.append(onWhite(rendered));
    }
    return pages;
}

Picture readPicture(int fd, const QString &path, int side)
{
    Picture picture;
    const QByteArray start = head(fd, 4096);
    if (looksLikePdf(start)) {
        // Set before anything can fail, so a damaged PDF comes back as recognised with a null
        // image.
        picture.recognised = true;
        picture.mimeType = QStringLiteral("application/pdf");
        QFile device;
        if (!openDevice(device, fd))
            return picture;
        QPdfDocument document;
        document.load(&device);
        if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
            return picture;
        const QSizeF points = document.pagePointSize(0);
        if (points.isEmpty())
            return picture;
        // A page of 595 × 842 points with a side of 256 becomes 181 × 256; a very narrow page
        // keeps at least one pixel.
        const QSize size = points.scaled(side, side, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
        const QImage rendered = document.render(0, size);
        if (!rendered.isNull())
            picture.image = onWhite(rendered);
        return picture;
    }

    // Filled in before the reader is tried, so a file that no reader knows still returns its type.
    picture.mimeType = QMimeDatabase().mimeTypeForFileNameAndData(lastComponent(path), start).name();
    QFile device;
    if (!openDevice(device, fd))
        return picture;
    static std::once_flag limited;
    // The limit holds for the whole process, and several worker threads may arrive here at once.
    std::call_once(limited, [] { QImageReader::setAllocationLimit(allocationLimitMiB); });
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return picture;
    picture.recognised = true;
    const QSize full = reader.size();
    // A picture of one bit per pixel or of a palette is scaled without smoothing (dithered) by the reader and by
    // QImage: it is read whole and scaled in full colour.
    const QImage::Format format = reader.imageFormat();
    const bool fewColours = format == QImage::Format_Mono || format == QImage::Format_MonoLSB
        || format == QImage::Format_Indexed8;
    // The size is that before turning, which is fine as the bound is a square: 4000 × 3000 with a
    // side of 400 decodes to 400 × 300 and still fits when turned to 300 × 400.
    if (full.isValid() && (full.width() > side || full.height() > side) && !fewColours
        && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // Catches what was not reduced while decoding: few colours, an unknown size, or a format
    // without scaled reading.
    if (!image.isNull() && (image.width() > side || image.height() > side)) {
        if (image.depth() < 24)
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    picture.image = image;
    return picture;
}

} // namespace MediaReading
