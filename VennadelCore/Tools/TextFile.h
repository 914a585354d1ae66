#pragma once

#include "Base/FileDescriptor.h"
#include "Base/Result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class TextLineIndex;

// A text file of any size opened for the viewer: the descriptor stays open, every read is positional (pread),
// so several threads may read one instance at once, and nothing is mapped, so another process may truncate the
// file at any time without harm: reads then come back short and scans end at the new end.
class TextFile
{
public:
    struct ByteRange
    {
        int64_t begin = 0;
        int64_t end = 0;
        friend bool operator==(const ByteRange &, const ByteRange &) = default;
    };

    // What became of the open file since it was last looked at (see `change`).
    enum class Change { Unchanged, Grown, Shrunk, Replaced, Gone };

    static constexpr int64_t chunkSize = 4194304;

    // Opens `path` read-only. Fails with the system's error code when it can't be opened; the text is the
    // "no such file" message with the path, whatever the cause, as the viewer expects.
    static Result<std::shared_ptr<TextFile>> open(const QString &path);
    ~TextFile() = default;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    QString path() const { return m_path; }
    int descriptor() const { return m_descriptor.get(); }
    uint64_t inode() const { return m_inode; }

    // The current size of the open file (asked each time, so it follows a growing file); 0 when unknown.
    int64_t size() const;
    // True while the path still names the open file (same device and inode).
    bool isStillAtItsPath() const;
    // Compares the file with the size the caller last saw: grown, shrunk (truncated), replaced or deleted.
    Change change(int64_t knownSize) const;

    // The bytes of [begin, end): fewer at the end of the file, none for an empty range, a negative start or an
    // error.
    QByteArray read(int64_t begin, int64_t end) const;

    // The offsets just after every line feed in [from, to), ascending; read in chunks of `chunkSize`, checking
    // `stop` before each. A stopped scan gives what it found; a file that shrank ends it early.
    std::vector<int64_t> lineStarts(int64_t from, int64_t to, std::stop_token stop = {}) const;
    // The same scan into a compact index; gives the offset where the scan ended (`to` unless it was stopped or
    // the file ended first). Pieces of `scanPiece` bytes are scanned in parallel, each into a compact segment that
    // the index takes over whole, so the scan holds little more than the finished index.
    int64_t indexLines(int64_t from, int64_t to, TextLineIndex &index, std::stop_token stop = {}) const;
    static constexpr int64_t scanPiece = 1048576;

    // The byte range of the first match of `text` (its NFC form in UTF-8) at or after `from`, or with `backward`
    // of the last match starting before `from`. Without `matchCase` only ASCII letters ignore case. Matches that
    // straddle chunk borders are found, and so is a text longer than a chunk (read in windows of its length plus a
    // chunk).
    std::optional<ByteRange> find(const QString &text, int64_t from, bool backward, bool matchCase,
                                  std::stop_token stop = {}) const;
    // The same with raw bytes as the needle (already folded to lower-case ASCII when `matchCase` is false).
    std::optional<ByteRange> findBytes(const QByteArray &needle, int64_t from, bool backward, bool matchCase,
                                       std::stop_token stop = {}) const;

    // Searches a PCRE2 regular expression (UTF-8, matched against the bytes, one line at a time is not
    // required: "^" and "$" match at line feeds) forward from `from`; matches up to `maxMatchLength` bytes
    // across chunk borders are found. Nothing when there is no match; fails with EINVAL and PCRE2's message when
    // the pattern doesn't compile.
    Result<std::optional<ByteRange>> findRegularExpression(const QString &pattern, int64_t from, bool matchCase,
                                                           std::stop_token stop = {},
                                                           int64_t maxMatchLength = 65536) const;

    // Reads up to `length` bytes at `begin` of any descriptor with pread, retrying interrupted and short reads:
    // the count read (short only at the end of the file), or -1 when the first read fails.
    static int64_t readAt(int descriptor, char *buffer, int64_t begin, int64_t length);

private:
    TextFile() = default;
    int64_t readInto(char *buffer, int64_t begin, int64_t length) const
    {
        return readAt(m_descriptor.get(), buffer, begin, length);
    }

    QString m_path;
    FileDescriptor m_descriptor;
    uint64_t m_inode = 0;
    uint64_t m_device = 0;
};
