#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Every file of the support folder ($XDG_CONFIG_HOME/Vennadel, by default ~/.config/Vennadel).
// Writes are atomic (a temporary sibling renamed over the file); reads are lenient.
class Storage
{
public:
    // The support folder; not created by this call.
    static QString supportDirectory();
    // A file or folder of the support folder by name ("config.json", "history.json", "Mounts", ...).
    static QString path(const QString &name);

    // Writes `bytes` to `filePath` through a temporary sibling that replaces the file only when complete;
    // creates missing parent folders. On failure the old file is untouched and `error` (when given) says why.
    static bool writeAtomically(const QString &filePath, const QByteArray &bytes, QString *error = nullptr);
    // The whole file, or nothing when it is missing or cannot be read.
    static std::optional<QByteArray> read(const QString &filePath);
};
