/*
 * Keeps thumbnails as PNG files in the desktop's shared layout, one for each source path and
 * flavor, named after a hash of the path's URI. An entry proves itself by the URI and modification
 * time in its text fields, so no index is needed. `read` and `hasFailed` both go through
 * `readValid`; `write` and `recordFailure` both stamp an image and hand it to `store`. The caller
 * supplies the source's modification time, and it must be taken the same way for reading and
 * writing or no entry will match.
 */
#include "ThumbnailCache.h"

#include "Base/AtomicFile.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit is inclusive and bounds the memory taken before decoding: an entry of exactly 67108864
// bytes is read, one byte more is refused.
constexpr qint64 largestEntry = 64 * 1024 * 1024;

const char uriKey[] = "Thumb::URI";
const char mtimeKey[] = "Thumb::MTime";

// The whole of a regular file of at most `largestEntry` bytes; nothing for anything else.
std::optional<QByteArray> readEntry(const QString &entry)
{
    // `O_NOFOLLOW` refuses an entry that is itself a symbolic link, and `O_NONBLOCK` keeps the
    // open from hanging on a named pipe without a writer, since the file's type is known only
    // after `fstat`.
    FileDescriptor fd(::open(NativePath::encode(entry).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd)
        return std::nullopt;
    struct stat st;
    // Asked of the open descriptor rather than the path, so the file checked is the file read even
    // if the entry is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > largestEntry)
        return std::nullopt;
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // An error and an early end, as when the file shrank after `fstat`, both stop the loop.
        // The bytes read so far are returned and left to the PNG decoder to judge.
        if (n <= 0)
            break;
        done += n;
    }
    // The array was allocated uninitialised, so the part not filled must be cut off.
    bytes.truncate(done);
    return bytes;
}

std::optional<qint64> parseSeconds(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // `toLongLong` would accept a leading plus and surrounding white space; these are refused
    // here, so "17" passes while "+17" and " 17" do not. The test for empty text comes before
    // `front` and `back`, which need a character.
    if (!ok || text.isEmpty() || text.front() == u'+' || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    return value;
}

} // namespace

ThumbnailCache::ThumbnailCache(QString root, QString program)
    : m_root(std::move(root))
    , m_program(std::move(program))
{
    // The paths below add their own slash, and `contains` compares a prefix, so "/a/b//" becomes
    // "/a/b". A lone "/" is kept.
    while (m_root.size() > 1 && m_root.endsWith(u'/'))
        m_root.chop(1);
}

QString ThumbnailCache::defaultRoot()
{
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    // A relative or empty value is ignored in favour of the folder under the home directory.
    if (cache.startsWith('/'))
        return NativePath::decode(cache) + QStringLiteral("/thumbnails");
    return NativePath::decode(qgetenv("HOME")) + QStringLiteral("/.cache/thumbnails");
}

QString ThumbnailCache::defaultProgram()
{
    QString name = QCoreApplication::applicationName().toLower();
    if (name.isEmpty())
        name = QStringLiteral("vennadel");
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("0");
    // This names the folder of failure marks, so a failure recorded by one version is not seen by
    // another, which tries the file again. With neither name nor version set it is "vennadel-0".
    return name + u'-' + version;
}

int ThumbnailCache::pixels(Flavor flavor)
{
    switch (flavor) {
    case Flavor::Normal:
        return 128;
    case Flavor::Large:
        return 256;
    case Flavor::XLarge:
        return 512;
    case Flavor::XXLarge:
        return 1024;
    }
    return 128;
}

QString ThumbnailCache::folderName(Flavor flavor)
{
    switch (flavor) {
    case Flavor::Normal:
        return QStringLiteral("normal");
    case Flavor::Large:
        return QStringLiteral("large");
    case Flavor::XLarge:
        return QStringLiteral("x-large");
    case Flavor::XXLarge:
        return QStringLiteral("xx-large");
    }
    return QStringLiteral("normal");
}

ThumbnailCache::Flavor ThumbnailCache::flavorFor(int size)
{
    // Goes from small to large and takes the first flavor that covers the size: 128 gives Normal,
    // 129 Large, 513 XXLarge. Beyond 1024 the answer is still XXLarge, smaller than what was asked
    // for.
    for (Flavor flavor : { Flavor::Normal, Flavor::Large, Flavor::XLarge }) {
        if (size <= pixels(flavor))
            return flavor;
    }
    return Flavor::XXLarge;
}

QByteArray ThumbnailCache::uri(const QString &path)
{
    // Escaped as GLib escapes a file URI, so that every program of the desktop finds the same entry: letters,
    // digits and "-._~/!$&'()*+,:=@" as they are, every other byte (";", "[", "]", a space, UTF-8) percent-encoded.
    return "file://" + NativePath::encode(path).toPercentEncoding("/!$&'()*+,:=@");
}

QString ThumbnailCache::fileName(const QString &path)
{
    // The hash is taken over the escaped URI, not the plain path, so a change to the escaping
    // would orphan existing entries. The flavor is not part of the name; the folder tells the
    // sizes apart.
    return QString::fromLatin1(QCryptographicHash::hash(uri(path), QCryptographicHash::Md5).toHex())
           + QStringLiteral(".png");
}

QString ThumbnailCache::entryPath(const QString &path, Flavor flavor) const
{
    return m_root + u'/' + folderName(flavor) + u'/' + fileName(path);
}

QString ThumbnailCache::failurePath(const QString &path) const
{
    return m_root + QStringLiteral("/fail/") + m_program + u'/' + fileName(path);
}

bool ThumbnailCache::contains(const QString &path) const
{
    // The added slash keeps a sibling such as "thumbnails-old" from counting as inside
    // "thumbnails". The comparison is of text alone, and the root itself is not contained.
    return path.startsWith(m_root + u'/');
}

bool ThumbnailCache::isValid(const QImage &image, const QByteArray &uri, qint64 mtime)
{
    // The file name is only a hash, so the full URI is compared as well.
    if (image.isNull() || image.text(QLatin1String(uriKey)).toUtf8() != uri)
        return false;
    const std::optional<qint64> recorded = parseSeconds(image.text(QLatin1String(mtimeKey)));
    // Equality, not "at least as new": a source put back with an older date also makes its entry
    // stale.
    return recorded && *recorded == mtime;
}

std::optional<QImage> ThumbnailCache::readValid(const QString &entry, const QByteArray &uri, qint64 mtime) const
{
    const std::optional<QByteArray> bytes = readEntry(entry);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    // QImageReader::text() cannot name keys holding "::"; the decoded image carries them whole.
    QImageReader reader(&buffer, "png");
    // Bytes that do not decode give a null image, which `isValid` turns down.
    QImage image = reader.read();
    if (!isValid(image, uri, mtime))
        return std::nullopt;
    return image;
}

std::optional<QImage> ThumbnailCache::read(const QString &path, Flavor flavor, qint64 mtime) const
{
    return readValid(entryPath(path, flavor), uri(path), mtime);
}

QImage ThumbnailCache::stamped(const QImage &image, const QString &path, const Source &source)
{
    QImage result = image;
    // Setting a text detaches the copy, so the caller's image stays as it was.
    result.setText(QLatin1String(uriKey), QString::fromLatin1(uri(path)));
    result.setText(QLatin1String(mtimeKey), QString::number(source.mtime));
    // A negative size means unknown and is left out; an empty file's 0 is recorded.
    if (source.size >= 0)
        result.setText(QStringLiteral("Thumb::Size"), QString::number(source.size));
    if (!source.mimeType.isEmpty())
        result.setText(QStringLiteral("Thumb::Mimetype"), source.mimeType);
    return result;
}

Result<void> ThumbnailCache::store(const QString &folder, const QString &entry, const QImage &image) const
{
    const QByteArray folderBytes = NativePath::encode(folder);
    if (Result<void> made = AtomicFile::makeFolders(folderBytes, 0700); !made)
        return made;
    // Encoded in memory first, so a picture that cannot be encoded returns an error before the
    // entry's file is touched.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // Light compression: entries are small, and written while the user waits for them.
        writer.setQuality(75);
        if (!writer.write(image))
            return Error(EIO, entry, writer.errorString());
    }
    // Private to the user (0600 whatever the umask), not flushed: an entry lost in a crash is made again.
    AtomicFile::Options options;
    options.mode = 0600;
    options.setMode = true;
    options.sync = false;
    return AtomicFile::replace(NativePath::encode(entry), png, entry, options);
}

Result<void> ThumbnailCache::write(const QString &path, Flavor flavor, const QImage &image,
                                   const Source &source) const
{
    // Scaled smoothly only in full colour: a picture of one bit per pixel (or of a palette) would be dithered.
    QImage fitted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int side = pixels(flavor);
    // Pictures are only ever made smaller: for Normal, 4000 by 3000 becomes 128 by 96, while 100
    // by 80 stays as it is.
    if (fitted.width() > side || fitted.height() > side)
        fitted = fitted.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage entry = stamped(fitted, path, source);
    // Not looked at by `isValid`, so entries of other programs are accepted too.
    entry.setText(QStringLiteral("Software"), m_program);
    return store(m_root + u'/' + folderName(flavor), entryPath(path, flavor), entry);
}

bool ThumbnailCache::hasFailed(const QString &path, qint64 mtime) const
{
    // A mark counts only for the modification time it was made with, so a source changed since
    // then is tried again.
    return readValid(failurePath(path), uri(path), mtime).has_value();
}

Result<void> ThumbnailCache::recordFailure(const QString &path, const Source &source) const
{
    // The pixel merely carries the text fields. The path has no flavor in it, so one mark stands
    // for every size.
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    QImage entry = stamped(mark, path, source);
    entry.setText(QStringLiteral("Software"), m_program);
    return store(m_root + QStringLiteral("/fail/") + m_program, failurePath(path), entry);
}
