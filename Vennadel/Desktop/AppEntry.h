#pragma once

#include "Base/Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DesktopEntry;

// An installed application: a freedesktop desktop entry. `path` is the entry's file (its identity, as the
// application bundle is elsewhere); `name` its display name.
struct AppEntry
{
    Q_DECLARE_TR_FUNCTIONS(AppEntry)

public:
    QString path;
    QString name;
    // The desktop-file ID ("org.example.Editor.desktop"), the Exec line (its string escapes undone), the icon
    // name and the MIME types.
    QString desktopId;
    QString exec;
    QString icon;
    QStringList mimeTypes;
    // Not to be listed: NoDisplay, Hidden, shown only in other desktops (OnlyShowIn, NotShowIn), or no application.
    bool hidden = false;

    QString untranslatedName; // Name without a locale
    QString genericName;
    QStringList keywords;
    QString tryExec; // a program that must be installed for the entry to be offered
    QString workingFolder; // Path: the folder the program runs in
    bool terminal = false; // the program runs in a terminal emulator
    bool deleted = false; // Hidden: as if the entry were not there (it masks entries of the same ID below it)
    bool isApplication = true; // Type=Application (or no type at all)

    AppEntry() = default;
    // The application an entry describes, with its texts in `locale` ("de_DE"), shown in the desktops named by
    // `desktops` (XDG_CURRENT_DESKTOP's names). Without a Name, the name is the desktop-file ID without ".desktop".
    static AppEntry fromDesktopEntry(const DesktopEntry &entry, const QString &path, const QString &desktopId,
                                     const QString &locale, const QStringList &desktops);
    // Reads the entry file at `path` for the interface language and the current desktop (the ID is the file name
    // when none is given). A broken file is refused with a text that says why. Blocks.
    static Result<AppEntry> read(const QString &path, const QString &desktopId = {});
    // XDG_CURRENT_DESKTOP's names, in order.
    static QStringList currentDesktops();

    // Whether the entry may be offered: its TryExec, when it has one, names an executable program (a path, or a
    // name found on PATH). Blocks on the file system.
    bool isInstalled() const;
    // Whether the entry can start anything: an application with an Exec line, not deleted.
    bool isLaunchable() const { return isApplication && !deleted && !exec.isEmpty(); }

    // The argument vectors that open `files` (absolute paths) by the rules of ExecLine: one with all files when
    // the Exec line takes a list (%F, %U), one per file when it takes one (%f, %u), one without them when it takes
    // none. A malformed Exec line, or none, is refused with a text that names the application and says why.
    Result<QList<QStringList>> commandLines(const QStringList &files) const;
    // The first of those (for a single-file application: with the first file only); empty when refused.
    QStringList arguments(const QStringList &files) const;

    friend bool operator==(const AppEntry &, const AppEntry &) = default;
};
