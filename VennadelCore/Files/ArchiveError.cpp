/*
 * Builds an Error for each way an archive operation can fail, from a code, the name or path
 * concerned and a translated sentence. The Error carries that name as it was passed in, while the
 * sentence shows it through NativePath::displayText. Nothing is kept between calls, and returning
 * the Error is left to the caller.
 */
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
    // The errno itself becomes the error's code, so a missing file gives ENOENT here, where the
    // overload taking a reason gives Error::Unreadable.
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
    // `format` goes into the sentence as passed, without displayText, so it has to be readable
    // text already.
    return Error(
        Error::NotUpdatable, name,
        CoreText::format(
            CoreText::tr("“%@” can't be updated: Vennadel can't write %@ archives, only zip, 7z, tar and cpio."),
            { NativePath::displayText(name), format }));
}

Error ArchiveError::nameNotStorable(const QString &archiveName, const QString &entryPath, const QString &format)
{
    // The error is about the entry, so its path is the Error's subject; the archive appears only
    // in the sentence. The values stand in the order of the placeholders: archive, entry, format.
    return Error(Error::InvalidName, entryPath,
                 CoreText::format(CoreText::tr("“%@” can't be updated: the name “%@” is not UTF-8 text, which a %@ "
                                               "archive can't hold. Nothing was changed."),
                                  { NativePath::displayText(archiveName), NativePath::displayText(entryPath), format }));
}

Error ArchiveError::unreadableEntryName(const QString &archiveName)
{
    // The subject is the archive here, because the entry has no readable name to give.
    return Error(Error::Unreadable, archiveName,
                 CoreText::format(CoreText::tr("“%@” can't be updated: it holds an entry whose name can't be read, "
                                               "which rewriting it would lose. Nothing was changed."),
                                  { NativePath::displayText(archiveName) }));
}

Error ArchiveError::fileSystem(const QString &name, int code)
{
    return Error(code, name,
                 CoreText::format(CoreText::tr("“%@” can't be written: %@"),
                                  { NativePath::displayText(name), Error::systemText(code) }));
}
