/*
 * Computes file digests through OpenSSL and reads, writes and verifies the checksum files that
 * list them. Everything that hashes ends in computeDescriptor: compute opens a path for it,
 * computeAll spreads compute over workers, and verify first gets its descriptor from openInFolder.
 * Text travels the other way: parse turns bytes into lines of digest and path, trying the BSD form
 * before the GNU and reversed forms, and format writes lines that parse reads back. No state
 * outlives a call; within one parse the line form already seen is carried from line to line, and
 * within one computeAll the workers share an atomic index.
 */
#include "Tools/Checksum.h"

#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"
#include "Base/CoreText.h"

#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// Gives nullptr for a value outside the enumeration, which computeDescriptor reports as ENOTSUP. A
// new algorithm has to be added here and in allAlgorithms, title, hexLength, checksumFileName, the
// tags of bsdLine and algorithmNames.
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

// Lets a pasted checksum be split into groups or wrapped over lines: "ab cd" and "abcd" compare
// equal once both have passed through here.
QString withoutWhiteSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out.append(c);
    return out;
}

// GNU's escaped names: "\\" is a backslash, "\n" a line feed, "\r" a carriage return; any other escape, or a
// backslash at the end, makes the line unreadable (nothing).
std::optional<QByteArray> unescapedName(QByteArrayView name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != '\\') {
            out.append(name[i]);
            continue;
        }
        // Stepping onto the escaped character here means the loop's own step then passes it, so a
        // backslash produced by an escape never begins another one: two backslashes and an "n"
        // give one backslash and an "n", not a line feed.
        if (++i == name.size())
            return std::nullopt;
        switch (name[i]) {
        case '\\':
            out.append('\\');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Used on the raw bytes of checksum files, where only ASCII digits count; isHexDigit, for typed
// text, accepts more.
bool isAsciiHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True for empty text as well, so a caller has to check the length too, as bsdLine does.
bool isAllAsciiHex(QByteArrayView text)
{
    for (char c : text)
        if (!isAsciiHex(c))
            return false;
    return true;
}

// Without a slash lastIndexOf gives -1, so the text is taken from 0 and the whole path is the
// name.
QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

Error changedWhileRead(const QString &path)
{
    return Error(Error::Changed, path,
                 CoreText::format(CoreText::tr("“%@” changed while it was read."),
                                  { NativePath::displayText(nameOf(path)) }));
}

Error notARegularFile(const QString &path)
{
    return Error(Error::Refused, path,
                 CoreText::format(CoreText::tr("“%@” is not a regular file."), { NativePath::displayText(nameOf(path)) }));
}

} // namespace

// The order in which algorithmOfChecksumFile, algorithmOfChecksum and gnuLine try the algorithms.
// Since the digest lengths all differ, the order does not affect which algorithm a length selects.
QList<Checksum::Algorithm> Checksum::allAlgorithms()
{
    return { Algorithm::Sha256, Algorithm::Sha1, Algorithm::Md5, Algorithm::Sha512 };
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

// The saved name doubles as the extension, so algorithmOfChecksumFile recognises a file named with
// it through fromRawValue.
QString Checksum::fileExtension(Algorithm algorithm)
{
    return rawValue(algorithm);
}

// Two digits for each digest byte, so the 32 bytes of SHA-256 give 64. The lengths must stay
// distinct, because algorithmOfChecksum tells the algorithms apart by nothing else.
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
    const QString name = nameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 begins a hidden file's name, not an extension, so ".sha256" is not
    // recognised while "a.SHA256" is. An unknown extension falls through to the whole-name
    // comparison, which "SHA256SUMS.txt" fails too.
    if (dot > 0)
        if (auto algorithm = fromRawValue(name.mid(dot + 1).toLower()))
            return algorithm;
    const QString upper = name.toUpper();
    for (Algorithm algorithm : allAlgorithms())
        if (upper == checksumFileName(algorithm))
            return algorithm;
    return std::nullopt;
}

// Feeds the digest chunk by chunk from the descriptor's current offset up to end of file. A file
// of 3000000 bytes read in full chunks arrives as 1048576, 1048576 and 902848 bytes, and progress
// is told 1048576, 2097152 and 3000000. The offset is left at the end, so hashing the same
// descriptor again needs a seek first.
Result<QString> Checksum::computeDescriptor(int descriptor, const QString &path, Algorithm algorithm,
                                           std::stop_token stop, const Progress &progress)
{
    const EVP_MD *md = digestOf(algorithm);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An algorithm that the crypto library's configuration leaves out (MD5 under FIPS) is not supported.
    if (!md || !context || EVP_DigestInit_ex(context.get(), md, nullptr) != 1)
        return Error::system(ENOTSUP, path);
    if (stop.stop_requested())
        return Error::cancelled();
    // A regular file must end where it ended when the hashing began, or the digest would be of no version of it.
    struct stat before;
    if (::fstat(descriptor, &before) != 0)
        return Error::fromErrno(path);
    // Only a regular file has a size that can be compared with the final offset; a pipe can't seek
    // and a block device does not report its capacity in st_size.
    const bool regular = S_ISREG(before.st_mode);
    std::vector<unsigned char> buffer(chunkSize);
    int64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Error::fromErrno(path);
        }
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.data(), size_t(got)) != 1)
            return Error::system(EIO, path);
        total += got;
        if (progress)
            progress(total);
        if (stop.stop_requested())
            return Error::cancelled();
    }
    if (regular) {
        struct stat after;
        if (::fstat(descriptor, &after) != 0)
            return Error::fromErrno(path);
        // Two separate checks: the size must be the same as before, and the offset must stand
        // exactly at that size. The second catches a file that shrank or grew during the reading
        // and was back at its old size by the time of this fstat. The offset is used, not the
        // total, because the caller may have passed a descriptor that was already partly read.
        if (after.st_size != before.st_size || ::lseek(descriptor, 0, SEEK_CUR) != before.st_size)
            return changedWhileRead(path);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return Error::system(EIO, path);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

Result<QString> Checksum::compute(const QString &path, Algorithm algorithm, std::stop_token stop,
                                  const Progress &progress)
{
    // Opened without blocking, so that a FIFO without a writer or a device can't stall the worker; only a
    // regular file is read.
    FileDescriptor file(::open(NativePath::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file)
        return Error::fromErrno(path);
    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        return Error::fromErrno(path);
    // Checked on the open descriptor, not on the path, so the object examined is the one that is
    // read. Block devices pass as well, which allows a whole disk or partition to be hashed.
    if (!(S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)))
        return notARegularFile(path);
    // Non-blocking mode was needed only for the open; it is cleared so that the read loop, which
    // treats EAGAIN as a failure, waits for data instead.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return computeDescriptor(file.get(), path, algorithm, stop, progress);
}

// Each worker draws the next index from a shared counter, so a slow file holds up only its own
// worker and every index is reported exactly once. `done` can run on several threads at the same
// time and in any order, so it must do its own locking. All that the lambda captures by reference
// lives in this call, which relies on WorkerGroup::run returning after the workers have finished.
void Checksum::computeAll(const QStringList &paths, Algorithm algorithm, std::stop_token stop,
                          const std::function<void(int, const Result<QString> &)> &done)
{
    if (paths.isEmpty())
        return;
    std::atomic<int> next { 0 };
    // Hashing keeps a core busy per file: one worker for every core.
    WorkerGroup::run(WorkerGroup::countFor(paths.size(), WorkerGroup::everyCore), [&](int) {
        for (;;) {
            const int index = next.fetch_add(1);
            if (index >= paths.size())
                return;
            if (stop.stop_requested()) {
                done(index, Error::cancelled());
                // Goes on instead of returning, so that the remaining indexes are also reported
                // and a caller counting results reaches the full number.
                continue;
            }
            done(index, compute(paths[index], algorithm, stop));
        }
    });
}

Result<FileDescriptor> Checksum::openInFolder(const QString &folder, const QString &relativePath)
{
    const Error refused(Error::Refused, relativePath);
    // An embedded NUL would end the C string early, and the system would open a shorter name than
    // the one listed.
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(QChar(0)))
        return refused;
    QStringList parts;
    // Reduces the path to plain components: "a//./b/" becomes "a", "b". Any ".." is refused, even
    // one that would stay inside, as in "a/../b", and a path such as "./." leaves nothing and is
    // refused below.
    for (const QString &part : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return refused;
        if (part != QLatin1String("."))
            parts.append(part);
    }
    if (parts.isEmpty())
        return refused;

    // Walk down one component at a time, never following a symbolic link, so that nothing outside the folder
    // is reached whatever the links inside it point to.
    FileDescriptor current(::open(NativePath::encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current)
        return Error::fromErrno(folder);
    // Each step resolves one name relative to the directory already held open, so renaming or
    // replacing a parent in the meantime can't redirect the walk. The folder itself was opened
    // without O_NOFOLLOW and may therefore be a symbolic link.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray name = NativePath::encode(parts[i]);
        struct stat info;
        if (::fstatat(current.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return Error::fromErrno(relativePath);
        const bool last = i + 1 == parts.size();
        // Every component but the last must be a directory and the last a regular file. Testing
        // before the open keeps devices and FIFOs from being opened at all in the ordinary case.
        if (S_ISLNK(info.st_mode) || (last ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)))
            return refused;
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (last ? 0 : O_DIRECTORY);
        FileDescriptor opened(::openat(current.get(), name.constData(), flags));
        // O_NOFOLLOW can fail with ELOOP when a link took the name's place after the fstatat; that
        // counts as refused, like a link seen by the check itself.
        if (!opened)
            return errno == ELOOP ? refused : Error::fromErrno(relativePath);
        current = std::move(opened);
    }
    // The item may have been swapped between the check and the open: check what was actually opened.
    struct stat opened;
    if (::fstat(current.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return refused;
    const int flags = ::fcntl(current.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(current.get(), F_SETFL, flags & ~O_NONBLOCK);
    return current;
}

// Reduces every failure to a verdict. Only a digest that was computed to the end can give Matches
// or Differs; a file that changed while it was read has none and ends as Unreadable.
Checksum::Verdict Checksum::verify(const QString &folder, const Line &line, Algorithm algorithm,
                                   std::stop_token stop, const Progress &progress)
{
    Result<FileDescriptor> file = openInFolder(folder, line.path);
    if (!file) {
        const int code = file.error().code();
        if (code == ENOENT || code == ENOTDIR)
            return Verdict::Missing;
        return code == Error::Refused ? Verdict::Refused : Verdict::Unreadable;
    }
    const Result<QString> digest = computeDescriptor(file->get(), line.path, algorithm, stop, progress);
    if (!digest)
        return digest.error().isCancelled() ? Verdict::Cancelled : Verdict::Unreadable;
    return matches(line.checksum, *digest) ? Verdict::Matches : Verdict::Differs;
}

// Besides the ASCII digits this accepts their fullwidth forms (U+FF10 to U+FF19 and the letters A
// to F in both cases), as an East Asian input method may type them.
bool Checksum::isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')
        || (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF26) || (u >= 0xFF41 && u <= 0xFF46);
}

bool Checksum::matches(const QString &expected, const QString &computed)
{
    const QString clean = withoutWhiteSpace(expected).toLower();
    // Empty text never matches, whatever `computed` holds.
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

namespace {

// "ALGO (name) = digest", where ALGO is one of the algorithms' tags and the digest has that algorithm's length.
std::optional<std::pair<QByteArrayView, QByteArrayView>> bsdLine(QByteArrayView line)
{
    static const std::pair<const char *, Checksum::Algorithm> tags[] = {
        { "MD5", Checksum::Algorithm::Md5 },
        { "SHA1", Checksum::Algorithm::Sha1 },
        { "SHA256", Checksum::Algorithm::Sha256 },
        { "SHA512", Checksum::Algorithm::Sha512 },
    };
    for (const auto &[tag, algorithm] : tags) {
        const QByteArrayView name(tag);
        if (!line.startsWith(name))
            continue;
        qsizetype at = name.size();
        if (at < line.size() && line[at] == ' ')
            ++at;
        if (at >= line.size() || line[at] != '(')
            continue;
        // The last ") = " ends the name, so a name that contains this sequence itself stays whole.
        // In "SHA256 (a) = ..." `at` is 7 and `close` is 9, so the name is the one byte at 8 and
        // the digest starts at 13.
        const qsizetype close = line.lastIndexOf(QByteArrayView(") = "));
        if (close < at)
            continue;
        const QByteArrayView digest = line.sliced(close + 4);
        if (digest.size() != Checksum::hexLength(algorithm) || !isAllAsciiHex(digest))
            continue;
        return std::pair { digest, line.sliced(at + 1, close - at - 1) };
    }
    return std::nullopt;
}

// Whether the file's lines have shown the GNU form ("digest", a separator, a mode character, the name) or the
// reversed BSD form ("digest", one separator, the name), which coreutils reads too but never mixes.
enum class Form { Unknown, Gnu, Reversed };

// "digest" + one blank or tab + " " or "*" + name, the digest of one of the algorithms' lengths; or, in a file
// whose lines have not shown that form, "digest" + one blank or tab + name.
std::optional<std::pair<QByteArrayView, QByteArrayView>> gnuLine(QByteArrayView line, Form &form)
{
    qsizetype length = 0;
    while (length < line.size() && isAsciiHex(line[length]))
        ++length;
    bool known = false;
    for (Checksum::Algorithm algorithm : Checksum::allAlgorithms())
        known = known || Checksum::hexLength(algorithm) == length;
    // The line needs a separator and at least one more byte after the digest, so an MD5 line has
    // 34 bytes or more.
    if (!known || length + 2 > line.size())
        return std::nullopt;
    const char separator = line[length];
    if (separator != ' ' && separator != '\t')
        return std::nullopt;
    const QByteArrayView rest = line.sliced(length + 1);
    // With "digest a" `rest` is "a" and the line is reversed; with "digest  ab" it is " ab", whose
    // first blank is the mode character. A single remaining byte is always a name, since a mode
    // character would leave no name after it.
    if (rest.size() == 1 || (rest[0] != ' ' && rest[0] != '*')) {
        // A name that a GNU line would begin with its mode character: the reversed form, never after GNU lines.
        if (form == Form::Gnu)
            return std::nullopt;
        form = Form::Reversed;
        return std::pair { line.first(length), rest };
    }
    // Once the file is known to be reversed, a leading blank or "*" belongs to the name and is
    // kept: "digest  ab" now names " ab".
    if (form == Form::Reversed)
        return std::pair { line.first(length), rest };
    form = Form::Gnu;
    return std::pair { line.first(length), rest.sliced(1) };
}

} // namespace

// Lines that fit no form are dropped silently, so the result may be shorter than the file, and
// empty for a file that is no checksum list. Order and duplicates are kept.
QList<Checksum::Line> Checksum::parse(QByteArrayView bytes)
{
    QList<Line> result;
    Form form = Form::Unknown;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', begin);
        // The last line may lack its line feed; `begin` then moves past the end and the loop
        // stops.
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(begin, end - begin);
        begin = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        qsizetype at = 0;
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        line = line.sliced(at);
        // GNU marks a line whose name had to be escaped with a leading backslash.
        const bool escaped = line.startsWith('\\');
        if (escaped)
            line = line.sliced(1);
        // The order of the two attempts is harmless: the BSD tags begin with "M" or "S", which are
        // no hexadecimal digits, so gnuLine could not take such a line. Both return views into
        // `bytes`, which is why the name is copied before it is changed.
        auto fields = bsdLine(line);
        if (!fields)
            fields = gnuLine(line, form);
        if (!fields)
            continue;
        QByteArray name = fields->second.toByteArray();
        if (escaped) {
            const auto unescaped = unescapedName(name);
            if (!unescaped)
                continue;
            name = *unescaped;
        }
        result.append({ QString::fromLatin1(fields->first).toLower(), NativePath::decode(name) });
    }
    return result;
}

QByteArray Checksum::format(const QList<Line> &lines)
{
    QByteArray out;
    for (const Line &line : lines) {
        const QByteArray name = NativePath::encode(line.path);
        const QByteArray digest = line.checksum.toLatin1();
        // These three bytes are the ones parse would misread in a plain line: a line feed ends it,
        // a carriage return at its end is dropped, and a backslash is how an escape begins.
        if (!name.contains('\n') && !name.contains('\r') && !name.contains('\\')) {
            // Of the two blanks the first is the separator and the second the text mode character,
            // so a name that itself starts with a blank or "*" is read back unchanged.
            out += digest + "  " + name + '\n';
            continue;
        }
        QByteArray escaped;
        escaped.reserve(name.size() + 8);
        for (char c : name) {
            if (c == '\\')
                escaped += "\\\\";
            else if (c == '\n')
                escaped += "\\n";
            else if (c == '\r')
                escaped += "\\r";
            else
                escaped += c;
        }
        // The leading backslash tells parse to undo the escapes; without it the name would be
        // taken literally, backslashes included.
        out += '\\' + digest + "  " + escaped + '\n';
    }
    return out;
}
