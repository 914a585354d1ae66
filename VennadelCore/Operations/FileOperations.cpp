/*
 * Carries out file operations by first choosing a free name or refusing, then relying on exclusive
 * system calls to catch a name taken in between. Copy and move share transfer, which handles
 * conflicts and progress and hands each source and target pair to a callback that places it. A
 * move tries a rename first and falls back to copying plus a planned deletion when the volumes
 * differ. Lists are worked through in order and the first error ends them, leaving finished items
 * where they were put.
 */
#include "Operations/FileOperations.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Operations/CopyEngine.h"
#include "Operations/FileIdentity.h"
#include "Operations/FileOperationError.h"
#include "Operations/PosixFs.h"
#include "Operations/Trash.h"

#include <QDir>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counted in bytes of the encoded name, not in characters.
constexpr int nameMax = 255;

// Resolves links even for a path that does not exist yet: if /a links to /b, then /a/new/x becomes
// /b/new/x once the recursion reaches /a. It ends at the latest where a path is its own parent.
QString resolved(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path);
    char buffer[PATH_MAX];
    if (::realpath(PosixFs::native(clean).constData(), buffer))
        return PosixFs::fromNative(QByteArray(buffer));
    // Not there (yet): resolve the nearest existing parent and keep the rest.
    const QString parent = PosixFs::parentPath(clean);
    if (parent == clean)
        return clean;
    return PosixFs::join(resolved(parent), PosixFs::fileName(clean));
}

QString splitExtension(const QString &name, QString *extension)
{
    const qsizetype dot = name.lastIndexOf('.');
    // A leading dot marks a hidden name, not an extension, and a trailing dot has nothing after
    // it: ".profile" and "name." both stay whole.
    if (dot <= 0 || dot == name.size() - 1) {
        extension->clear();
        return name;
    }
    *extension = name.mid(dot + 1);
    // A compressed tar keeps both parts together: "bundle 2.tar.gz", not "bundle.tar 2.gz".
    const qsizetype tar = dot - 4;
    // For "bundle.tar.gz" dot is 10 and tar is 6, giving "bundle" and "tar.gz". The length limit
    // keeps "x.tar.backup" split at its last dot, and tar > 0 keeps the base from being empty.
    if (tar > 0 && name.mid(tar, 4).compare(QLatin1String(".tar"), Qt::CaseInsensitive) == 0 && extension->size() <= 4) {
        *extension = name.mid(tar + 1);
        return name.left(tar);
    }
    return name.left(dot);
}

// Tells the user the hidden name the item now has, since neither the old nor the new name leads to
// it any more.
Error leftHidden(int code, const QString &item, const QString &temporary)
{
    return Error(code, item,
                 CoreText::format(CoreText::tr("“%@” was left under the hidden name “%@”."),
                                  { NativePath::displayText(PosixFs::fileName(item)),
                                    NativePath::displayText(PosixFs::fileName(temporary)) }));
}

} // namespace

// The answer holds just for the moment of the look; callers still need an exclusive creation or
// rename to claim the name.
QString FileOperations::uniqueURL(const QString &name, const QString &folder)
{
    const QString first = PosixFs::join(folder, name);
    if (!exists(first))
        return first;
    for (qint64 n = 2;; ++n) {
        const QString url = PosixFs::join(folder, numberedName(name, n));
        if (!exists(url))
            return url;
    }
}

QString FileOperations::numberedName(const QString &name, qint64 n)
{
    QString extension;
    QString candidate = splitExtension(name, &extension) + ' ' + QString::number(n);
    if (!extension.isEmpty())
        candidate += '.' + extension;
    return candidate;
}

bool FileOperations::exists(const QString &path)
{
    struct stat st;
    // lstat looks at a link itself, so a broken one counts as taken; any failure, not just a
    // missing item, reads as absent.
    return ::lstat(PosixFs::native(path).constData(), &st) == 0;
}

Result<void> FileOperations::validate(const QString &name)
{
    // The trimmed copy serves just to detect blank names; a name such as " a " passes and keeps
    // its spaces.
    QString trimmed = name;
    while (!trimmed.isEmpty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.chop(1);
    if (trimmed.isEmpty() || name.contains('/') || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)))
        return FileOperationError::invalidName(name);
    return {};
}

bool FileOperations::isAncestor(const QString &folder, const QString &other)
{
    const QString a = resolved(folder);
    const QString b = resolved(other);
    if (a == b)
        return true;
    // The added slash stops /a/b from counting as an ancestor of /a/bc; the root already ends in
    // one, and a second would match nothing.
    return b.startsWith(a == QLatin1String("/") ? a : a + '/');
}

QString FileOperations::temporaryName(const QString &name)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The prefix, UUID and dash take 46 bytes, so names of up to 209 encoded bytes are kept whole.
    const QString full = QStringLiteral(".vexmora-") + uuid + '-' + name;
    // A long name plus the prefix would exceed what the file system allows.
    if (PosixFs::native(full).size() > nameMax)
        return QStringLiteral(".vexmora-") + uuid;
    return full;
}

Result<QStringList> FileOperations::trash(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items) {
        const Result<QString> trashed = Trash::moveToTrash(item);
        // Items trashed before the failure stay in the trash, though their new places are not
        // returned.
        if (!trashed)
            return trashed.error();
        result.append(*trashed);
    }
    return result;
}

Result<FileOperations::TrashResult> FileOperations::trashIfPossible(const QStringList &items)
{
    TrashResult result;
    for (const QString &item : items) {
        const Result<QString> trashed = Trash::moveToTrash(item);
        // The identity is read at the item's place in the trash, so that it describes what lies
        // there now.
        if (trashed)
            result.trashed.append(ItemPlacement(item, *trashed, FileIdentity::of(*trashed)));
        else if (Trash::isUnavailable(trashed.error()))
            result.withoutTrash.append(item);
        else
            return trashed.error();
    }
    return result;
}

Result<QString> FileOperations::rename(const QString &item, const QString &newName)
{
    if (Result<void> valid = validate(newName); !valid)
        return valid.error();
    const QString currentName = PosixFs::fileName(item);
    const QString target = PosixFs::join(PosixFs::parentPath(item), newName);
    if (newName == currentName)
        return item;
    // The look comes before the rename to tell a mere change of letter case from a real conflict;
    // the exclusive rename below still guards against a name taken after it.
    const FileIdentity existing = FileIdentity::of(target);
    if (existing.isValid()) {
        // A change of letter case is no conflict only where both names are this very item (a case-insensitive
        // volume); anywhere else the other name is another item and is never replaced.
        const bool caseOnly = newName.compare(currentName, Qt::CaseInsensitive) == 0;
        if (!caseOnly || existing != FileIdentity::of(item))
            return FileOperationError::alreadyExists(target);
        // A rename between two names of one file does nothing at all, so the item goes through a hidden name;
        // where the old name is a second link of the file (a case-sensitive volume), the new name stays taken.
        const QString temporary = PosixFs::join(PosixFs::parentPath(item), temporaryName(currentName));
        // With "Photo" and "photo" as one item, this step frees both spellings so that the next
        // rename really changes the stored name.
        if (!PosixFs::renameNoReplace(item, temporary))
            return Error::fromErrno(item);
        if (PosixFs::renameNoReplace(temporary, target))
            return target;
        // Saved at once, because the rename back may overwrite errno, and the first failure is the
        // one to report.
        const int code = errno;
        if (!PosixFs::renameNoReplace(temporary, item))
            return leftHidden(code, item, temporary);
        if (code == EEXIST)
            return FileOperationError::alreadyExists(target);
        return Error::system(code, item);
    }
    if (!PosixFs::renameNoReplace(item, target)) {
        if (errno == EEXIST)
            return FileOperationError::alreadyExists(target);
        return Error::fromErrno(item);
    }
    return target;
}

Result<QString> FileOperations::createFolder(const QString &name, const QString &folder)
{
    if (Result<void> valid = validate(name); !valid)
        return valid.error();
    // A name taken between the look and mkdir makes uniqueURL run again, so the loop ends with a
    // created folder or an error other than EEXIST.
    for (;;) {
        const QString url = uniqueURL(name, folder);
        if (::mkdir(PosixFs::native(url).constData(), 0777) == 0)
            return url;
        if (errno != EEXIST) // taken between the look and the creation: take the next number
            return Error::fromErrno(url);
    }
}

Result<QString> FileOperations::createFolder(const QString &name, const QString &folder, const QStringList &moving)
{
    const Result<QString> created = createFolder(name, folder);
    if (!created)
        return created;
    // Items are renamed into the folder just created, so EEXIST here means that two of them share
    // a name. On failure the folder and the items already moved stay.
    for (const QString &item : moving) {
        const QString target = PosixFs::join(*created, PosixFs::fileName(item));
        if (!PosixFs::renameNoReplace(item, target)) {
            if (errno == EEXIST)
                return FileOperationError::alreadyExists(target);
            return Error::fromErrno(item);
        }
    }
    return created;
}

Result<QString> FileOperations::createFile(const QString &name, const QString &folder)
{
    if (Result<void> valid = validate(name); !valid)
        return valid.error();
    for (;;) {
        const QString url = uniqueURL(name, folder);
        // O_EXCL makes open fail on a taken name, even one held by a broken link, instead of
        // opening what is there.
        FileDescriptor fd(::open(PosixFs::native(url).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd)
            return url;
        if (errno != EEXIST)
            return Error::fromErrno(url);
    }
}

Result<void> FileOperations::checkReplaceable(const QString &existing, const QString &source)
{
    const FileIdentity existingIdentity = FileIdentity::of(existing);
    // Validity is tested first because two missing paths would compare equal. Identity catches two
    // names of one item; the ancestor test catches a folder holding the source, as when /a/x/x
    // goes to /a and would replace /a/x.
    if ((existingIdentity.isValid() && existingIdentity == FileIdentity::of(source)) || isAncestor(existing, source))
        return FileOperationError::replacesSource(existing);
    return {};
}

Result<QStringList> FileOperations::transfer(QStringList sources, const QString &destination,
                                             const ConflictHandler &onConflict, const Progress &progress,
                                             const Placing &operation)
{
    // Temporaries that copies of killed processes left here go first; nothing else is touched.
    (void)CopyEngine::removeAbandoned(destination);
    QStringList result;
    const int n = int(sources.size());
    for (int i = 0; i < n; ++i) {
        const QString &source = sources[i];
        const QString name = PosixFs::fileName(source);
        if (progress)
            progress({ i, n, name });
        // Comes before any conflict question, and also refuses a source that is the destination
        // itself.
        if (isAncestor(source, destination))
            return FileOperationError::intoItself(source);
        QString target = PosixFs::join(destination, name);
        if (exists(target)) {
            // An item copied into its own folder meets itself, so it gets a numbered name without
            // a question: "a.txt" becomes "a 2.txt".
            if (QDir::cleanPath(target) == QDir::cleanPath(source)) {
                target = uniqueURL(name, destination);
            } else {
                const ConflictResolution answer =
                    onConflict({ Conflict::Item::at(target), Conflict::Item::at(source) });
                switch (answer.kind) {
                case ConflictResolution::Kind::Replace: {
                    // Must come before the trashing, which would otherwise carry the source away
                    // with the item it replaces.
                    if (Result<void> replaceable = checkReplaceable(target, source); !replaceable)
                        return replaceable.error();
                    // Trashing frees the name, so target stays unchanged and the placing below
                    // finds it vacant.
                    if (Result<QStringList> trashed = trash({ target }); !trashed)
                        return trashed.error();
                    break;
                }
                case ConflictResolution::Kind::Skip:
                    // Continues the loop over the sources, so nothing is placed or added to the
                    // result; the next report still counts this item as completed.
                    continue;
                case ConflictResolution::Kind::KeepBoth:
                    target = uniqueURL(name, destination);
                    break;
                case ConflictResolution::Kind::Rename:
                    if (Result<void> valid = validate(answer.name); !valid)
                        return valid.error();
                    // The chosen name may be taken as well; it then gets a number instead of
                    // raising a second question.
                    target = uniqueURL(answer.name, destination);
                    break;
                case ConflictResolution::Kind::Stop:
                    return FileOperationError::stopped();
                }
            }
        }
        // The first failure ends the whole transfer; items placed earlier stay at their targets.
        if (Result<void> placed = operation(source, target); !placed)
            return placed.error();
        result.append(target);
    }
    if (progress)
        progress({ n, n, QString() });
    return result;
}

Result<QStringList> FileOperations::copy(const QStringList &sources, const QString &destination,
                                         const ConflictHandler &onConflict, const Progress &progress)
{
    return transfer(sources, destination, onConflict, progress,
                    [](const QString &source, const QString &target) -> Result<void> {
                        // No item is left out: a special file that cannot be made fails the copy, naming it.
                        const CopyEngine::Options options;
                        const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
                        if (!copied)
                            return copied.error();
                        return {};
                    });
}

Result<QStringList> FileOperations::move(const QStringList &sources, const QString &destination,
                                         const ConflictHandler &onConflict, const Progress &progress)
{
    QStringList remaining;
    for (const QString &source : sources) {
        // Items already in the destination are dropped before the transfer, which would otherwise
        // rename them to a numbered name. They count neither in the progress total nor in the
        // result.
        if (QDir::cleanPath(PosixFs::parentPath(source)) != QDir::cleanPath(destination))
            remaining.append(source);
    }
    return transfer(remaining, destination, onConflict, progress,
                    [](const QString &source, const QString &target) -> Result<void> {
                        if (PosixFs::renameNoReplace(source, target))
                            return {};
                        // EXDEV means the two paths lie on different file systems, where rename
                        // cannot work; other errors would not be cured by copying.
                        if (errno != EXDEV)
                            return Error::fromErrno(source);
                        return moveByCopying(source, target);
                    });
}

Result<void> FileOperations::deleteItems(const QStringList &items)
{
    // Planning comes first and removes nothing, so an error while listing the items leaves them
    // untouched.
    const Result<Deletion> plan = Deletion::plan(items);
    if (!plan)
        return plan.error();
    return plan->perform();
}

Result<void> FileOperations::removeOriginal(const Deletion &plan, const QString &source, const QString &target)
{
    const Result<void> removed = plan.perform();
    if (removed)
        return {};
    // Keeps the deletion's error code but names the source and the finished copy, so the user
    // knows that the data exists at the target.
    return Error(removed.error().code(), source,
                 CoreText::format(CoreText::tr("“%@” was copied to “%@”, but the original couldn't be "
                                               "removed: %@"),
                                  { NativePath::displayText(PosixFs::fileName(source)), NativePath::displayText(target),
                                    removed.error().text() }));
}

Result<void> FileOperations::moveByCopying(const QString &source, const QString &target)
{
    // Planned before the copy starts, so an item added to the source meanwhile is unknown to the
    // plan and is not deleted uncopied.
    const Result<Deletion> original = Deletion::plan({ source });
    if (!original)
        return original.error();
    CopyEngine::Options options;
    // The original is deleted right after the copy, so the data must not exist in memory alone
    // when that happens.
    options.flush = true;
    const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
    // Leaving here on a failed copy keeps the original whole, as the plan has not been performed.
    if (!copied)
        return copied.error();
    return removeOriginal(*original, source, target);
}
