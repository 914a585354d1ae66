#include "Operations/FileOperations.h"

#include "Config/CoreText.h"
#include "Operations/CopyEngine.h"
#include "Operations/FileIdentity.h"
#include "Operations/FileOperationError.h"
#include "Operations/FileRelocation.h"
#include "Operations/PosixFs.h"
#include "Operations/SystemError.h"
#include "Operations/TransferError.h"
#include "Operations/Trash.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString resolved(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Not there (yet): resolve the nearest existing parent and keep the rest.
    const QString parent = PosixFs::parentPath(clean);
    if (parent == clean)
        return clean;
    return PosixFs::join(resolved(parent), PosixFs::fileName(clean));
}

QString splitExtension(const QString &name, QString *extension)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1) {
        extension->clear();
        return name;
    }
    *extension = name.mid(dot + 1);
    return name.left(dot);
}

} // namespace

QString FileOperations::uniqueURL(const QString &name, const QString &folder)
{
    const QString first = PosixFs::join(folder, name);
    if (!exists(first))
        return first;
    QString extension;
    const QString base = splitExtension(name, &extension);
    for (qint64 n = 2;; ++n) {
        QString candidate = base + ' ' + QString::number(n);
        if (!extension.isEmpty())
            candidate += '.' + extension;
        const QString url = PosixFs::join(folder, candidate);
        if (!exists(url))
            return url;
    }
}

bool FileOperations::exists(const QString &path)
{
    struct stat st;
    return ::lstat(PosixFs::native(path).constData(), &st) == 0;
}

void FileOperations::validate(const QString &name)
{
    QString trimmed = name;
    while (!trimmed.isEmpty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.chop(1);
    if (trimmed.isEmpty() || name.contains('/') || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)))
        throw FileOperationError::invalidName(name);
}

bool FileOperations::isAncestor(const QString &folder, const QString &other)
{
    const QString a = resolved(folder);
    const QString b = resolved(other);
    if (a == b)
        return true;
    return b.startsWith(a == QLatin1String("/") ? a : a + '/');
}

QStringList FileOperations::trash(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items) {
        Result<QString> trashed = Trash::moveToTrash(item);
        if (!trashed)
            throw SystemError(trashed.error().code(), trashed.error().path(), trashed.error().text());
        result.append(*trashed);
    }
    return result;
}

FileOperations::TrashResult FileOperations::trashIfPossible(const QStringList &items)
{
    TrashResult result;
    for (const QString &item : items) {
        Result<QString> trashed = Trash::moveToTrash(item);
        if (trashed)
            result.trashed.append(ItemPlacement(item, *trashed, FileIdentity::of(*trashed)));
        else if (Trash::isUnavailable(trashed.error()))
            result.withoutTrash.append(item);
        else
            throw SystemError(trashed.error().code(), trashed.error().path(), trashed.error().text());
    }
    return result;
}

QString FileOperations::rename(const QString &item, const QString &newName)
{
    validate(newName);
    const QString currentName = PosixFs::fileName(item);
    const QString target = PosixFs::join(PosixFs::parentPath(item), newName);
    if (newName == currentName)
        return item;
    const FileIdentity existing = FileIdentity::of(target);
    if (existing.isValid()) {
        // A change of letter case is no conflict only where both names are this very item (a case-insensitive
        // volume); anywhere else the other name is another item and is never replaced.
        const bool caseOnly = newName.compare(currentName, Qt::CaseInsensitive) == 0;
        if (!caseOnly || existing != FileIdentity::of(item))
            throw FileOperationError::alreadyExists(newName);
        // A rename between two names of one file does nothing at all, so the item goes through a hidden name;
        // where the old name is a second link of the file (a case-sensitive volume), the new name stays taken.
        const QString temporary = PosixFs::join(PosixFs::parentPath(item), FileRelocation::temporaryName(currentName));
        if (!PosixFs::renameNoReplace(item, temporary))
            throw SystemError(errno, item);
        if (PosixFs::renameNoReplace(temporary, target))
            return target;
        const int code = errno;
        if (!PosixFs::renameNoReplace(temporary, item))
            throw SystemError(code, item,
                              CoreText::format(CoreText::tr("“%@” was left under the hidden name “%@”."),
                                               { currentName, PosixFs::fileName(temporary) }));
        if (code == EEXIST)
            throw FileOperationError::alreadyExists(newName);
        throw SystemError(code, item);
    }
    if (!PosixFs::renameNoReplace(item, target)) {
        if (errno == EEXIST)
            throw FileOperationError::alreadyExists(newName);
        throw SystemError(errno, item);
    }
    return target;
}

QString FileOperations::createFolder(const QString &name, const QString &folder)
{
    validate(name);
    for (;;) {
        const QString url = uniqueURL(name, folder);
        if (::mkdir(PosixFs::native(url).constData(), 0777) == 0)
            return url;
        if (errno != EEXIST) // taken between the look and the creation: take the next number
            throw SystemError(errno, url);
    }
}

QString FileOperations::createFolder(const QString &name, const QString &folder, const QStringList &moving)
{
    const QString created = createFolder(name, folder);
    for (const QString &item : moving) {
        const QString target = PosixFs::join(created, PosixFs::fileName(item));
        if (!PosixFs::renameNoReplace(item, target)) {
            if (errno == EEXIST)
                throw FileOperationError::alreadyExists(PosixFs::fileName(item));
            throw SystemError(errno, item);
        }
    }
    return created;
}

QString FileOperations::createFile(const QString &name, const QString &folder)
{
    validate(name);
    for (;;) {
        const QString url = uniqueURL(name, folder);
        const int fd = ::open(PosixFs::native(url).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return url;
        }
        if (errno != EEXIST)
            throw SystemError(errno, url);
    }
}

QString FileOperations::message(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const FileOperationError *>(&error))
        return e->description();
    if (const auto *e = dynamic_cast<const TransferError *>(&error))
        return e->errorDescription();
    if (const auto *e = dynamic_cast<const SystemError *>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

QString FileOperations::message(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return message(e);
    } catch (...) {
        return CoreText::tr("The operation couldn't be completed.");
    }
}

void FileOperations::checkReplaceable(const QString &existing, const QString &source)
{
    const FileIdentity existingIdentity = FileIdentity::of(existing);
    if ((existingIdentity.isValid() && existingIdentity == FileIdentity::of(source)) || isAncestor(existing, source))
        throw FileOperationError::replacesSource(PosixFs::fileName(existing));
}

QStringList FileOperations::transfer(QStringList sources, const QString &destination, const ConflictHandler &onConflict,
                                     const Progress &progress, const Placing &operation)
{
    QStringList result;
    const int n = int(sources.size());
    for (int i = 0; i < n; ++i) {
        const QString &source = sources[i];
        const QString name = PosixFs::fileName(source);
        if (progress)
            progress({ i, n, name });
        if (isAncestor(source, destination))
            throw FileOperationError::intoItself(name);
        QString target = PosixFs::join(destination, name);
        if (exists(target)) {
            if (QDir::cleanPath(target) == QDir::cleanPath(source)) {
                target = uniqueURL(name, destination);
            } else {
                const ConflictResolution answer =
                    onConflict({ Conflict::Item::at(target), Conflict::Item::at(source) });
                switch (answer.kind) {
                case ConflictResolution::Kind::Replace:
                    checkReplaceable(target, source);
                    trash({ target });
                    break;
                case ConflictResolution::Kind::Skip:
                    continue;
                case ConflictResolution::Kind::KeepBoth:
                    target = uniqueURL(name, destination);
                    break;
                case ConflictResolution::Kind::Rename:
                    validate(answer.name);
                    target = uniqueURL(answer.name, destination);
                    break;
                case ConflictResolution::Kind::Stop:
                    throw FileOperationError::stopped();
                }
            }
        }
        operation(source, target);
        result.append(target);
    }
    if (progress)
        progress({ n, n, QString() });
    return result;
}

QStringList FileOperations::copy(const QStringList &sources, const QString &destination,
                                 const ConflictHandler &onConflict, const Progress &progress)
{
    return transfer(sources, destination, onConflict, progress, [](const QString &source, const QString &target) {
        CopyEngine::Options options;
        CopyEngine::copy(source, target, options);
    });
}

QStringList FileOperations::move(const QStringList &sources, const QString &destination,
                                 const ConflictHandler &onConflict, const Progress &progress)
{
    QStringList remaining;
    for (const QString &source : sources) {
        if (QDir::cleanPath(PosixFs::parentPath(source)) != QDir::cleanPath(destination))
            remaining.append(source);
    }
    return transfer(remaining, destination, onConflict, progress, [](const QString &source, const QString &target) {
        if (PosixFs::renameNoReplace(source, target))
            return;
        if (errno != EXDEV)
            throw SystemError(errno, source);
        moveByCopying(source, target);
    });
}

Result<FileOperations::Deletion> FileOperations::planDeletion(const QStringList &items, std::stop_token stop,
                                                              const Deletion::Hooks &hooks)
{
    return Deletion::plan(items, stop, hooks);
}

Result<void> FileOperations::perform(const Deletion &deletion, std::stop_token stop, const Deletion::Hooks &hooks)
{
    return deletion.perform(stop, hooks);
}

void FileOperations::deleteItems(const QStringList &items)
{
    const Result<Deletion> plan = Deletion::plan(items);
    const Result<void> done = plan ? plan->perform() : Result<void>(plan.error());
    if (!done)
        throw SystemError(done.error().code(), done.error().path(), done.error().text());
}

void FileOperations::removeOriginal(const Deletion &plan, const QString &source, const QString &target)
{
    if (const Result<void> removed = plan.perform(); !removed)
        throw SystemError(removed.error().code(), source,
                          CoreText::format(CoreText::tr("“%@” was copied to “%@”, but the original couldn't be "
                                                          "removed: %@"),
                                           { PosixFs::fileName(source), target, removed.error().text() }));
}

void FileOperations::moveByCopying(const QString &source, const QString &target, bool *copied)
{
    if (copied)
        *copied = false;
    const Result<Deletion> original = Deletion::plan({ source });
    if (!original)
        throw SystemError(original.error().code(), original.error().path(), original.error().text());
    CopyEngine::Options options;
    options.flush = true;
    CopyEngine::copy(source, target, options);
    if (copied)
        *copied = true;
    removeOriginal(*original, source, target);
}
