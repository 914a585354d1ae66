#pragma once

#include "Config/VennadelConfig.h"
#include "Config/WindowSession.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

    // "config.json".
    static QString configPath();
    struct ConfigLoad
    {
        VennadelConfig config;
        QStringList problems;
    };
    // Reads the configuration, never failing: creates the support folder and, when "config.json" is missing,
    // writes the default contents; decodes leniently; writes the settings the file lacks back into it (keeping
    // everything else of the file); adds the problem lines of the key maps. A file that cannot be read or is no
    // JSON object gives the defaults and one problem line ("<path>: <why>") and is left as it is.
    static ConfigLoad loadConfig();
    // Writes new contents of "config.json" atomically. When the file is a symbolic link (a dotfiles checkout),
    // the file it points to is replaced and the link stays.
    static bool writeConfig(const QByteArray &bytes, QString *error = nullptr);

    // "windows.json".
    static QString windowsPath();
    // The saved windows; when "windows.json" is missing or is no JSON array, the one window of the older
    // "session.json" (as the main window, without frame or tab group); else nothing. A window record that cannot
    // be read is left out alone. Never fails.
    static QList<WindowSession> loadWindows();
    // Writes "windows.json" atomically; a failure goes to the log ("Vennadel: failed to save the windows: ...").
    static void save(const QList<WindowSession> &windows);
    // The JSON bytes of saved windows, as save() writes them.
    static QByteArray windowsBytes(const QList<WindowSession> &windows);
    // The saved windows of such bytes; nothing when they are no JSON array.
    static std::optional<QList<WindowSession>> windowsFromBytes(const QByteArray &bytes);

    // "favorites.json": a JSON array of folder paths.
    static QString favoritesPath();
    // The favourite folders in file order; a missing or unreadable file gives none. Never fails.
    static QStringList loadFavorites();
    // Appends `folder` unless a favourite with the same cleaned path is there; a failure goes to the log.
    static void addFavorite(const QString &folder);
    // Drops every favourite whose cleaned path equals `folder`'s and writes the list back.
    static void removeFavorite(const QString &folder);

    // "connections.json" (written by the connection list); only names the file.
    static QString connectionsPath();
    // The user defaults (the small settings that are not in "config.json"): a QSettings INI file in the support
    // folder, "Vennadel.conf", which is where QSettings puts the defaults of organisation and application
    // "Vennadel".
    static QString userDefaultsPath();
};
