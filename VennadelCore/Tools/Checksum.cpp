#include "Tools/Checksum.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const EVP_MD *digestOf(Checksum::Algorithm algorithm)
{
    switch (algorithm) {
    case Checksum::Algorithm::Sha256:
        return EVP_sha256();
    case Checksum::Algorithm::Sha1:
        return EVP_sha1();
    case Checksum::Algorithm::Md5:
        return EVP_md5();
    case Checksum::Algorithm::Sha512:
        return EVP_sha512();
    }
    return nullptr;
}

struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole-line white space that the checksum file reader trims: blanks, tabs and the Unicode space separators.
bool isLineSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedLine(const QString &line)
{
    qsizetype begin = 0, end = line.size();
    while (begin < end && isLineSpace(line[begin]))
        ++begin;
    while (end > begin && isLineSpace(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

QString withoutWhiteSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out.append(c);
    return out;
}

// GNU's escaped names: "\\" is a backslash, "\n" a line feed, "\r" a carriage return.
QString unescapedPath(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] == u'\\' && i + 1 < path.size()) {
            const QChar next = path[i + 1];
            if (next == u'n') {
                out.append(u'\n');
                ++i;
                continue;
            }
            if (next == u'r') {
                out.append(u'\r');
                ++i;
                continue;
            }
            if (next == u'\\') {
                out.append(u'\\');
                ++i;
                continue;
            }
        }
        out.append(path[i]);
    }
    return out;
}

} // namespace

QList<Checksum::Algorithm> Checksum::allAlgorithms()
{
    return { Algorithm::Sha256, Algorithm::Sha1, Algorithm::Md5, Algorithm::Sha512 };
}

QString Checksum::rawValue(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::Sha256:
        return QStringLiteral("sha256");
    case Algorithm::Sha1:
        return QStringLiteral("sha1");
    case Algorithm::Md5:
        return QStringLiteral("md5");
    case Algorithm::Sha512:
        return QStringLiteral("sha512");
    }
    return {};
}

std::optional<Checksum::Algorithm> Checksum::fromRawValue(const QString &raw)
{
    for (Algorithm algorithm : allAlgorithms())
        if (rawValue(algorithm) == raw)
            return algorithm;
    return std::nullopt;
}

QString Checksum::title(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::Sha256:
        return QStringLiteral("SHA-256");
    case Algorithm::Sha1:
        return QStringLiteral("SHA-1");
    case Algorithm::Md5:
        return QStringLiteral("MD5");
    case Algorithm::Sha512:
        return QStringLiteral("SHA-512");
    }
    return {};
}

QString Checksum::fileExtension(Algorithm algorithm)
{
    return rawValue(algorithm);
}

int Checksum::hexLength(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::Sha256:
        return 64;
    case Algorithm::Sha1:
        return 40;
    case Algorithm::Md5:
        return 32;
    case Algorithm::Sha512:
        return 128;
    }
    return 0;
}

QString Checksum::checksumFileName(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::Sha256:
        return QStringLiteral("SHA256SUMS");
    case Algorithm::Sha1:
        return QStringLiteral("SHA1SUMS");
    case Algorithm::Md5:
        return QStringLiteral("MD5SUMS");
    case Algorithm::Sha512:
        return QStringLiteral("SHA512SUMS");
    }
    return {};
}

std::optional<Checksum::Algorithm> Checksum::algorithmOfChecksumFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        if (auto algorithm = fromRawValue(name.mid(dot + 1).toLower()))
            return algorithm;
    const QString upper = name.toUpper();
    for (Algorithm algorithm : allAlgorithms())
        if (upper == checksumFileName(algorithm))
            return algorithm;
    return std::nullopt;
}

std::optional<QString> Checksum::computeDescriptor(int descriptor, Algorithm algorithm, const CancelTest &isCancelled,
                                                   const Progress &progress)
{
    const EVP_MD *md = digestOf(algorithm);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    if (!md || !context || EVP_DigestInit_ex(context, md, nullptr) != 1) {
        EVP_MD_CTX_free(context);
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> owner(context, EVP_MD_CTX_free);
    if (isCancelled && isCancelled())
        return std::nullopt;
    std::vector<unsigned char> buffer(chunkSize);
    int64_t total = 0;
    for (;;) {
        ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context, buffer.data(), size_t(got)) != 1)
            return std::nullopt;
        total += got;
        if (progress)
            progress(total);
        if (isCancelled && isCancelled())
            return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1)
        return std::nullopt;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

std::optional<QString> Checksum::compute(const QString &path, Algorithm algorithm, const CancelTest &isCancelled,
                                         const Progress &progress)
{
    // Opened without blocking, so that a FIFO without a writer or a device can't stall the worker; only a
    // regular file is read.
    Descriptor file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0)
        return std::nullopt;
    struct stat info;
    if (::fstat(file.fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)))
        return std::nullopt;
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return computeDescriptor(file.fd, algorithm, isCancelled, progress);
}

void Checksum::computeAll(const QStringList &paths, Algorithm algorithm, int threads, const CancelTest &isCancelled,
                          const std::function<void(int, const std::optional<QString> &)> &done)
{
    if (paths.isEmpty())
        return;
    int count = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    count = std::min<int>(count, int(paths.size()));
    std::atomic<int> next { 0 };
    auto work = [&] {
        for (;;) {
            const int index = next.fetch_add(1);
            if (index >= paths.size())
                return;
            if (isCancelled && isCancelled()) {
                done(index, std::nullopt);
                continue;
            }
            done(index, compute(paths[index], algorithm, isCancelled));
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < count; ++i)
        workers.emplace_back(work);
    work();
    for (auto &worker : workers)
        worker.join();
}

int Checksum::openInFolder(const QString &folder, const QString &relativePath, Verdict *verdict)
{
    auto refuse = [&](Verdict why) {
        if (verdict)
            *verdict = why;
        return -1;
    };
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(QChar(0)))
        return refuse(Verdict::Refused);
    QStringList parts;
    for (const QString &part : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return refuse(Verdict::Refused);
        if (part != QLatin1String("."))
            parts.append(part);
    }
    if (parts.isEmpty())
        return refuse(Verdict::Refused);

    // Walk down one component at a time, never following a symbolic link, so that nothing outside the folder
    // is reached whatever the links inside it point to.
    int current = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (current < 0)
        return refuse(errno == ENOENT ? Verdict::Missing : Verdict::Unreadable);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts[i]);
        struct stat info;
        if (::fstatat(current, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            ::close(current);
            return refuse(error == ENOENT || error == ENOTDIR ? Verdict::Missing : Verdict::Unreadable);
        }
        const bool last = i + 1 == parts.size();
        if (S_ISLNK(info.st_mode) || (last ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode))) {
            ::close(current);
            return refuse(Verdict::Refused);
        }
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (last ? 0 : O_DIRECTORY);
        const int opened = ::openat(current, name.constData(), flags);
        const int error = errno;
        ::close(current);
        if (opened < 0)
            return refuse(error == ELOOP ? Verdict::Refused
                                         : (error == ENOENT ? Verdict::Missing : Verdict::Unreadable));
        current = opened;
    }
    // The item may have been swapped between the check and the open: check what was actually opened.
    struct stat opened;
    if (::fstat(current, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(current);
        return refuse(Verdict::Refused);
    }
    const int flags = ::fcntl(current, F_GETFL);
    if (flags >= 0)
        ::fcntl(current, F_SETFL, flags & ~O_NONBLOCK);
    return current;
}

Checksum::Verdict Checksum::verify(const QString &folder, const Line &line, Algorithm algorithm,
                                   const CancelTest &isCancelled, const Progress &progress)
{
    Verdict verdict = Verdict::Unreadable;
    Descriptor file;
    file.fd = openInFolder(folder, line.path, &verdict);
    if (file.fd < 0)
        return verdict;
    const auto digest = computeDescriptor(file.fd, algorithm, isCancelled, progress);
    if (!digest)
        return isCancelled && isCancelled() ? Verdict::Cancelled : Verdict::Unreadable;
    return matches(line.checksum, *digest) ? Verdict::Matches : Verdict::Differs;
}

bool Checksum::isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')
        || (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF26) || (u >= 0xFF41 && u <= 0xFF46);
}

bool Checksum::matches(const QString &expected, const QString &computed)
{
    const QString clean = withoutWhiteSpace(expected).toLower();
    if (clean.isEmpty())
        return false;
    return clean == computed.toLower();
}

std::optional<Checksum::Algorithm> Checksum::algorithmOfChecksum(const QString &text)
{
    const QString clean = withoutWhiteSpace(text);
    if (clean.isEmpty())
        return std::nullopt;
    for (QChar c : clean)
        if (!isHexDigit(c))
            return std::nullopt;
    for (Algorithm algorithm : allAlgorithms())
        if (hexLength(algorithm) == clean.size())
            return algorithm;
    return std::nullopt;
}

QList<Checksum::Line> Checksum::parse(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    QList<Line> result;
    auto allHex = [](const QString &s) {
        for (QChar c : s)
            if (!isHexDigit(c))
                return false;
        return true;
    };
    for (const QString &raw : text.split(breaks, Qt::SkipEmptyParts)) {
        QString line = trimmedLine(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // GNU marks a line whose name had to be escaped with a leading backslash.
        bool escaped = false;
        if (line.startsWith(u'\\')) {
            escaped = true;
            line = line.mid(1);
        }
        const qsizetype open = line.indexOf(QLatin1String(" ("));
        qsizetype close = line.lastIndexOf(QLatin1String(") = "));
        // Trimming took the blank of a final ") = " away when nothing follows it: an empty checksum.
        if (close < 0 && line.endsWith(QLatin1String(") =")))
            close = line.size() - 3;
        Line entry;
        if (open >= 0 && close >= 0 && close >= open + 2) {
            const QString checksum = trimmedLine(line.mid(close + 4));
            if (!allHex(checksum))
                continue;
            entry.checksum = checksum.toLower();
            entry.path = line.mid(open + 2, close - open - 2);
        } else {
            qsizetype gap = 0;
            while (gap < line.size() && line[gap] != u' ' && line[gap] != u'\t')
                ++gap;
            if (gap == line.size() || gap == 0)
                continue;
            const QString checksum = line.left(gap);
            if (!allHex(checksum))
                continue;
            while (gap < line.size() && (line[gap] == u' ' || line[gap] == u'\t'))
                ++gap;
            if (gap < line.size() && line[gap] == u'*')
                ++gap;
            entry.checksum = checksum.toLower();
            entry.path = line.mid(gap);
            if (entry.path.isEmpty())
                continue;
        }
        if (escaped)
            entry.path = unescapedPath(entry.path);
        result.append(entry);
    }
    return result;
}

QString Checksum::format(const QList<Line> &lines)
{
    QString out;
    for (const Line &line : lines) {
        const bool needsEscape = line.path.contains(u'\n') || line.path.contains(u'\r') || line.path.contains(u'\\');
        if (!needsEscape) {
            out += line.checksum + QLatin1String("  ") + line.path + u'\n';
            continue;
        }
        QString path = line.path;
        path.replace(u'\\', QLatin1String("\\\\"))
            .replace(u'\n', QLatin1String("\\n"))
            .replace(u'\r', QLatin1String("\\r"));
        out += u'\\' + line.checksum + QLatin1String("  ") + path + u'\n';
    }
    return out;
}
