#pragma once

#include "Base/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// The comparison of two files: identical, different as binary data (from a given byte on) or different as text,
// with a line-by-line list of unchanged, removed and added lines (a shortest edit script) that can be folded to
// the changes. Files up to `textLimit` are compared as text; larger ones byte by byte, in blocks of `chunkSize`
// compared by several workers at once.
//
// Every comparison stops soon after its std::stop_token is requested, and memory stays bounded: the text comparison
// keeps the edit trace only while it is small and otherwise finds the same number of changed lines in linear space.
class FileDiff
{
public:
    static constexpr int64_t textLimit = 67108864;
    static constexpr int64_t sniffLength = 8192;
    static constexpr int64_t chunkSize = 262144;

    struct Options
    {
        bool ignoreWhitespace = false; // blanks and tabs play no part
        bool ignoreCase = false;
        friend bool operator==(const Options &, const Options &) = default;
    };

    struct Row
    {
        enum class Kind { Skipped, Same, Removed, Added };
        Kind kind = Kind::Same;
        int64_t skipped = 0; // for Skipped: the number of unchanged lines folded
        std::optional<int64_t> left; // 1-based line numbers
        std::optional<int64_t> right;
        // The line as read, without its line end; empty for Skipped. It views the text that the comparison holds
        // (`Comparison::storage`), so it stays valid as long as any copy of the comparison (or of one folded from
        // it) does; take a QString of it to keep a line longer.
        QStringView text;
        friend bool operator==(const Row &, const Row &) = default;
    };

    struct Comparison
    {
        enum class Kind { Text, Binary, Identical, Cancelled, Unreadable };
        Kind kind = Kind::Identical;
        QList<Row> rows; // Text
        int64_t changes = 0;
        int64_t firstDifference = 0; // Binary
        int64_t leftSize = 0;
        int64_t rightSize = 0;
        QString unreadable; // Unreadable: the file that could not be read (the left one first)
        std::shared_ptr<const void> storage; // the decoded texts that the rows' lines view
        bool operator==(const Comparison &other) const
        {
            return kind == other.kind && rows == other.rows && changes == other.changes
                && firstDifference == other.firstDifference && leftSize == other.leftSize
                && rightSize == other.rightSize && unreadable == other.unreadable;
        }
    };

    static Comparison compare(const QString &left, const QString &right, const Options &options,
                              std::stop_token stop = {});
    static Comparison compareLines(const QStringList &left, const QStringList &right, const Options &options,
                                   std::stop_token stop = {});
    // The same over views of lines; the caller keeps what they view alive as long as the comparison's rows.
    static Comparison compareLines(const std::vector<QStringView> &left, const std::vector<QStringView> &right,
                                   const Options &options, std::stop_token stop = {});
    // The comparison with each run of unchanged rows more than `context` rows away from a change folded into one
    // Skipped row. The folded rows view the same text, which the folded comparison shares.
    static Comparison folded(const Comparison &comparison, int context);
    // The lines of UTF-8 bytes (ill-formed sequences repaired), split at LF, CR, CRLF, U+0085, U+2028, U+2029.
    static QStringList lines(const QByteArray &bytes);
    // The same split as views into `text` (already decoded).
    static std::vector<QStringView> lineViews(const QString &text);
    // The first offset at which two files differ, or nothing when they are equal; fails when either can't be
    // opened or `stop` was requested.
    static Result<std::optional<int64_t>> firstDifference(const QString &left, const QString &right,
                                                          std::stop_token stop = {});

    // The edit trace of the minimal algorithm is kept while it stays under this many entries (4 bytes each).
    static constexpr int64_t traceBudget = 16 * 1024 * 1024;
};
