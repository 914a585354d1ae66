#pragma once

#include "Base/Result.h"
#include "Config/SupportFiles.h"
#include "Config/VennadelConfig.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The configuration file and the favourites of the support folder (SupportFiles names the files).
class Storage
{
public:
    struct ConfigLoad
    {
        VennadelConfig config;
        QStringList problems;
    };
    // Reads the configuration, never failing: creates the support folder and, when "config.json" is missing,
    // writes the default contents; decodes leniently; writes the settings the file lacks back into it (keeping
    // everything else of the file); adds the problem lines of the key maps. A file that cannot be read (also a
    // FIFO or a device in its place, which is never waited for) or is no JSON object gives the defaults and one
    // problem line ("<path>: <why>") and is left as it is.
    static ConfigLoad loadConfig();
    // Writes new contents of "config.json" atomically. When the file is a symbolic link (a dotfiles checkout),
    // the file it points to is replaced and the link stays.
    static Result<void> writeConfig(const QByteArray &bytes);

    // The favourite folders of "favorites.json" (a JSON array of folder paths) in file order; a missing or
    // unreadable file gives none. Never fails.
    static QStringList loadFavorites();
    // Appends `folder` unless a favourite with the same cleaned path is there. A file that cannot be read as the
    // list is never overwritten: that is an error.
    static Result<void> addFavorite(const QString &folder);
    // Drops every favourite whose cleaned path equals `folder`'s and writes the list back.
    static Result<void> removeFavorite(const QString &folder);
};
