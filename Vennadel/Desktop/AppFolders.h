#pragma once

#include <QString>
#include <QStringList>

// Where the desktop keeps its applications and their associations with content types, in the order of precedence
// of the freedesktop MIME Applications Associations specification: the configuration folders ($XDG_CONFIG_HOME, then each of
// $XDG_CONFIG_DIRS), then the applications folders ($XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS/applications). Each folder is a level: a level's lists come before those of the next, and an
// applications folder's entries hide those of the same desktop-file ID in later folders.
struct AppFolders
{
    QStringList configFolders;
    QStringList applicationFolders;
    // The names of the current desktop, lower-cased ("gnome"), for the lists of one desktop ("gnome-mimeapps.list").
    QStringList desktops;

    // The folders of this process's environment (XDG_* and XDG_CURRENT_DESKTOP), each once.
    static AppFolders fromEnvironment();

    // A MIME applications list and the level it belongs to (configuration folders first, then applications
    // folders, counted together).
    struct List
    {
        QString path;
        int level = 0;
        bool desktopSpecific = false; // "$desktop-mimeapps.list": only its default applications count

        friend bool operator==(const List &, const List &) = default;
    };
    // Every list in lookup order: in each folder, the lists of the current desktops (in their order), then
    // "mimeapps.list".
    QList<List> lists() const;
    // The level of an applications folder (by its index in applicationFolders).
    int levelOfApplicationFolder(qsizetype index) const { return int(configFolders.size() + index); }

    friend bool operator==(const AppFolders &, const AppFolders &) = default;
};
