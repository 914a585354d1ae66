#include "Operations/FileRelocation.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"

#include <QDir>

#include <cerrno>

namespace {

QString moveError(int code, const QString &path)
{
    if (code == EEXIST)
        return FileOperationError::alreadyExists(path).text();
    return Error::system(code, path).text();
}

QString leftHidden(const QString &item, const QString &temporary)
{
    return CoreText::format(
        CoreText::tr("“%@” was left under the hidden name “%@”."),
        { NativePath::displayText(PosixFs::fileName(item)), NativePath::displayText(PosixFs::fileName(temporary)) });
}

} // namespace

FileRelocation::Result FileRelocation::relocate(const QList<ItemPlacement> &placements)
{
    Result result;
    QList<ItemFailure> secondPhase;
    QList<QPair<ItemPlacement, QString>> moved;
    for (const ItemPlacement &placement : placements) {
        if (QDir::cleanPath(placement.source) == QDir::cleanPath(placement.target))
            continue;
        const QString temporary = PosixFs::join(PosixFs::parentPath(placement.source),
                                                FileOperations::temporaryName(PosixFs::fileName(placement.source)));
        if (!PosixFs::renameNoReplace(placement.source, temporary)) {
            result.failures.append({ placement.source, moveError(errno, placement.source) });
            continue;
        }
        moved.append({ placement, temporary });
    }
    for (const auto &[placement, temporary] : moved) {
        QString failure;
        if (FileOperations::exists(placement.target)) {
            failure = moveError(EEXIST, placement.target);
        } else if (PosixFs::renameNoReplace(temporary, placement.target)) {
            result.done.append(placement);
            continue;
        } else if (errno == EXDEV) {
            // Another volume: copied, and the hidden original removed once the copy is complete on the disk.
            // The target was free, and a copy takes its name only when complete: a name there now is the copy.
            const ::Result<void> copiedOver = FileOperations::moveByCopying(temporary, placement.target);
            if (copiedOver || FileOperations::exists(placement.target)) {
                result.done.append(placement);
                if (copiedOver)
                    continue;
                // In place, but what is left of the original stays hidden: say where.
                secondPhase.append({ placement.source, copiedOver.error().text() });
                secondPhase.append({ placement.source, leftHidden(placement.source, temporary) });
                continue;
            }
            failure = copiedOver.error().text();
        } else {
            failure = moveError(errno, placement.target);
        }
        secondPhase.append({ placement.source, failure });
        if (!PosixFs::renameNoReplace(temporary, placement.source)) {
            // Never left hidden without a word: say where it is.
            secondPhase.append({ placement.source, leftHidden(placement.source, temporary) });
        }
    }
    result.failures.append(secondPhase);
    return result;
}
