#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QString>

// The support folder ($XDG_CONFIG_HOME/Vennadel, by default ~/.config/Vennadel), the names of its files, and the
// one way they are read and written: reads never block (a FIFO or a device in a file's place is an error) and
// writes are atomic (a temporary sibling renamed over the file).
class SupportFiles
{
public:
    // The support folder; not created by this call.
    static QString directory();
    // A file or folder of the support folder by name ("config.json", "Mounts", ...).
    static QString path(const QString &name);

    static QString configPath(); // "config.json"
    static QString windowsPath(); // "windows.json"
    static QString sessionPath(); // "session.json", the older record of one window
    static QString favoritesPath(); // "favorites.json"
    static QString connectionsPath(); // "connections.json"
    static QString historyPath(); // "history.json", the folder history
    static QString addressHistoryPath(); // "address-history.json"
    static QString palettePath(); // "palette.json"
    static QString searchHistoryPath(); // "search-history.json"
    // The user defaults (the small settings that are not in "config.json"): a QSettings INI file, "Vennadel.conf",
    // which is where QSettings puts the defaults of organisation and application "Vennadel".
    static QString userDefaultsPath();

    // The whole of a regular file. A missing file gives ENOENT; a folder EISDIR; a FIFO, a device or a socket
    // Error::NotRegularFile, without waiting for a writer or a device.
    static Result<QByteArray> read(const QString &filePath);
    // Nothing when `filePath` is missing or a regular file, else the error read() would give (for files that a
    // library opens itself, such as QSettings).
    static Result<void> checkReadable(const QString &filePath);
    // Writes `bytes` to `filePath` through a temporary sibling that replaces the file only when complete (and
    // synced, unless `sync` is false: for notes that need only outlive this process, not a crash of the machine),
    // keeping the old file's permissions; creates missing parent folders. On failure the old file is untouched and
    // no temporary is left.
    static Result<void> writeAtomically(const QString &filePath, const QByteArray &bytes, bool sync = true);

    // The text of a problem line about a support file: "<path>: <why>".
    static QString problemLine(const Error &error);
};
