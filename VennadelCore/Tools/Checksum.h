#pragma once

#include "Base/EnumNames.h"
#include "Base/FileDescriptor.h"
#include "Base/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

// Digests of files (MD5, SHA-1, SHA-256, SHA-512 through OpenSSL) and the checksum files that list them
// ("SHA256SUMS", "name.sha256", ...), read in the GNU form ("digest  path", "digest *path") and the BSD form
// ("SHA256 (path) = digest"), written in the GNU form.
class Checksum
{
public:
    enum class Algorithm { Sha256, Sha1, Md5, Sha512 };
    // The names saved and used as file extensions.
    static constexpr EnumName<Algorithm> algorithmNames[] = {
        { Algorithm::Sha256, "sha256" },
        { Algorithm::Sha1, "sha1" },
        { Algorithm::Md5, "md5" },
        { Algorithm::Sha512, "sha512" },
    };

    // One line of a checksum file: the digest in lower-case hexadecimal and the path as written in the file
    // (after undoing the GNU escape of a line that starts with "\"), in the lossless path form.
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

    using Progress = std::function<void(int64_t)>;

    static constexpr int64_t chunkSize = 1048576;

    static QList<Algorithm> allAlgorithms();
    static QString rawValue(Algorithm algorithm) { return enumName<Algorithm>(algorithmNames, algorithm); }
    static std::optional<Algorithm> fromRawValue(const QString &raw)
    {
        return enumFromName<Algorithm>(algorithmNames, raw);
    }
    static QString title(Algorithm algorithm);
    static QString fileExtension(Algorithm algorithm);
    static int hexLength(Algorithm algorithm);
    static QString checksumFileName(Algorithm algorithm);

    // The algorithm of a checksum file by its extension ("sha256", any case) or its whole name ("SHA256SUMS",
    // any case); nothing for any other file.
    static std::optional<Algorithm> algorithmOfChecksumFile(const QString &path);

    // The digest of the file at `path` as lower-case hexadecimal. Fails when it can't be opened or read, is
    // neither a regular file nor a block device (a FIFO or a terminal is never read, so nothing blocks), changed
    // its size while it was read (Error::Changed) or `stop` was requested (checked before the first read and
    // after each chunk). Reads 1 MiB at a time; `progress` gets the running byte count after each chunk.
    static Result<QString> compute(const QString &path, Algorithm algorithm, std::stop_token stop = {},
                                   const Progress &progress = {});
    // The digest of an open descriptor's remaining bytes (the descriptor stays open); `path` names it in errors.
    static Result<QString> computeDescriptor(int descriptor, const QString &path, Algorithm algorithm,
                                             std::stop_token stop = {}, const Progress &progress = {});

    // Hashes several files at once, one file per worker (WorkerGroup::countFor the number of files). `done` is
    // called on a worker thread with each file's index and result as soon as that file is finished; once `stop`
    // is requested the files not yet begun are reported cancelled without being opened.
    static void computeAll(const QStringList &paths, Algorithm algorithm, std::stop_token stop,
                           const std::function<void(int index, const Result<QString> &digest)> &done);

    // Opens the file that a checksum file line names, strictly inside `folder`: no absolute path, no ".."
    // component, no symbolic link on the way, and only a regular file (opened without blocking, so a FIFO or
    // a device never stalls the caller). Fails with ENOENT or ENOTDIR when nothing is there, Error::Refused when
    // the path leaves the folder or names no regular file, and the system's error otherwise.
    static Result<FileDescriptor> openInFolder(const QString &folder, const QString &relativePath);
    // Verifies one line of a checksum file that lies in `folder`.
    static Verdict verify(const QString &folder, const Line &line, Algorithm algorithm, std::stop_token stop = {},
                          const Progress &progress = {});

    // Whether the typed or listed `expected` checksum (blanks anywhere, any letter case) equals `computed`.
    static bool matches(const QString &expected, const QString &computed);
    // The algorithm whose digest length the text's hexadecimal digits (white space removed) have.
    static std::optional<Algorithm> algorithmOfChecksum(const QString &text);

    // The lines of a checksum file's bytes, read as coreutils reads them: lines end at line feeds (a carriage
    // return before one is dropped); blank lines and lines starting with "#" are skipped. A GNU line is the
    // digest, one blank or tab, a mode character (" " text, "*" binary) and the name: every byte after the mode
    // character, blanks included. Until a file shows that form, a line of the digest, one blank or tab and a name
    // that starts with neither mode character is read in the reversed BSD form ("md5 -r"), as coreutils does;
    // the two forms are never mixed in one file. A line starting with a backslash has an escaped name ("\\", "\n", "\r"). The
    // BSD form "ALGO (name) = digest" is taken only when ALGO names one of the algorithms and the digest has its
    // length. Names are turned into paths byte for byte (NativePath::decode).
    static QList<Line> parse(QByteArrayView bytes);
    // The GNU form: "digest  name\n" per line, the name's own bytes (NativePath::encode). A name holding a line
    // feed, a carriage return or a backslash is written escaped after a leading backslash ("\digest  a\nb"), so
    // no name can break the file into other lines: byte for byte what sha256sum writes.
    static QByteArray format(const QList<Line> &lines);

private:
    static bool isHexDigit(QChar c);
};
