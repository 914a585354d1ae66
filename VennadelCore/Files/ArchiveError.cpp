#include "ArchiveError.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"

Error ArchiveError::unreadable(const QString &name, const QString &reason)
{
    return Error(Error::Unreadable, name,
                 CoreText::format(CoreText::tr("“%@” can't be read: %@"), { NativePath::displayText(name), reason }));
}

Error ArchiveError::unreadable(const QString &name, int code)
{
    return Error(code, name,
                 CoreText::format(CoreText::tr("“%@” can't be read: %@"),
                                  { NativePath::displayText(name), Error::systemText(code) }));
}

Error ArchiveError::encrypted(const QString &name)
{
    return Error(Error::Encrypted, name,
                 CoreText::format(CoreText::tr("“%@” is protected by a password, which Vennadel doesn't support yet."),
                                  { NativePath::displayText(name) }));
}

Error ArchiveError::notFound(const QString &path)
{
    return Error(
        Error::NotInArchive, path,
        CoreText::format(CoreText::tr("“%@” isn't in the archive any more."), { NativePath::displayText(path) }));
}

Error ArchiveError::notWritable(const QString &name, const QString &format)
{
    return Error(
        Error::NotUpdatable, name,
        CoreText::format(
            CoreText::tr("“%@” can't be updated: Vennadel can't write %@ archives, only zip, 7z, tar and cpio."),
            { NativePath::displayText(name), format }));
}

Error ArchiveError::fileSystem(const QString &name, int code)
{
    return Error(code, name,
                 CoreText::format(CoreText::tr("“%@” can't be written: %@"),
                                  { NativePath::displayText(name), Error::systemText(code) }));
}
