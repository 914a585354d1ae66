/*
 * Builds a search hit, derives the folder text it is shown under, and hashes it for use as a key.
 */
#include "SearchResult.h"

SearchResult::SearchResult(QString path, std::optional<QString> pathInArchive, QString name, bool isDirectory,
                           std::optional<qint64> size, std::optional<QDateTime> modified,
                           std::optional<QDateTime> created)
    : path(std::move(path))
    , pathInArchive(std::move(pathInArchive))
    , name(std::move(name))
    , isDirectory(isDirectory)
    , size(size)
    , modified(std::move(modified))
    , created(std::move(created))
{
}

QString SearchResult::location() const
{
    if (!pathInArchive) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // Covers both "/notes.txt" (slash at 0) and a path without a slash (-1).
        if (slash <= 0)
            return QStringLiteral("/");
        return path.left(slash);
    }
    // For "docs/a.txt" in "/home/x.zip" this gives "/home/x.zip/docs"; "a.txt" gives just the
    // archive.
    const int slash = pathInArchive->lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return path;
    return path + QLatin1Char('/') + pathInArchive->left(slash);
}

size_t qHash(const SearchResult &result, size_t seed)
{
    // The dates are left out, which keeps the hash consistent with equality: equal hits hash
    // alike, and hits that differ only in their dates collide and are told apart by `==`.
    return qHashMulti(seed, result.path, result.pathInArchive.value_or(QString()), result.name, result.isDirectory,
                      result.size.value_or(-1));
}
