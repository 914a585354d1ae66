#pragma once

#include <QString>
#include <QStringList>

// An installed application: a freedesktop desktop entry. `path` is the entry's file (its identity, as the
// application bundle is elsewhere); `name` its display name.
struct AppEntry
{
    QString path;
    QString name;
    // The desktop-file ID ("org.example.Editor.desktop"), the Exec line, the icon name and the MIME types.
    QString desktopId;
    QString exec;
    QString icon;
    QStringList mimeTypes;
    bool hidden = false; // NoDisplay, Hidden, or no application

    AppEntry() = default;
    // Reads the entry at `path`. Without `name`, the name is the entry's Name (in the user's language where the
    // entry has one), else the file name without ".desktop".
    explicit AppEntry(const QString &path, const QString &name = {});

    // The argument vector that opens `files` (absolute paths) with the application: the Exec line split by its
    // quoting rules, with %f, %F, %u and %U filled (a single-file application gets the first file only), %c the
    // name, %k the entry's path, and the other field codes removed. Empty when the entry has no Exec line.
    QStringList arguments(const QStringList &files) const;

    friend bool operator==(const AppEntry &, const AppEntry &) = default;
};
