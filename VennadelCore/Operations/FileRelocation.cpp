#include "Operations/FileRelocation.h"

#include "Config/CoreText.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"
#include "Operations/SystemError.h"

#include <QDir>
#include <QUuid>

#include <cerrno>

namespace {

constexpr int nameMax = 255;

QString moveError(int code, const QString &path)
{
    if (code == EEXIST)
        return CoreText::format(CoreText::tr("An item named “%@” already exists."), { PosixFs::fileName(path) });
    return SystemError(code, path).message();
}

} // namespace

QString FileRelocation::temporaryName(const QString &name)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString full = QStringLiteral(".vexmora-") + uuid + '-' + name;
    // A long name plus the prefix would exceed what the file system allows.
    if (PosixFs::native(full).size() > nameMax)
        return QStringLiteral(".vexmora-") + uuid;
    return full;
}

FileRelocation::Result FileRelocation::relocate(const QList<ItemPlacement> &placements)
{
    Result result;
    QList<ItemFailure> secondPhase;
    QList<QPair<ItemPlacement, QString>> moved;
    for (const ItemPlacement &placement : placements) {
        if (QDir::cleanPath(placement.source) == QDir::cleanPath(placement.target))
            continue;
        const QString temporary =
            PosixFs::join(PosixFs::parentPath(placement.source), temporaryName(PosixFs::fileName(placement.source)));
        if (!PosixFs::renameNoReplace(placement.source, temporary)) {
            result.failures.append({ placement.source, moveError(errno, placement.source) });
            continue;
        }
        moved.append({ placement, temporary });
    }
    for (const auto &[placement, temporary] : moved) {
        QString failure;
        if (FileOperations::exists(placement.target)) {
            failure = CoreText::format(CoreText::tr("An item named “%@” already exists."),
                                       { PosixFs::fileName(placement.target) });
        } else if (PosixFs::renameNoReplace(temporary, placement.target)) {
            result.done.append(placement);
            continue;
        } else if (errno == EXDEV) {
            // Another volume: copied, and the hidden original removed once the copy is complete on the disk.
            bool copied = false;
            try {
                FileOperations::moveByCopying(temporary, placement.target, &copied);
                result.done.append(placement);
                continue;
            } catch (const std::exception &error) {
                failure = FileOperations::message(error);
            }
            if (copied) {
                result.done.append(placement);
                // In place, but what is left of the original stays hidden: say where.
                secondPhase.append({ placement.source, failure });
                secondPhase.append(
                    { placement.source,
                      CoreText::format(CoreText::tr("“%@” was left under the hidden name “%@”."),
                                       { PosixFs::fileName(placement.source), PosixFs::fileName(temporary) }) });
                continue;
            }
        } else {
            failure = moveError(errno, placement.target);
        }
        secondPhase.append({ placement.source, failure });
        if (!PosixFs::renameNoReplace(temporary, placement.source)) {
            // Never left hidden without a word: say where it is.
            secondPhase.append(
                { placement.source,
                  CoreText::format(CoreText::tr("“%@” was left under the hidden name “%@”."),
                                   { PosixFs::fileName(placement.source), PosixFs::fileName(temporary) }) });
        }
    }
    result.failures.append(secondPhase);
    return result;
}
