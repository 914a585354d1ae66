#pragma once

#include "AppEntry.h"
#include "Base/Result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// Hands files to the applications of the desktop: the default application of a content type from the
// application catalogue (AppCatalog: the desktop entries and the MIME applications lists), launched with the
// argument vectors of the entry's Exec line (ExecLine). Nothing ever goes through a shell, and every argument is
// passed as the bytes of its path. All of it reads the file system: call it off the main thread.
namespace ItemOpener {

enum class Kind {
    Document, // opened with the default application of its type
    Program, // a file we may execute (an executable binary or a script with "#!"): run only after asking
    Launcher, // a desktop entry: opening it runs its command, so only after asking
    Unsafe, // a type that would run when handed to its default application but that we cannot run: viewed
};

struct Classification
{
    Kind kind = Kind::Document;
    QString mimeType;
};

// What the file at `path` is (by its name and its first bytes; links followed).
Classification classify(const QString &path);

// The MIME applications lists in lookup order (AppFolders::lists()).
QStringList mimeappsLists();
// The desktop entry file of a desktop-file ID ("org.example.Editor.desktop", dashes may stand for subfolders),
// looked up in the applications folders; none when it is not installed.
std::optional<QString> entryForId(const QString &desktopId);
// The default application of a type (AppCatalog::defaultApplication of the current catalogue).
std::optional<AppEntry> defaultApplication(const QString &mimeType);
// Every application associated with a type and the types it inherits from, each desktop-file ID once, in the
// catalogue's order; the ones not to be listed (NoDisplay, other desktops) are left out.
QList<AppEntry> applications(const QString &mimeType);

// Starts a program with `arguments` (the first is the program, found on PATH when it has no "/"), in its own
// session, with standard input from /dev/null, in `folder` when given. Its end is collected by ChildReaper.
Result<pid_t> spawn(const QStringList &arguments, const QString &folder = {});

// Opens files with one application by its Exec line: once with all of them when it takes a list (%F, %U), else
// once per file; in the entry's working folder (Path) when it names one, in the user's terminal emulator when it
// runs in a terminal. An entry whose TryExec is not found, a malformed Exec line, a missing working folder or
// terminal emulator are refused before anything starts; the first failure to start ends it.
Result<void> launch(const AppEntry &application, const QStringList &files);
// Reads the desktop entry file at `path` (a launcher the user opened, or a setting) and launches it so.
Result<void> launchEntryFile(const QString &path, const QStringList &files);
// Opens files with what AppLocator found: a desktop entry is launched; a program is started with the files as its
// arguments, except a terminal emulator handed one folder, which is started in that folder.
Result<void> openWith(const QString &located, const QStringList &files);

} // namespace ItemOpener
