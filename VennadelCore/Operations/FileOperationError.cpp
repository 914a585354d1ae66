/*
 * Pairs each refusal's code with its user-facing sentence. The error carries the whole path or
 * name it is given, while the sentence shows a path's last component in displayable form.
 */
#include "Operations/FileOperationError.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"

#include <cerrno>

namespace {

QString shownName(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole string.
    return NativePath::displayText(path.mid(path.lastIndexOf(u'/') + 1));
}

} // namespace

namespace FileOperationError {

Error intoItself(const QString &path)
{
    return Error(Error::IntoItself, path,
                 CoreText::format(CoreText::tr("“%@” can't be copied or moved into itself."), { shownName(path) }));
}

Error invalidName(const QString &name)
{
    return Error(Error::InvalidName, name,
                 CoreText::format(CoreText::tr("“%@” is not a valid name."), { NativePath::displayText(name) }));
}

Error alreadyExists(const QString &path)
{
    // Uses the system's own code, so callers can treat it like an exclusive rename that failed
    // with EEXIST.
    return Error(EEXIST, path,
                 CoreText::format(CoreText::tr("An item named “%@” already exists."), { shownName(path) }));
}

Error stopped()
{
    return Error::cancelled();
}

Error replacesSource(const QString &path)
{
    return Error(
        Error::ReplacesSource, path,
        CoreText::format(CoreText::tr("“%@” can't be replaced: it is the item being placed there, or holds it."),
                         { shownName(path) }));
}

} // namespace FileOperationError
