#include "JsonFile.h"

#include "Config/SupportFiles.h"

#include <QFile>

std::optional<QJsonObject> JsonFile::readObject(const QString &path)
{
    const auto bytes = SupportFiles::read(path);
    if (!bytes)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool JsonFile::writeObject(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format,
                           bool (*isValid)(const QJsonObject &), QString *error)
{
    if (QFile::exists(path)) {
        const auto existing = readObject(path);
        if (!existing || (isValid && !isValid(*existing))) {
            const QString kept = path + QStringLiteral(".damaged");
            QFile::remove(kept);
            if (!QFile::copy(path, kept)) {
                if (error)
                    *error = QStringLiteral("cannot keep the damaged file %1").arg(path);
                return false;
            }
        }
    }
    const Result<void> written = SupportFiles::writeAtomically(path, QJsonDocument(object).toJson(format));
    if (!written && error)
        *error = written.error().text();
    return written.ok();
}
