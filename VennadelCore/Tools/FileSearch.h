#pragma once

#include "Tools/DateFilter.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// The file search engine: walks a folder (in parallel), tests every item by kind, size, date, name and content,
// looks inside archives when asked, and hands each hit to a callback on the calling thread. Also the program's
// mask syntax: `parse` and `matches`.
//
// Content is matched byte for byte: ASCII letters ignore case, every other byte must be equal. No file is
// classed as binary or skipped for its contents: a file with NUL bytes or any other encoding is searched like
// text, exactly as `grep -l` and `rg -uuu -l` do. Only regular files are read (never FIFOs, devices or sockets,
// whose reads could block), and symbolic links are neither followed nor read.
class FileSearch
{
public:
    using Found = std::function<void(const SearchResult &)>;

    // The bounds of a date filter at the moment a search starts.
    struct DateRange
    {
        DateFilter::Attribute attribute = DateFilter::Attribute::Modified;
        std::optional<QDateTime> from; // inclusive
        std::optional<QDateTime> before; // exclusive

        static std::optional<DateRange> make(const std::optional<DateFilter> &filter, const QDateTime &now,
                                             const QTimeZone &zone = QTimeZone::systemTimeZone());
        bool contains(const SearchResult &result) const;
        bool contains(const std::optional<QDateTime> &date) const;
    };

    // The content text as bytes: UTF-8 of its NFC form with ASCII capitals made small.
    struct Needle
    {
        QByteArray bytes;
        static Needle fromText(const QString &text);
        bool isEmpty() const { return bytes.isEmpty(); }
    };

    // Finds a needle in a stream fed piece by piece; a needle across pieces, or longer than one piece, is found.
    class NeedleScanner
    {
    public:
        explicit NeedleScanner(Needle needle);
        // True as soon as the needle has been seen.
        bool feed(QByteArrayView piece);

    private:
        Needle m_needle;
        std::string m_window;
    };

    // The read size of the content search: a quarter of a core's own (level 2) cache, so that the piece read and
    // the pages it is copied from stay there for the scan, in whole pages from 64 KiB to 1 MiB; 128 KiB where the
    // cache's size is not known.
    static qint64 readSize();
    // The read size for a core cache of `cacheBytes` (0 or less: not known).
    static qint64 readSizeFor(qint64 cacheBytes);

    // Walks `folder` and reports every item that passes `criteria`. Returns when done or stopped; once `stop` is
    // requested no further folder is read and no further hit is reported. Hits come in the order the workers find
    // them.
    static void run(const QString &folder, const SearchCriteria &criteria, std::stop_token stop, const Found &found);

    static QStringList parse(const QString &masks);
    // The pieces of a masks text, as both the search and the selection masks read it: split at ";" and ",",
    // each trimmed of blanks, tabs and the other Unicode space separators (not line breaks), empty ones dropped.
    static QStringList maskPieces(const QString &masks);
    // `text` without blanks, tabs and the other Unicode space separators at either end (line breaks stay).
    static QString trimSpaces(const QString &text);
    // Whether a name (in the core's path form) matches one mask. Masks match the name's text form, the one shown
    // to the user: a byte that is not UTF-8 is the four characters "\xE9" there.
    static bool matches(const QString &name, const QString &mask);

    // Whether the file holds the needle; false when it cannot be read or `stop` was requested first.
    static bool contains(const QString &file, const Needle &needle, std::stop_token stop = {});
    static bool search(QByteArrayView needle, QByteArrayView window);

    // Looks inside one archive file: entries that pass the criteria (and, with a needle, contain it).
    static void searchArchive(const QString &archive, const SearchCriteria &criteria, const QStringList &masks,
                              const std::optional<DateRange> &dates, const std::optional<Needle> &needle,
                              std::stop_token stop, const Found &found);

    // Masks prepared once per search: an ASCII name is matched on its bytes without conversion.
    class MaskMatcher
    {
    public:
        explicit MaskMatcher(const QStringList &masks);
        bool matchesAll() const { return m_masks.empty(); }
        // A name as the file system gives it (bytes), and in the path form.
        bool matches(std::string_view nameBytes) const;
        bool matches(const QString &name) const;

    private:
        struct Mask
        {
            QStringList graphemes;
            std::optional<std::string> ascii;
        };
        std::vector<Mask> m_masks;
    };

    static bool passesSize(const SearchCriteria &criteria, bool isDirectory, const std::optional<qint64> &size);
};
