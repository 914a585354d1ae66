/*
 * Reads and replaces JSON object files while preserving contents that no longer decode. The record
 * templates in the header build on these functions and supply the validity check. A write first
 * inspects the file already there and sets it aside if necessary, and only then replaces it.
 */
#include "JsonFile.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Config/SupportFiles.h"

#include <cerrno>

Result<QJsonObject> JsonFile::readObject(const QString &path)
{
    const Result<QByteArray> bytes = SupportFiles::read(path);
    if (!bytes)
        return bytes.error();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return damaged(path);
    return document.object();
}

Result<void> JsonFile::writeObject(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format,
                                   bool (*isValid)(const QJsonObject &))
{
    const auto cannotKeep = [&](const Error &why) {
        return Error(
            why.code(), path,
            CoreText::format(CoreText::tr("cannot keep the damaged file %@"), { NativePath::displayText(path) }));
    };
    const Result<QByteArray> existing = SupportFiles::read(path);
    // Only a missing file may be passed over; one that exists but cannot be read might hold data,
    // so the write stops here.
    if (!existing && existing.error().code() != ENOENT)
        return cannotKeep(existing.error());
    if (existing) {
        const QJsonDocument document = QJsonDocument::fromJson(*existing);
        // A null `isValid` accepts any JSON object.
        if (!document.isObject() || (isValid && !isValid(document.object()))) {
            // The copy must succeed before the original is replaced.
            if (const Result<void> kept = SupportFiles::writeAtomically(path + QStringLiteral(".damaged"), *existing); !kept)
                return cannotKeep(kept.error());
        }
    }
    return SupportFiles::writeAtomically(path, QJsonDocument(object).toJson(format));
}

Error JsonFile::damaged(const QString &path)
{
    return Error(Error::Unreadable, path);
}
