/*
 * Builds errors from a code, a path and a translated sentence; the path only travels with the
 * error, while the sentence names the item through `name`.
 */
#include "Operations/TransferError.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"

namespace TransferError {

Error copyFailed(const QString &name, int code, const QString &path)
{
    // Without a path the error still points at something: `name` takes its place.
    return Error(code, path.isEmpty() ? name : path,
                 CoreText::format(CoreText::tr("“%@” couldn't be copied: %@."),
                                  { NativePath::displayText(name), Error::systemText(code) }));
}

Error verificationFailed(const QString &name, const QString &path)
{
    return Error(Error::VerificationFailed, path.isEmpty() ? name : path,
                 CoreText::format(CoreText::tr("The copy of “%@” isn't the same as the original. It was removed."),
                                  { NativePath::displayText(name) }));
}

} // namespace TransferError
