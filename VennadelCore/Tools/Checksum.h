#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Digests of files (MD5, SHA-1, SHA-256, SHA-512 through OpenSSL) and the checksum files that list them
// ("SHA256SUMS", "name.sha256", ...), read in the GNU form ("digest  path", "digest *path") and the BSD form
// ("SHA256 (path) = digest"), written in the GNU form.
class Checksum
{
public:
    enum class Algorithm { Sha256, Sha1, Md5, Sha512 };

    // One line of a checksum file: the digest in lower-case hexadecimal and the path as written in the file
    // (after undoing the GNU escape of a line that starts with "\").
    struct Line
    {
        QString checksum;
        QString path;
        friend bool operator==(const Line &, const Line &) = default;
    };

    // What happened to one line of a checksum file when it was verified inside its folder.
    enum class Verdict {
        Matches, // the file's digest equals the listed one
        Differs, // the file was read whole and its digest differs
        Missing, // nothing at that path
        Refused, // the path leaves the folder (absolute, "..", a symbolic link) or names no regular file
        Unreadable, // the file could not be opened or read
        Cancelled,
    };

    using CancelTest = std::function<bool()>;
    using Progress = std::function<void(int64_t)>;

    static constexpr int64_t chunkSize = 1048576;

    static QList<Algorithm> allAlgorithms();
    static QString rawValue(Algorithm algorithm);
    static std::optional<Algorithm> fromRawValue(const QString &raw);
    static QString title(Algorithm algorithm);
    static QString fileExtension(Algorithm algorithm);
    static int hexLength(Algorithm algorithm);
    static QString checksumFileName(Algorithm algorithm);

    // The algorithm of a checksum file by its extension ("sha256", any case) or its whole name ("SHA256SUMS",
    // any case); nothing for any other file.
    static std::optional<Algorithm> algorithmOfChecksumFile(const QString &path);

    // The digest of the file at `path` as lower-case hexadecimal, or nothing when it can't be opened or read,
    // is neither a regular file nor a block device (a FIFO or a terminal is never read, so nothing blocks) or
    // `isCancelled` answered true.
    // Reads 1 MiB at a time; `progress` gets the running byte count after each chunk.
    static std::optional<QString> compute(const QString &path, Algorithm algorithm, const CancelTest &isCancelled = {},
                                          const Progress &progress = {});
    // The digest of an open descriptor's remaining bytes (the descriptor stays open).
    static std::optional<QString> computeDescriptor(int descriptor, Algorithm algorithm,
                                                    const CancelTest &isCancelled = {}, const Progress &progress = {});

    // Hashes several files at once, one file per thread (at most `threads`, 0 for one per processor core).
    // `done` is called on a worker thread with each file's index and result, as soon as that file is finished.
    static void computeAll(const QStringList &paths, Algorithm algorithm, int threads, const CancelTest &isCancelled,
                           const std::function<void(int index, const std::optional<QString> &digest)> &done);

    // Opens the file that a checksum file line names, strictly inside `folder`: no absolute path, no ".."
    // component, no symbolic link on the way, and only a regular file (opened without blocking, so a FIFO or
    // a device never stalls the caller). Gives the open descriptor (the caller closes it) or -1 with `verdict`
    // set to Missing, Refused or Unreadable.
    static int openInFolder(const QString &folder, const QString &relativePath, Verdict *verdict);
    // Verifies one line of a checksum file that lies in `folder`.
    static Verdict verify(const QString &folder, const Line &line, Algorithm algorithm,
                          const CancelTest &isCancelled = {}, const Progress &progress = {});

    // Whether the typed or listed `expected` checksum (blanks anywhere, any letter case) equals `computed`.
    static bool matches(const QString &expected, const QString &computed);
    // The algorithm whose digest length the text's hexadecimal digits (white space removed) have.
    static std::optional<Algorithm> algorithmOfChecksum(const QString &text);

    static QList<Line> parse(const QString &text);
    // The GNU text form: "digest  path\n" per line. A path holding a line feed, a carriage return or a backslash
    // is written in GNU's escaped form ("\digest  a\nb"), so no name can break the file into other lines.
    static QString format(const QList<Line> &lines);

private:
    static bool isHexDigit(QChar c);
};
