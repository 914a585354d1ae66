#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

// One hit of a file search. For an entry inside an archive, `path` is the archive file and `pathInArchive` the
// entry's path inside it.
class SearchResult
{
public:
    QString path;
    std::optional<QString> pathInArchive;
    QString name;
    bool isDirectory = false;
    std::optional<qint64> size;
    std::optional<QDateTime> modified;
    std::optional<QDateTime> created;

    SearchResult() = default;
    SearchResult(QString path, std::optional<QString> pathInArchive, QString name, bool isDirectory,
                 std::optional<qint64> size, std::optional<QDateTime> modified, std::optional<QDateTime> created);

    // The folder the hit is shown in: the file's parent folder; inside an archive the archive's path followed by
    // the entry's parent path, or the archive itself for an entry at its top level.
    QString location() const;

    friend bool operator==(const SearchResult &, const SearchResult &) = default;
};

size_t qHash(const SearchResult &result, size_t seed = 0);
