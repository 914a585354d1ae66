/*
 * Finds out what a path holds and gathers what a preview of it shows, within the given limits.
 * `inspect` goes from cheap to costly: file status first, then the first bytes and the type, then
 * source code, archive, PDF, audio or video, picture and last plain text. The first test that
 * settles the kind returns, so the order decides for files that would pass several. After the
 * status check the kind is `Other` until a test succeeds. `countItems` stands apart and can be
 * stopped from another thread.
 */
#include "PreviewContent.h"

#include "Files/Archive.h"

#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "MediaReading.h"
#include "Tools/TextFile.h"

#include <QMimeDatabase>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int sniffedBytes = 8192;

QByteArray readHead(int fd, qint64 length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    const int64_t n = TextFile::readAt(fd, bytes.data(), 0, length);
    bytes.truncate(n < 0 ? 0 : qsizetype(n));
    return bytes;
}

QString specialType(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("inode/fifo");
    if (S_ISSOCK(mode))
        return QStringLiteral("inode/socket");
    if (S_ISCHR(mode))
        return QStringLiteral("inode/chardevice");
    if (S_ISBLK(mode))
        return QStringLiteral("inode/blockdevice");
    return {};
}

// Reads the first part of a text: at most `limit` bytes, cut after the last whole line when the file goes on.
void readText(PreviewContent &content, int fd, qint64 limit)
{
    // One byte beyond the limit shows whether the file goes on: with a limit of 100, getting 101
    // bytes means it is cut.
    QByteArray bytes = readHead(fd, limit + 1);
    content.textCut = bytes.size() > limit;
    if (content.textCut) {
        bytes.truncate(qsizetype(limit));
        const qsizetype lastBreak = bytes.lastIndexOf('\n');
        // Without a line break to cut at, the text ends at the limit itself, perhaps within a
        // character.
        if (lastBreak > 0)
            bytes.truncate(lastBreak + 1);
    }
    content.text = PreviewContent::normalizedLines(QString::fromUtf8(bytes));
    // The final break ends the last line and does not start another: "a\nb\n" is two lines when
    // split, not three.
    if (content.text.endsWith(u'\n'))
        content.text.chop(1);
    content.kind = PreviewContent::Kind::Text;
}

// Needs the text in place, so it runs after `readText`. It adds one entry per line, empty lines
// included, so tokens and lines share their index.
void colour(PreviewContent &content)
{
    if (!content.language)
        return;
    const QList<QStringView> lines = QStringView(content.text).split(u'\n');
    content.tokens.reserve(lines.size());
    for (QStringView line : lines)
        content.tokens.append(SyntaxHighlighter::tokens(line.toString(), *content.language));
}

// Text: no zero byte in the first bytes, and a text type or valid UTF-8.
bool looksLikeText(const QMimeType &type, const QByteArray &head)
{
    if (head.contains('\0'))
        return false;
    if (type.inherits(QStringLiteral("text/plain")))
        return true;
    // A multi-byte sequence cut at the end of the sniffed bytes is no sign of binary data.
    QByteArrayView view(head);
    // A UTF-8 character has at most four bytes, so a cut leaves at most three stray ones: the
    // check runs with 0, 1, 2 and 3 bytes taken off.
    for (int cut = 0; cut < 4 && !view.isEmpty(); ++cut) {
        if (QUtf8StringView(view).isValidUtf8())
            return true;
        // Fewer bytes than asked for means the file ended here, so a broken sequence is not due to
        // the cut.
        if (head.size() < sniffedBytes)
            return false;
        view.chop(1);
    }
    return false;
}

} // namespace

QString PreviewContent::normalizedLines(const QString &text)
{
    QString result = text;
    // Pairs go first; otherwise each "\r\n" would become two line breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar separator : { QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator),
                             QChar(u'\x0b'), QChar(u'\x0c'), QChar(u'\x85') })
        result.replace(separator, u'\n');
    return result;
}

PreviewContent PreviewContent::inspect(const QString &path, const Limits &limits)
{
    PreviewContent content;
    const QByteArray native = NativePath::encode(path);
    struct stat st;
    // `stat` follows links, so a link to a folder is previewed as that folder. `lstat` then tells
    // a dangling link from a path that gives nothing at all.
    if (::stat(native.constData(), &st) != 0) {
        if (::lstat(native.constData(), &st) == 0) {
            content.kind = Kind::Other; // a link whose target is gone
            content.mimeType = QStringLiteral("inode/symlink");
        }
        return content;
    }
    content.modified = FileTime::fromTimespec(st.st_mtim);
    if (S_ISDIR(st.st_mode)) {
        content.kind = Kind::Folder;
        content.mimeType = QStringLiteral("inode/directory");
        return content;
    }
    content.kind = Kind::Other;
    if (!S_ISREG(st.st_mode)) {
        content.mimeType = specialType(st.st_mode);
        return content;
    }
    content.size = qint64(st.st_size);

    // The path may have been replaced since the `stat`: `O_NONBLOCK` keeps the open from waiting
    // on a pipe without a writer, and `O_NOCTTY` keeps a terminal from becoming the controlling
    // one. The type is therefore checked again on the descriptor.
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened;
    if (!fd || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        content.kind = fd ? Kind::Other : Kind::Missing;
        return content;
    }
    const QByteArray head = readHead(fd.get(), sniffedBytes);
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFileNameAndData(name, head);
    content.mimeType = type.name();

    content.language = SyntaxHighlighter::language(name);
    // `codeBytes` bounds the size of the whole file, `textBytes` how much of it is read; a file
    // within the first can still be cut by the second.
    if (content.language && content.size <= limits.codeBytes && !head.contains('\0')) {
        readText(content, fd.get(), limits.textBytes);
        colour(content);
        return content;
    }
    // A file too large for colouring, or with a zero byte, goes on as an ordinary one and must not
    // keep a language without tokens.
    content.language.reset();

    if (Archive::isArchive(path) && content.size <= limits.archiveBytes) {
        // An archive that cannot be listed falls through to the tests below.
        if (Result<Archive::Listing> listing = Archive::list(path)) {
            content.kind = Kind::Archive;
            // The count is that of the full listing, while the entries kept stop at the limit.
            content.entryCount = listing->entries.size();
            content.entries = listing->entries.mid(0, limits.archiveEntries);
            return content;
        }
    }
    // Comes before `readPicture`, which would accept a PDF too but render just its first page. If
    // no page can be rendered, the kind stays `Other`.
    if (MediaReading::looksLikePdf(head)) {
        content.mimeType = QStringLiteral("application/pdf");
        content.pages = MediaReading::renderPdfPages(fd.get(), limits.pdfWidth, limits.pdfPages, &content.pageCount);
        if (!content.pages.isEmpty())
            content.kind = Kind::Pdf;
        return content;
    }
    if (content.mimeType.startsWith(QLatin1String("audio/"))) {
        content.kind = Kind::Audio;
        return content;
    }
    if (content.mimeType.startsWith(QLatin1String("video/"))) {
        content.kind = Kind::Video;
        return content;
    }
    const MediaReading::Picture picture = MediaReading::readPicture(fd.get(), path, limits.imageSide);
    // A recognised picture ends the search even when decoding failed, so a damaged image is not
    // tried as text.
    if (picture.recognised) {
        if (!picture.image.isNull()) {
            content.kind = Kind::Image;
            content.image = picture.image;
        }
        return content;
    }
    if (looksLikeText(type, head))
        readText(content, fd.get(), limits.textBytes);
    return content;
}

// Gives no value when the folder cannot be opened or the count was stopped, so a partial count is
// not mistaken for a total.
std::optional<qint64> PreviewContent::countItems(const QString &folder, const std::atomic<bool> *stop)
{
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    if (!dir)
        return std::nullopt;
    qint64 count = 0;
    bool stopped = false;
    while (const dirent *entry = ::readdir(dir)) {
        const char *n = entry->d_name;
        // Skips just "." and ".."; hidden names such as ".git" or "..." count.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        // Looks at the flag at 4096, 8192 and so on, so a smaller folder is counted to its end
        // even after a stop.
        if ((++count & 4095) == 0 && stop && stop->load(std::memory_order_relaxed)) {
            stopped = true;
            break;
        }
    }
    ::closedir(dir);
    if (stopped)
        return std::nullopt;
    return count;
}
