#include "Archive.h"

bool Archive::isArchive(const QString &)
{
    return false;
}

bool Archive::canUpdate(const QString &)
{
    return false;
}

std::optional<ArchiveEntries> Archive::list(const QString &archivePath, ArchiveError *error, QStringList *)
{
    if (error)
        *error = ArchiveError::unreadable(archivePath, QStringLiteral("unknown format or damaged file"));
    return std::nullopt;
}

ArchiveEntries Archive::children(const QString &, const ArchiveEntries &)
{
    return {};
}

qint64 Archive::size(const QString &, const ArchiveEntries &)
{
    return 0;
}

bool Archive::extract(const QString &entryPath, const QString &, const QString &, const Progress &,
                      const ShouldContinue &, ArchiveError *error, QStringList *)
{
    if (error)
        *error = ArchiveError::notFound(entryPath);
    return false;
}

bool Archive::update(const QString &, const QString &entryPath, const QString &, ArchiveError *error)
{
    if (error)
        *error = ArchiveError::notFound(entryPath);
    return false;
}

bool Archive::add(const QStringList &, const QString &, const QString &archivePath, const QHash<QString, QString> &,
                  ArchiveError *error)
{
    if (error)
        *error = ArchiveError::notWritable(archivePath, {});
    return false;
}

bool Archive::scanFiles(const QString &archivePath, const std::function<bool(const ArchiveEntry &)> &,
                        const IsCancelled &, const Consume &, ArchiveError *error)
{
    if (error)
        *error = ArchiveError::unreadable(archivePath, QStringLiteral("unknown format or damaged file"));
    return false;
}

std::optional<QString> Archive::normalisedPath(const QString &)
{
    return std::nullopt;
}
