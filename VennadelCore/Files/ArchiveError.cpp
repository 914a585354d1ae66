#include "ArchiveError.h"

#include "Config/CoreText.h"

#include <cstring>

ArchiveError ArchiveError::unreadable(const QString &name, const QString &reason)
{
    return { Kind::Unreadable, name, reason, {} };
}

ArchiveError ArchiveError::encrypted(const QString &name)
{
    return { Kind::Encrypted, name, {}, {} };
}

ArchiveError ArchiveError::notFound(const QString &path)
{
    return { Kind::NotFound, path, {}, {} };
}

ArchiveError ArchiveError::notWritable(const QString &name, const QString &format)
{
    return { Kind::NotWritable, name, {}, format };
}

ArchiveError ArchiveError::fileSystem(const QString &name, const QString &reason)
{
    return { Kind::FileSystem, name, reason, {} };
}

ArchiveError ArchiveError::fileSystem(const QString &name, int errnoValue)
{
    return fileSystem(name, QString::fromLocal8Bit(std::strerror(errnoValue)));
}

ArchiveError ArchiveError::cancelled()
{
    return { Kind::Cancelled, {}, {}, {} };
}

QString ArchiveError::description() const
{
    switch (kind) {
    case Kind::Unreadable:
        return CoreText::format(CoreText::tr("“%@” can't be read: %@"), { name, reason });
    case Kind::Encrypted:
        return CoreText::format(CoreText::tr("“%@” is protected by a password, which Vennadel doesn't support yet."),
                                { name });
    case Kind::NotFound:
        return CoreText::format(CoreText::tr("“%@” isn't in the archive any more."), { name });
    case Kind::NotWritable:
        return CoreText::format(CoreText::tr("“%@” can't be updated: Vennadel can't write %@ archives, only zip, 7z, tar and cpio."),
            { name, format });
    case Kind::FileSystem:
        return CoreText::format(CoreText::tr("“%@” can't be written: %@"), { name, reason });
    case Kind::Cancelled:
        return CoreText::tr("The operation was stopped.");
    }
    return {};
}
